#pragma once

#include "core/game.h"

namespace game {

/// The banner at the start of a race. It shows the stars that the run aims for, fades and destroys itself.
class goals_obj final : public Component {
public:
    /// Its first three children are the stars.
    Ref<Object> stars_container;
    int stars = 0;

    static void describe(Schema<goals_obj>& schema);

private:
    void start() override;

    Routine fade_away();
};

} // namespace game
