#include "playtest/monkey.h"

#include "core/game.h"
#include "engine/base/random.h"
#include "engine/render/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_tree.h"

namespace game {
namespace {

using Kind = InputEvent::Kind;

constexpr std::array keys = {"right", "right", "left", "d", "a", "space", "escape"};
constexpr long holding_finger = -2;

class Monkey {
public:
    explicit Monkey(Playtest& playtest) : playtest_(playtest), random_(playtest.seed() + Clock::get().frame) {}

    void act() {
        const int choice = random_.integer(0, 99);
        if (choice < 45) {
            playtest_.tap_at(some_button());
        } else if (choice < 55) {
            playtest_.tap_at(anywhere());
        } else if (choice < 65) {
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

    Vec2 some_button() {
        const std::vector<UiItem> items = list_ui();
        std::vector<Vec2> places;
        for (const UiItem& item : items)
            if (item.object->get<Button>() && touched_item(items, item.center()) == &item)
                places.push_back(item.center());
        if (places.empty()) return anywhere();
        return places[static_cast<std::size_t>(random_.integer(0, static_cast<int>(places.size()) - 1))];
    }

    void toggle_hold() {
        is_holding_ = !is_holding_;
        if (is_holding_) held_at_ = some_button();
        playtest_.send({is_holding_ ? Kind::touch_down : Kind::touch_up, held_at_, holding_finger});
        playtest_.frame();
    }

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

} // namespace

void run_monkey(Playtest& playtest, double seconds) {
    Monkey monkey(playtest);
    const auto frames = static_cast<std::uint64_t>(std::llround(seconds / playtest.frame_seconds()));
    for (const std::uint64_t end = Clock::get().frame + frames; Clock::get().frame < end;) monkey.act();
    playtest.send({Kind::focus_lost});
    playtest.frame();
}

} // namespace game
