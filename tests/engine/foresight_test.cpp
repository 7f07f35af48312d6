#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/foresight.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "support/engine_test.h"

#include <fmt/core.h>

namespace engine {
namespace {

/// Shows one picture or another in its image, as a switch does, and holds one more that it shows elsewhere.
class TwoFaced final : public Component {
public:
    Ref<Image> image;
    Sprite other;
    Sprite elsewhere;

    static void describe(Schema<TwoFaced>& schema) {
        schema.field("image", &TwoFaced::image);
        schema.field("other", &TwoFaced::other).shown_on(&TwoFaced::image);
        schema.field("elsewhere", &TwoFaced::elsewhere);
    }
};
REGISTER_COMPONENT(TwoFaced);

/// Shows one of its pages in the image on its own object.
class Flipbook final : public Component {
public:
    std::vector<Sprite> pages;

    static void describe(Schema<Flipbook>& schema) {
        schema.field("pages", &Flipbook::pages).shown_on([](const Flipbook& book) { return book.get<Image>(); });
    }
};
REGISTER_COMPONENT(Flipbook);

/// Shows another picture once it wakes, as a label takes the game's look.
class WakesAsOther final : public Component {
public:
    Sprite other;

    static void describe(Schema<WakesAsOther>& schema) { schema.field("other", &WakesAsOther::other); }

private:
    void awake() override { look_as_if_awake(); }
    void look_as_if_awake() override { get<Image>()->sprite = other; }
};
REGISTER_COMPONENT(WakesAsOther);

/// A component that content cannot name, and that a copy cannot have.
class NeverRegistered final : public Component {};

/// Something that the scene shows only later, and how it comes to be shown.
struct Later {
    const char* what;
    const char* scene;
    std::function<void(Object& root)> show;
    /// Whether its pictures are ready before then.
    bool is_made;
    /// What the game does to it first.
    std::function<void(Object& root)> prepare = {};
};

void PrintTo(const Later& later, std::ostream* out) {
    *out << later.what;
}

void show_panel(Object& root) {
    root.find("panel")->set_active(true);
}

void show_dialog(Object&) {
    instantiate(Template::find("dialog"), Canvas::first()->object());
}

void show_restyled(Object&) {
    instantiate(Template::find("restyled"), Canvas::first()->object());
}

const Later laters[] = {
    {"a hidden panel", "{Canvas: , children: [{name: panel, active: false, size: 600, Image: {sprite: panel}}]}",
     show_panel, true},
    {"a hidden panel that takes its look as it wakes",
     "{Canvas: , children: [{name: panel, active: false, size: 600, Image: {sprite: panel}, WakesAsOther: {other: "
     "off}}]}",
     show_panel, true},
    // Its look is the one that the game gave it, which waking again would not undo.
    {"a panel hidden again after its look has changed",
     "{Canvas: , children: [{name: panel, size: 600, Image: {sprite: panel}, WakesAsOther: {other: off}}]}", show_panel,
     true,
     [](Object& root) {
         Object& panel = *root.find("panel");
         panel.get<Image>()->sprite = Sprite::find("on");
         panel.set_active(false);
     }},
    {"a hidden panel with a component that cannot be copied",
     "{Canvas: , children: [{name: panel, active: false, size: 600, Image: {sprite: panel}}]}", show_panel, true,
     [](Object& root) { root.find("panel")->add<NeverRegistered>(); }},
    {"another picture for an image on the screen",
     "{Canvas: , TwoFaced: {image: face, other: off}, children: [{name: face, size: 300, Image: {sprite: on}}]}",
     [](Object& root) {
         const TwoFaced& faces = *root.get<TwoFaced>();
         faces.image->sprite = faces.other;
     },
     true},
    {"a picture that is not declared to be shown on the image",
     "{Canvas: , TwoFaced: {image: face, elsewhere: off}, children: [{name: face, size: 300, Image: {sprite: on}}]}",
     [](Object& root) {
         const TwoFaced& faces = *root.get<TwoFaced>();
         faces.image->sprite = faces.elsewhere;
     },
     false},
    {"another picture for the image on its own object",
     "{Canvas: , children: [{name: book, size: 300, Image: {sprite: on}, Flipbook: {pages: [on, off]}}]}",
     [](Object& root) {
         Object& book = *root.find("book");
         book.get<Image>()->sprite = book.get<Flipbook>()->pages[1];
     },
     true},
    {"a template of the UI", "{Canvas: , ShownLater: {templates: [dialog]}}", show_dialog, true},
    {"a template that takes its look as it wakes", "{Canvas: , ShownLater: {templates: [restyled]}}", show_restyled,
     true},
    {"a template within a screen of the view",
     "{children: [{Canvas: }, {position: [20, 0], "
     "ShownLater: {templates: [dialog]}}]}",
     show_dialog, true},
    {"a template two screens off", "{children: [{Canvas: }, {position: [120, 0], ShownLater: {templates: [dialog]}}]}",
     show_dialog, false},
    {"a template that waits for a call",
     "{children: [{Canvas: }, {ShownLater: {templates: [dialog], "
     "waits_for_call: true}}]}",
     show_dialog, false},
    {"a template that waits for a call, called",
     "{children: [{Canvas: }, {name: called, ShownLater: {templates: [dialog], waits_for_call: true}}]}", show_dialog,
     true},
};

class Foreseen : public EngineTest, public testing::WithParamInterface<std::tuple<Later, double>> {
protected:
    Foreseen() {
        Screen::get().size = {480, 270};
        for (const char* name : {"panel", "dialog", "on", "off"})
            write_content("vorn/sprite/" + std::string(name) + ".svg",
                          R"(<svg viewBox="0 0 100 100"><rect width="100" height="100" fill="#48C"/></svg>)");
        write_content("vorn/prefab/dialog.yaml", "{size: 400, Image: {sprite: dialog}}");
        write_content("vorn/prefab/restyled.yaml", "{size: 400, Image: {sprite: dialog}, WakesAsOther: {other: off}}");
        // A field of view of 90 degrees at a distance of 13.5 shows 27 units from the bottom of the screen to its top.
        build("{position: [0, 0, -13.5], Camera: {field_of_view: 90}}");
    }

    /// Draws frames as a window does, each of them after the work of the spare threads.
    void draw_for(double seconds) {
        for (int frame = 0; frame < std::lround(seconds * 60); ++frame) {
            frames(1);
            Screen::get().capture();
        }
    }
};

std::string name_of(const testing::TestParamInfo<std::tuple<Later, double>>& info) {
    std::string name = std::get<0>(info.param).what;
    std::erase_if(name, [](char letter) { return !std::isalpha(static_cast<unsigned char>(letter)); });
    return name + (std::get<1>(info.param) < 1 ? "AtOnce" : "Later");
}

INSTANTIATE_TEST_SUITE_P(WhatTheSceneHolds, Foreseen,
                         testing::Combine(testing::ValuesIn(laters), testing::Values(0.05, 1.0)), name_of);

// Made ahead once the scene has been up for a moment, and not before: shown at once, it holds up a frame.
TEST_P(Foreseen, IsReadyWhenItIsShownLater) {
    const auto& [later, moment] = GetParam();
    Object& root = build(later.scene);
    if (later.prepare) later.prepare(root);
    Screen::get().capture();
    if (const Ref<Object> called = root.find("called")) called->get<ShownLater>()->soon();
    draw_for(moment);
    const std::uint64_t before = Screen::get().held_up_frames();
    later.show(root);
    Screen::get().capture();
    EXPECT_EQ(Screen::get().held_up_frames() == before, later.is_made && moment >= 1);
}

/// Gives its label an outline as it wakes, as the game's labels take their look.
class WakesOutlined final : public Component {
public:
    static void describe(Schema<WakesOutlined>&) {}

private:
    void awake() override { look_as_if_awake(); }
    void look_as_if_awake() override {
        if (!get<Outline>()) object().add<Outline>().distance = {4, 4};
    }
};
REGISTER_COMPONENT(WakesOutlined);

/// Asks, as it updates, for its text to be made ahead in its label, once.
class AsksForText final : public Component {
public:
    Ref<Text> label;
    std::string text;

