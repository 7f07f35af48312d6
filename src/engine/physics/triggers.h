#pragma once

// Private to this folder.
#include "engine/physics/fixture.h"

#include <deque>

namespace engine {

/// Knows which colliders overlap a trigger, and tells their objects when that changes. Only what has moved is looked
/// at, so scenery and pickups cost nothing until something comes near.
class Triggers {
public:
    void add(Fixture& fixture);
    /// Its collider's overlaps stand until the next `update`, so a change of shape does not interrupt them.
    void remove(Fixture& fixture);
    void note_move(Fixture& fixture);

    /// Sends the exits and then the enters that the moves since the last call have caused.
    void update();
    /// Ends every overlap of `collider` now.
    void part(Collider& collider);

private:
    struct Overlap {
        Collider* one;
        Collider* other;

        bool involves(const Collider* collider) const { return one == collider || other == collider; }
        bool operator==(const Overlap& overlap) const { return involves(overlap.one) && involves(overlap.other); }
    };
    struct Event {
        Collider* receiver;
        Collider* other;
        void (Component::*moment)(Collider&);
    };

    void find_overlaps(const Fixture& fixture, std::vector<Overlap>& found) const;
    void announce(const Overlap& overlap, void (Component::*moment)(Collider&));

    b2DynamicTree tree_;
    std::vector<Fixture*> moved_;
    /// Those whose overlaps hold only if they are found again.
    std::vector<const Collider*> in_doubt_;
    std::vector<Overlap> overlaps_;
    std::deque<Event> events_;
    bool is_announcing_ = false;
};

} // namespace engine
