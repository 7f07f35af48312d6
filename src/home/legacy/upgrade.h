#pragma once

#include "core/game.h"
#include "engine/audio/audio_source.h"

namespace engine {
class Toggle;
}

namespace game {

/// The older upgrade screen of the selected vehicle. It has prices of its own, but its levels are those of the race.
class Upgrade final : public Component {
public:
    /// Not read: the levels are the stored ones.
    int Engine = 0, Fuel = 0, Suspension = 0, Speed = 0;
    /// The coins for each step up. Steps beyond the highest level that a race knows are not sold.
    std::vector<int> enginePrice, fuelPrice, suspensionPrice, speedPrice;
    Ref<Text> CoinsTXT;
    Ref<Text> TorqueTXT, SuspensionTXT, FuelTXT, SpeedTXT;
    Ref<Text> priceTorqueTXT, priceSuspensionTXT, priceFuelTXT, priceSpeedTXT;
    /// Shown when coins are short.
    Ref<Object> Shop;
    Ref<Object> Loading;
    AudioClip Buy, Caution;
    Ref<AudioSource> audioSource;
    Ref<Toggle> ControllAsist;

    static void describe(Schema<Upgrade>& schema);

    void LoadUpgrade();
    void EngineUpgrade() { buy_level(engine_row()); }
    void SuspensionUpgrade() { buy_level(suspension_row()); }
    void FuelUpgrade() { buy_level(fuel_row()); }
    void SpeedUpgrade() { buy_level(speed_row()); }
    /// Loads the selected map's race, or the first map's when there is no such map.
    void StartGame();
    /// Stores the state that the toggle has at the end of the frame.
    void SetControll();

private:
    /// One upgrade of the vehicle.
    struct Row {
        std::string key;
        const std::vector<int>& prices;
        Text& level_label;
        Text& price_label;

        int top_level() const;
        /// The stored one, held between 0 and the top.
        int level() const;
        void show(std::string_view caption) const;
    };

    /// Every time, since the player can go back and pick another vehicle.
    void on_enable() override { LoadUpgrade(); }

    Row engine_row() const;
    Row suspension_row() const;
    Row fuel_row() const;
    Row speed_row() const;
    void buy_level(const Row& row);
    void play(const AudioClip& clip) const;

    int id = 0;
};

} // namespace game