    static void describe(Schema<AsksForText>& schema) {
        schema.field("label", &AsksForText::label);
        schema.field("text", &AsksForText::text);
    }

private:
    void update() override {
        if (!text.empty()) Foresight::get().foresee_text(*label, std::exchange(text, {}));
    }
};
REGISTER_COMPONENT(AsksForText);

// Made in the frame after the one that asks, which may show the label with its present text.
TEST_F(EngineTest, ATextAskedForIsMadeAFrameLaterInTheLookThatItsLabelTakesAsItWakes) {
    Screen::get().size = {480, 270};
    const auto& glyphs_made = Screen::get().for_tests.glyphs_made;
    const auto frame = [this] {
        frames(1);
        Screen::get().capture();
    };
    // Each in letters of its own, as the glyphs stay made.
    for (const auto& [is_hidden, text] : {std::pair{true, "BC"}, {false, "DE"}}) {
        Object& root = build(fmt::format("{{Canvas: , AsksForText: {{label: label}}, children: [{{name: label, active: "
                                         "{}, size: [400, 100], Text: {{text: A, size: 80}}, WakesOutlined: }}]}}",
                                         !is_hidden));
        for (int count = 0; count < 30; ++count) frame();
        Text& label = *root.find("label")->get<Text>();
        const std::uint64_t before = glyphs_made();
        root.get<AsksForText>()->text = text;
        frame();
        EXPECT_EQ(glyphs_made(), before) << is_hidden;
        frame();
        EXPECT_EQ(label.text, "A");

        const std::uint64_t made = glyphs_made();
        label.text = text;
        label.object().set_active(true);
        Screen::get().capture();
        EXPECT_GT(made, before) << is_hidden;
        EXPECT_EQ(glyphs_made(), made) << is_hidden;
        destroy(root);
    }
}

} // namespace
} // namespace engine
