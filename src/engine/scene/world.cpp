/*
 * Holds the tree of objects and drives their components through it. Components enter through
 * enlist: first into the list of those not started, then, once run_starts has marked them, into
 * one list for each phase that they do not skip, which run_phase walks. Destruction tells the
 * components, empties the handles and moves the memory to destroyed_, where it stays until sweep,
 * so that a callback may destroy the very object it runs on.
 */
#include "engine/scene/world.h"

namespace engine {
namespace {

// Goes depth first and leaves out the whole subtree of an inactive object, so matches sees active
// objects only.
template <class Matches>
Object* find_active(const World::ObjectList& objects, const Matches& matches) {
    for (const auto& object : objects) {
        if (!object->is_active_in_scene()) continue;
        if (matches(*object)) return object.get();
        if (Object* found = find_active(object->child_list(), matches)) return found;
    }
    return nullptr;
}

int count_objects(const World::ObjectList& objects) {
    int count = 0;
    for (const auto& object : objects) count += 1 + count_objects(object->child_list());
    return count;
}

void list_subtree(Object& object, std::vector<Object*>& list) {
    list.push_back(&object);
    for (const auto& child : object.child_list()) list_subtree(*child, list);
}

template <class T>
std::unique_ptr<T> take_out(std::vector<std::unique_ptr<T>>& list, const T& item) {
    const auto place = std::find_if(list.begin(), list.end(), [&](const auto& held) { return held.get() == &item; });
    std::unique_ptr<T> taken = std::move(*place);
    list.erase(place);
    return taken;
}

} // namespace

World::World() = default;
World::~World() = default;

Object& World::begin_object(std::string name, Ref<Object> parent) {
    auto object = std::make_unique<Object>();
    object->name = std::move(name);
    // Set before siblings_of, which reads it to choose between the parent's children and the
    // roots.
    object->parent_ = parent.get();
    object->is_under_construction_ = true;
    ObjectList& siblings = siblings_of(*object);
    return *siblings.emplace_back(std::move(object));
}

void World::finish(Object& object) {
    object.is_under_construction_ = false;
    object.refresh_activity();
}

World::ObjectList& World::siblings_of(const Object& object) {
    return object.parent_ ? object.parent_->children_ : roots_;
}

std::unique_ptr<Object> World::detach(Object& object) {
    return take_out(siblings_of(object), object);
}

void World::destroy(Object& object) {
    // A callback may destroy an object that is already going; it must not be detached twice.
    if (!object.is_dying_) destroy_together({&object});
}

// In three passes, so that every callback still finds the rest of what is going.
void World::destroy_together(const std::vector<Object*>& objects) {
    std::vector<Object*> doomed;
    for (Object* object : objects) list_subtree(*object, doomed);
    for (Object* object : doomed) object->is_dying_ = true;
    for (Object* object : objects) object->refresh_activity();

    for (Object* object : doomed)
        for (const Ref<Component>& component : object->get_all<Component>()) {
            // An earlier callback may have destroyed this component by itself, which leaves its
            // handle empty.
            if (!component || std::exchange(component->is_dying_, true)) continue;
            if (component->is_awake_) component->guarded([&] { component->on_destroy(); });
        }

    for (Object* object : objects) {
        // Handles go empty before the object leaves the tree; its memory passes to destroyed_
        // because its code may still be running.
        expire_subtree(*object);
        destroyed_.push_back(detach(*object));
    }
}

void World::expire_subtree(Object& object) {
    object.expire();
    // Reaches objects that a callback has put under the subtree since it was listed, too.
    object.is_dying_ = true;
    for (const auto& component : object.components_) component->expire();
    for (const auto& child : object.children_) expire_subtree(*child);
}

void World::destroy(Component& component) {
    if (std::exchange(component.is_dying_, true)) return;
    component.sync();
    if (component.is_awake_) component.guarded([&] { component.on_destroy(); });
    component.expire();
    destroyed_.push_back(take_out(component.object_->components_, component));
}

void World::set_persistent(Object& object) {
    // Only the flag of a root counts, as clear_scene looks no deeper.
    object.root().is_persistent_ = true;
}

void World::clear_scene() {
    // Gathered first, because destroy_together takes objects out of roots_.
    std::vector<Object*> leaving;
    for (const auto& root : roots_)
        if (!root->is_persistent_) leaving.push_back(root.get());
    destroy_together(leaving);
}

void World::clear_all() {
    // The scene goes first, as it does in play, so that it finds the services still there.
    clear_scene();
    for (const auto& root : roots_) root->is_persistent_ = false;
    clear_scene();
}

void World::sweep() {
    destroyed_.clear();
}

// Objects destroyed since they moved come back as empty handles.
std::vector<Ref<Object>> World::take_moved() {
    for (const Ref<Object>& object : moved_)
        if (object) object->has_moved_ = false;
    return std::exchange(moved_, {});
}

void World::enlist(Component& component) {
    // Waits for run_starts, which enlists it again once it is marked as started.
    if (!component.is_started_) {
        unstarted_.emplace_back(component);
        return;
    }
    for (std::size_t phase = 0; phase < phases_.size(); ++phase) {
        const unsigned bit = Component::bit(static_cast<Component::Phase>(phase));
        // The listed_ bit keeps a component from being in a phase's list twice, and so from being
        // called twice in one run.
        if ((component.skips_ | component.listed_) & bit) continue;
        component.listed_ |= bit;
        phases_[phase].emplace_back(component);
    }
}

void World::run_starts() {
    // Goes on until none is left, so what a start callback adds to the list starts in the same
    // call.
    while (!unstarted_.empty())
        for (const Ref<Component>& next : std::exchange(unstarted_, {})) {
            Component* component = next.get();
            if (!component || !component->is_running_ || component->is_started_) continue;
            // Marked before enlist, which would otherwise put it back among the unstarted for
            // ever.
            component->is_started_ = true;
            enlist(*component);
            component->guarded([&] { component->start(); });
        }
}

void World::run_phase(Component::Phase phase, void (Component::*moment)()) {
    auto& list = phases_[static_cast<std::size_t>(phase)];
    const unsigned bit = Component::bit(phase);
    // By index, and only those there at the outset: a callback may add to the list.
    for (std::size_t index = 0, count = list.size(); index < count; ++index) { // NOLINT(modernize-loop-convert)
        // Looked up anew by index, since a callback that adds to the list may move its storage.
        Component* component = list[index].get();
        if (component && component->is_running_) component->guarded([&] { (component->*moment)(); });
    }
    std::erase_if(list, [bit](const Ref<Component>& component) {
        if (!component) return true;
        const bool leaves = !component->is_running_ || (component->skips_ & bit);
        // Lets enlist list it again later; one that stopped and runs again by now has simply kept
        // its place.
        if (leaves) component->listed_ &= ~bit;
        return leaves;
    });
}

Component* World::find_component(bool (*matches)(const Component&)) const {
    Component* found = nullptr;
    // The predicate notes the first matching component, and its true result ends the search.
    find_active(roots_, [&](const Object& object) {
        for (const auto& component : object.components_)
            if (!found && matches(*component)) found = component.get();
        return found != nullptr;
    });
    return found;
}

int World::object_count() const {
    return count_objects(roots_);
}

Object& create_object(std::string name, Ref<Object> parent) {
    Object& object = World::get().begin_object(std::move(name), parent);
    World::get().finish(object);
    return object;
}

void destroy(Ref<Object> object) {
    if (object) World::get().destroy(*object);
}

void destroy(Ref<Component> component) {
    if (component) World::get().destroy(*component);
}

void make_persistent(Object& object) {
    World::get().set_persistent(object);
}

Ref<Object> find_with_tag(std::string_view tag) {
    return find_active(World::get().roots(), [tag](const Object& object) { return object.tag == tag; });
}

Ref<Object> find_named(std::string_view name) {
    return find_active(World::get().roots(), [name](const Object& object) { return object.name == name; });
}

} // namespace engine
