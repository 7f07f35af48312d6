/*
 * Checks the order in which components get their callbacks, how long routines, delayed calls and
 * tweens live, and how objects are found, destroyed, placed and carried across scene loads.
 * Witnesses write their object's name and the moment into one shared list, and routines and
 * delayed calls add plain words to it, so a single expected list proves the order of it all.
 * Adding a witness to an active object records its awake and enable at once, so tests about later
 * moments empty the list first.
 */
#include "engine/content/scenes.h"
#include "engine/scene/tween.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

std::vector<std::string> events;

std::vector<std::string> take_events() {
    return std::exchange(events, {});
}

/// Records its moments, and runs `hook` after each.
class Witness final : public Component {
public:
    // Set after the component was added, as the tests do, it misses the first awake and enable.
    std::function<void(std::string_view moment)> hook;
    bool records_frames = false;

private:
    void note(const char* moment) {
        // The entry goes in before the hook runs, so whatever the hook causes is listed after it,
        // and a hook that throws still leaves its moment recorded.
        events.push_back(object().name + " " + moment);
        if (hook) hook(moment);
    }
    void awake() override { note("awake"); }
    void on_enable() override { note("enable"); }
    void start() override { note("start"); }
    void fixed_update() override {
        if (records_frames) note("fixed");
    }
    void update() override {
        if (records_frames) note("update");
    }
    void late_update() override {
        if (records_frames) note("late");
    }
    void on_disable() override { note("disable"); }
    void on_destroy() override { note("destroy"); }
};
REGISTER_COMPONENT(Witness);

/// Asks whether an override could call the base's moments, which only take a component out of their phases: an
/// override that did would stop after one frame.
class BaseCaller final : public Component {
public:
    // Self makes the calls below depend on a template parameter, so a forbidden call turns its
    // requires expression false instead of failing to compile.
    template <class Self = BaseCaller>
    static constexpr bool can_call_a_base() {
        constexpr bool fixed = requires(Self & self) {
            self.Component::fixed_update();
        };
        constexpr bool frame = requires(Self & self) {
            self.Component::update();
        };
        constexpr bool late = requires(Self & self) {
            self.Component::late_update();
        };
        return fixed || frame || late;
    }
};
static_assert(!BaseCaller::can_call_a_base(), "an override can call the base moment that would stop it");

// Both parameters are taken by value because the coroutine outlives the call that starts it; a
// reference to a temporary would dangle after the wait.
Routine note_after(Wait wait, std::string text) {
    co_await wait;
    events.push_back(text);
}

// Never returns by itself, so the owner must be destroyed before the counter goes out of scope.
Routine tick(double period, int* count) {
    while (true) {
        co_await seconds(period);
        ++*count;
    }
}

class SceneTest : public EngineTest {
protected:
    // The list outlives a single test, so leftovers of an earlier one are dropped here.
    SceneTest() { events.clear(); }
    Witness& witness(const char* name, Ref<Object> parent = {}) { return create_object(name, parent).add<Witness>(); }
};

TEST_F(SceneTest, AFrameRunsItsMomentsInOrder) {
    Witness& a = witness("a");
    a.records_frames = true;
    // Queued before the other two but expected last: the kind of wait decides the place in the
    // frame, not the order of the calls.
    a.run(note_after(end_of_frame(), "end of frame"));
    a.run(note_after(next_frame(), "routine"));
    a.call_after(0, [] { events.emplace_back("call"); });
    frames(1, 0.021);
    EXPECT_THAT(events, ElementsAre("a awake", "a enable", "a start", "a fixed", "a update", "routine", "call",
                                    "a late", "end of frame"));
}

TEST_F(SceneTest, AnInactiveObjectPutsItsCallbacksOffAndStartsOnce) {
    Object& root = build("{active: false, children: [{name: a, Witness: }, {name: b, Witness: {enabled: false}}]}");
    frames(1);
    EXPECT_THAT(take_events(), IsEmpty());

    // Switching on, off and on again within one frame wakes each witness once, and the start waits
    // for the next frame. The disabled b wakes too, but is neither enabled nor started.
    root.set_active(true);
    root.set_active(false);
    root.set_active(true);
    frames(2);
    EXPECT_THAT(take_events(), ElementsAre("a awake", "a enable", "b awake", "a disable", "a enable", "a start"));
}

TEST_F(SceneTest, StartsCascadeBeforeTheEndOfTheFrame) {
    Witness& first = witness("first");
    first.hook = [&](std::string_view moment) {
        if (moment != "start") return;
        // Requested before "second" exists, yet it must come after that object's start.
        first.run(note_after(end_of_frame(), "end of frame"));
        witness("second");
    };
    events.clear();
    frames(1);
    EXPECT_THAT(events, ElementsAre("first start", "second awake", "second enable", "second start", "end of frame"));
}

TEST_F(SceneTest, WhatIsDestroyedLeavesHandlesAndLookUpsAtOnce) {
    Object& parent = create_object("parent");
    const Ref<Witness> child = witness("child", parent);
    child->object().tag = "Car";
    // Destroying again from inside the callbacks changes nothing.
    child->hook = [&](std::string_view) { destroy(parent); };
    events.clear();

    destroy(parent);
    EXPECT_THAT(take_events(), ElementsAre("child disable", "child destroy"));
    EXPECT_FALSE(child);
    EXPECT_FALSE(find_with_tag("Car"));
    EXPECT_THAT([&] { child->is_enabled(); }, testing::ThrowsMessage<Error>("an empty handle to Witness was used"));

    frames(1);
    // New witnesses may take over the freed storage; the old handle must stay empty and not refer
    // to one of them.
    for (int reuse = 0; reuse < 4; ++reuse) witness("newcomer");
    EXPECT_FALSE(child);
}

