#pragma once

#include "core/game.h"

namespace game {

class GameManager;

/// On a trigger at the driver's head. Starts the crash ending when it touches the road.
class DeadTrigger final : public Component {
public:
    /// The sensor is touching the road.
    bool enter = false;

private:
    void start() override;
    void on_trigger_enter(Collider& other) override;
    void on_trigger_exit(Collider& other) override;

    Ref<GameManager> manager;
};

} // namespace game
