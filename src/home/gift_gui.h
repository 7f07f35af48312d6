#pragma once

#include "core/game.h"
#include "engine/platform/ads.h"
#include "engine/render/sprite.h"

namespace game {

/// The daily gift's double button and its rewarded video.
class gift_GUI final : public Component {
public:
    static inline Ref<gift_GUI> user;

    bool isDouble = false;
    bool isOpenGift_GUI = false;
    Sprite darkDobSpr;
    Sprite ligDobSpr;
    Ref<Image> DobBut;
    /// Shown while the gift on offer would be doubled.
    Ref<Object> double_mark;
    /// The cells' claim buttons.
    std::vector<Ref<Button>> chechInButs;

    static void describe(Schema<gift_GUI>& schema);

    /// What a gift's gold or coins are multiplied by: 2 while the popup is open and its double's video has been
    /// watched, else 1.
    static int reward_factor();
    /// The double is on, and its video has been shown and closed.
    bool is_double_earned() const { return isDouble && is_video_watched_; }

    bool isLoaded() const { return rewardedVideoAd.is_loaded(); }
    /// Switches the double on even when there is no video to show, though only a watched video doubles the gift.
    void OnDubleBut();
    void LoadRewardedVideo();
    void ShowRewardedVideo();
    /// Claims the gift that is on offer, if there is one.
    void CheckIn();
    void SetLightDobSpr();
    /// Whether every ancestor of `target` is active.
    static bool isAct(const Object& target);

private:
    void on_enable() override;
    void on_disable() override;
    void update() override;
    Ref<Button> offered_claim_button() const;

    Ad rewardedVideoAd;
    bool is_video_watched_ = false;
};

/// On a claim button: lights the double button when it comes into sight.
class get_btn final : public Component {
private:
    void on_enable() override;
};

} // namespace game
