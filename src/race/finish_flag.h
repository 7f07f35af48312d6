#pragma once

#include "core/game.h"

namespace game {

/// A finish flag. Its object stands at the finish point, where the race is won and to which the banners count. The
/// car stops dead where it wins, so the flag's pictures stand behind that point, far enough that the car has left the
/// pole and its foot behind as it reaches it.
class FinishFlag final : public Component {
public:
    /// Shows the pole and its foot, with the foot of the pole at its position, and the cloth below it.
    Ref<Object> pole;

    static void describe(Schema<FinishFlag>& schema);

    /// Stands the pole behind the finish point, so that a car whose drawn parts reach `car_reach` from its position
    /// has passed all of the pole's picture once its position has reached the point, and sets the pole on the road
    /// there. It moves with the flag from then on.
    void stand_clear_of(float car_reach);
};

/// The farthest that a drawn part of `vehicle` lies from `centre`: as far as it can reach on either side of it however
/// the vehicle is turned.
float drawn_reach(const Object& vehicle, Vec2 centre);

} // namespace game
