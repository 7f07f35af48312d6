/*
 * Keeps the locks and prices of a scrolling list in step with the stored settings, and turns
 * button presses into purchases or selections. On each update, an entry's `CurrentSelected`
 * measures its distance from the centre and, when near enough, writes its own index into the
 * list's `id`, which `Select` reads later. `Buy` takes its index from the caller and ignores `id`.
 */
#include "home/legacy/list_select.h"

#include "engine/ui/text.h"

namespace game {
namespace {

constexpr float centre_reach = 100;

} // namespace

REGISTER_COMPONENT(CarSelect);
REGISTER_COMPONENT(LevelSelect);
REGISTER_COMPONENT(CurrentSelected);

void ListSelect::on_enable() {
    for (int index = 0; has_item(index); ++index) {
        locks[index]->set_active(!items_.is_owned(index));
        if (index < std::ssize(levelTexts)) levelTexts[index]->text = std::to_string(priceList[index]);
    }
}

void ListSelect::Buy(int index) {
    if (!has_item(index)) return;
    // A locked item takes two presses: the first buys it and leaves this menu open, the second
    // selects it and moves on.
    if (items_.is_owned(index)) {
        go_on_with(index);
        currentMenu->set_active(false);
    } else if (legacy_store::pay(priceList[index], *CoinsTXT)) {
        items_.unlock(index);
        locks[index]->set_active(false);
    } else {
        shop->set_active(true);
    }
}

void ListSelect::Select() {
    if (has_item(id) && items_.is_owned(id)) go_on_with(id);
}

bool ListSelect::has_item(int index) const {
    return index >= 0 && index < std::min(std::ssize(locks), std::ssize(priceList));
}

void ListSelect::go_on_with(int index) {
    items_.select(index);
    nextMenu->set_active(true);
}

void CarSelect::describe(Schema<CarSelect>& schema) {
    ListSelect::describe(schema);
    schema.operation("SetCarID", &CarSelect::SetCarID);
}

void LevelSelect::describe(Schema<LevelSelect>& schema) {
    ListSelect::describe(schema);
    schema.operation("SetLevelID", &LevelSelect::SetLevelID);
}

void LevelSelect::on_enable() {
    // This has to come before the base draws the locks, or a first map not yet marked would still
    // show its lock.
    legacy_store::maps.unlock(0);
    ListSelect::on_enable();
}

void CurrentSelected::describe(Schema<CurrentSelected>& schema) {
    schema.field("id", &CurrentSelected::id);
    schema.field("centerPoint", &CurrentSelected::centerPoint);
    schema.field("carSelect", &CurrentSelected::carSelect);
    schema.field("levelSelect", &CurrentSelected::levelSelect);
    schema.field("vec", &CurrentSelected::vec);
    schema.field("started", &CurrentSelected::started);
}

void CurrentSelected::update() {
    Dist = (object().position() - centerPoint->position()).length();
    // An entry exactly 100 away does not count. When two are nearer than that, the one updated
    // last sets `id`.
    if (Dist >= centre_reach) return;
    if (carSelect) carSelect->SetCarID(id);
    if (levelSelect) levelSelect->SetLevelID(id);
}

} // namespace game
