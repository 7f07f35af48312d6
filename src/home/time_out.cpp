#include "home/time_out.h"

#include "engine/ui/image.h"

#include <cmath>
#include <limits>

namespace game {
namespace {

constexpr const char* uses_key_prefix = "curShowTime";
/// The ring snaps to empty from here, before the next round of the countdown can refill it.
constexpr float snap_fill = 0.1f;
constexpr float ready_fill = 0.05f;

} // namespace

REGISTER_COMPONENT(TimeOut);

void TimeOut::describe(Schema<TimeOut>& schema) {
    schema.field("secTime", &TimeOut::secTime);
    schema.field("timeImage", &TimeOut::timeImage);
    schema.field("timeTag", &TimeOut::timeTag);
    schema.field("showTime", &TimeOut::showTime);
    schema.operation("AbleBut", &TimeOut::AbleBut);
    schema.operation("SetFillAmount", &TimeOut::SetFillAmount);
    schema.operation("CreatTime", &TimeOut::CreatTime);
}

void TimeOut::on_enable() {
    Init();
    curShowTime = is_started_today() ? settings::get_int(uses_key_prefix + timeTag) : 0;
    if (is_used_up()) object().set_active(false);
}

void TimeOut::update() {
    if (timeImage->fill_amount <= 0) return;
    // A start still to come, after a clock moved forward and put back, holds the ring full until then.
    const double elapsed = start_.elapsed();
    const float fill = secTime <= 0  ? 0
                       : elapsed < 0 ? 1
                                     : 1 - static_cast<float>(std::fmod(elapsed, secTime)) / secTime;
    timeImage->fill_amount = fill <= snap_fill ? 0 : fill;
    if (is_used_up()) object().set_active(false);
}

void TimeOut::on_disable() {
    log::debug("关闭");
}

bool TimeOut::is_ready() const {
    return timeImage->fill_amount <= ready_fill;
}

bool TimeOut::AbleBut() {
    if (!is_ready()) return false;
    CreatTime();
    if (curShowTime < std::numeric_limits<int>::max()) ++curShowTime;
    settings::set_int(uses_key_prefix + timeTag, curShowTime);
    return true;
}

void TimeOut::SetFillAmount(float fam) {
    timeImage->fill_amount = fam;
}

void TimeOut::CreatTime() {
    CountdownStart::now().store(timeTag);
    Init();
}

void TimeOut::Init() {
    start_ = CountdownStart::load(timeTag);
}

bool TimeOut::is_started_today() const {
    // On the latest clock seen, so that setting the clock back a day gives no new uses.
    const std::optional<DateTime> start = start_.local();
    return start && start->midnight() == calendar::local_time(calendar::latest_utc_seconds()).midnight();
}

bool TimeOut::is_used_up() const {
    return showTime > 0 && curShowTime >= showTime && is_started_today();
}

} // namespace game
