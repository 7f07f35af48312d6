/*
 * Checks the waits that widgets show as a ring, and a countdown panel. CreatTime stores a start,
 * and a frame then turns the time since that start into timeImage->fill_amount, from 1 at the
 * start down to 0 when the wait is over. NewTimeOut waits 60 seconds and TimeOut 300, so 30
 * seconds leave 0.5 on the one and 0.9 on the other. Tests steer the clock through calendar and
 * must run a frame before they read a ring. The start lives in the settings, so a new widget
 * carries on with a wait that another began.
 */
#include "engine/platform/calendar.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "home/house_ads.h"
#include "home/new_time_out.h"
#include "home/time_out.h"
#include "support/engine_test.h"

#include <cstdlib>
#include <ctime>
#include <optional>
#include <vector>

namespace game {
namespace {

class CooldownTest : public EngineTest {
protected:
    // The simulated clock belongs to the process and not to the fixture. Putting the real one back
    // here also covers a test that an ASSERT ended early.
    ~CooldownTest() override { calendar::use_real_clock(); }

    template <class Widget>
    Widget& make(const std::string& component) {
        // The Image comes first, and the component's "timeImage: ." then points at the same
        // object.
        return *build("Image: {}\n" + component).get<Widget>();
    }
    template <class Widget>
    float fill_at(const Widget& widget, DateTime time) {
        // Sets the clock outright, where fill_now reads the ring at whatever time it is.
        calendar::simulate(time);
        return fill_now(widget);
    }
    template <class Widget>
    float fill_now(const Widget& widget) {
        frames(1);
        return widget.timeImage->fill_amount;
    }
    /// As a player who changes the device's clock.
    void move_clock_to(const DateTime& time) {
        // The step may be negative: from 10:00:00 to 9:53:20 it is -400 s. This shifts a clock
        // that is already running, while simulate begins a new timeline, which the tables need
        // because their rows go back in time.
        calendar::advance(calendar::utc_seconds_of(time) - calendar::utc_seconds());
        frames(1);
    }

    /// Puts the process in a time zone for as long as it lives.
    class ZoneForTest {
    public:
        // The old value is copied into a string before setenv runs, because setenv may change what
        // the pointer from getenv refers to. An empty optional means that TZ was not set at all,
        // which the destructor restores with unsetenv.
        explicit ZoneForTest(const char* zone)
            : old_(std::getenv("TZ") ? std::optional(std::getenv("TZ")) : std::nullopt) {
            setenv("TZ", zone, 1);
            // The C library keeps the zone it last read, so a change to TZ has to be followed by
            // tzset, here and in the destructor.
            tzset();
        }
        ~ZoneForTest() {
            if (old_) {
                setenv("TZ", old_->c_str(), 1);
            } else {
                unsetenv("TZ");
            }
            tzset();
        }
        ZoneForTest(const ZoneForTest&) = delete;
        ZoneForTest& operator=(const ZoneForTest&) = delete;

