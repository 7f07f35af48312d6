/*
 * Runs the video offer on the result screen. Enabling clears the flags and loads a video; the
 * double button darkens itself and shows it; closing it pays the coins, loads another video and
 * opens the chest after a delay. Opening the chest without the video withdraws the button instead.
 */
#include "home/game_over_plane.h"

#include "core/ad_manager.h"
#include "core/build_settings.h"
#include "engine/ui/image.h"
#include "home/ad_plane_manager.h"
#include "race/game_over_gui.h"

namespace game {
namespace {

constexpr float chest_delay = 1;

} // namespace

REGISTER_COMPONENT(GameOverPlane);

void GameOverPlane::describe(Schema<GameOverPlane>& schema) {
    schema.field("darkSpr", &GameOverPlane::darkSpr).shown_on(&GameOverPlane::butImage);
    schema.field("butImage", &GameOverPlane::butImage);
    schema.operation("OnDoubleBut", &GameOverPlane::OnDoubleBut);
    schema.operation("OnOpenBut", &GameOverPlane::OnOpenBut);
}

void GameOverPlane::on_enable() {
    user = this;
    isDouble = false;
    is_video_watched_ = false;
    LoadRewardedVideo();
}

void GameOverPlane::LoadRewardedVideo() {
    rewardedVideoAd =
        Ad(AdKind::rewarded, build_settings::ad_rewarded_placement, {.closed = [this] { on_video_closed(); }});
}

void GameOverPlane::ShowRewardedVideo() {
    rewardedVideoAd.show();
}

void GameOverPlane::OnDoubleBut() {
    // The picture serves as a second lock: OnOpenBut darkens the button without setting
    // `isDouble`, and a press after that must do nothing.
    if (isDouble || butImage->sprite == darkSpr) return;
    butImage->sprite = darkSpr;
    isDouble = true;
    ShowRewardedVideo();
}

void GameOverPlane::OnOpenBut() {
    butImage->sprite = darkSpr;
    butImage->object().set_active(false);
    AdPlaneManager::user->OpendGoogleAdPlane(AdPlaneManager::usual_pause);
}

void GameOverPlane::on_video_closed() {
    // Set ahead of the delayed chest, because `is_double_earned` needs this flag as well as
    // `isDouble`.
    is_video_watched_ = true;
    LoadRewardedVideo();
    AdManager::user->AddCoin(AdManager::video_coins);
    call_after(chest_delay, [this] { Open_Chest(); });
}

void GameOverPlane::Open_Chest() {
    // The result screen may have gone during the delay.
    if (game_over_GUI::Instance) game_over_GUI::Instance->open_chest();
}

} // namespace game
