#pragma once

#include "core/game.h"
#include "engine/platform/ads.h"
#include "engine/render/sprite.h"

namespace game {

/// The result screen's double-reward offer: a video that pays 500 coins and then opens the chest.
class GameOverPlane final : public Component {
public:
    static inline Ref<GameOverPlane> user;

    /// The picture of a used double button.
    Sprite darkSpr;
    /// The double button has been used on this screen.
    bool isDouble = false;
    Ref<Image> butImage;

    static void describe(Schema<GameOverPlane>& schema);

    /// The double's video has been shown and closed on this screen, so that the chest pays twice.
    bool is_double_earned() const { return isDouble && is_video_watched_; }

    void LoadRewardedVideo();
    void ShowRewardedVideo();
    /// The double button, which works once.
    void OnDoubleBut();
    /// The player opens the chest without the video: withdraws the offer and shows an interstitial.
    void OnOpenBut();
    void Open_Chest();

private:
    void on_enable() override;
    void on_video_closed();

    Ad rewardedVideoAd;
    bool is_video_watched_ = false;
};

} // namespace game