    private:
        std::optional<std::string> old_;
    };
};

TEST_F(CooldownTest, TheVideoRingCountsCalendarTimeAcrossRunsMonthsAndYears) {
    // From 23:59:50 to 00:00:05 is 15 of 60 seconds, which leaves 0.75 whichever month or year
    // ends between them. The rows that lie a month or a year apart have clock times only 15
    // seconds apart, and must still come out as 0.
    const struct {
        DateTime start;
        DateTime later;
        float fill;
    } cases[] = {
        {{2026, 6, 15, 10, 0, 0}, {2026, 6, 15, 10, 0, 30}, 0.5f},
        {{2026, 6, 15, 10, 0, 0}, {2026, 6, 15, 10, 1, 0}, 0},
        {{2026, 6, 30, 23, 59, 50}, {2026, 7, 1, 0, 0, 5}, 0.75f},
        {{2026, 1, 31, 23, 59, 50}, {2026, 2, 1, 0, 0, 5}, 0.75f},
        {{2026, 2, 28, 23, 59, 50}, {2026, 3, 1, 0, 0, 5}, 0.75f},
        {{2026, 7, 31, 10, 0, 0}, {2026, 8, 1, 10, 0, 15}, 0},
        {{2026, 12, 31, 23, 59, 45}, {2027, 1, 1, 0, 0, 0}, 0.75f},
        {{2025, 6, 15, 10, 0, 0}, {2026, 6, 15, 10, 0, 15}, 0},
    };
    for (const auto& [start, later, fill] : cases) {
        calendar::simulate(start);
        // One widget stores the start and another reads it, so the value has to pass through the
        // settings.
        make<NewTimeOut>("NewTimeOut: {timeImage: .}").CreatTime();
        EXPECT_EQ(fill_at(make<NewTimeOut>("NewTimeOut: {timeImage: .}"), later), fill) << later.month << later.second;
    }
    // Both functions put 31 January and 1 February on the same day number, so the difference is
    // just the 11045 seconds of the clock time.
    EXPECT_EQ(NewTimeOut::GetSecond(2, 1, 3, 4, 5) - TimeOut::GetSecond(1, 31, 0, 0, 0), 3 * 3600 + 4 * 60 + 5);
}

TEST_F(CooldownTest, AWaitCountsOnTheLatestClockSeenSoThatMovingTheClockGivesNothing) {
    const DateTime start{2026, 6, 15, 10, 0, 0};
    const DateTime day_later{2026, 6, 16, 10, 0, 0};
    // A start is taken at the latest time seen, not at the time shown. In the fourth row the clock
    // has been at 10:05:00 when the video closes at 9:05:00, so the wait runs from 10:05:00, and
    // 10:05:30 leaves 0.5. In the fifth the latest time is a day ahead, so a clock put back to
    // 10:03:00 makes no progress and the ring stays at 1.
    const struct {
        const char* moves;
        std::vector<DateTime> clock;
        /// Where the clock is when the video closes, if it does; then where it goes.
        std::optional<DateTime> video_at;
        std::vector<DateTime> then;
        float fill;
    } cases[] = {
        {"back 400 s and right again", {{2026, 6, 15, 9, 53, 20}, {2026, 6, 15, 10, 0, 30}}, {}, {}, 0.5f},
        {"back a year and right again", {{2025, 6, 15, 10, 0, 0}, {2026, 6, 15, 10, 0, 45}}, {}, {}, 0.25f},
        {"back 30 s only", {{2026, 6, 15, 9, 59, 30}}, {}, {}, 1},
        {"a video on a clock set back an hour, once the wait is over",
         {{2026, 6, 15, 10, 5, 0}},
         DateTime{2026, 6, 15, 9, 5, 0},
         {{2026, 6, 15, 10, 5, 30}},
         0.5f},
        {"a video on a clock moved forward a day, put back", {{day_later}}, day_later, {{2026, 6, 15, 10, 3, 0}}, 1},
        {"... until the true time passes where it was", {{day_later}}, day_later, {{2026, 6, 16, 10, 0, 15}}, 0.75f},
    };
    for (const auto& [moves, clock, video_at, then, fill] : cases) {
        SCOPED_TRACE(moves);
        calendar::simulate(start);
        auto& ring = make<NewTimeOut>("NewTimeOut: {timeImage: .}");
        ring.CreatTime();
        // A frame runs after each move, so the widget meets each of these times and not just the
        // last.
        for (const DateTime& time : clock) move_clock_to(time);
        if (video_at) {
            move_clock_to(*video_at);
            ring.CreatTime();
        }
        for (const DateTime& time : then) move_clock_to(time);
        EXPECT_EQ(ring.timeImage->fill_amount, fill);
        // A widget made afresh reads the same from what is stored.
        EXPECT_EQ(fill_now(make<NewTimeOut>("NewTimeOut: {timeImage: .}")), fill);
    }
}

TEST_F(CooldownTest, AWaitCountsInUtcSoThatTheEndOfSummerTimeNeitherEndsNorLengthensIt) {
    // Central Europe, where 03:00 summer time on 25 October 2026 becomes 02:00.
    const ZoneForTest zone("CET-1CEST,M3.5.0,M10.5.0/3");
    // 02:59:30 comes twice in this night. Starting an hour earlier and advancing picks the first,
    // which is still summer time.
    calendar::simulate({2026, 10, 25, 1, 59, 30});
    calendar::advance(60 * 60);
    ASSERT_EQ(calendar::now(), (DateTime{2026, 10, 25, 2, 59, 30}));
    auto& video_ring = make<NewTimeOut>("NewTimeOut: {timeImage: .}");
    video_ring.CreatTime();
    auto& repeating_ring = make<TimeOut>("TimeOut: {timeImage: ., timeTag: a}");
    repeating_ring.CreatTime();
    repeating_ring.SetFillAmount(1);

    // These 30 seconds take the local clock from 02:59:30 back to 02:00:00. A wait measured in
    // local time would see the start almost an hour ahead.
    calendar::advance(30);
    frames(1);
    ASSERT_EQ(calendar::now().hour, 2);
    ASSERT_EQ(calendar::now().minute, 0);
    EXPECT_EQ(video_ring.timeImage->fill_amount, 0.5f);
    EXPECT_EQ(fill_now(repeating_ring), 0.9f);
    calendar::advance(30);
    EXPECT_EQ(fill_now(video_ring), 0);
}

TEST_F(CooldownTest, AStartStoredWithoutAYearIsTakenAsTheLatestThatFits) {
    // The year 0 is a filler and is not stored. 31 December read on 1 January 2027 must mean 2026,
    // which makes 15 seconds and 0.75. A start one hour ahead on the same day still counts as this
    // year's and gives a full ring, where last year's would give an empty one.
    const struct {
        DateTime start;
        DateTime later;
        float fill;
    } cases[] = {
        {{0, 12, 31, 23, 59, 45}, {2027, 1, 1, 0, 0, 0}, 0.75f}, {{0, 6, 15, 10, 0, 0}, {2026, 6, 15, 10, 0, 30}, 0.5f},
        {{0, 6, 15, 10, 0, 0}, {2026, 6, 15, 9, 0, 0}, 1},       {{0, 1, 15, 10, 0, 0}, {2026, 12, 15, 10, 0, 0}, 0},
        {{0, 0, 0, 0, 0, 0}, {2026, 6, 15, 10, 0, 0}, 0},
    };
    for (const auto& [start, later, fill] : cases) {
        // The stored key is spelled "mouth", so the test has to use that spelling to be read.
        const std::pair<const char*, int> parts[] = {{"mouth", start.month},
                                                     {"day", start.day},
                                                     {"hour", start.hour},
                                                     {"minute", start.minute},
                                                     {"second", static_cast<int>(start.second)}};
        for (const auto& [key, value] : parts) settings::set_int(std::string(key) + "mainTime", value);
        // A year left in the settings would be read with the other parts and take the guess out of
        // the test.
        settings::erase("yearmainTime");
        EXPECT_EQ(fill_at(make<NewTimeOut>("NewTimeOut: {timeImage: .}"), later), fill) << start.month << later.hour;
    }
}

TEST_F(CooldownTest, ItsVideoRestartsTheRingASecondAfterClosingAndIsThenLocked) {
    Ads::get().set_provider(std::make_unique<HouseAds>());
    calendar::simulate({2026, 6, 15, 10, 0, 0});
    auto& widget = make<NewTimeOut>("NewTimeOut: {timeImage: .}");
    // The first tap only gets a video loaded, so none is on screen when the second round begins;
    // the second tap shows it.
    for (const char* tap : {"loads", "shows"}) {
        SCOPED_TRACE(tap);
        frames(2);
        EXPECT_FALSE(find_named("rewarded_ad(Clone)"));
        widget.OnVideoBut();
    }
    // Three seconds of video and one of delay make four. The ring is still empty at 3.9 s and full
    // at 4.2 s.
    wait(3.9);
    EXPECT_EQ(widget.timeImage->fill_amount, 0);
    wait(0.3);
    EXPECT_EQ(widget.timeImage->fill_amount, 1);
    // Two taps were enough to load and show a video above, so two taps without one prove that the
    // running wait blocks them.
    for (int tap = 0; tap < 2; ++tap) {
        widget.OnVideoBut();
        frames(2);
    }
    EXPECT_FALSE(find_named("rewarded_ad(Clone)"));
}

TEST_F(CooldownTest, TheRepeatingRingSnapsToEmptyAndStaysSo) {
    calendar::simulate({2026, 6, 15, 10, 0, 0});
    auto& widget = make<TimeOut>("TimeOut: {timeImage: ., timeTag: a}");
    widget.CreatTime();
    EXPECT_EQ(fill_at(widget, {2026, 6, 15, 10, 2, 30}), 0.5f);
    EXPECT_FALSE(widget.AbleBut());
    // After 271 of 300 seconds a plain fraction would leave about 0.097, but the ring already
    // snaps to 0.
    EXPECT_EQ(fill_at(widget, {2026, 6, 15, 10, 4, 31}), 0);
    EXPECT_EQ(fill_at(widget, {2026, 6, 15, 10, 5, 30}), 0);
    EXPECT_TRUE(widget.AbleBut());
    // The key is the part's name followed by timeTag. The minute has gone from 0 to 5, so the
    // start has been written anew by now, and yet the ring stayed empty.
    EXPECT_EQ(settings::get_int("minutea"), 5);
}

TEST_F(CooldownTest, TheDailyLimitHidesTheWidgetUntilAnotherDay) {
    calendar::simulate({2026, 6, 15, 10, 0, 0});
    auto& widget = make<TimeOut>("TimeOut: {timeImage: ., timeTag: a, showTime: 3}");
    const auto use_until_hidden = [&] {
        int uses = 0;
        // The frame between uses gives the widget the chance to hide itself. The limit of ten ends
        // the loop if it never does.
        for (; widget.object().is_active() && uses < 10; frames(1)) {
            widget.SetFillAmount(0);
            // A refused use adds 100, so a sum of 3 can only come from three accepted ones.
            uses += widget.AbleBut() ? 1 : 100;
            widget.SetFillAmount(1);
        }
        return uses;
    };
    EXPECT_EQ(use_until_hidden(), 3);
    widget.object().set_active(true);
    // Once the uses are spent, activating the widget hides it again at once, without a frame in
    // between.
    EXPECT_FALSE(widget.object().is_active());
    // Nor does setting the clock back a day give new uses.
    move_clock_to({2026, 6, 14, 10, 0, 0});
    widget.object().set_active(true);
    EXPECT_FALSE(widget.object().is_active());

    // 16 June and 16 July share their day number, so the second round gets its three uses only if
    // the month counts too.
    for (const DateTime another_day : {DateTime{2026, 6, 16, 10, 0, 0}, {2026, 7, 16, 10, 0, 0}}) {
        calendar::simulate(another_day);
        widget.object().set_active(true);
        EXPECT_EQ(use_until_hidden(), 3) << another_day.month;
    }
    // The same day of another month is another day.
    calendar::simulate({2026, 8, 16, 10, 0, 0});
    widget.object().set_active(true);
    EXPECT_TRUE(widget.object().is_active());
}

TEST_F(CooldownTest, TheCountdownPanelRestartsFromFiveAndHidesAfterSixSeconds) {
    Object& panel = build("Text: {}\nAdPlane: {mText: ., adPlane: .}");
    // Counting from 5, two whole seconds have passed, so the text is 3.
    wait(2.5);
    EXPECT_EQ(panel.get<Text>()->text, "3");
    panel.set_active(false);
    panel.set_active(true);
    // If the count had gone on from before, 8.4 seconds would have passed and the panel would be
    // gone. It restarted instead, so it shows 0 at 5.9 s and hides before 6.1 s.
    wait(5.9);
    EXPECT_EQ(panel.get<Text>()->text, "0");
    EXPECT_TRUE(panel.is_active());
    wait(0.2);
    EXPECT_FALSE(panel.is_active());
}

} // namespace
} // namespace game
