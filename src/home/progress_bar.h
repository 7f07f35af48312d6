#pragma once

#include "core/game.h"

namespace game {

/// Fills its object's scroll bar from the left.
class progress_bar final : public Component {
public:
    /// The filled fraction. A sliver shows even at 0.
    float percent = 0;

    static void describe(Schema<progress_bar>& schema);

private:
    void update() override;
};

} // namespace game
