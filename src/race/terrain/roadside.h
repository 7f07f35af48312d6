#pragma once

#include "core/game.h"
#include "engine/render/sprite.h"

namespace game {

class CoursePlan;

/// Scatters props behind the road, the same way in every race.
class Roadside final : public Component {
public:
    struct Prop {
        Sprite sprite;
        /// How common it is beside the others.
        int weight = 1;
        /// Its foot is broad, so it stands only on gentle ground.
        bool wide = false;

        static void describe(Schema<Prop>& schema);
    };

    std::vector<Prop> props;
    /// The least and the most metres from one to the next.
    Vec2 spacing{6, 15};
    int order = 0;

    static void describe(Schema<Roadside>& schema);

    void plant(const CoursePlan& plan);
};

} // namespace game
