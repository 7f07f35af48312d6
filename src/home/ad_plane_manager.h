#pragma once

#include "core/game.h"
#include "engine/platform/ads.h"

namespace game {

/// The interstitial and the first network's banner. Both stop once the player has had the ads removed.
class AdPlaneManager final : public Component {
public:
    /// How long the game's screens keep the sounds paused for an interstitial.
    static constexpr float usual_pause = 5;

    static inline Ref<AdPlaneManager> user;

    static void describe(Schema<AdPlaneManager>& schema);

    /// Requests an interstitial in place of the present one.
    void Google_ChaPing();
    /// Requests a banner in place of the present one.
    void RequestBanner();
    /// Shows the interstitial if it is loaded, and requests the next.
    void GameOver();
    /// `GameOver`, with the sounds paused for `cTime` seconds whether or not an ad appears.
    void OpendGoogleAdPlane(float cTime);
    void ReSound();
    static void ToastText(const std::string& /*info*/) {}

private:
    void start() override;
    void update() override;

    Ad bannerView;
    Ad interstitial;
};

} // namespace game
