/*
 * Runs the visual effects in a bare engine, beat by beat, and compares what they leave on their
 * objects with exact numbers. `beats` advances time in frames that hold one beat each, and
 * `course_of` records a value after each beat until the effect has removed itself. Later tests
 * cover the fade over a subtree, the colours of labels and the number of sprites that a reward
 * throws.
 */
#include "core/effect_earning.h"
#include "core/effect_fade_v1.h"
#include "core/helper.h"
#include "core/money_controller.h"
#include "core/text_helper.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "support/engine_test.h"

namespace game {
namespace {

class EffectsTest : public EngineTest {
protected:
    /// A frame this long has one beat in it.
    void beats(int count) { frames(count, 0.025); }

    /// What `read` gives after each beat, until the object's only component has removed itself.
    template <class Read>
    std::vector<float> course_of(std::string_view effect, Read read) {
        const Object& object = build(effect);
        // This first beat is not recorded, so the values begin with the one after it.
        beats(1);
        std::vector<float> values;
        // The limit of 1000 ends the loop for an effect that never removes itself.
        while (!object.component_list().empty() && values.size() < 1000) {
            beats(1);
            values.push_back(read(object));
        }
        return values;
    }
};

float tilt(const Object& object) {
    // Brings the angle into the range from -180 to 180, so 335 reads as -25.
    return std::remainder(object.angle(), 360.0f);
}

TEST_F(EffectsTest, AZoomPeaksJustPastItsEndAndSettlesAtOne) {
    const auto scales = course_of("effect_zoom_v1: {scale_begin: 1, scale_end: 1.2, time_duration: 0.1}",
                                  [](const Object& object) { return object.local_scale().x; });
    // Each beat adds 0.08 until the step past 1.16 is cut to 1.201. Then 0.08 comes off per beat,
    // and the last step lands on 1 instead of 0.961.
    EXPECT_THAT(scales, testing::Pointwise(testing::FloatNear(1e-4f), {1.08f, 1.16f, 1.201f, 1.121f, 1.041f, 1.0f}));
}

TEST_F(EffectsTest, ARotationEndsOneBeatPastItsAngle) {
    // The turn goes one degree per beat and stops once it is past its end: at 26 for 25, and at
    // 334, read as -26, for 335.
    EXPECT_EQ(course_of("effect_rotate: {angle_end: 25}", tilt).back(), 26);
    const auto angles = course_of("effect_rotate: {angle_begin: 360, angle_end: 335, is_reverse: true}", tilt);
    EXPECT_EQ(angles.front(), -1);
    EXPECT_EQ(angles.back(), -26);
}

TEST_F(EffectsTest, AShakeSwingsToBothSidesAndEndsUpright) {
    const auto angles = course_of("effect_shake:", tilt);
    EXPECT_EQ(std::ranges::max(angles), 11);
    EXPECT_EQ(std::ranges::min(angles), -11);
    EXPECT_EQ(angles.back(), 0);
}

TEST_F(EffectsTest, AHiddenObjectPopsBackIn) {
    const Object& object = build("hide_seconds: {seconds_wait: 2}");
    // Still hidden just before the two seconds are over. The next wait also leaves time for the
    // object to grow back to full size.
    wait(1.9);
    EXPECT_EQ(object.local_scale().x, 0);
    wait(0.8);
    EXPECT_EQ(object.local_scale().x, 1);
}

TEST_F(EffectsTest, SlowMotionLastsItsTimeByTheSlowedClock) {
    build("effect_slow: {slow_percent: 0.5, time_slow: 1}");
    // One second on a clock at half speed takes two real seconds, so the effect still holds at 1.9
    // and is over at 2.1.
    wait(1.9);
    EXPECT_EQ(time_scale(), 0.5f);
    wait(0.2);
    EXPECT_EQ(time_scale(), 1);
}

// A root label with a shown and a hidden child, so that a fade can be checked on the root, on a
// part and on one it must skip.
constexpr const char* labels = R"(
include: ui/label
children:
  - {name: shown, include: ui/label}
  - {name: hidden, include: ui/label, active: false}
)";

TEST_F(EffectsTest, AFadeOutTakesItsSubtreeDownInAHundredSteps) {
    Object& root = build(labels);
    const Ref<effect_fade_v1> fade = effect_fade_v1::init(root);
    fade->hide_fade_out();
    beats(50);
    // Fifty of a hundred steps leave half the opacity, on the child's text as on the root's
    // outline.
    EXPECT_NEAR(root.child(0).get<Text>()->color.a, 0.5, 1e-4);
    EXPECT_NEAR(fade->outline()->color.a, 0.5, 1e-4);
    EXPECT_EQ(root.child(1).get<Text>()->color.a, 1);
    // At 99 beats the root is still active; the hundredth hides it.
    beats(49);
    EXPECT_TRUE(root.is_active());
    beats(1);
    EXPECT_FALSE(root.is_active());

    // Clearing removes the effect from the children too, and gives text and outline back their
    // full opacity.
    effect_fade_v1::clear(root, true);
    EXPECT_FALSE(root.child(0).get<effect_fade_v1>());
    EXPECT_EQ(root.child(0).get<Text>()->color.a, 1);
    EXPECT_EQ(root.child(0).get<Outline>()->color.a, 1);
}

TEST_F(EffectsTest, AFadeInEndsOnTheRecordedColoursAndLeavesHiddenPartsAlone) {
    Object& root = build(labels);
    const Ref<Text> label = root.child(0).get<Text>();
    // Set before the fade is made, as the fade must end on this opacity and not on 1.
    label->color.a = 0.7f;
    effect_fade_v1::init(root)->show_fade_in_from_new();
    beats(10);
    EXPECT_LT(label->color.a, 0.1f);
    beats(100);
    EXPECT_EQ(label->color.a, 0.7f);
    EXPECT_FALSE(root.child(1).is_active());
    EXPECT_EQ(root.child(1).get<Text>()->color.a, 1);
}

TEST_F(EffectsTest, ACloneOfALabelGetsNoSecondOutline) {
    // `Outline` is a kind of `Shadow`, so two means one outline and one plain shadow. An outline
    // added again by the copy would make it more.
    EXPECT_EQ(clone(build("include: ui/label")).get_all<Shadow>().size(), 2U);
}

TEST_F(EffectsTest, LabelsGetLightTextOverADarkOutlineAndShadow) {
    const Color light = helper::color_from_hex("#F2F3EE");
    const Color dark = helper::color_from_hex("#242522");
    const Color red = helper::color_from_hex("#FF0000");
    // The half effect scales both distances by 0.6, so (1, -4) becomes (0.6, -2.4). Each custom
    // flag changes only its own colour.
    const std::tuple<const char*, Color, Color, Vec2, Vec2> cases[] = {
        {"{}", light, dark, {1, 1}, {1, -4}},
        {"{is_half_effect: true}", light, dark, {0.6f, 0.6f}, {0.6f, -2.4f}},
        {"{is_custom: true, color_text_custom: '#FF0000'}", red, dark, {1, 1}, {1, -4}},
        {"{is_custome_outline_shadow: true, color_custom_outline_shadow: '#FF0000'}", light, red, {1, 1}, {1, -4}},
    };
    // Awake, or a copy that is only painted ahead and never wakes.
    for (const auto& [settings, text, effects, outline, shadow] : cases)
        for (const bool wakes : {true, false}) {
            SCOPED_TRACE(fmt::format("{}, {}", settings, wakes ? "awake" : "never woken"));
            Object& label = build(
                fmt::format("active: {}\nText: {{text: Go}}\ntext_helper: {}", wakes ? "true" : "false", settings));
            if (!wakes) static_cast<Component&>(*label.get<text_helper>()).look_as_if_awake();
            EXPECT_EQ(label.get<Text>()->color, text);
            const auto drawn = label.get_all<Shadow>();
            ASSERT_EQ(drawn.size(), 2U);
            // The order matters: the outline comes first and the shadow second, and the distances
            // below rely on it.
            EXPECT_TRUE(dynamic_cast<const Outline*>(drawn[0].get()));
            EXPECT_EQ(drawn[0]->color, effects);
            EXPECT_EQ(drawn[1]->color, effects);
            EXPECT_EQ(drawn[0]->distance, outline);
            EXPECT_EQ(drawn[1]->distance, shadow);
        }
}

TEST_F(EffectsTest, SpriteCountsFollowTheValueOfTheReward) {
    // The counts do not simply grow with the value: 0.015 gives 10 coins but 0.1 only 5. A changed
    // threshold therefore shows up in its own row.
    const std::tuple<float, int, int, int> cases[] = {
        // usd, coins, gold, experience
        {0.00005f, 1, 4, 1},
        {0.0004f, 2, 4, 1},
        {0.002f, 3, 4, 2},
        {0.005f, 3, 4, 1},
        {0.015f, 10, 4, 1},
        {0.1f, 5, 4, 5},
        {money_controller::ex_pack_1.usd(), 10, 10, 2},
        {money_controller::ex_pack_2.usd(), 15, 10, 3},
        {money_controller::ex_pack_3.usd(), 25, 15, 4},
        {0.9f, 7, 10, 10},
        {10, 30, 20, 17},
        {51, 30, 35, 30},
    };
    for (const auto& [usd, coins, gold, experience] : cases) {
        SCOPED_TRACE(usd);
        EXPECT_EQ(effect_earning::amount_coins_for_effect(usd), coins);
        EXPECT_EQ(effect_earning::amount_gold_for_effect(usd), gold);
        EXPECT_EQ(effect_earning::amount_exp_for_effect(usd), experience);
    }
    // Raised only after the table, since the total spent affects the counts and would disturb the
    // rows above.
    money_controller::set_usd_spend(money_controller::list_levels_data[20].usd_request_total);
    EXPECT_EQ(effect_earning::amount_coins_for_effect(1.5), 120);
}

} // namespace

} // namespace game
