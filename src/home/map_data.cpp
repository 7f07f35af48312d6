/*
 * Draws the card of each map and decides what a tap on it does. A map is known by its place in
 * list_data: that index forms its ownership key, the player level it needs and its place in the
 * price list, so reordering the list would hand stored ownership to other maps. The items must be
 * numbered before their state is asked for. Each unlock, free or paid, ends in unlock_map_success,
 * which stores ownership, redraws the cards and goes on to the garage.
 */
#include "home/map_data.h"

#include "core/analytics_v3.h"
#include "core/game_controller.h"
#include "core/money_controller.h"
#include "core/stored_keys.h"
#include "engine/platform/text.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "home/badge_sign.h"
#include "home/coin_purchase.h"
#include "home/home_manager.h"
#include "home/map_item_gui.h"
#include "home/map_selector.h"
#include "home/social_share_gui.h"
#include "home/stars_3.h"
#include "race/game_manager.h"
#include "race/game_play_controller.h"

namespace game {
namespace {

// Upgrade::StartGame builds the same text as the name of the race's scene, so the two have to
// change together.
std::string ownership_key(int map) {
    return stored_keys::indexed(stored_keys::level_prefix, map);
}

void take_to_garage(int map) {
    GameManager::set_selected_level(map);
    // Lets map_selector start at this map the next time the list is set up.
    map_selector::set_last_show_index(map);
    HomeManager::_homeManager->OpenVehiclePanel();
}

} // namespace

void map_data_item::describe(Schema<map_data_item>& schema) {
    schema.field("name", &map_data_item::name);
    schema.field("thumbnail", &map_data_item::thumbnail);
    schema.field("view", &map_data_item::view);
}

// Unlocking stores 1; a 0 means locked.
bool map_data_item::is_lock() const {
    return settings::get_int(ownership_key(level_index)) == 0;
}

// Map 3 needs player level 3: at level 2 it can only be bought, at level 3 it is free, and once
// owned this is false again.
bool map_data_item::is_available_for_play() const {
    return is_lock() && money_controller::level_CURRENT().level >= level_required();
}

void map_data_item::set_data(map_data& md) const {
    map_item_GUI& card = *view;
    card.title_txt->text = to_upper(name);
    card.object().name = "map_item: " + card.title_txt->text;
    card.cost_txt->text = fmt::format("LEVEL {}", level_required());
    card.best_score_txt->text = fmt::format("{}m", game_play_controller::best_distance(level_index));
    card.thumbnail_img->sprite = thumbnail;
    card.stars->set_stars(GameManager::get_level_stars(level_index));

    // A card has three looks. Locked shows the dark cover, the lock and the level needed; free
    // shows the dark cover and the "new" label; owned shows the best score and the stars.
    const bool is_locked = is_lock();
    const bool is_free = is_available_for_play();
    card.dark_img->set_active(is_locked);
    card.lock_icon->set_active(is_locked && !is_free);
    card.cost_txt->object().set_active(is_locked && !is_free);
    card.new_txt->object().set_active(is_free);
    card.best_score_txt->object().set_active(!is_locked);
    card.stars->object().set_active(!is_locked);

    // Captures the index by value and not the item, which ChooseItem looks up again at the tap.
    card.btn()->on_click.set(md, [&md, index = level_index] { md.ChooseItem(index); });
    // At most one card gets the badge. At player level 5 with maps 0 to 2 owned, it goes to map 3,
    // though 4 and 5 are free as well.
    badge_sign::set_on(*card.dark_img, badge_sign::TYPE::MAP_ITEM,
                       level_index == map_data::first_available_for_unlock());
}

REGISTER_COMPONENT(map_data);

void map_data::describe(Schema<map_data>& schema) {
    schema.field("list_data", &map_data::list_data);
}

int map_data::first_available_for_unlock() {
    map_data& maps = *HomeManager::Instance()->mapPanel->get<map_data>();
    // The items get their numbers here too, so that the answer is right even before the list has
    // drawn its cards.
    maps.number_items();
    for (const map_data_item& map : maps.list_data)
        if (map.is_available_for_play()) return map.level_index;
    return -1;
}

void map_data::destroy_badge_sign(Ref<badge_sign> bs) {
    destroy(bs);
}

void map_data::number_items() {
    int index = 0;
    for (map_data_item& map : list_data) map.level_index = index++;
}

void map_data::LoadItemInfor() {
    number_items();
    for (const map_data_item& map : list_data) map.set_data(*this);
}

void map_data::ChooseItem(int _index) {
    analytics_v3::log("map", "select", std::to_string(_index));
    // An index outside the list throws std::out_of_range here, before anything is stored.
    const map_data_item& map = list_data.at(static_cast<std::size_t>(_index));
    if (!map.is_lock()) return take_to_garage(_index);
    if (map.is_available_for_play()) return unlock_map_success(_index);

    const int price = LevelUnlockMoney::user->GetLevelMoney(_index);
    // The price is captured along with the index, so the coins taken are those that the popup
    // showed.
    game_controller::Instance->show_ask_popup(
        fmt::format("LEVEL {}", _index), _index, map.name, price, map.thumbnail,
        [self = Ref<map_data>(this), _index, price] { self->buy_map(_index, price); });
}

void map_data::buy_map(int index, int price) {
    // Without the payment nothing is stored, opened or logged.
    if (!pay_coins(price)) return;
    unlock_map_success(index);
    analytics_v3::log("map", "unlock", std::to_string(index));
}

void map_data::unlock_map_success(int _index) {
    // Stored first, since the redraw reads ownership from the settings and would otherwise show
    // the map as still locked.
    settings::set_int(ownership_key(_index), 1);
    LoadItemInfor();
    take_to_garage(_index);
    social_share_GUI::load(true, true);
}

REGISTER_COMPONENT(LevelUnlockMoney);

void LevelUnlockMoney::describe(Schema<LevelUnlockMoney>& schema) {
    schema.field("levelMoneyList", &LevelUnlockMoney::levelMoneyList);
}

int LevelUnlockMoney::GetLevelMoney(int index) const {
    constexpr int missing_price = 999999999;
    // The range is checked before the cast, as a negative index would turn into a huge unsigned
    // one. With five prices, index 4 is the last to have its own.
    return index >= 0 && index < std::ssize(levelMoneyList) ? levelMoneyList[static_cast<std::size_t>(index)]
                                                            : missing_price;
}

} // namespace game
