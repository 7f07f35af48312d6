#pragma once

#include "core/game.h"

namespace game {

/// A dial that turns its child "needle".
class gauge final : public Component {
public:
    /// 1 is half a turn clockwise from 0. Values beyond those turn it further.
    void set_needle(float percent_0_1);
};

} // namespace game
