#pragma once

#include "core/game.h"

namespace game {

/// A chain of hinged planks between two posts, which sags under whatever crosses it.
class RopeBridge final : public Component {
public:
    /// A rigid body that is `plank_length` long.
    Template plank;
    float plank_length = 1.5f;
    Template post;
    /// How low the middle hangs with nothing on it, for each metre of the span.
    float slack = 0.03f;

    static void describe(Schema<RopeBridge>& schema);

    /// Builds the bridge between two points of the road.
    void hang(Vec2 from, Vec2 to);
};

} // namespace game
