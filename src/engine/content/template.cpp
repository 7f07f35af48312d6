/*
 * Builds object trees in the world, from content data or from existing objects. Both ways take two
 * passes: the first creates the objects and components, and the second fills in component fields,
 * when whatever they refer to within the tree exists. build_objects leaves finishing the roots to
 * its caller, while instantiate and clone finish their object themselves, once its name, parent
 * and pose are set. If an Error stops the building, the roots made so far are destroyed and the
 * error is passed on.
 */
#include "engine/content/template.h"

#include "engine/content/library.h"
#include "engine/content/schema.h"
#include "engine/scene/world.h"

#include <fmt/core.h>

#include <filesystem>

namespace engine {
namespace {

constexpr std::string_view clone_suffix = "(Clone)";

// Two corners in a range from 0 to 1, with y growing upwards: "top" has y = 1. Equal corners make
// a point; corners that differ on an axis stretch along it.
struct NamedAnchor {
    std::string_view name;
    Vec2 min;
    Vec2 max;
};

constexpr NamedAnchor named_anchors[] = {
    {"center", {0.5f, 0.5f}, {0.5f, 0.5f}}, {"left", {0, 0.5f}, {0, 0.5f}},
    {"right", {1, 0.5f}, {1, 0.5f}},        {"top", {0.5f, 1}, {0.5f, 1}},
    {"bottom", {0.5f, 0}, {0.5f, 0}},       {"top-left", {0, 1}, {0, 1}},
    {"top-right", {1, 1}, {1, 1}},          {"bottom-left", {0, 0}, {0, 0}},
    {"bottom-right", {1, 0}, {1, 0}},       {"stretch", {0, 0}, {1, 1}},
    {"stretch-x", {0, 0.5f}, {1, 0.5f}},    {"stretch-y", {0.5f, 0}, {0.5f, 1}},
    {"stretch-top", {0, 1}, {1, 1}},        {"stretch-bottom", {0, 0}, {1, 0}},
};

void read_anchor(Layout& layout, const Data& data) {
    for (const NamedAnchor& anchor : named_anchors)
        if (anchor.name == data.scalar) {
            layout.anchor_min = anchor.min;
            layout.anchor_max = anchor.max;
            return;
        }
    // An entry that is neither a known name nor a list of the right length fails here, before
    // `count - 2` could wrap around.
    const std::size_t count = data.items.size();
    if (count != 2 && count != 4) data.fail("expected an anchor's name, [x, y] or [left, bottom, right, top]");
    const auto number = [&](std::size_t index) { return static_cast<float>(data.items[index].number()); };
    // Two numbers serve as both corners, since `count - 2` is then 0. With four, [0, 0.25, 1,
    // 0.75] gives the corners (0, 0.25) and (1, 0.75).
    layout.anchor_min = {number(0), number(1)};
    layout.anchor_max = {number(count - 2), number(count - 1)};
}

// `defaults` is a copy that is read into, so whatever read_plain leaves alone keeps its default.
Vec3 read_vector(const Data& data, Vec3 defaults) {
    read_plain(defaults, data);
    return defaults;
}

/// Returns false when the entry is none of an object's own properties.
bool read_property(Object& object, const Data& entry) {
    const bool is_single = entry.kind == Data::Kind::scalar;
    if (entry.key == "name") {
        object.name = entry.text();
    } else if (entry.key == "tag") {
        object.tag = entry.text();
    } else if (entry.key == "active") {
        object.set_active(entry.boolean());
    } else if (entry.key == "position") {
        object.set_local_position(read_vector(entry, {}));
    } else if (entry.key == "angle") {
        // A single number turns about z: 45 becomes (0, 0, 45).
        object.set_local_angles(is_single ? Vec3(0, 0, static_cast<float>(entry.number())) : read_vector(entry, {}));
    } else if (entry.key == "scale") {
        // Scale starts from 1 on each axis, not 0 as position does. A single 2 gives (2, 2, 2).
        const Vec3 one(1, 1, 1);
        object.set_local_scale(is_single ? one * static_cast<float>(entry.number()) : read_vector(entry, one));
    } else if (entry.key == "size") {
        read_plain(object.layout.size, entry);
    } else if (entry.key == "pivot") {
        read_plain(object.layout.pivot, entry);
    } else if (entry.key == "anchor") {
        read_anchor(object.layout, entry);
    } else {
        return false;
    }
    return true;
}

/// Makes all objects and components first and reads the fields afterwards, so that a reference can point anywhere.
class Builder {
public:
    // A key is tried as "children", then as a property of the object, and only then as a
    // component's name. So a component named like a property could not be written in content.
    void fill(Object& object, const Data& data) {
        for (const Data& entry : data.map()) {
            if (entry.key == "children") {
                for (const Data& child : entry.list()) fill(create_object("", object), child);
            } else if (!read_property(object, entry)) {
                add_component(object, entry);
            }
        }
    }

