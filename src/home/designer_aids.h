#pragma once

#include "core/game.h"

namespace game {

/// Writes to the debug log, every frame, whether all the ancestors of `obj` are active.
class Test final : public Component {
public:
    Ref<Object> obj;

    static void describe(Schema<Test>& schema);
    /// The object's own flag does not count.
    static bool isAct(const Object& target);

private:
    void update() override;
};

/// A designer's values for a row of pickups. It does nothing with them.
class ItemSpawner final : public Component {
public:
    std::vector<Template> Items;
    Ref<Object> parent;
    Ref<Object> mover;
    float distance = 1000;
    std::string itemName = "Item";
    float betweenItems = 1.4f;
    float betweenEachItemSet = 14;
    float itemsDurationOnEachSet = 14;

    static void describe(Schema<ItemSpawner>& schema);
};

/// A designer's remarks on an object.
class notes final : public Component {
public:
    std::string note;
    std::string note1;
    std::string note2;

    static void describe(Schema<notes>& schema);
};

} // namespace game
