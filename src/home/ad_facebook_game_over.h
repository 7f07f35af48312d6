#pragma once

#include "core/game.h"
#include "engine/platform/ads.h"

namespace game {

/// The rewarded video behind the popups' video buttons, and the second network's banner.
class AdFacebookGameOver final : public Component {
public:
    static inline Ref<AdFacebookGameOver> user;

    static void describe(Schema<AdFacebookGameOver>& schema);

    bool isLoaded() const { return rewardedVideoAd.is_loaded(); }
    bool is_video_open() const { return is_video_open_; }
    void LoadRewardedVideo();
    void Loadfb_Banner();
    /// Shows the video if it is loaded, or else requests one. Tells whether it was shown.
    bool ShowRewardedVideo();
    /// Shows the video with the sounds paused until it closes, and then calls `on_watched`, which may outlive its
    /// caller. With no video to show it returns false, the sounds go on and `on_watched` is never called.
    bool OpendFBAdPlane(vorn_event on_watched = {});

private:
    void start() override;
    void update() override;
    void on_video_closed();

    Ad rewardedVideoAd;
    Ad adView;
    bool is_video_open_ = false;
    vorn_event after_video_;
};

} // namespace game
