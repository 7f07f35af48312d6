/*
 * Plays at random to find states that a written script would not reach, and finds the way back to
 * the map page afterwards. `run_monkey` lets a `Monkey` act until enough frames have passed and
 * checks the balances after each act; `leave` looks at the screen, takes one step out, waits and
 * looks again. Both work through `Playtest`, so an error that the game logs in any of their frames
 * ends them too.
 */
#include "playtest/monkey.h"

#include "core/game.h"
#include "core/game_controller.h"
#include "core/money_controller.h"
#include "engine/base/random.h"
#include "engine/content/scenes.h"
#include "engine/render/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_tree.h"
#include "playtest/sight.h"

#include <fmt/format.h>

namespace game {
namespace {

using Kind = InputEvent::Kind;

constexpr std::array keys = {"right", "right", "left", "d", "a", "space", "escape"};
// `Playtest` numbers its own fingers from 0 upwards, so a negative one stays distinct from the
// taps and drags made during a hold.
constexpr long holding_finger = -2;

class Monkey {
public:
    // The frame number makes a second run in the same script differ from the first, while the
    // whole script still repeats exactly: seed 1 at frame 600 gives 601.
    explicit Monkey(Playtest& playtest) : playtest_(playtest), random_(playtest.seed() + Clock::get().frame) {}

    // Of 100 equally likely values, 45 tap a button, 10 tap anywhere, 10 drag, 7 begin or end a
    // hold, 13 strike a key and 15 hold one down. A 70, for example, is past 65 and below 72, so
    // it toggles the hold.
    void act() {
        const int choice = random_.integer(0, 99);
        if (choice < 45) {
            playtest_.tap_at(some_button());
        } else if (choice < 55) {
            playtest_.tap_at(anywhere());
        } else if (choice < 65) {
            // Two statements fix the order of the draws. As arguments of one call they could be
            // evaluated in either order, and a seed would not mean the same drag everywhere.
            const Vec2 from = anywhere();
            const Vec2 to = anywhere();
            playtest_.drag(from, to, random_.real(0, 0.5f));
        } else if (choice < 72) {
            toggle_hold();
        } else if (choice < 85) {
            playtest_.key(some_key());
        } else {
            hold_key();
        }
        // Mostly at once, which is what finds races between a tap and an animation.
        playtest_.wait(random_.integer(0, 2) == 0 ? random_.real(0, 1.5f) : 0);
    }

private:
    Vec2 anywhere() { return screen_size() * Vec2{random_.real(0, 1), random_.real(0, 1)}; }
    const char* some_key() { return keys.at(static_cast<std::size_t>(random_.integer(0, keys.size() - 1))); }

    // Keeps only buttons that would themselves receive a touch at their centre, so covered ones
    // are not picked. With none left it falls back to any point, which also keeps the random range
    // below from ending at -1.
    Vec2 some_button() {
        const std::vector<UiItem> items = list_ui();
        std::vector<Vec2> places;
        for (const UiItem& item : items)
            if (item.object->get<Button>() && touched_item(items, item.center()) == &item)
                places.push_back(item.center());
        if (places.empty()) return anywhere();
        return places[static_cast<std::size_t>(random_.integer(0, static_cast<int>(places.size()) - 1))];
    }

    // Every second call lifts the finger, at the place where it went down, even if the button has
    // moved. Other acts run in between, with this finger still on the screen.
    void toggle_hold() {
        is_holding_ = !is_holding_;
        if (is_holding_) held_at_ = some_button();
        playtest_.send({is_holding_ ? Kind::touch_down : Kind::touch_up, held_at_, holding_finger});
        playtest_.frame();
    }

    // The release is only queued here; the next frame that anyone runs delivers it.
    void hold_key() {
        const std::string key = some_key();
        playtest_.send({.kind = Kind::key_down, .key = key});
        playtest_.wait(random_.real(0.1f, 6));
        playtest_.send({.kind = Kind::key_up, .key = key});
    }

    Playtest& playtest_;
    Random random_;
    bool is_holding_ = false;
    Vec2 held_at_;
};

void check_balances() {
    const double coins = money_controller::balance_SOFT();
    const float gold = money_controller::balance_HARD();
    const int nitro = game_controller::NO2_amount();
    if (coins < 0 || gold < 0 || nitro < 0)
        throw Error(fmt::format("a balance is negative: {} coins, {} gold, {} nitro", coins, gold, nitro));
}

/// What a player looks for to get out: the first that is in sight wins. The first-run tutorial cannot be closed, and
/// its way out is a race; the buttons of the game-over screen come with its chest.
constexpr std::array ways_out = {
    "home_btn", "exit_btn", "close_btn", "back_btn", "open_chest_btn", "ok_btn", "tutorial/panel/play_btn"};
constexpr int most_steps_out = 30;
constexpr double step_out_seconds = 1.5;

bool is_on_map_page() {
    return active_scene() == "Home" && look_for(Target::text("CHOOSE A MAP")).problem.empty();
}

std::string where_we_are() {
    return fmt::format("{}: \"{}\"", active_scene(), fmt::join(visible_texts(), "\", \""));
}

} // namespace

// Time is counted in frames: 10 seconds at 60 a second are 600. An act that has begun is finished,
// so the run may go somewhat past its end.
void run_monkey(Playtest& playtest, double seconds) {
    Monkey monkey(playtest);
    const auto frames = static_cast<std::uint64_t>(std::llround(seconds / playtest.frame_seconds()));
    for (const std::uint64_t end = Clock::get().frame + frames; Clock::get().frame < end;) {
        monkey.act();
        check_balances();
    }
    // The loop can stop in the middle of a hold or with a key's release still queued, so one more
    // frame is run to deliver what is waiting.
    playtest.send({Kind::focus_lost});
    playtest.frame();
}

void leave(Playtest& playtest) {
    for (int step = 0; step < most_steps_out; ++step) {
        if (is_on_map_page()) return;
        // The order of `ways_out` decides, not the order on the screen.
        const auto way = std::find_if(ways_out.begin(), ways_out.end(),
                                      [](const char* name) { return look_for(name).problem.empty(); });
        if (way != ways_out.end()) {
            playtest.tap(*way);
        } else if (step % 3 == 2 && active_scene() == "Home" && playtest.can_reach(Target::text("MAPS"))) {
            playtest.tap(Target::text("MAPS"));
        } else {
            playtest.key("escape");
        }
        playtest.wait(step_out_seconds);
        check_balances();
    }
    throw Error("no way leads back to the map page from " + where_we_are());
}

} // namespace game
