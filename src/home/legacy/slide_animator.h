#pragma once

#include "core/game.h"

namespace game {

/// Slides its object back into its place from where a named state begins.
class SlideAnimator final : public Component {
public:
    struct State {
        std::string name;
        /// Where it begins: away from the object's place, and turned by so many degrees.
        Vec2 offset;
        float tilt = 0;

        static void describe(Schema<State>& schema);
    };

    std::vector<State> states;
    float duration = 0.35f;

    static void describe(Schema<SlideAnimator>& schema);

    /// Cuts to the beginning of that state. Raises an `Error` when there is none of that name.
    void play(std::string_view state);

private:
    void awake() override { place_ = object().local_position(); }
    void on_disable() override { pose({}, 0); }

    Routine slide(State state);
    /// `share` of the way from the object's place to the state's beginning.
    void pose(const State& state, float share);

    Vec3 place_;
};

} // namespace game