    void read_fields(const std::vector<Object*>& roots) const {
        for (const auto& [component, type, data] : unread_)
            for (const Data& entry : data->map()) {
                // Handled here for all components, so a declared field called "enabled" would not
                // be reached from content.
                if (entry.key == "enabled") {
                    component->set_enabled(entry.boolean());
                } else {
                    // The cast to `void*` gives the address of the complete object, which is what
                    // the field functions cast back to the registered class. A plain `Component*`
                    // may differ from it where a class has several bases.
                    type->read_field(dynamic_cast<void*>(component), entry, {component->object(), roots});
                }
            }
    }

private:
    // `data` points into the caller's tree, which must therefore stay in place until read_fields
    // is done.
    struct Unread {
        Component* component;
        const TypeInfo* type;
        const Data* data;
    };

    void add_component(Object& object, const Data& entry) {
        // "WheelJoint#rear" is a WheelJoint; the label only keeps the keys of a map apart.
        const std::string_view name = std::string_view(entry.key).substr(0, entry.key.find('#'));
        const TypeInfo* type = registry::find(name);
        if (!type) entry.fail(fmt::format("there is no component or property \"{}\"", name));
        unread_.push_back({&object.attach(type->create()), type, &entry});
    }

    std::vector<Unread> unread_;
};

class Cloner {
public:
    // Copies what each object holds itself, but not its name, which is given on creation: the root
    // gets the suffix and children keep theirs. Each original is recorded with its copy, so that
    // copy_fields can redirect references.
    void fill(Object& copy, const Object& source) {
        copies_.add(source, copy);
        copy.tag = source.tag;
        copy.layout = source.layout;
        copy.set_active(source.is_active());
        copy.set_local_position(source.local_position());
        copy.set_local_angles(source.local_angles());
        copy.set_local_scale(source.local_scale());
        for (const auto& original : source.component_list()) {
            // Raises an `Error` for a component that was not registered; clone then destroys the
            // unfinished copy.
            const TypeInfo& type = registry::of(*original);
            Component& component = copy.attach(type.create());
            component.set_enabled(original->is_enabled());
            copies_.add(*original, component);
            uncopied_.push_back({original.get(), &component, &type});
        }
        for (const Object* child : source.children()) fill(create_object(child->name, copy), *child);
    }

    // Must run after the whole tree is filled: a field may refer to an object or component that
    // comes later, and its copy has to be in `copies_` by then.
    void copy_fields() const {
        for (const auto& [from, to, type] : uncopied_)
            type->copy_fields(dynamic_cast<const void*>(from), dynamic_cast<void*>(to), copies_);
    }

private:
    struct Uncopied {
        const Component* from;
        Component* to;
        const TypeInfo* type;
    };

    Copies copies_;
    std::vector<Uncopied> uncopied_;
};

} // namespace

// Without such a file the result has no path, and instantiate refuses it with an error.
Template Template::find(std::string_view path) {
    Template found;
    if (!Library::get().locate(Library::Kind::object_template, path).empty()) found.path_ = path;
    return found;
}

std::vector<Object*> build_objects(const std::vector<const Data*>& trees, Ref<Object> parent) {
    std::vector<Object*> roots;
    try {
        Builder builder;
        // Each root enters the list before it is filled, so one that fails halfway is destroyed
        // too. A single builder serves all trees, so references may cross from one root to
        // another.
        for (const Data* tree : trees) builder.fill(*roots.emplace_back(&World::get().begin_object("", parent)), *tree);
        builder.read_fields(roots);
    } catch (const Error&) {
        for (Object* root : roots) destroy(root);
        throw;
    }
    return roots;
}

Object& instantiate(const Template& source, Ref<Object> parent, std::optional<Pose> pose) {
    const Data* tree = source ? Library::get().tree(Library::Kind::object_template, source.path()) : nullptr;
    if (!tree) throw Error("there is no template to copy");

    // One tree gives exactly one root.
    Object& object = *build_objects({tree}, parent).front();
    // The name comes from the file, in place of any the template sets: "props/crate" gives
    // "crate(Clone)".
    object.name = std::filesystem::path(source.path()).filename().string().append(clone_suffix);
    // Replaces the position and angle read from the template; without a pose those stay.
    if (pose) {
        object.set_position(pose->position);
        object.set_angle(pose->angle);
    }
    World::get().finish(object);
    return object;
}

Object& clone(const Object& source, Ref<Object> parent) {
    // Built as a root, since `parent` may lie inside what is being copied.
    Object& copy = World::get().begin_object(std::string(source.name).append(clone_suffix), {});
    try {
        Cloner cloner;
        cloner.fill(copy, source);
        cloner.copy_fields();
    } catch (const Error&) {
        destroy(copy);
        throw;
    }

    if (parent) {
        copy.set_parent(parent);
    } else {
        // The copied position and angle were relative to the source's parent, which the copy does
        // not have, so they are set again from the source's position and angle in the world. The
        // scale remains the source's local one.
        copy.set_position(source.position());
        copy.set_angle(source.angle());
    }
    World::get().finish(copy);
    return copy;
}

} // namespace engine
