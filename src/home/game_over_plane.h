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
};

} // namespace game
