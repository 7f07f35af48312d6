#pragma once

#include "core/game.h"

namespace game {

/// Water or lava that drifts behind the walls of a gorge, drawn by its object's `MeshRenderer`. Nothing can touch it.
class Stream final : public Component {
public:
    /// Metres a second.
    float speed = 0.8f;

    static void describe(Schema<Stream>& schema);

    /// Hangs the picture from the top of `area`, which is no taller than the picture.
    void fill(const Rect& area);

private:
    void update() override;
};

} // namespace game
