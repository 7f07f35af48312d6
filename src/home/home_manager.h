#pragma once

#include "core/game.h"
#include "home/ui_helper.h"

namespace game {

/// Starts the home screen up, and switches its panels so that one is open at a time.
class HomeManager final : public Component {
public:
    /// The same as `Instance()`, but there from the moment that this one is made.
    static inline Ref<HomeManager> _homeManager;

    Ref<Object> mapPanel;
    Ref<Object> vehiclePanel;
    Ref<Object> upgradeCarPanel;
    Ref<Object> IAPPanel;
    Ref<Object> rank_panel;

    static void describe(Schema<HomeManager>& schema);
    /// None outside the home scene.
    static Ref<HomeManager> Instance();

    void OpenMapPanel();
    void OpenVehiclePanel();
    void OpenUpgradeVehiclePanel();
    void OpenRank_panel();
    /// Opens the shop with a back button that leads to `place_refer`.
    void OpenIAP(std::string_view analytics_refer, ui_helper::PLACE place_refer, bool is_gold);
    /// For the "+" beside a counter: the back button returns to where the player was.
    void open_shop(bool is_gold);
    /// Sets the background, the tab bar and the back button for what has just opened under `tab`.
    static void arrive(Ref<Object> tab, ui_helper::PLACE way_back);
    void CloseIAP();
    void PlayReward() { CloseIAP(); }
    void SettingPanel();
    void sound_click();

    /// Takes coins from the balance, with no check and without moving the counter.
    void ChangeCoin(double value);
    void AddCoin(double value) { ChangeCoin(-value); }

private:
    void awake() override { _homeManager = this; }
    void start() override;

    ui_helper::PLACE place_before_shop_ = ui_helper::PLACE::MAP;
};

} // namespace game
