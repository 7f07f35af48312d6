#pragma once

#include "engine/base/math.h"
#include "engine/scene/ref.h"

#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Component;

/// The rectangle of a UI object. Objects of the world leave it empty.
struct Layout {
    /// Fractions of the parent's rectangle. Where the two differ, this rectangle stretches with the parent's.
    Vec2 anchor_min{0.5f, 0.5f};
    Vec2 anchor_max{0.5f, 0.5f};
    /// The point of this rectangle that is placed, turned and scaled about.
    Vec2 pivot{0.5f, 0.5f};
    /// Added to the size that the anchors span.
    Vec2 size;

    Rect rect_in(const Rect& parent) const {
        const Vec2 whole = parent.size() * (anchor_max - anchor_min) + size;
        return {-whole * pivot, whole - whole * pivot};
    }
    Vec2 anchor_in(const Rect& parent) const { return parent.at(anchor_min + (anchor_max - anchor_min) * pivot); }
};

/// A node of the scene: a name, a place, children and components. Made by `create_object`, `instantiate` or `clone`.
class Object final : public Entity {
public:
    ~Object() override;

    std::string name;
    std::string tag;
    Layout layout;

    /// The names from the root down, joined by "/".
    std::string path() const;

    /// This object's own flag, whatever its ancestors' are.
    bool is_active() const { return is_active_; }
    bool is_active_in_scene() const { return is_active_in_scene_; }
    void set_active(bool active);

    Ref<Object> parent() const { return parent_; }
    Object& root();
    /// Keeps the local position, angles and scale. None makes this a root.
    void set_parent(Ref<Object> parent);
    /// Makes this the last of its siblings, which is drawn over the others.
    void move_to_front();
    int child_count() const { return static_cast<int>(children_.size()); }
    /// Raises an `Error` when there is no such child.
    Object& child(int index) const;
    /// A copy, so a loop over it may add, move and destroy objects.
    std::vector<Object*> children() const;
    /// The descendant at "child/grandchild", or none.
    Ref<Object> find(std::string_view child_path) const;

    /// For a UI object, from its anchor to its pivot.
    Vec3 local_position() const { return local_.origin; }
    void set_local_position(Vec3 position);
    /// Degrees from 0 up to 360 about x, y and z. Positive about z is counter-clockwise.
    Vec3 local_angles() const { return angles_; }
    void set_local_angles(Vec3 degrees);
    float local_angle() const { return angles_.z; }
    void set_local_angle(float degrees) { set_local_angles({angles_.x, angles_.y, degrees}); }
    Vec3 local_scale() const { return scale_; }
    void set_local_scale(Vec3 scale);
    void set_local_scale(float scale) { set_local_scale({scale, scale, scale}); }

    /// In the world; for a UI object, in screen pixels with y up.
    Vec3 position() const { return world_transform().origin; }
    void set_position(Vec3 position);
    /// About z, in the world, from 0 up to 360.
    float angle() const;
    void set_angle(float degrees);
    Affine world_transform() const;
    /// From this object's space to its parent's, whose rectangle is `parent_rect`.
    Affine local_transform(const Rect& parent_rect) const;

    /// From now on, `World::take_moved` reports changes to the place of this object and of its present ancestors.
    void watch_moves();

    /// The UI rectangle in this object's own space.
    Rect rect() const;
    /// The UI rectangle in screen pixels.
    Rect screen_rect() const { return world_transform().bounds(rect()); }

    /// Adds a component. If this object is active in the scene, it has awoken on return; it starts later.
    template <class T>
    T& add() {
        return static_cast<T&>(attach(std::make_unique<T>()));
    }
    Component& attach(std::unique_ptr<Component> component);

    /// The first component of that type, enabled or not, or none.
    template <class T>
    Ref<T> get() const {
        for (const auto& component : components_)
            if (T* found = dynamic_cast<T*>(component.get())) return found;
        return {};
    }
    template <class T>
    T& get_or_add() {
        const Ref<T> found = get<T>();
        return found ? *found : add<T>();
    }
    /// In the order of adding.
    template <class T>
    std::vector<Ref<T>> get_all() const {
        std::vector<Ref<T>> found;
        collect(found, false);
        return found;
    }
    /// Those of this object and of its active descendants, parents first.
    template <class T>
    std::vector<Ref<T>> get_all_below() const {
        std::vector<Ref<T>> found;
        collect(found, true);
        return found;
    }
    /// On this object or else on the nearest ancestor that has one.
    template <class T>
    Ref<T> get_above() const {
        const Ref<T> found = get<T>();
        return found || !parent_ ? found : parent_->get_above<T>();
    }

    /// For loops that change nothing in the scene, and so need no copy.
    const std::vector<std::unique_ptr<Object>>& child_list() const { return children_; }
    const std::vector<std::unique_ptr<Component>>& component_list() const { return components_; }

private:
    friend class World;

    template <class T>
    void collect(std::vector<Ref<T>>& found, bool descend) const {
        for (const auto& component : components_)
            if (T* match = dynamic_cast<T*>(component.get())) found.emplace_back(match);
        if (!descend) return;
        for (const auto& next : children_)
            if (next->is_active_) next->collect(found, true);
    }

    /// Brings the subtree's activity in line with its flags, and tells the components.
    void refresh_activity();
    void spread_activity(std::vector<Ref<Component>>& affected);
    void note_move();
    Rect parent_rect() const { return parent_ ? parent_->rect() : Rect{}; }

    Object* parent_ = nullptr;
    std::vector<std::unique_ptr<Object>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    Affine local_;
    Vec3 angles_;
    Vec3 scale_{1, 1, 1};
    bool is_active_ = true;
    bool is_active_in_scene_ = false;
    bool is_under_construction_ = false;
    bool is_persistent_ = false;
    bool is_dying_ = false;
    bool is_watched_ = false;
    bool has_moved_ = false;
};

} // namespace engine
