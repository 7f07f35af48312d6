#pragma once

#include "core/game.h"
#include "home/countdown_start.h"

namespace game {

/// A cooldown ring in front of a button, with a daily limit on its use. The countdown goes on across runs of the game.
/// Give the ring a fill above 0 in content: an empty ring stays empty until `SetFillAmount` restarts it.
class TimeOut final : public Component {
public:
    float secTime = 300;
    Ref<Image> timeImage;
    /// Tells this widget's stored keys from those of others.
    std::string timeTag;
    /// Uses allowed a day, after which the object hides itself. 0 or less sets no limit.
    int showTime = -1;

    static void describe(Schema<TimeOut>& schema);

    /// The ring is empty, so `AbleBut` would succeed.
    bool is_ready() const;
    /// If `is_ready`, counts a use, stores now as the countdown's start and returns true.
    bool AbleBut();
    void SetFillAmount(float fam);
    void CreatTime();
    void Init();
    /// Seconds since the start of a year of 30-day months.
    static double GetSecond(int mo, int d, int h, int mi, int se) {
        return CountdownStart::GetSecond(mo, d, h, mi, se);
    }

private:
    void on_enable() override;
    void update() override;
    void on_disable() override;
    bool is_started_today() const;
    bool is_used_up() const;

    CountdownStart start_;
    int curShowTime = 0;
};

} // namespace game
