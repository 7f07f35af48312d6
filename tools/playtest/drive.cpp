#include "playtest/drive.h"

#include "playtest/careful_driver.h"
#include "race/game_manager.h"
#include "race/ground_trigger_v1.h"

namespace game {
namespace {

constexpr double longest_load = 2;
/// Nobody's thumb moves in every frame, and a course that needs it to is too hard.
constexpr double seconds_between_decisions = 0.13;
/// Apart from the fingers of other commands, which count up from 0.
constexpr long driving_finger = 1'000'000;

/// One finger that moves between the pedals.
class Foot {
public:
    explicit Foot(Playtest& playtest)
        : playtest_(playtest), gas_(playtest.locate("gas_btn")), brake_(playtest.locate("brake_btn")) {}

    void move_to(Pedal pedal) {
        if (pedal == held_) return;
        if (held_ != Pedal::none) touch(InputEvent::Kind::touch_up);
        held_ = pedal;
        if (held_ != Pedal::none) touch(InputEvent::Kind::touch_down);
    }

private:
    void touch(InputEvent::Kind kind) { playtest_.send({kind, held_ == Pedal::gas ? gas_ : brake_, driving_finger}); }

    Playtest& playtest_;
    Vec2 gas_;
    Vec2 brake_;
    Pedal held_ = Pedal::none;
};

Ref<GameManager> wait_for_race(Playtest& playtest) {
    playtest.start();
    for (double waited = 0; !GameManager::Instance || !GameManager::Instance->Started;
         waited += playtest.frame_seconds()) {
        if (waited > longest_load) throw Error("there is no race to drive in");
        playtest.frame();
    }
    return GameManager::Instance;
}

std::string ending_of(const GameManager& race) {
    if (!race.is_end_game()) return "none";
    if (race.Finished) return "win";
    return race.fuelFinished ? "fuel" : "crash";
}

} // namespace

DriveResult drive(Playtest& playtest, DriveStyle style, double seconds, const std::function<bool()>& is_done) {
    const Ref<GameManager> race = wait_for_race(playtest);
    DriveResult result;
    if (!race->is_end_game()) {
        Foot foot(playtest);
        double next_decision = 0;
        const auto is_over = [&] { return race->is_end_game() || (is_done && is_done()); };
        for (long left = std::lround(seconds / playtest.frame_seconds()); left > 0 && !is_over(); --left) {
            if (result.seconds >= next_decision) {
                next_decision = result.seconds + seconds_between_decisions;
                foot.move_to(style == DriveStyle::careful ? choose_pedal(*race->player) : Pedal::gas);
            }
            playtest.frame();
            result.seconds += playtest.frame_seconds();
            if (ground_trigger_v1::is_fly())
                result.longest_flight = std::max(result.longest_flight, ground_trigger_v1::amount_time_fly());
        }
        foot.move_to(Pedal::none);
        playtest.frame();
    }
    result.ending = ending_of(*race);
    result.distance = race->player->position().x;
    return result;
}

} // namespace game
