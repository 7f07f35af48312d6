#pragma once

#include "core/game.h"
#include "engine/content/signal.h"

namespace game {

class GameManager;

/// On a trigger at the driver's head. Starts the crash ending when it touches the road.
class DeadTrigger final : public Component {
public:
    /// The sensor is touching the road.
    bool enter = false;
    /// When it first touches the road, as the crash ending begins.
    Signal on_crash;

    static void describe(Schema<DeadTrigger>& schema);

private:
    void start() override;
    void on_trigger_enter(Collider& other) override;
    void on_trigger_exit(Collider& other) override;

    Ref<GameManager> manager;
};

} // namespace game