TEST_F(SceneTest, FindingSkipsInactiveObjectsButNotDisabledComponents) {
    witness("hidden").object().set_active(false);
    Witness& disabled = witness("disabled");
    disabled.set_enabled(false);
    EXPECT_EQ(find_of_type<Witness>().get(), &disabled);
}

TEST_F(SceneTest, AnErrorEndsOnlyItsOwnCallAndNamesTheObject) {
    witness("faulty", create_object("parent")).hook = [](std::string_view moment) {
        // Using an empty handle throws, here in the middle of a start callback.
        if (moment == "start") Ref<Object>()->set_active(true);
    };
    witness("sound");
    frames(1);
    EXPECT_EQ(events.back(), "sound start");
    EXPECT_THAT(log::take_errors(), ElementsAre(HasSubstr("parent/faulty")));
}

TEST_F(SceneTest, PendingWorkFollowsItsOwnersFate) {
    // Disabling the component spares both kinds of work. Hiding its object ends the routine for
    // good, even if it is shown again at once, while the delayed call still comes. Destruction
    // ends both.
    const struct {
        const char* fate;
        void (*apply)(Witness&);
        std::vector<std::string> survivors;
    } cases[] = {
        {"disabled", [](Witness& owner) { owner.set_enabled(false); }, {"routine", "call"}},
        {"hidden and shown",
         [](Witness& owner) {
             owner.object().set_active(false);
             owner.object().set_active(true);
         },
         {"call"}},
        {"hidden", [](Witness& owner) { owner.object().set_active(false); }, {"call"}},
        {"destroyed", [](Witness& owner) { destroy(owner); }, {}},
    };
    for (const auto& [fate, apply, survivors] : cases) {
        Witness& owner = witness("owner");
        owner.run(note_after(seconds(0.5), "routine"));
        owner.call_after(0.6, [] { events.emplace_back("call"); });
        apply(owner);
        // Lets the callbacks caused by the change happen, so that clearing the list leaves room
        // for the pending work alone.
        frames(1);
        events.clear();
        wait(1);
        EXPECT_EQ(take_events(), survivors) << fate;
    }
}

TEST_F(SceneTest, AChainOfWaitsKeepsTimeAtAnyFrameRate) {
    for (const int fps : {24, 30, 60}) {
        int slow_ticks = 0;
        int fast_ticks = 0;
        Witness& owner = witness("owner");
        // 200 waits of 0.11 s fill 22 s exactly, so a wait has to count from when the last one was
        // due. At 30 fps, counting from the frame that resumed it would round each wait up to 4
        // frames, or 0.133 s, and give 165 ticks.
        owner.run(tick(0.11, &slow_ticks));
        owner.run(tick(0.001, &fast_ticks));
        wait(22, fps);
        // Ends both routines while the counters they point to still exist.
        destroy(owner);
        EXPECT_EQ(slow_ticks, 200) << fps;
        EXPECT_EQ(fast_ticks, 22 * fps) << "at most once a frame";
    }
}

TEST_F(SceneTest, StoppedTimeHoldsWaitsButNotTweensThatIgnoreIt) {
    Witness& owner = witness("owner");
    Object& box = create_object("box");
    owner.run(note_after(seconds(0.1), "routine"));
    tween_scale(box, {2, 2, 2}, {0.5f, Ease::out_back, true});
    tween_position(box, {5, 0}, {0.5f});
    set_time_scale(0);
    wait(1);
    // The list is not empty here, as the owner's awake and enable are in it, so back() is valid.
    EXPECT_NE(events.back(), "routine");
    EXPECT_EQ(box.local_scale().x, 2);
    EXPECT_EQ(box.position().x, 0);
}

TEST_F(SceneTest, AStallIsNotCaughtUpOn) {
    // One frame of 5 seconds may move the game's clock by little more than a tenth of a second.
    frames(1, 5);
    EXPECT_LE(now(), 0.11f);
}

TEST_F(SceneTest, TheOldSceneGoesBeforeTheNewOneComesAndPersistentObjectsStay) {
    write_content("scenes/Next.yaml", "children: [{name: new, Witness: }]");
    witness("old");
    const Ref<Witness> kept = witness("kept", create_object("holder"));
    // The persistent object is a child, and its handle must outlast the load although the call
    // does not mention its parent.
    make_persistent(kept->object());
    frames(1);
    events.clear();

    load_scene_async("Next");
    // The request itself changes nothing; the swap happens during the following frames.
    EXPECT_THAT(events, IsEmpty());
    frames(3);
    EXPECT_THAT(events, ElementsAre("old disable", "old destroy", "new awake", "new enable", "new start"));
    EXPECT_TRUE(kept);
    EXPECT_EQ(active_scene(), "Next");
    EXPECT_THROW(load_scene("Nowhere"), Error);
}

TEST_F(SceneTest, WorldPositionsGoThroughTurnedAndScaledParents) {
    // The child's [1, 0] is doubled to [2, 0], turned to [0, 2] and moved to [10, 2]. Going back,
    // [6, 0] lies [-4, 0] from the parent, which turns to [0, 4] and halves to [0, 2].
    Object& child = build("{position: [10, 0], angle: 90, scale: 2, children: [{position: [1, 0]}]}").child(0);
    EXPECT_NEAR(child.position().y, 2, 1e-5);
    child.set_position({6, 0});
    EXPECT_NEAR(child.local_position().x, 0, 1e-5);
    EXPECT_NEAR(child.local_position().y, 2, 1e-5);
}

} // namespace
} // namespace engine
