/*
 * Sells level steps for four parts of the selected vehicle and starts the race on the selected
 * map. Each part is handled as a Row, built on the spot from a settings key, a price list and two
 * labels, so showing and buying share one path. The levels live in the stored settings, and a row
 * reads them afresh at each use. Every row key contains `id`, which LoadUpgrade takes from the
 * store each time the screen is enabled.
 */
#include "home/legacy/upgrade.h"

#include "engine/content/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "home/legacy/legacy_store.h"
#include "race/game_data.h"

namespace game {
namespace {

constexpr const char* assistance_key = "Assistance";

} // namespace

REGISTER_COMPONENT(Upgrade);

void Upgrade::describe(Schema<Upgrade>& schema) {
    schema.field("Engine", &Upgrade::Engine);
    schema.field("Fuel", &Upgrade::Fuel);
    schema.field("Suspension", &Upgrade::Suspension);
    schema.field("Speed", &Upgrade::Speed);
    schema.field("enginePrice", &Upgrade::enginePrice);
    schema.field("fuelPrice", &Upgrade::fuelPrice);
    schema.field("suspensionPrice", &Upgrade::suspensionPrice);
    schema.field("speedPrice", &Upgrade::speedPrice);
    schema.field("CoinsTXT", &Upgrade::CoinsTXT);
    schema.field("TorqueTXT", &Upgrade::TorqueTXT);
    schema.field("SuspensionTXT", &Upgrade::SuspensionTXT);
    schema.field("FuelTXT", &Upgrade::FuelTXT);
    schema.field("SpeedTXT", &Upgrade::SpeedTXT);
    schema.field("priceTorqueTXT", &Upgrade::priceTorqueTXT);
    schema.field("priceSuspensionTXT", &Upgrade::priceSuspensionTXT);
    schema.field("priceFuelTXT", &Upgrade::priceFuelTXT);
    schema.field("priceSpeedTXT", &Upgrade::priceSpeedTXT);
    schema.field("Shop", &Upgrade::Shop);
    schema.field("Loading", &Upgrade::Loading);
    schema.field("Buy", &Upgrade::Buy);
    schema.field("Caution", &Upgrade::Caution);
    schema.field("audioSource", &Upgrade::audioSource);
    schema.field("ControllAsist", &Upgrade::ControllAsist);
    schema.operation("LoadUpgrade", &Upgrade::LoadUpgrade);
    schema.operation("EngineUpgrade", &Upgrade::EngineUpgrade);
    schema.operation("SuspensionUpgrade", &Upgrade::SuspensionUpgrade);
    schema.operation("FuelUpgrade", &Upgrade::FuelUpgrade);
    schema.operation("SpeedUpgrade", &Upgrade::SpeedUpgrade);
    schema.operation("StartGame", &Upgrade::StartGame);
    schema.operation("SetControll", &Upgrade::SetControll);
}

void Upgrade::LoadUpgrade() {
    // Comes first because the row builders put `id` into their keys; with the old one the labels
    // would show another vehicle's levels.
    id = legacy_store::vehicles.selected();
    for (const Row& row : {engine_row(), suspension_row(), fuel_row(), speed_row()}) row.show("Level: ");
    legacy_store::show_coins(*CoinsTXT);
    ControllAsist->set_on(legacy_store::is_marked(assistance_key));
}

void Upgrade::StartGame() {
    const std::string race = stored_keys::indexed(stored_keys::level_prefix, legacy_store::maps.selected());
    Loading->set_active(true);
    // The stored key of a map is also the name of its scene, so an index without a scene falls
    // back to the scene of index 0.
    load_scene_async(scene_exists(race) ? race : stored_keys::indexed(stored_keys::level_prefix, 0));
    object().set_active(false);
}

void Upgrade::SetControll() {
    run(legacy_store::store_toggle(assistance_key, ControllAsist));
}

Upgrade::Row Upgrade::engine_row() const {
    return {stored_keys::indexed(stored_keys::engine_prefix, id), enginePrice, *TorqueTXT, *priceTorqueTXT};
}

Upgrade::Row Upgrade::suspension_row() const {
    return {stored_keys::indexed(stored_keys::suspension_prefix, id), suspensionPrice, *SuspensionTXT,
            *priceSuspensionTXT};
}

Upgrade::Row Upgrade::fuel_row() const {
    return {stored_keys::indexed(stored_keys::fuel_prefix, id), fuelPrice, *FuelTXT, *priceFuelTXT};
}

Upgrade::Row Upgrade::speed_row() const {
    return {stored_keys::indexed(stored_keys::speed_prefix, id), speedPrice, *SpeedTXT, *priceSpeedTXT};
}

// Sells one step. With prices {100, 200, 300}, a stored level of 1 and a top of 3, it charges
// prices[1] = 200 and stores 2.
void Upgrade::buy_level(const Row& row) {
    const int level = row.level();
    // Has to precede the payment: at the top there may be no further price, and prices[level]
    // would then read past the end of the list.
    if (level == row.top_level()) return;
    if (!legacy_store::pay(row.prices[level], *CoinsTXT)) {
        Shop->set_active(true);
        return play(Caution);
    }
    play(Buy);
    // Stored before the row is shown, since show() reads the level back from the settings.
    settings::set_int(row.key, level + 1);
    row.show("Level : ");
}

void Upgrade::play(const AudioClip& clip) const {
    audioSource->clip = clip;
    audioSource->play();
}

// The shorter of the two limits wins: 12 prices with a game_data::level of 10 give a top of 9,
// while 5 prices give 5. An empty list gives 0, which shows as completed.
int Upgrade::Row::top_level() const {
    return std::min(static_cast<int>(prices.size()), game_data::level - 1);
}

// A stored 15 under a top of 9 reads as 9, and the setting itself stays as it is. std::clamp needs
// a top of at least 0, so game_data::level must not be below 1.
int Upgrade::Row::level() const {
    return std::clamp(settings::get_int(key), 0, top_level());
}

void Upgrade::Row::show(std::string_view caption) const {
    level_label.text = fmt::format("{}{} / {}", caption, level(), top_level());
    // The comparison also guards the index, because the top is never above the number of prices.
    price_label.text = level() < top_level() ? fmt::format("{} $", prices[level()]) : "Completed";
}

} // namespace game
