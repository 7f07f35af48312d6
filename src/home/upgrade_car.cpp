/*
 * Sells levels for the parts of each vehicle and keeps them in the settings, one number for each
 * part and vehicle. A tap enters through `choose_and_upgrade`: `SetChooseItem` picks the row,
 * `Upgrade` buys if the level and the coins allow it, and texts, effects and badges are then set
 * again from the stored levels. The component itself remembers only the last chosen index,
 * `_type`. `StartGame` leaves this screen for the race.
 */
#include "home/upgrade_car.h"

#include "core/analytics_v3.h"
#include "core/helper.h"
#include "core/loading_gui_v1.h"
#include "core/money_controller.h"
#include "core/sound_manager.h"
#include "core/stored_keys.h"
#include "engine/content/scenes.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "home/badge_sign.h"
#include "home/coin_purchase.h"
#include "home/home_manager.h"
#include "home/rotation.h"
#include "home/vehicle_selector.h"
#include "race/game_manager.h"

namespace game {
namespace {

using Kind = UpgradeCar::Kind;

constexpr const char* first_race_started_key = "is_fist_time_play";
constexpr Kind all_kinds[] = {Kind::ENGINE, Kind::WHEEL, Kind::SUSPENSION, Kind::FUEL};

struct Terms {
    const char* key_prefix;
    /// The price of the first level in usd. Level n costs n times as much.
    float rate;
};
// One row for each kind, in the order of `Kind`. A row out of place would give a part the price
// and the stored key of another.
constexpr Terms terms[] = {
    {stored_keys::engine_prefix, 0.10f},
    {stored_keys::speed_prefix, 0.04f},
    {stored_keys::suspension_prefix, 0.07f},
    {stored_keys::fuel_prefix, 0.06f},
};

// The same number picks the entry in `price_txt`, `upgrade_btn` and `check_img`, so content must
// fill those in the order of `Kind` too.
std::size_t row_of(Kind kind) {
    return static_cast<std::size_t>(kind);
}

bool is_kind(int index) {
    return index >= 0 && index < UpgradeCar::kind_count;
}

std::string level_key(Kind kind, int vehicle) {
    return stored_keys::indexed(terms[row_of(kind)].key_prefix, vehicle);
}

// Reading can also write: a level outside 0 to `top_level` is brought into range and saved. A
// stored -3 is returned as 0 and stored as 0.
int level_of(Kind kind, int vehicle) {
    const std::string key = level_key(kind, vehicle);
    const int stored = settings::get_int(key);
    const int level = std::clamp(stored, 0, UpgradeCar::top_level);
    if (level != stored) settings::set_int(key, level);
    return level;
}

// The price of the step up from `level`, which counts from 0. For the engine at level 4 the rate
// is 0.10 * 5 = 0.50 usd, which is then turned into coins and scaled by the vehicle's own factor.
double price_from(int level, Kind kind, int vehicle) {
    const float base =
        terms[row_of(kind)].rate * static_cast<float>(level + 1) * money_controller::RATE_USD_SOFT_CURRENCY;
    return garage_selector_GUI::price_gain(vehicle) * base;
}

// The default argument is evaluated on each call, so it follows the selected vehicle.
double next_price(Kind kind, int vehicle = vehicle_selector::selected_vehicle()) {
    return price_from(level_of(kind, vehicle), kind, vehicle);
}

bool can_buy(Kind kind, int vehicle) {
    // The level is tested separately because `price_from` gives a price even for a part that is
    // already at the top.
    return level_of(kind, vehicle) < UpgradeCar::top_level &&
           money_controller::balance_SOFT() >= next_price(kind, vehicle);
}

} // namespace

void UpgradeCar::UpgradeItem::describe(Schema<UpgradeItem>& schema) {
    schema.field("levelInfo", &UpgradeItem::levelInfo);
    schema.field("_border", &UpgradeItem::_border);
    schema.field("icon", &UpgradeItem::icon);
    schema.field("type_upgrade", &UpgradeItem::type_upgrade, {"ENGINE", "WHEEL", "SUSPENSION", "FUEL"});
}

// Lists the steps from level 0 upwards for the selected vehicle, whatever has been bought already.
std::array<double, game_data::level> UpgradeCar::UpgradeItem::price() const {
    std::array<double, game_data::level> prices{};
    int level = 0;
    for (double& step : prices) step = price_from(level++, type_upgrade, vehicle_selector::selected_vehicle());
    return prices;
}

REGISTER_COMPONENT(UpgradeCar);

void UpgradeCar::describe(Schema<UpgradeCar>& schema) {
    schema.field("_item", &UpgradeCar::_item);
    schema.field("price_txt", &UpgradeCar::price_txt);
    schema.field("upgrade_btn", &UpgradeCar::upgrade_btn);
    schema.field("check_img", &UpgradeCar::check_img);
    schema.operation("choose_and_upgrade", &UpgradeCar::choose_and_upgrade);
    schema.operation("StartGame", &UpgradeCar::StartGame);
}

Ref<UpgradeCar> UpgradeCar::Instance() {
    const Ref<HomeManager> home = HomeManager::Instance();
    return home ? home->upgradeCarPanel->get<UpgradeCar>() : nullptr;
}

int UpgradeCar::current_level(Kind kind) {
    return level_of(kind, vehicle_selector::selected_vehicle());
}

// Stores the level as given; `level_of` brings it into range at the next read.
void UpgradeCar::set_current_level(Kind kind, int level) {
    settings::set_int(level_key(kind, vehicle_selector::selected_vehicle()), level);
}

// Looks at the coins alone, so it can be true for a part at its top level. `is_upgrade_available`
// tests both.
bool UpgradeCar::is_enought_money_upgrade(Kind kind) {
    return money_controller::balance_SOFT() >= next_price(kind);
}

bool UpgradeCar::is_upgrade_available(Kind kind) {
    return can_buy(kind, vehicle_selector::selected_vehicle());
}

// Covers each unlocked vehicle, not just the selected one, and stops at the first part that can be
// bought.
bool UpgradeCar::is_available_for_upgrade() {
    for (int vehicle = 0; vehicle < garage_selector_GUI::of_home().vehicle_count(); ++vehicle) {
        if (vehicle_selector::is_lock(vehicle)) continue;
        for (const Kind kind : all_kinds)
            if (can_buy(kind, vehicle)) return true;
    }
    return false;
}

bool UpgradeCar::is_fist_time_play() {
    return settings::get_int(first_race_started_key) == 0;
}

// Stored the other way round: 0 while the first race is still to come, 1 once one has been
// started.
void UpgradeCar::set_is_fist_time_play(bool is_first) {
    settings::set_int(first_race_started_key, is_first ? 0 : 1);
}

void UpgradeCar::on_enable() {
    LoadUpgrade();
    // Sets up each row along the same path as a tap. Counting down ends on index 0, which leaves
    // the first part as the chosen one.
    for (int index = kind_count - 1; index >= 0; --index) SetChooseItem(index);
    update_UI();
}

void UpgradeCar::choose_and_upgrade(int index) {
    SetChooseItem(index);
    Upgrade();
    // Records the tap, whether or not anything was bought.
    analytics_v3::log("garage", "upgrade", std::to_string(index));
}

void UpgradeCar::SetChooseItem(int index) {
    // An index that is no kind is still kept, but it changes no button, and `Upgrade` then buys
    // nothing.
    _type = index;
    if (is_kind(index)) {
        const auto kind = static_cast<Kind>(index);
        set_price(kind);
        upgrade_btn[row_of(kind)]->set_active(!is_update_max(kind));
        check_img[row_of(kind)]->set_active(is_update_max(kind));
    }
    set_effect_upgrade();
}

void UpgradeCar::Upgrade() {
    if (is_kind(_type)) buy(static_cast<Kind>(_type));
    update_UI();
}

void UpgradeCar::buy(Kind kind) {
    // The level test comes first so that `pay_coins` is not reached for a part at its top. The
    // level is raised only once the payment has succeeded.
    if (!is_update_max(kind) && pay_coins(next_price(kind))) {
        set_current_level(kind, current_level(kind) + 1);
        LoadUpgrade();
        SoundManager::Instance->play_scale(SoundManager::Instance->upgrade, 1);
    }
    // Runs after a refused purchase too. After a successful one it shows the next price, or swaps
    // the button for the check mark at the top level.
    SetChooseItem(static_cast<int>(kind));
}

void UpgradeCar::LoadUpgrade() {
    // Levels are stored from 0 but shown from 1, so a stored 0 reads "+1".
    for (const UpgradeItem& row : _item) row.levelInfo->text = fmt::format("+{}", current_level(row.type_upgrade) + 1);
}

void UpgradeCar::set_price(Kind kind) {
    price_txt[row_of(kind)]->text = is_update_max(kind) ? "Completed" : helper::format_short_money(next_price(kind));
}

void UpgradeCar::set_effect_upgrade() {
    // Compared with the stored level, so the border starts turning when the row reads "+6".
    constexpr int first_spinning_level = 5;
    constexpr float smallest_icon = 0.7f;
    for (const UpgradeItem& row : _item) {
        const int level = current_level(row.type_upgrade);
        // The cast avoids an integer division, which would drop the fraction. At a progress of 0.5
        // the border has an alpha of 0.5 and the icon a scale of 0.85.
        const float progress = static_cast<float>(level + 1) / game_data::level;
        row._border->color = Color().with_alpha(progress);
        row._border->get<rotation>()->set_enabled(level >= first_spinning_level);
        row.icon->object().set_local_scale(mix(smallest_icon, 1.0f, progress));
    }
}

// True when the checked part has reached `middle` while a compared one is still below it. If there
// were 10 levels, `middle` would be 4: 4 against 3 is unbalanced, but 4 against 4 or 3 against 0
// is not.
bool UpgradeCar::check_unbalance(int upgrade_check_level, const std::vector<int>& list_upgrade_compare) {
    constexpr int middle = game_data::level / 2 - 1;
    return upgrade_check_level >= middle &&
           std::ranges::any_of(list_upgrade_compare, [](int level) { return level < middle; });
}

Ref<Object> UpgradeCar::recommended_button() const {
    const int engine = current_level(Kind::ENGINE);
    const int wheel = current_level(Kind::WHEEL);
    const int suspension = current_level(Kind::SUSPENSION);
    // The first kind that can be bought wins, so the order of `all_kinds` sets the priority.
    // Engine and wheel are passed over while they run ahead of the other or of the suspension;
    // suspension and fuel have no such test.
    for (const Kind kind : all_kinds) {
        if (kind == Kind::ENGINE && check_unbalance(engine, {wheel, suspension})) continue;
        if (kind == Kind::WHEEL && check_unbalance(wheel, {engine, suspension})) continue;
        if (is_upgrade_available(kind)) return upgrade_btn[row_of(kind)];
    }
    return {};
}

void UpgradeCar::update_UI() {
    const Ref<Object> recommended = recommended_button();
    if (recommended) setup_badge_sign(recommended, true);
    // Leaves the badge on one button at most. With nothing to recommend, the empty reference
    // matches no assigned button and the badge is cleared from each.
    clear_all_button_badge_except(recommended);
    badge_sign_manager::refresh_sign(badge_sign::TYPE::ALL);
}

void UpgradeCar::setup_badge_sign(Ref<Object> button, bool status) {
    badge_sign::set_on(*button, badge_sign::TYPE::GARAGE_UPGRADE, status);
}

void UpgradeCar::clear_all_button_badge_except(Ref<Object> work_btn) {
    for (const Ref<Object>& button : upgrade_btn)
        if (button != work_btn) setup_badge_sign(button, false);
}

void UpgradeCar::StartGame() {
    // A stored map that the game does not have must not strand the player on the loading screen.
    const auto race_scene = [] {
        return stored_keys::indexed(stored_keys::level_prefix, GameManager::selected_level());
    };
    // `race_scene` builds the name anew on each call, so after this reset the load below asks for
    // level 0 instead of the scene that does not exist.
    if (!scene_exists(race_scene())) GameManager::set_selected_level(0);

    SoundManager::Instance->car_start();
    loading_GUI_v1::load();
    load_scene_async(race_scene());
    analytics_v3::log("play", "level", std::to_string(GameManager::selected_level()));
    analytics_v3::log("play", "vehicle", std::to_string(vehicle_selector::selected_vehicle()));
    set_is_fist_time_play(false);
}

} // namespace game
