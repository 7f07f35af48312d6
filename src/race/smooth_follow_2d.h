#pragma once

#include "core/game.h"

namespace game {

/// On the race's camera. Holds the car at one point of the screen, and draws back as far as it takes to show the road
/// that the car is about to cover.
class SmoothFollow2D final : public Component {
public:
    std::string targetTag = "Car";
    /// Fractions of the screen, from its lower left corner.
    Vec2 position{0.3f, 0.5f};
    float seconds_ahead = 1.6f;
    /// As a multiple of the distance at which the camera starts.
    float furthest_zoom = 2.1f;

    static void describe(Schema<SmoothFollow2D>& schema);

private:
    void late_update() override;

    void zoom();

    Ref<Object> target;
    float nearest_depth = 0;
    /// The depth that the speed has lately called for. The camera eases after it, so the zoom never jerks.
    float wanted_depth = 0;
    float depth = 0;
};

} // namespace game
