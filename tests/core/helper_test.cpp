/*
 * Pins down the shared helpers by example: short money texts, random draws, child look-up,
 * analytics event names and the recognition of a device maker. The cases sit mostly on the borders
 * where a result changes.
 */
#include "core/helper.h"

#include "core/analytics_v3.h"
#include "support/engine_test.h"

#include <limits>
#include <map>

namespace game {
namespace {

using HelperTest = EngineTest;

TEST_F(HelperTest, ShortMoneyTakesTheUnitOfTheRoundedQuotient) {
    constexpr double infinity = std::numeric_limits<double>::infinity();
    // The unit is chosen after rounding. 999499 is 999.499 thousand and stays "999.5K", while
    // 999500 rounds up to 1000 thousand and becomes "1.0M". Past the last unit, "zz", the same
    // step up gives "error", as do infinity and NaN.
    const std::tuple<double, int, const char*> cases[] = {
        {0, 1, "0"},
        {-0.3, 1, "0"},
        {62.5, 1, "62"},
        {-250000, 1, "-250000"},
        {9999.4, 1, "9999"},
        {9999.5, 1, "10.0K"},
        {12345, 1, "12.3K"},
        {12345, 0, "12K"},
        {12340, 2, "12.34K"},
        {999499, 1, "999.5K"},
        {999500, 1, "1.0M"},
        {999999999, 1, "1.0B"},
        {1e12, 1, "1.0T"},
        {999.6e12, 1, "1.0aa"},
        {2.5e18, 1, "2.5bb"},
        {1e90, 1, "1.0zz"},
        {999.4e90, 1, "999.4zz"},
        {999.6e90, 1, "error"},
        {infinity, 1, "error"},
        {std::nan(""), 1, "error"},
    };
    for (const auto& [amount, decimals, text] : cases) EXPECT_EQ(helper::format_short_money(amount, decimals), text);
}

TEST_F(HelperTest, RandomGivesTheMinimumTwiceAsOften) {
    std::map<int, int> counts;
    // The upper bound is included, so four values are possible. Zero takes two shares of five,
    // about 4000 of 10000 draws, and the others about 2000 each.
    for (int draw = 0; draw < 10000; ++draw) ++counts[helper::random(0, 3)];
    ASSERT_EQ(counts.size(), 4U);
    for (const auto& [value, count] : counts) EXPECT_NEAR(count, value == 0 ? 4000 : 2000, 200) << value;
}

TEST_F(HelperTest, RandomNotDuplicateAvoidsTheLastResultUnlessThereIsNoOther) {
    int last = helper::random_not_duplicate(5, 8);
    for (int draw = 0; draw < 100; ++draw) {
        const int next = helper::random_not_duplicate(5, 8);
        // `std::exchange` hands over the previous draw and stores the new one, so each draw is
        // compared with the one just before it.
        EXPECT_NE(std::exchange(last, next), next);
    }
    // With a single value in the range a repeat is unavoidable, and the call must still return.
    EXPECT_EQ(helper::random_not_duplicate(last, last), last);
}

TEST_F(HelperTest, ChildLookUpStopsAtDirectChildren) {
    Object& root = build("children: [{name: front wheel, children: [{name: rim}]}, {name: wheel}]");
    // The exact look-up passes over "front wheel", whereas the one by part of a name takes it,
    // being the first match.
    EXPECT_EQ(helper::get_child(root, "wheel").get(), &root.child(1));
    EXPECT_EQ(helper::get_child_contains(root, "wheel").get(), &root.child(0));
    EXPECT_FALSE(helper::get_child(root, "rim"));
}

TEST_F(HelperTest, EventNamesJoinTheirCapitalisedParts) {
    EXPECT_EQ(analytics_v3::event_name("garage", "select_car", "3"), "Garage_Select_car_3");
    // An empty part is dropped together with its underscore. Only the first letter of the whole
    // name is raised, as "select_car" above shows.
    EXPECT_EQ(analytics_v3::event_name("VIP", "shop", ""), "VIP_Shop");
    EXPECT_EQ(analytics_v3::event_name("rate", "", "5"), "Rate_5");
}

TEST_F(HelperTest, OnlyAnAmazonMakerWithAFireModelIsAmazon) {
    // The maker must match in full, whatever its case, so "Amazon Inc" fails. The model decides as
    // well, since "Echo" fails under the right maker.
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"Amazon", "AFTMM", true}, {"amazon", "KFTRWI", true},   {"AMAZON", "aftn", true},
        {"Amazon", "Echo", false}, {"Amazon Inc", "AFT", false}, {"samsung", "SM-KF1", false},
    };
    for (const auto& [manufacturer, model, is_amazon] : cases)
        EXPECT_EQ(helper::is_amazon_device(manufacturer, model), is_amazon) << manufacturer << " " << model;
    EXPECT_FALSE(helper::is_amazon());
}

} // namespace

} // namespace game
