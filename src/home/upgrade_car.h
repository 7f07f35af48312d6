#pragma once

#include "core/game.h"
#include "race/game_data.h"

#include <array>

namespace game {

/// The upgrade panel: sells the selected vehicle's four upgrades, recommends one, and starts the race.
class UpgradeCar final : public Component {
public:
    /// One row of the panel.
    struct UpgradeItem {
        enum class TYPE_UPGRADE { ENGINE, WHEEL, SUSPENSION, FUEL };

        Ref<Text> levelInfo;
        /// Carries a `rotation`.
        Ref<Image> _border;
        Ref<Image> icon;
        TYPE_UPGRADE type_upgrade = TYPE_UPGRADE::ENGINE;

        static void describe(Schema<UpgradeItem>& schema);

        /// What the step up from each level costs on the selected vehicle.
        std::array<double, game_data::level> price() const;
    };
    using Kind = UpgradeItem::TYPE_UPGRADE;
    static constexpr int kind_count = 4;
    static constexpr int top_level = game_data::level - 1;

    /// These go by kind.
    std::array<UpgradeItem, kind_count> _item;
    std::array<Ref<Text>, kind_count> price_txt;
    std::array<Ref<Object>, kind_count> upgrade_btn;
    std::array<Ref<Object>, kind_count> check_img;
    /// The kind chosen last.
    int _type = 0;

    static void describe(Schema<UpgradeCar>& schema);
    /// None outside the home scene.
    static Ref<UpgradeCar> Instance();

    /// Of the selected vehicle. A stored level outside 0 to `top_level` is brought into that range.
    static int current_level(Kind kind);
    static void set_current_level(Kind kind, int level);
    static bool is_update_max(Kind kind) { return current_level(kind) >= top_level; }
    static bool is_enought_money_upgrade(Kind kind);
    static bool is_upgrade_available(Kind kind);
    /// Some owned vehicle has an upgrade that the coins suffice for.
    static bool is_available_for_upgrade();
    /// No race has been started yet.
    static bool is_fist_time_play();
    static void set_is_fist_time_play(bool is_first);
    /// That level has reached the middle of its range while one of the others has not.
    static bool check_unbalance(int upgrade_check_level, const std::vector<int>& list_upgrade_compare);
    static void setup_badge_sign(Ref<Object> button, bool status);

    void choose_and_upgrade(int index);
    void SetChooseItem(int index);
    /// Buys a level of the kind chosen last.
    void Upgrade();
    void EngineUpgrade() { buy(Kind::ENGINE); }
    void SpeedUpgrade() { buy(Kind::WHEEL); }
    void SuspensionUpgrade() { buy(Kind::SUSPENSION); }
    void FuelUpgrade() { buy(Kind::FUEL); }

    void LoadUpgrade();
    void set_price(Kind kind);
    void set_effect_upgrade();
    /// Moves the dot to the upgrade that is recommended.
    void update_UI();
    void clear_all_button_badge_except(Ref<Object> work_btn);

    void StartGame();

private:
    void on_enable() override;

    void buy(Kind kind);
    Ref<Object> recommended_button() const;
};

} // namespace game
