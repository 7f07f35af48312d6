/*
 * Checks how touches and keys reach buttons, sliders, toggles and scroll views, and where items,
 * text and anchored corners end up on the screen. A test builds a canvas from YAML, whose buttons
 * then log their down, up and click under their object's name. It sends input through helpers that
 * run one frame per event, and compares the log with an expected order. That order matters,
 * because a touch clicks after its release while a key clicks as it goes down.
 */
#include "engine/render/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/input.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tree.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using Kind = InputEvent::Kind;
using testing::ElementsAre;
using testing::IsEmpty;

// The centre of a 1920 by 1080 screen, where items without a position or anchor sit. At that size
// one canvas unit is one pixel, so offsets in the YAML can be added to it directly.
constexpr Vec2 middle{960, 540};

class UiTest : public EngineTest {
protected:
    /// Builds a canvas whose buttons record what happens to them.
    Object& canvas(std::string_view yaml) {
        Object& root = build(yaml);
        for (const Ref<Button>& button : root.get_all_below<Button>()) {
            const std::string name = button->object().name;
            // The name is captured by copy, since the handler runs long after this loop's local is
            // gone.
            button->on_press.add(*button, [=, this] { events_.push_back(name + " down"); });
            button->on_release.add(*button, [=, this] { events_.push_back(name + " up"); });
            button->on_click.add(*button, [=, this] { events_.push_back(name + " click"); });
        }
        return root;
    }

    // Runs a frame after the event, so two events sent in a row never share one. A call with a
    // kind alone, such as for lost focus, lands here, because the overload for keys has no default
    // for its key.
    void send(Kind kind, Vec2 position = {}, long touch = 0) {
        Input::get().send({kind, position, touch});
        frames(1);
    }
    void send(Kind kind, const char* key) {
        Input::get().send({.kind = kind, .key = key});
        frames(1);
    }
    void tap(Vec2 position) {
        send(Kind::touch_down, position);
        send(Kind::touch_up, position);
    }
    std::vector<std::string> take_events() { return std::exchange(events_, {}); }

private:
    std::vector<std::string> events_;
};

TEST_F(UiTest, TouchesFollowTheDrawingOrderAcrossCanvases) {
    Object& overlay = canvas("{Canvas: {order: 100}, children: [{name: overlay, size: 400, Button: }]}");
    Object& scene = canvas(R"(
Canvas:
children:
  - {name: raised, size: 100, Canvas: {order: 200}, Button: }
  - {name: under, size: 800, Button: }
  - {name: over, size: 600, Button: }
)");
    // The offsets pick points where the squares stop overlapping. Their half widths are 50 for
    // raised, 200 for overlay, 300 for over and 400 for under, so 150 misses raised but hits
    // overlay, and 250 hits both over and under, where the later sibling wins.
    const std::pair<float, std::string> cases[] = {{0, "raised"}, {150, "overlay"}, {250, "over"}, {350, "under"}};
    for (const auto& [offset, name] : cases) {
        tap(middle + Vec2{offset, 0});
        EXPECT_THAT(take_events(), ElementsAre(name + " down", name + " up", name + " click"));
    }
    // The scene's canvas gives no order and comes before the one with order 100, although it was
    // built second.
    EXPECT_EQ(Canvas::first(), scene.get<Canvas>());

    // Scaled to nothing, the overlay button no longer catches the touch, which falls through to
    // the one beneath.
    overlay.child(0).set_local_scale(0);
    tap(middle + Vec2{150, 0});
    EXPECT_EQ(take_events().back(), "over click");
}

TEST_F(UiTest, TouchesAndKeysHoldButtonsSideBySideUntilTheFocusGoes) {
    canvas(R"(
Canvas:
children:
  - {name: gas, size: 200, Button: {keys: [right, d]}}
  - {name: nitro, size: 200, position: [400, 0], Button: }
)");
    send(Kind::touch_down, middle, 1);
    // The button is already down from the touch, so the key adds a click but no second down.
    // Lifting the touch later brings neither up nor click, because the key still holds the button.
    send(Kind::key_down, "right");
    send(Kind::touch_down, middle + Vec2{400, 0}, 2);
    send(Kind::touch_up, middle + Vec2{400, 0}, 2);
    send(Kind::touch_up, middle, 1);
    EXPECT_THAT(take_events(), ElementsAre("gas down", "gas click", "nitro down", "nitro up", "nitro click"));
    // The right key is still held here, but it is one of the gas button's keys and does not steer.
    EXPECT_EQ(Input::get().horizontal_axis(), 0);

    send(Kind::focus_lost);
    // The key comes up after the focus has gone, and must not cause a second up.
    send(Kind::key_up, "right");
    EXPECT_THAT(take_events(), ElementsAre("gas up"));
}

TEST_F(UiTest, APressThatLeavesOrLosesItsButtonIsNoClick) {
    Object& root = canvas("{Canvas: , children: [{name: go, size: 200, Button: }]}");
    send(Kind::touch_down, middle);
    // Releasing outside the button ends the press without a click; hiding the button under a
    // resting finger, below, does the same.
    send(Kind::touch_up, Vec2{0, 0});
    send(Kind::touch_down, middle);
    root.child(0).set_active(false);
    frames(1);
    EXPECT_THAT(take_events(), ElementsAre("go down", "go up", "go down", "go up"));
}

