/*
 * Finds the pairs of colliders in which at least one is a trigger, and reports when they start and
 * stop touching. Triggers sit in a tree of their own, while solids are looked up in Box2D's broad
 * phase. Adding, moving and removing fixtures only leaves notes. `update` tests the noted
 * fixtures, compares the result with the standing overlaps and sends the differences through one
 * event queue.
 */
#include "engine/physics/triggers.h"

#include "engine/physics/simulation.h"

namespace engine {
namespace {

// `T` is deduced from the list alone, so a `Collider*` can be looked up in a list of `const
// Collider*`.
template <class T>
bool holds(const std::vector<T>& list, const std::type_identity_t<T>& item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

/// Calls `visit` with each proxy of `tree` that may touch `box`.
template <class Tree, class Visit>
void query(const Tree& tree, const b2AABB& box, Visit visit) {
    struct Callback {
        Visit& visit;
        bool QueryCallback(int32 proxy) {
            visit(proxy);
            // Goes on with the query; false would end it at the first proxy.
            return true;
        }
    } callback{visit};
    tree.Query(&callback, box);
}

bool touches_child(const Fixture& fixture, const Fixture& other, int32 other_child) {
    for (int32 child = 0; child < fixture.shape->GetChildCount(); ++child)
        if (b2TestOverlap(fixture.shape.get(), child, other.shape.get(), other_child, fixture.transform(),
                          other.transform()))
            return true;
    return false;
}

} // namespace

void Triggers::add(Fixture& fixture) {
    if (fixture.is_trigger())
        fixture.proxy = tree_.CreateProxy(bounding_box(*fixture.shape, fixture.transform()), &fixture);
    // Even a fixture that never moves is tested once, in the next `update`.
    moved_.push_back(&fixture);
}

void Triggers::remove(Fixture& fixture) {
    if (fixture.is_trigger()) tree_.DestroyProxy(fixture.proxy);
    // The fixture is going away, and `update` would otherwise read it through this list.
    std::erase(moved_, &fixture);
    const auto is_its = [&](const Overlap& overlap) { return overlap.involves(&fixture.collider); };
    // Overlaps name colliders and not fixtures. If the collider's next fixture still touches, the
    // pair is found again and nothing is sent; if not, this doubt lets it end.
    if (std::ranges::any_of(overlaps_, is_its)) in_doubt_.push_back(&fixture.collider);
}

void Triggers::note_move(Fixture& fixture) {
    if (fixture.is_trigger()) tree_.MoveProxy(fixture.proxy, bounding_box(*fixture.shape, fixture.transform()), {0, 0});
    moved_.push_back(&fixture);
}

void Triggers::find_overlaps(const Fixture& fixture, std::vector<Overlap>& found) const {
    const auto test = [&](const Fixture& other, int32 child) {
        const Overlap overlap{&fixture.collider, &other.collider};
        // The same body also covers a trigger that meets itself in the tree, and two colliders
        // that both have no body. A pair already found is not tested again, be it through another
        // child or from the other side.
        if (other.body != fixture.body && !holds(found, overlap) && touches_child(fixture, other, child))
            found.push_back(overlap);
    };
    const b2AABB box = bounding_box(*fixture.shape, fixture.transform());

    query(tree_, box, [&](int32 proxy) {
        const Fixture& trigger = *static_cast<const Fixture*>(tree_.GetUserData(proxy));
        for (int32 child = 0; child < trigger.shape->GetChildCount(); ++child) test(trigger, child);
    });
    // A solid needs only the triggers, since two solids make no overlap.
    if (!fixture.is_trigger()) return;

    // The broad phase itself, because the world's own query does not say which link of a chain it met.
    const b2BroadPhase& solids = Simulation::get().world.GetContactManager().m_broadPhase;
    query(solids, box, [&](int32 proxy) {
        const b2FixtureProxy& solid = *static_cast<const b2FixtureProxy*>(solids.GetUserData(proxy));
        test(Fixture::of(*solid.fixture), solid.childIndex);
    });
}

void Triggers::update() {
    std::vector<Overlap> found;
    for (const Fixture* fixture : moved_) {
        find_overlaps(*fixture, found);
        in_doubt_.push_back(&fixture->collider);
    }
    std::vector<Overlap> ended;
    // A pair that was not found ends only if one of its sides was tested or lost a fixture. When
    // neither has moved, the pair is missing from `found` merely because nobody looked, and it
    // stands.
    for (const Overlap& overlap : overlaps_)
        if (!holds(found, overlap) && (holds(in_doubt_, overlap.one) || holds(in_doubt_, overlap.other)))
            ended.push_back(overlap);
    // Cleared before any callback runs, so that what the handlers move or change is kept for the
    // next `update`.
    moved_.clear();
    in_doubt_.clear();

    // Each callback may switch or destroy any collider, so every pair is checked again when its turn comes.
    for (const Overlap& overlap : ended)
        if (std::erase(overlaps_, overlap) > 0) announce(overlap, &Component::on_trigger_exit);
    for (const Overlap& overlap : found) {
        if (holds(overlaps_, overlap) || !overlap.one->is_running() || !overlap.other->is_running()) continue;
        // Listed before it is announced, so that `part`, called from inside the handler, finds the
        // pair and ends it.
        overlaps_.push_back(overlap);
        announce(overlap, &Component::on_trigger_enter);
    }
}

void Triggers::part(Collider& collider) {
    std::erase(in_doubt_, &collider);
    // Goes through a copy, because handlers may change `overlaps_` on the way. The erase tells
    // whether the pair still stood, so no exit is sent twice.
    for (const Overlap& overlap : std::vector(overlaps_))
        if (overlap.involves(&collider) && std::erase(overlaps_, overlap) > 0)
            announce(overlap, &Component::on_trigger_exit);
}

// Through a queue, so that an exit caused inside an enter reaches the other side after its own enter.
void Triggers::announce(const Overlap& overlap, void (Component::*moment)(Collider&)) {
    events_.push_back({overlap.one, overlap.other, moment});
    events_.push_back({overlap.other, overlap.one, moment});
    // A call from inside a handler only queues its two events, and the outermost call sends them
    // after those already waiting.
    if (std::exchange(is_announcing_, true)) return;

    for (; !events_.empty(); events_.pop_front()) {
        const Event event = events_.front();
        const Object& object = event.receiver->object();
        // An earlier handler may have destroyed or disabled a component or switched off the
        // object, so each is checked just before its turn.
        for (const Ref<Component>& component : object.get_all<Component>())
            if (component && component->is_running() && object.is_active_in_scene())
                component->guarded([&] { ((*component).*event.moment)(*event.other); });
    }
    is_announcing_ = false;
}

} // namespace engine
