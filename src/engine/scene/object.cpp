/*
 * Keeps the scene tree, in which parents own their children and components. Changes of parent or
 * of the active flag end in `refresh_activity`, which settles the subtree before its components
 * are synced. World places are not stored but worked out up the chain of parents at every call,
 * while changes of local place are noted for the World on watched objects.
 */
#include "engine/scene/object.h"

#include "engine/scene/world.h"

#include <fmt/core.h>

namespace engine {

Object::~Object() = default;

std::string Object::path() const {
    return parent_ ? parent_->path() + "/" + name : name;
}

void Object::set_active(bool active) {
    if (is_active_ == active) return;
    is_active_ = active;
    refresh_activity();
}

void Object::refresh_activity() {
    // Every flag is settled before the first callback, which may look at any of them or change them again.
    std::vector<Ref<Component>> affected;
    spread_activity(affected);
    // A callback may destroy components further down the list, so each reference is tested first.
    for (const Ref<Component>& component : affected)
        if (component) component->sync();
}

void Object::spread_activity(std::vector<Ref<Component>>& affected) {
    const bool active =
        is_active_ && !is_under_construction_ && !is_dying_ && (!parent_ || parent_->is_active_in_scene_);
    // The children's flags rest on this one, so with no change here none is due below and the
    // subtree is skipped.
    if (active == is_active_in_scene_) return;
    is_active_in_scene_ = active;
    for (const auto& component : components_) {
        if (!active) component->stop_routines();
        affected.emplace_back(*component);
    }
    for (const auto& next : children_) next->spread_activity(affected);
}

Object& Object::root() {
    return parent_ ? parent_->root() : *this;
}

void Object::set_parent(Ref<Object> parent) {
    if (is_dying_) return;
    for (const Object* above = parent.get(); above; above = above->parent_)
        if (above == this) throw Error(fmt::format("\"{}\" cannot go beneath itself", name));
    World& world = World::get();
    // `self` owns the object while it is in no list. The check for loops comes before this, so its
    // error leaves the tree as it was. `parent_` changes after the detach but before the new
    // siblings are looked up.
    std::unique_ptr<Object> self = world.detach(*this);
    parent_ = parent.get();
    world.siblings_of(*this).push_back(std::move(self));
    note_move();
    refresh_activity();
}

void Object::move_to_front() {
    set_parent(parent_);
}

Object& Object::child(int index) const {
    if (index < 0 || index >= child_count()) throw Error(fmt::format("\"{}\" has no child {}", path(), index));
    return *children_[static_cast<std::size_t>(index)];
}

std::vector<Object*> Object::children() const {
    std::vector<Object*> copy;
    copy.reserve(children_.size());
    for (const auto& next : children_) copy.push_back(next.get());
    return copy;
}

Ref<Object> Object::find(std::string_view child_path) const {
    const std::size_t slash = child_path.find('/');
    // Goes down the first child with a matching name alone: with two children called "a", "a/b" is
    // not looked for in the second.
    for (const auto& next : children_)
        if (next->name == child_path.substr(0, slash))
            return slash == std::string_view::npos ? Ref<Object>(*next) : next->find(child_path.substr(slash + 1));
    return {};
}

void Object::set_local_position(Vec3 position) {
    if (std::exchange(local_.origin, position) != position) note_move();
}

void Object::set_local_angles(Vec3 degrees) {
    angles_ = {wrap_degrees(degrees.x), wrap_degrees(degrees.y), wrap_degrees(degrees.z)};
    set_local_scale(scale_);
}

void Object::set_local_scale(Vec3 scale) {
    const Affine before = local_;
    scale_ = scale;
    local_ = Affine::from_angles_and_scale(angles_, scale_);
    local_.origin = before.origin;
    if (local_.x_axis != before.x_axis || local_.y_axis != before.y_axis) note_move();
}

void Object::set_position(Vec3 position) {
    // Undoes what `world_transform` adds: 180 under an unturned, unscaled parent at 100 is 80 in
    // its space, and an anchor at 50 leaves a local position of 30.
    if (parent_) position = parent_->world_transform().local_point(position) - layout.anchor_in(parent_rect());
    set_local_position(position);
}

void Object::watch_moves() {
    for (Object* object = this; object; object = object->parent_) object->is_watched_ = true;
}

void Object::note_move() {
    // The flag keeps an object that is already listed from being listed twice.
    if (is_watched_ && !std::exchange(has_moved_, true)) World::get().moved_.emplace_back(*this);
}

float Object::angle() const {
    return parent_ ? wrap_degrees(parent_->angle() + angles_.z) : angles_.z;
}

void Object::set_angle(float degrees) {
    // The difference may be negative and is wrapped when set: 10 beneath a parent at 350 gives
    // -340, stored as 20.
    set_local_angle(parent_ ? degrees - parent_->angle() : degrees);
}

Affine Object::local_transform(const Rect& parent_rect) const {
    Affine transform = local_;
    transform.origin += layout.anchor_in(parent_rect);
    return transform;
}

Affine Object::world_transform() const {
    return parent_ ? parent_->world_transform() * local_transform(parent_rect()) : local_;
}

Rect Object::rect() const {
    // With equal anchors the parent's size would be multiplied by 0, so the walk up the parents is
    // spared.
    return layout.rect_in(layout.anchor_min == layout.anchor_max ? Rect{} : parent_rect());
}

Component& Object::attach(std::unique_ptr<Component> component) {
    if (!is_alive()) throw Error(fmt::format("a component was added to the destroyed \"{}\"", name));
    Component& added = *components_.emplace_back(std::move(component));
    added.object_ = this;
    // Comes last because `awake` may run in here, and must find the component listed and its
    // object set.
    added.sync();
    return added;
}

} // namespace engine
