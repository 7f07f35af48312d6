#pragma once

#include "core/game.h"

namespace game {

/// What coins and canisters share. One is free for reuse exactly while its component is disabled.
class Pickup : public Component {
public:
    /// How often the pool has handed it out.
    int count_use = 0;

    /// Makes it live again. On its next frame it settles on the ground below where it has been put.
    void renew();
    void set_active(bool status);

protected:
    void drop_to_ground(float height);
    void set_collectable(bool is_collectable);

    /// It has settled since it was last renewed.
    bool is_init_spawn = false;

private:
    void on_trigger_enter(Collider& other) final;
    virtual void collect() = 0;
};

} // namespace game
