/*
 * Runs the carousel on one index, `id`, which picks the pictures, the price and the lock. A step
 * moves `id` if there is an item that way, stores the position and redraws; buying and selecting
 * then act on the item at `id`. Ownership, selection and coins go through `legacy_store`, so the
 * list screens share them. Until `start` has set `canAnim`, steps do not animate and `on_enable`
 * does not redraw.
 */
#include "home/legacy/item_select.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "home/legacy/slide_animator.h"

namespace game {

REGISTER_COMPONENT(ItemSelect);

void ItemSelect::describe(Schema<ItemSelect>& schema) {
    schema.field("itemType", &ItemSelect::itemType, {"Level", "Car"});
    schema.field("itemIcons", &ItemSelect::itemIcons)
        .shown_on(&ItemSelect::currentItemImage)
        .shown_on(&ItemSelect::prevItemImage)
        .shown_on(&ItemSelect::nextItemImage);
    schema.field("itemsPrice", &ItemSelect::itemsPrice);
    schema.field("currentItemImage", &ItemSelect::currentItemImage);
    schema.field("prevItemImage", &ItemSelect::prevItemImage);
    schema.field("nextItemImage", &ItemSelect::nextItemImage);
    schema.field("currentAnimator", &ItemSelect::currentAnimator);
    schema.field("audioSource", &ItemSelect::audioSource);
    schema.field("okClip", &ItemSelect::okClip);
    schema.field("errorClip", &ItemSelect::errorClip);
    schema.field("CurentValue", &ItemSelect::CurentValue);
    schema.field("coinsTXT", &ItemSelect::coinsTXT);
    schema.field("shopOffer", &ItemSelect::shopOffer);
    schema.field("lockIcon", &ItemSelect::lockIcon);
    schema.field("nextMen", &ItemSelect::nextMen);
    schema.operation("NextCar", &ItemSelect::NextCar);
    schema.operation("PrevCar", &ItemSelect::PrevCar);
    schema.operation("SelectCurrent", &ItemSelect::SelectCurrent);
    schema.operation("Buy", &ItemSelect::Buy);
    schema.operation("PlayAnim", &ItemSelect::PlayAnim);
}

void ItemSelect::start() {
    legacy_store::show_coins(*coinsTXT);
    // The stored position may lie past the end of the list: with 5 items, a stored 9 becomes 4.
    // The inner `max` keeps the upper bound at 0 for an empty list, since `std::clamp` needs
    // bounds in order.
    id = std::clamp(settings::get_int(items().position_key), 0, std::max(count() - 1, 0));
    // There and back again, which fills the slots and makes the screen's opening sound.
    const int away = id == 0 ? 1 : -1;
    // From position 3 this goes to 2 and back to 3, so the stored position ends where it began.
    // With a single item neither step moves, but both still draw the slots.
    step(away);
    step(-away);
    canAnim = true;
}

void ItemSelect::on_enable() {
    // The current item may have been bought in the list since this screen was last shown.
    if (canAnim) show_current();
}

void ItemSelect::SelectCurrent() {
    if (!has_item(id) || !items().is_owned(id)) return play(errorClip);
    items().select(id);
    object().set_active(false);
    nextMen->set_active(true);
}

void ItemSelect::Buy() {
    if (!has_item(id) || items().is_owned(id)) return;
    // Payment comes before the unlock, so an item that the coins do not cover stays locked.
    if (!legacy_store::pay(itemsPrice[id], *coinsTXT)) return shopOffer->set_active(true);
    items().unlock(id);
    lockIcon->set_active(false);
}

void ItemSelect::PlayAnim() {
    currentAnimator->play(animaState ? "Prev" : "Next");
    animaState = !animaState;
}

const legacy_store::Items& ItemSelect::items() const {
    return itemType == ItemType::Car ? legacy_store::vehicles : legacy_store::maps;
}

int ItemSelect::count() const {
    // The shorter list decides: 6 pictures and 4 prices make 4 items. An index that passes
    // `has_item` therefore fits both vectors.
    return static_cast<int>(std::min(itemIcons.size(), itemsPrice.size()));
}

void ItemSelect::step(int direction) {
    // At either end `id` stays and no sound plays, yet the position is stored and the slots are
    // drawn all the same.
    if (has_item(id + direction)) {
        id += direction;
        if (canAnim) PlayAnim();
        play(okClip);
    }
    settings::set_int(items().position_key, id);
    show_current();
}

void ItemSelect::show_current() {
    show_item(*prevItemImage, id - 1);
    show_item(*currentItemImage, id);
    show_item(*nextItemImage, id + 1);
    lockIcon->set_active(has_item(id) && !items().is_owned(id));
    CurentValue->text = has_item(id) ? std::to_string(itemsPrice[id]) : "";
}

void ItemSelect::show_item(Image& slot, int index) const {
    slot.sprite = has_item(index) ? itemIcons[index] : Sprite();
    // A slot past either end turns fully transparent, and opaque white brings its picture back
    // untinted.
    slot.color = has_item(index) ? Color{1, 1, 1, 1} : Color{0, 0, 0, 0};
}

void ItemSelect::play(const AudioClip& clip) const {
    audioSource->clip = clip;
    audioSource->play();
}

} // namespace game
