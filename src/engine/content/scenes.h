#pragma once

#include "engine/base/service.h"

#include <string>
#include <string_view>

namespace engine {

bool scene_exists(std::string_view name);
/// Replaces the scene at the end of this frame. Raises an `Error` when there is no such scene.
void load_scene(std::string_view name);
/// The same, spread over a few frames, during which the present scene runs on.
void load_scene_async(std::string_view name);
const std::string& active_scene();

/// Carries out scene changes. A scene file is an object tree whose children become the roots.
class Scenes : public Service<Scenes> {
public:
    void request(std::string_view name, int frames_to_wait);
    /// Called at the end of every frame. Returns whether the scene changed.
    bool apply_request();
    const std::string& active() const { return active_; }

private:
    std::string active_;
    std::string requested_;
    int frames_to_wait_ = 0;
};

} // namespace engine
