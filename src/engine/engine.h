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

/// A software graphics driver compiles code of its own for each state that it first draws with, tens of milliseconds
/// each, and keeps it in a cache on disk: a new machine's first frames would wait for it. So an engine with a window
/// has its program run again alongside, to draw with every state off screen while the game starts, and then end.
///
/// A program that calls this first thing can be run so. It returns whether this run was that, and is over.
bool run_as_driver_warmup(int argc, char** argv);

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
