#pragma once

#include "engine/content/data.h"
#include "engine/scene/object.h"

#include <optional>

namespace engine {

/// A stored object tree. A default-made one is none.
class Template {
public:
    /// By its path below the templates' folder, without the extension. None when there is no such file.
    static Template find(std::string_view path);

    explicit operator bool() const { return !path_.empty(); }
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

/// A place in the world.
struct Pose {
    Vec3 position;
    float angle = 0;
};

/// Builds the template under `parent`, or as a root, and names it after its file with "(Clone)" added. Its components
/// have awoken on return. Raises an `Error` for none or for faulty content, and then leaves nothing behind.
Object& instantiate(const Template& source, Ref<Object> parent = {}, std::optional<Pose> pose = {});

/// Copies a live subtree with the present values of its declared fields. References inside it point to the copies.
/// The copy keeps its local place under `parent`; as a root it keeps its place in the world.
Object& clone(const Object& source, Ref<Object> parent = {});

/// Builds object trees side by side, so that they can refer to each other. They stay under construction: see
/// `World::finish`.
std::vector<Object*> build_objects(const std::vector<const Data*>& trees, Ref<Object> parent);

} // namespace engine
