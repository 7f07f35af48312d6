/*
 * Drains a ring over sceTime seconds and lets the video button work once it is empty. The start of
 * the cooldown is kept in the settings under timeTag, with a copy in start_ that update() measures
 * from. Closing a video leads, after a short delay, to CreatTime, which starts the next cooldown.
 */
#include "home/new_time_out.h"

#include "core/build_settings.h"
#include "engine/ui/image.h"

#include <algorithm>

namespace game {
namespace {

constexpr float restart_delay = 1;

} // namespace

REGISTER_COMPONENT(NewTimeOut);

void NewTimeOut::describe(Schema<NewTimeOut>& schema) {
    schema.field("sceTime", &NewTimeOut::sceTime);
    schema.field("timeImage", &NewTimeOut::timeImage);
    schema.field("timeTag", &NewTimeOut::timeTag);
    schema.operation("OnVideoBut", &NewTimeOut::OnVideoBut);
    schema.operation("CreatTime", &NewTimeOut::CreatTime);
}

void NewTimeOut::on_enable() {
    user = this;
    Init();
    startTime = settings::get_float("startTime", now());
}

void NewTimeOut::update() {
    const double elapsed = start_.elapsed();
    const bool has_run_out = elapsed >= sceTime;
    // With a sceTime of 60, 15 elapsed seconds leave 0.75 of the ring. The cap keeps it at full if
    // the elapsed time is negative.
    timeImage->fill_amount = has_run_out ? 0 : std::min(1 - static_cast<float>(elapsed) / sceTime, 1.0f);
}

void NewTimeOut::OnVideoBut() {
    if (timeImage->fill_amount <= 0) ShowRewardedVideo();
}

void NewTimeOut::ShowRewardedVideo() {
    if (rewardedVideoAd.is_loaded()) {
        rewardedVideoAd.show();
    } else {
        // Only requests the video; nothing here shows it on arrival, so that takes another tap.
        LoadRewardedVideo();
    }
}

void NewTimeOut::LoadRewardedVideo() {
    rewardedVideoAd =
        Ad(AdKind::rewarded, build_settings::ad_rewarded_placement,
           {.failed = [this](const std::string&) { ShowRewardedVideo(); }, .closed = [this] { on_video_closed(); }});
}

void NewTimeOut::on_video_closed() {
    // Drops the video that was shown, so a later tap requests a new one.
    rewardedVideoAd = {};
    call_after(restart_delay, [this] { CreatTime(); });
}

void NewTimeOut::CreatTime() {
    // Stored before Init(), which reads the start back from the settings.
    CountdownStart::now().store(timeTag);
    Init();
}

void NewTimeOut::Init() {
    start_ = CountdownStart::load(timeTag);
}

} // namespace game
