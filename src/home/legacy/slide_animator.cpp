/*
 * Plays a named state by putting the object at the state's offset and tilt, then shrinking both to
 * nothing over `duration`.
 */
#include "home/legacy/slide_animator.h"

#include "engine/scene/tween.h"

namespace game {

REGISTER_COMPONENT(SlideAnimator);

void SlideAnimator::State::describe(Schema<State>& schema) {
    schema.field("name", &State::name);
    schema.field("offset", &State::offset);
    schema.field("tilt", &State::tilt);
}

void SlideAnimator::describe(Schema<SlideAnimator>& schema) {
    schema.field("states", &SlideAnimator::states);
    schema.field("duration", &SlideAnimator::duration);
}

void SlideAnimator::play(std::string_view state) {
    const auto found = std::ranges::find(states, state, &State::name);
    if (found == states.end()) throw Error(fmt::format("there is no state \"{}\"", state));
    // An older slide would go on posing the object against the new one. An unknown name raises its
    // error before this, so the running slide carries on.
    stop_routines();
    run(slide(*found));
}

Routine SlideAnimator::slide(State state) {
    float elapsed = 0;
    while (elapsed < duration) {
        // `out_back` overshoots 1 before it settles, so the share dips below 0 and the object
        // swings slightly past its place.
        pose(state, 1 - eased(Ease::out_back, elapsed / duration));
        co_await next_frame();
        elapsed += delta_time();
    }
    // Frames seldom end exactly on `duration`, so the resting pose is set outright.
    pose(state, 0);
}

void SlideAnimator::pose(const State& state, float share) {
    object().set_local_position(place_ + Vec3(state.offset * share, 0));
    object().set_local_angle(state.tilt * share);
}

} // namespace game
