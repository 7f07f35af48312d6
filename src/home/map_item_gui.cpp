/*
 * Binds the widgets of a map's card, which map_data_item::set_data fills in, and separately
 * enlarges the list item nearest a focus point. The two components do not call each other.
 */
#include "home/map_item_gui.h"

#include "engine/render/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "home/social_share_gui.h"
#include "home/stars_3.h"

namespace game {

REGISTER_COMPONENT(map_item_GUI);

void map_item_GUI::describe(Schema<map_item_GUI>& schema) {
    schema.field("playBut", &map_item_GUI::playBut);
    schema.field("title_txt", &map_item_GUI::title_txt);
    schema.field("best_score_txt", &map_item_GUI::best_score_txt);
    schema.field("cost_txt", &map_item_GUI::cost_txt);
    schema.field("new_txt", &map_item_GUI::new_txt);
    schema.field("dark_img", &map_item_GUI::dark_img);
    schema.field("lock_icon", &map_item_GUI::lock_icon);
    schema.field("stars", &map_item_GUI::stars);
    schema.field("thumbnail_img", &map_item_GUI::thumbnail_img);
    schema.operation("OnClickBut", &map_item_GUI::OnClickBut);
}

void map_item_GUI::start() {
    // The home canvas is recognised by its name alone; renaming that root object would make the
    // button appear on its cards as well.
    if (object().root().name != "Canvas") playBut->set_active(true);
}

Ref<Button> map_item_GUI::btn() const {
    return get<Button>();
}

void map_item_GUI::OnClickBut() {
    // Does nothing when no share popup is found.
    if (const Ref<social_share_GUI> popup = find_of_type<social_share_GUI>()) popup->close();
}

REGISTER_COMPONENT(MapItemChange);

void MapItemChange::describe(Schema<MapItemChange>& schema) {
    schema.field("itemList", &MapItemChange::itemList);
}

void MapItemChange::update() {
    // The focus point is set in layout units and scaled to the real screen. If the layout were
    // 1920 wide, a screen of 960 would have its focus at 490.
    constexpr float focus_share_of_width = 980 / Screen::layout_size.x;
    constexpr float largest_scale = 1.4f;

    const float focus_x = focus_share_of_width * screen_size().x;
    // On a tie the earlier item wins. For an empty list this is the end iterator, which is never
    // dereferenced because the loop below does not run.
    const auto nearest = std::ranges::min_element(
        itemList, {}, [focus_x](const Ref<Object>& item) { return std::abs(item->position().x - focus_x); });
    // The nearest item grows by 1 per second, so it goes from 1 to 1.4 in 0.4 seconds; the others
    // drop back to 1 at once.
    for (const Ref<Object>& item : itemList)
        item->set_local_scale(item == *nearest ? std::min(item->local_scale().x + delta_time(), largest_scale) : 1.0f);
}

} // namespace game
