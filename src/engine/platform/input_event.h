#pragma once

#include "engine/base/math.h"

#include <string>

namespace engine {

/// Something that the player did. Positions are screen pixels with y up.
struct InputEvent {
    enum class Kind {
        touch_down,
        touch_move,
        touch_up,
        /// The mouse moved with its main button up.
        hover,
        /// The mouse's other button went down.
        secondary_down,
        key_down,
        key_up,
        /// Releases whatever is held, without clicking it.
        focus_lost,
    };
    static constexpr long mouse_touch = -1;

    Kind kind = Kind::hover;
    Vec2 position{};
    /// Tells fingers apart.
    long touch = mouse_touch;
    /// In lower case: "a", "left", "space", "escape", "return".
    std::string key{};
};

} // namespace engine
