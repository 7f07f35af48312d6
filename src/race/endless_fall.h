#pragma once

#include "core/game.h"

namespace game {

/// Lets its object fall and jump back every `period` units, so that a picture repeated that far apart falls for ever.
class EndlessFall final : public Component {
public:
    /// Units a second.
    float speed = 100;
    float period = 100;

    static void describe(Schema<EndlessFall>& schema);

private:
    void update() override;
};

} // namespace game
