#pragma once

#include "core/game.h"

namespace game {

/// Turns its object steadily.
class Spinner final : public Component {
public:
    /// Degrees a second, counter-clockwise.
    float speed = 0;

    static void describe(Schema<Spinner>& schema);

private:
    void update() override;
};

} // namespace game
