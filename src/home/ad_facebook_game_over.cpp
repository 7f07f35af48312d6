/*
 * Keeps a rewarded video requested ahead of time and a banner that shows itself once loaded.
 * Opening a video pauses the sounds and stores a callback; the close handler resumes the sounds,
 * requests the next video and then runs the callback.
 */
#include "home/ad_facebook_game_over.h"

#include "core/build_settings.h"
#include "core/money_controller.h"
#include "core/sound_manager.h"

namespace game {

REGISTER_COMPONENT(AdFacebookGameOver);

void AdFacebookGameOver::describe(Schema<AdFacebookGameOver>& schema) {
    schema.operation("ShowRewardedVideo", &AdFacebookGameOver::ShowRewardedVideo);
}

void AdFacebookGameOver::start() {
    user = this;
    LoadRewardedVideo();
    Loadfb_Banner();
}

void AdFacebookGameOver::update() {
    // Assigning an empty ad drops the banner, also when the ads are removed in the middle of a
    // session.
    if (money_controller::is_remove_ads()) adView = {};
}

void AdFacebookGameOver::LoadRewardedVideo() {
    // Replacing the video that is playing would lose its close, and the reward with it.
    if (is_video_open_) return;
    // A failed request leads straight to another one through the same method.
    rewardedVideoAd =
        Ad(AdKind::rewarded, build_settings::ad_rewarded_placement,
           {.failed = [this](const std::string&) { LoadRewardedVideo(); }, .closed = [this] { on_video_closed(); }});
}

void AdFacebookGameOver::Loadfb_Banner() {
    if (money_controller::is_remove_ads()) return;
    const auto show = [this] {
        log::debug("Banner loaded.");
        adView.show();
    };
    adView = Ad(AdKind::banner, build_settings::ad_banner_placement,
                {.loaded = show,
                 .failed = [](const std::string& error) { log::debug("Banner failed to load with error: " + error); },
                 .opened = [] { log::debug("Banner logged impression."); },
                 .clicked = [] { log::debug("Banner clicked."); }});
}

bool AdFacebookGameOver::ShowRewardedVideo() {
    if (!isLoaded()) {
        LoadRewardedVideo();
        return false;
    }
    rewardedVideoAd.show();
    is_video_open_ = true;
    return true;
}

bool AdFacebookGameOver::OpendFBAdPlane(vorn_event on_watched) {
    if (!ShowRewardedVideo()) return false;
    SoundManager::Instance->PauseSound();
    after_video_ = std::move(on_watched);
    return true;
}

void AdFacebookGameOver::on_video_closed() {
    // Has to be cleared before the load below, which returns at once while a video counts as open.
    is_video_open_ = false;
    SoundManager::Instance->ReSound();
    // Straight away, or the next tap on a video button would only load one.
    LoadRewardedVideo();
    // The member is emptied before the call, so a callback that opens another video can store its
    // own without losing it afterwards.
    if (after_video_) guarded(std::exchange(after_video_, {}));
}

} // namespace game
