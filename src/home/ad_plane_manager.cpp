/*
 * Requests an interstitial and a banner at the start and replaces the interstitial whenever it has
 * been asked to show. Once the ads are removed, the update drops both, and the request methods
 * return early so that nothing brings them back.
 */
#include "home/ad_plane_manager.h"

#include "core/build_settings.h"
#include "core/money_controller.h"
#include "core/sound_manager.h"
#include "home/ad_facebook_game_over.h"

namespace game {

REGISTER_COMPONENT(AdPlaneManager);

void AdPlaneManager::describe(Schema<AdPlaneManager>& schema) {
    schema.operation("GameOver", &AdPlaneManager::GameOver);
    schema.operation("OpendGoogleAdPlane", &AdPlaneManager::OpendGoogleAdPlane);
}

void AdPlaneManager::start() {
    user = this;
    Ads::get().initialize(build_settings::ad_application_id);
    Google_ChaPing();
    RequestBanner();
}

void AdPlaneManager::update() {
    if (!money_controller::is_remove_ads()) return;
    bannerView = {};
    interstitial = {};
}

void AdPlaneManager::Google_ChaPing() {
    if (money_controller::is_remove_ads()) return;
    // A failed request starts the next one, and goes no further once the ads are removed.
    interstitial = Ad(AdKind::interstitial, build_settings::ad_interstitial_unit,
                      {.failed = [this](const std::string&) { Google_ChaPing(); }});
}

void AdPlaneManager::RequestBanner() {
    if (money_controller::is_remove_ads()) return;
    bannerView = Ad(AdKind::banner, build_settings::ad_banner_unit, {.loaded = [this] { bannerView.show(); }});
}

void AdPlaneManager::GameOver() {
    if (!money_controller::is_remove_ads()) interstitial.show();
    // Comes after the show because it replaces the ad that was to be shown.
    Google_ChaPing();
}

void AdPlaneManager::OpendGoogleAdPlane(float cTime) {
    GameOver();
    SoundManager::Instance->PauseSound();
    // The sounds return by timer and not by the ad's close, so they come back even if no ad
    // appeared.
    call_after(cTime, [this] { ReSound(); });
}

void AdPlaneManager::ReSound() {
    // A video that has begun since resumes them itself when it closes.
    if (AdFacebookGameOver::user && AdFacebookGameOver::user->is_video_open()) return;
    SoundManager::Instance->ReSound();
}

} // namespace game
