#include "engine/platform/calendar.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "home/house_ads.h"
#include "home/new_time_out.h"
#include "home/time_out.h"
#include "support/engine_test.h"

namespace game {
namespace {

class CooldownTest : public EngineTest {
protected:
    ~CooldownTest() override { calendar::use_real_clock(); }

    template <class Widget>
    Widget& make(const std::string& component) {
        return *build("Image: {}\n" + component).get<Widget>();
    }
    template <class Widget>
    float fill_at(const Widget& widget, DateTime time) {
        calendar::simulate(time);
        frames(1);
        return widget.timeImage->fill_amount;
    }
};

TEST_F(CooldownTest, TheVideoRingCountsCalendarTimeAcrossRunsMonthsAndYears) {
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
        make<NewTimeOut>("NewTimeOut: {timeImage: .}").CreatTime();
        EXPECT_EQ(fill_at(make<NewTimeOut>("NewTimeOut: {timeImage: .}"), later), fill) << later.month << later.second;
    }
    EXPECT_EQ(NewTimeOut::GetSecond(2, 1, 3, 4, 5) - TimeOut::GetSecond(1, 31, 0, 0, 0), 3 * 3600 + 4 * 60 + 5);
}

TEST_F(CooldownTest, AClockSetBackRestartsTheWaitFromThen) {
    calendar::simulate({2026, 6, 15, 10, 0, 0});
    auto& video_ring = make<NewTimeOut>("NewTimeOut: {timeImage: .}");
    video_ring.CreatTime();
    EXPECT_EQ(fill_at(video_ring, {2026, 6, 15, 9, 59, 30}), 1);
    EXPECT_EQ(fill_at(video_ring, {2026, 6, 15, 10, 0, 0}), 0.5f);
    EXPECT_EQ(fill_at(make<NewTimeOut>("NewTimeOut: {timeImage: .}"), {2026, 6, 15, 10, 0, 15}), 0.25f);

    calendar::simulate({2026, 6, 15, 10, 0, 0});
    auto& repeating_ring = make<TimeOut>("TimeOut: {timeImage: ., timeTag: a}");
    repeating_ring.CreatTime();
    repeating_ring.SetFillAmount(1);
    EXPECT_EQ(fill_at(repeating_ring, {2026, 6, 14, 10, 0, 0}), 1);
    EXPECT_EQ(fill_at(repeating_ring, {2026, 6, 14, 10, 2, 30}), 0.5f);
    EXPECT_FALSE(repeating_ring.AbleBut());
}

TEST_F(CooldownTest, AStartStoredWithoutAYearIsTakenAsTheLatestThatFits) {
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
        const std::pair<const char*, int> parts[] = {{"mouth", start.month},
                                                     {"day", start.day},
                                                     {"hour", start.hour},
                                                     {"minute", start.minute},
                                                     {"second", static_cast<int>(start.second)}};
        for (const auto& [key, value] : parts) settings::set_int(std::string(key) + "mainTime", value);
        settings::erase("yearmainTime");
        EXPECT_EQ(fill_at(make<NewTimeOut>("NewTimeOut: {timeImage: .}"), later), fill) << start.month << later.hour;
    }
}

TEST_F(CooldownTest, ItsVideoRestartsTheRingASecondAfterClosingAndIsThenLocked) {
    Ads::get().set_provider(std::make_unique<HouseAds>());
    calendar::simulate({2026, 6, 15, 10, 0, 0});
    auto& widget = make<NewTimeOut>("NewTimeOut: {timeImage: .}");
    for (const char* tap : {"loads", "shows"}) {
        SCOPED_TRACE(tap);
        frames(2);
        EXPECT_FALSE(find_named("rewarded_ad(Clone)"));
        widget.OnVideoBut();
    }
    wait(3.9);
    EXPECT_EQ(widget.timeImage->fill_amount, 0);
    wait(0.3);
    EXPECT_EQ(widget.timeImage->fill_amount, 1);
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
    EXPECT_EQ(fill_at(widget, {2026, 6, 15, 10, 4, 31}), 0);
    EXPECT_EQ(fill_at(widget, {2026, 6, 15, 10, 5, 30}), 0);
    EXPECT_TRUE(widget.AbleBut());
    EXPECT_EQ(settings::get_int("minutea"), 5);
}

TEST_F(CooldownTest, TheDailyLimitHidesTheWidgetUntilAnotherDay) {
    calendar::simulate({2026, 6, 15, 10, 0, 0});
    auto& widget = make<TimeOut>("TimeOut: {timeImage: ., timeTag: a, showTime: 3}");
    const auto use_until_hidden = [&] {
        int uses = 0;
        for (; widget.object().is_active() && uses < 10; frames(1)) {
            widget.SetFillAmount(0);
            uses += widget.AbleBut() ? 1 : 100;
            widget.SetFillAmount(1);
        }
        return uses;
    };
    EXPECT_EQ(use_until_hidden(), 3);
    widget.object().set_active(true);
    EXPECT_FALSE(widget.object().is_active());

    calendar::simulate({2026, 6, 16, 10, 0, 0});
    widget.object().set_active(true);
    EXPECT_EQ(use_until_hidden(), 3);
}

TEST_F(CooldownTest, TheCountdownPanelRestartsFromFiveAndHidesAfterSixSeconds) {
    Object& panel = build("Text: {}\nAdPlane: {mText: ., adPlane: .}");
    wait(2.5);
    EXPECT_EQ(panel.get<Text>()->text, "3");
    panel.set_active(false);
    panel.set_active(true);
    wait(5.9);
    EXPECT_EQ(panel.get<Text>()->text, "0");
    EXPECT_TRUE(panel.is_active());
    wait(0.2);
    EXPECT_FALSE(panel.is_active());
}

} // namespace
} // namespace game
