#pragma once

#include "core/game.h"

namespace game {

/// Shows the next star and the distance to its flag, except near a flag and after the run.
class goal_remaining_obj final : public Component {
public:
    static inline Ref<goal_remaining_obj> Instance;

    Ref<Text> distance_txt;
    Ref<Text> stars_count_txt;
    /// It does nothing until these are set.
    Ref<Object> player;
    Ref<Object> finish_point_1_star;
    Ref<Object> finish_point_2_star;
    Ref<Object> finish_point_3_star;

    static void describe(Schema<goal_remaining_obj>& schema);

private:
    void awake() override;
    void late_update() override;
};

} // namespace game
