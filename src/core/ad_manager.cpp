/*
 * Connects ads with the race and the player's coins. A crash opens the ad plane and starts a timer
 * that ends the race, while a finished rewarded video pays a fixed sum through AddCoin. The object
 * is made persistent at start, so `user` stays valid across scenes.
 */
#include "core/ad_manager.h"

#include "core/ask_popup.h"
#include "core/money_controller.h"
#include "core/sound_manager.h"
#include "engine/platform/text.h"
#include "home/ad_plane_manager.h"
#include "home/shop_gui.h"
#include "race/game_manager.h"

namespace game {
namespace {

constexpr float seconds_to_crash_ending = 1;

} // namespace

REGISTER_COMPONENT(AdManager);

void AdManager::describe(Schema<AdManager>& schema) {
    schema.operation("AddCoin", &AdManager::AddCoin);
    schema.operation("OnEndVideoForLevel", &AdManager::OnEndVideoForLevel);
}

void AdManager::start() {
    make_persistent(object());
    user = this;
}

void AdManager::OnGameOverToPlayAd() {
    if (AdPlaneManager::user) AdPlaneManager::user->OpendGoogleAdPlane(AdPlaneManager::usual_pause);
    // Remembers which race crashed. If the player has left or restarted within the second, the
    // instance differs and the new race is not ended.
    call_after(seconds_to_crash_ending, [this, crashed = GameManager::Instance] {
        if (crashed && crashed == GameManager::Instance) OnEndGameOverToPlayAd();
    });
}

void AdManager::OnEndGameOverToPlayAd() {
    GameManager::Instance->Dead_work();
}

void AdManager::AddCoin(int coin) {
    if (shop_GUI::Instance) shop_GUI::Instance->set_money_text(0, coin, 0);
    money_controller::set_balance_SOFT(money_controller::balance_SOFT() + coin);
    settings::set_string(money_controller::SOFT_CURRENCY, general_text(money_controller::balance_SOFT()));
    SoundManager::Instance->coin_earning_pack->play();
    // Comes after the balance has changed, because UpdateInfo reads it and may unlock the map at
    // once.
    if (const auto panel = find_of_type<ask_popup>()) panel->UpdateInfo();
}

} // namespace game
