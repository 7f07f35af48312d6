#pragma once

#include "core/game.h"

namespace game {

// Probes for a developer to put on an object. No shipped scene carries one.

/// Logs its object's height above the ground.
class test final : public Component {
public:
    void testz() {}

private:
    void start() override;
};

/// Logs its object's counters.
class test_1 final : public Component {
    void start() override;
};

/// Removes its object's counters.
class test_2 final : public Component {
    void start() override;
};

/// Makes the body of its first child heavy.
class test_3 final : public Component {
    void start() override;
};

} // namespace game
