#pragma once

#include "core/game.h"
#include "engine/platform/ads.h"
#include "home/countdown_start.h"

namespace game {

/// A cooldown ring in front of a video button. The video pays nothing; its close restarts the cooldown.
class NewTimeOut final : public Component {
public:
    static inline Ref<NewTimeOut> user;

    float sceTime = 60;
    /// Read from the stored "startTime" as the widget is enabled, and not used further.
    float startTime = 0;
    Ref<Image> timeImage;
    /// Tells this widget's stored keys from those of others.
    std::string timeTag = "mainTime";

    static void describe(Schema<NewTimeOut>& schema);

    /// Works only while the ring is empty.
    void OnVideoBut();
    /// Shows the video if it is loaded, or else requests one.
    void ShowRewardedVideo();
    void LoadRewardedVideo();
    /// Starts the cooldown now.
    void CreatTime();
    void Init();
    /// Seconds since the start of a year of 30-day months.
    static double GetSecond(int mo, int d, int h, int mi, int se) {
        return CountdownStart::GetSecond(mo, d, h, mi, se);
    }

private:
    void on_enable() override;
    void update() override;
    void on_video_closed();

    CountdownStart start_;
    Ad rewardedVideoAd;
};

} // namespace game