TEST_F(UiTest, AKeyPressesOnlyTheTopmostUncoveredButton) {
    Object& root = canvas(R"(
Canvas:
children:
  - {name: pause, size: 100, position: [800, 400], Button: {keys: [escape]}}
  - {name: dialog, anchor: stretch, Blocker: , children: [{name: close, size: 100, Button: {keys: [escape]}}]}
)");
    send(Kind::key_down, "escape");
    send(Kind::key_up, "escape");
    EXPECT_THAT(take_events(), ElementsAre("close down", "close click", "close up"));

    // With its button hidden, the dialog's blocker still covers pause, so the key presses nothing,
    // though the input goes on reporting it as pressed.
    root.find("dialog/close")->set_active(false);
    send(Kind::key_down, "escape");
    EXPECT_TRUE(Input::get().was_key_pressed("escape"));
    send(Kind::key_up, "escape");
    EXPECT_THAT(take_events(), IsEmpty());
}

TEST_F(UiTest, AKeyClicksAsItGoesDownAndOnceHoweverLongItIsHeld) {
    Object& root = canvas(R"(
Canvas:
children:
  - {name: pause, size: 100, position: [800, 400], Button: {keys: [escape]}}
  - name: dialog
    anchor: stretch
    Blocker:
    children: [{name: close, size: 100, Button: {keys: [escape]}}]
)");
    Object& dialog = *root.find("dialog");
    dialog.set_active(false);
    // The handler is added for the dialog, which is inactive when pause is clicked, and has to run
    // all the same.
    root.find("pause")->get<Button>()->on_click.add(dialog, [&] { dialog.set_active(true); });
    root.find("dialog/close")->get<Button>()->on_click.add(dialog, [&] { dialog.set_active(false); });

    send(Kind::key_down, "escape");
    EXPECT_THAT(take_events(), ElementsAre("pause down", "pause click"));
    EXPECT_TRUE(dialog.is_active());
    // Neither a repeat of the held key nor letting it go reaches the dialog that it opened.
    send(Kind::key_down, "escape");
    send(Kind::key_up, "escape");
    EXPECT_THAT(take_events(), ElementsAre("pause up"));
    EXPECT_TRUE(dialog.is_active());

    // A fresh press after the release does reach the dialog, whose click handler hides it at once;
    // the button must still report exactly one up.
    send(Kind::key_down, "escape");
    EXPECT_FALSE(dialog.is_active());
    send(Kind::key_up, "escape");
    EXPECT_THAT(take_events(), ElementsAre("close down", "close click", "close up"));
}

TEST_F(UiTest, AnItemsDrawnRectangleIsWhereItsLinesOrItsPictureGo) {
    write_content("vorn/sprite/wide.svg", R"(<svg viewBox="0 0 200 100"><rect width="200" height="100"/></svg>)");
    write_content("vorn/sprite/sliced.svg",
                  R"(<svg viewBox="0 0 60 60" data-slice="20 20 20 20"><rect width="60" height="60"/></svg>)");
    canvas(R"(
Canvas:
children:
  - {name: left, size: [600, 100], Text: {text: "GO ON", size: 40, align: left}}
  - {name: right, size: [600, 100], Text: {text: "GO ON", size: 40, align: right}}
  - {name: middle, size: [600, 100], Text: {text: "GO ON", size: 40}}
  - {name: doubled, size: [600, 100], position: [0, 300], scale: 2, Text: {text: "GO ON", size: 40}}
  - {name: empty, size: [600, 100], Text: {text: ""}}
  - {name: fitted, size: [600, 100], Image: {sprite: wide}}
  - {name: stretched, size: [600, 100], Image: {sprite: wide, fit: stretch}}
  - {name: sliced, size: [600, 100], Image: {sprite: sliced}}
  - {name: bare, size: [600, 100]}
)");
    frames(1);
    std::map<std::string, Rect> drawn;
    // Items are looked up by name, so the names in the YAML must differ, or a later item would
    // replace an earlier one.
    for (const UiItem& item : list_ui()) drawn[item.object->name] = drawn_rect(item);
    const Rect box = Rect::around(middle, {600, 100});

    const Rect line = drawn["middle"];
    EXPECT_FLOAT_EQ(line.center().x, middle.x);
    EXPECT_FLOAT_EQ(line.center().y, middle.y);
    // The width depends on the font, so it is only bounded loosely, but the height of one line
    // must match the text size.
    EXPECT_GT(line.size().x, 80);
    EXPECT_LT(line.size().x, 300);
    EXPECT_NEAR(line.size().y, 40, 1);
    EXPECT_FLOAT_EQ(drawn["left"].min.x, box.min.x);
    EXPECT_FLOAT_EQ(drawn["right"].max.x, box.max.x);
    EXPECT_FLOAT_EQ(drawn["left"].size().x, line.size().x);
    EXPECT_FLOAT_EQ(drawn["doubled"].size().x, 2 * line.size().x);
    // An item's own scale enlarges what it draws but not its offset from the middle.
    EXPECT_FLOAT_EQ(drawn["doubled"].center().y, middle.y + 300);

    // The picture is 200 by 100 and the box 600 by 100, so the height limits it to its own size,
    // centred. Stretched and sliced pictures fill the whole box instead.
    EXPECT_EQ(drawn["fitted"], Rect::around(middle, {200, 100}));
    EXPECT_EQ(drawn["stretched"], box);
    EXPECT_EQ(drawn["sliced"], box);
    for (const char* nothing : {"empty", "bare"}) EXPECT_TRUE(drawn[nothing].is_empty()) << nothing;
}

