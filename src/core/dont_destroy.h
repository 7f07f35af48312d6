#pragma once

#include "core/game.h"

namespace game {

/// Lets its object outlive scene changes.
class dont_destroy final : public Component {
    void start() override { make_persistent(object()); }
};

} // namespace game
