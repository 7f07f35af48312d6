/*
 * Registers three components and binds their fields to schema names; only Test also acts, by
 * logging each frame.
 */
#include "home/designer_aids.h"

namespace game {

REGISTER_COMPONENT(Test);
REGISTER_COMPONENT(ItemSpawner);
REGISTER_COMPONENT(notes);

void Test::describe(Schema<Test>& schema) {
    schema.field("obj", &Test::obj);
}

// Climbs from the target's parent to the root and stops at the first inactive ancestor. A target
// with no parent has nothing to fail on and gives true.
bool Test::isAct(const Object& target) {
    for (Ref<Object> above = target.parent(); above; above = above->parent())
        if (!above->is_active()) return false;
    return true;
}

void Test::update() {
    // With no `obj` set, nothing is logged.
    if (obj) log::debug(isAct(*obj) ? "True" : "False");
}

void ItemSpawner::describe(Schema<ItemSpawner>& schema) {
    schema.field("Items", &ItemSpawner::Items);
    schema.field("parent", &ItemSpawner::parent);
    schema.field("mover", &ItemSpawner::mover);
    schema.field("distance", &ItemSpawner::distance);
    schema.field("itemName", &ItemSpawner::itemName);
    schema.field("betweenItems", &ItemSpawner::betweenItems);
    schema.field("betweenEachItemSet", &ItemSpawner::betweenEachItemSet);
    schema.field("itemsDurationOnEachSet", &ItemSpawner::itemsDurationOnEachSet);
}

void notes::describe(Schema<notes>& schema) {
    schema.field("note", &notes::note);
    schema.field("note1", &notes::note1);
    schema.field("note2", &notes::note2);
}

} // namespace game