TEST_F(UiTest, AScrollViewTakesDragsFromItsButtonsClipsThemAndSpringsBack) {
    Object& view = canvas(R"(
Canvas:
children:
  - size: [600, 300]
    Mask:
    ScrollView: {content: content}
    children: [{name: content, size: [1000, 300], children: [{name: card, size: [1000, 300], Button: }]}]
)")
                       .child(0);
    // This point lies on the card, which reaches 500 from the middle, but outside the mask, which
    // ends at 300.
    tap(middle + Vec2{400, 0});
    EXPECT_THAT(take_events(), IsEmpty());

    send(Kind::touch_down, middle);
    send(Kind::touch_move, middle + Vec2{100, 0});
    EXPECT_FLOAT_EQ(view.child(0).local_position().x, 100);
    send(Kind::touch_up, middle + Vec2{500, 0});
    // The card went down with the touch, but the drag took it over, so its up is not followed by a
    // click.
    EXPECT_THAT(take_events(), ElementsAre("card down", "card up"));
    wait(3);
    // The content is 400 wider than the view, so it can rest at most 200 from the middle, and
    // comes to rest there although the finger went to 500.
    EXPECT_FLOAT_EQ(view.child(0).local_position().x, 200);
}

TEST_F(UiTest, SlidersAndTogglesFollowTheTouch) {
    Object& root = canvas(R"(
Canvas:
children:
  - {size: [400, 100], Slider: {max: 100, handle: knob}, children: [{name: knob}]}
  - {size: 100, position: [0, 300], Toggle: {mark: tick}, children: [{name: tick}]}
)");
    tap(middle + Vec2{100, 0});
    // The slider spans 200 to either side of the middle, so a touch at 100 is 300 of 400 along, or
    // 75 of 100.
    EXPECT_FLOAT_EQ(root.child(0).get<Slider>()->value(), 75);
    EXPECT_FLOAT_EQ(root.child(0).child(0).position().x, middle.x + 100);

    EXPECT_FALSE(root.child(1).child(0).is_active());
    tap(middle + Vec2{0, 300});
    EXPECT_TRUE(root.child(1).child(0).is_active());
}

TEST_F(UiTest, AnchorsHoldAtEveryShapeOfScreen) {
    Object& corner = canvas("{Canvas: , children: [{anchor: top-right, pivot: [1, 1], size: 120}]}").child(0);
    // The canvas scales by the smaller ratio of the screen to 1920 by 1080. For 1024 by 768 that
    // is 0.533 by width against 0.711 by height, so 120 becomes 64; for 2560 by 1080 the height
    // keeps it at 120.
    const std::pair<Vec2, float> cases[] = {{{1024, 768}, 64}, {{1280, 720}, 80}, {{2560, 1080}, 120}};
    for (const auto& [screen, side] : cases) {
        Screen::get().size = screen;
        frames(1);
        EXPECT_NEAR(corner.screen_rect().max.x, screen.x, 0.01);
        EXPECT_NEAR(corner.screen_rect().max.y, screen.y, 0.01);
        EXPECT_NEAR(corner.screen_rect().size().x, side, 0.01);
    }
}

TEST_F(UiTest, TextWrapsAndShrinksIntoItsRectangle) {
    const struct {
        const char* text;
        bool wrap;
        // A lower bound. The Japanese text has no spaces and must still break into two lines or
        // more, while text that may not wrap has to shrink to fit.
        std::size_t least_lines;
    } cases[] = {{"Donaudampfschifffahrtsgesellschaft", true, 1},
                 {"several short words that need a few lines", true, 3},
                 {"今日のプレゼントを受け取ってください", true, 2},
                 {"one line that is far too long for it", false, 1}};
    for (const auto& [text, wrap, least_lines] : cases) {
        const TextLayout layout = lay_out_text(text, 48, {300, 170}, wrap);
        EXPECT_LE(layout.extent().x, 300) << text;
        EXPECT_LE(layout.extent().y, 170) << text;
        // Guards against shrinking much further than the rectangle demands.
        EXPECT_GT(layout.extent().x, 200) << text;
        EXPECT_GE(layout.lines.size(), least_lines) << text;
    }
    // Text that already fits keeps the size it was given.
    EXPECT_EQ(lay_out_text("fits", 48, {300, 170}, false).font_size, 48);
}

} // namespace
} // namespace engine
