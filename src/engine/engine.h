#pragma once

#include "engine/audio/mixer.h"
#include "engine/content/library.h"
#include "engine/platform/app.h"
#include "engine/platform/window.h"

namespace engine {

struct EngineOptions {
    /// With an empty data folder the settings live in memory only.
    AppInfo app;
    ContentFolders content;
    AudioOptions audio;
    /// Offscreen, nothing is drawn until a picture is asked for.
    WindowOptions window;
    /// A sprite, or empty.
    std::string window_icon;
    std::uint64_t seed = 0;
};

/// Owns every service, and runs them frame by frame. One exists at a time.
class Engine {
public:
    explicit Engine(const EngineOptions& options);
    ~Engine();

    /// Runs frames by the real clock until the window is closed or the game quits.
    void run();
    /// Runs one frame that takes `seconds`.
    void frame(double seconds);

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

} // namespace engine
