#pragma once

#include "engine/scene/component.h"

#include <array>

namespace engine {

/// Owns the objects and calls their components at each moment of a frame. Game code uses the functions below it.
class World : public Service<World> {
public:
    using ObjectList = std::vector<std::unique_ptr<Object>>;

    World();
    ~World();

    /// A new empty object. Nothing in its subtree awakes until `finish`, so the whole of it can be built first.
    Object& begin_object(std::string name, Ref<Object> parent);
    void finish(Object& object);
    void destroy(Object& object);
    void destroy(Component& component);
    void set_persistent(Object& object);
    /// Destroys every object that is not persistent.
    void clear_scene();
    void clear_all();

    void run_starts();
    void run_fixed_updates() { run_phase(Component::Phase::fixed_update, &Component::fixed_update); }
    void run_updates() { run_phase(Component::Phase::update, &Component::update); }
    void run_late_updates() { run_phase(Component::Phase::late_update, &Component::late_update); }
    /// Frees the memory of what has been destroyed.
    void sweep();

    /// The watched objects that have been moved, turned, scaled or given a parent since the last call.
    std::vector<Ref<Object>> take_moved();

    const ObjectList& roots() const { return roots_; }
    /// The first component on an active object that `matches`, parents before children.
    Component* find_component(bool (*matches)(const Component&)) const;
    int object_count() const;

private:
    friend class Object;
    friend class Component;

    ObjectList& siblings_of(const Object& object);
    std::unique_ptr<Object> detach(Object& object);
    void destroy_together(const std::vector<Object*>& objects);
    void expire_subtree(Object& object);
    void enlist(Component& component);
    void run_phase(Component::Phase phase, void (Component::*moment)());

    ObjectList roots_;
    std::vector<Ref<Object>> moved_;
    std::vector<Ref<Component>> unstarted_;
    std::array<std::vector<Ref<Component>>, 3> phases_;
    std::vector<std::unique_ptr<Entity>> destroyed_;
};

/// A new empty object; a root when `parent` is none.
Object& create_object(std::string name, Ref<Object> parent = {});

/// Disables the subtree, tells it, and takes it out of every look-up at once. Does nothing for none.
void destroy(Ref<Object> object);
void destroy(Ref<Component> component);

/// Lets the root above `object` outlive scene changes.
void make_persistent(Object& object);

/// These search the objects that are active in the scene.
Ref<Object> find_with_tag(std::string_view tag);
Ref<Object> find_named(std::string_view name);

/// The first component of that type on an active object, enabled or not. This walks the whole scene.
template <class T>
Ref<T> find_of_type() {
    return static_cast<T*>(World::get().find_component(
        [](const Component& component) { return dynamic_cast<const T*>(&component) != nullptr; }));
}

template <class T>
std::vector<Ref<T>> find_all_of_type() {
    std::vector<Ref<T>> found;
    for (const auto& root : World::get().roots()) {
        if (!root->is_active_in_scene()) continue;
        const auto below = root->get_all_below<T>();
        found.insert(found.end(), below.begin(), below.end());
    }
    return found;
}

} // namespace engine
