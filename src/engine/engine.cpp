#include "engine/engine.h"

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/content/scenes.h"
#include "engine/physics/physics.h"
#include "engine/platform/ads.h"
#include "engine/platform/background_process.h"
#include "engine/platform/calendar.h"
#include "engine/platform/settings_file.h"
#include "engine/render/drawable.h"
#include "engine/render/driver_warmup.h"
#include "engine/render/picture.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/tween.h"
#include "engine/scene/world.h"
#include "engine/ui/foresight.h"
#include "engine/ui/input.h"
#include "engine/ui/ui_tree.h"

#include <malloc.h>

#include <chrono>
#include <thread>

namespace engine {
namespace {

constexpr int icon_side = 64;
/// The frame that loads a scene, and the one that first draws it.
constexpr int frames_to_load = 2;
/// Each compiles on a processor of its own, on at most half of them: the others are left to the game.
constexpr unsigned most_warmup_threads = 8;
constexpr std::string_view driver_warmup_argument = "--warm-up-graphics-driver";
bool can_warm_up_driver = false;

/// Holds frames to the target rate, and says how long each one took.
class Pacer {
public:
    double wait_for_frame() {
        const Seconds period(1.0 / std::clamp(Clock::get().target_frame_rate, 1, Clock::highest_frame_rate));
        due_ = std::max<Time>(due_ + period, std::chrono::steady_clock::now() - period);
        std::this_thread::sleep_until(due_);
        const Time now = std::chrono::steady_clock::now();
        const Seconds elapsed = now - std::exchange(last_, now);
        // The jitter of waking up is not on the display, so it is kept out of the game's time too.
        return (std::chrono::abs(elapsed - period) < period / 8 ? period : elapsed).count();
    }

    /// Forgets the time since the last frame.
    void skip() { last_ = due_ = std::chrono::steady_clock::now(); }

private:
    using Seconds = std::chrono::duration<double>;
    using Time = std::chrono::time_point<std::chrono::steady_clock, Seconds>;

    Time last_ = std::chrono::steady_clock::now();
    Time due_;
};

void paint_frame(Painter& painter) {
    paint_world(painter);
    paint_ui(painter);
}

/// Each thread that allocates would otherwise get a heap of its own, and the threads that rasterise pictures keep
/// many megabytes in theirs long after they have been freed. A picture's pixels, megabytes at a time, are mapped
/// and unmapped on their own: once the first such buffer is freed, the allocator would otherwise serve the next ones
/// from the heap, where the holes that they leave are rarely given back.
void share_heaps() {
#ifdef __GLIBC__
    mallopt(M_ARENA_MAX, 2);
    mallopt(M_MMAP_THRESHOLD, 256 << 10);
#endif
}

std::unique_ptr<SettingsFile> open_settings(const std::string& data_folder) {
    return data_folder.empty() ? nullptr : std::make_unique<SettingsFile>(data_folder);
}

} // namespace

struct Engine::Parts {
    explicit Parts(const EngineOptions& options)
        : window_options(options.window), app(options.app), settings_file(open_settings(options.app.data_folder)),
          library(options.content), mixer(options.audio) {}

    Renderer& open_graphics() {
        if (!window) window.emplace(window_options);
        if (!renderer) renderer.emplace(paint_frame, foresee_world);
        return *renderer;
    }

    void set_resolution(int width, int height, bool fullscreen) {
        if (!window_options.offscreen) return window->set_mode(width, height, fullscreen);
        // With no window, the present size stands for the whole display.
        if (!fullscreen) screen.size = {static_cast<float>(width), static_cast<float>(height)};
    }

    WindowOptions window_options;
    App app;
    std::unique_ptr<SettingsFile> settings_file;
    Library library;
    Screen screen;
    Clock clock;
    Mixer mixer;
    Physics physics;
    World world;
    Ads ads;
    Scheduler scheduler;
    Tweens tweens;
    Scenes scenes;
    Input input;
    std::optional<Window> window;
    std::optional<Renderer> renderer;
    Foresight foresight;
    /// Until it is done, while the game starts.
    std::optional<BackgroundProcess> driver_warmup;
    int loading_frames = 0;
};

Engine::Engine(const EngineOptions& options) : parts_((share_heaps(), std::make_unique<Parts>(options))) {
    Parts& parts = *parts_;
    game_random() = Random(options.seed);
    parts.screen.capture = [&parts] { return parts.open_graphics().capture(); };
    parts.screen.set_resolution = [&parts](int width, int height, bool fullscreen) {
        parts.set_resolution(width, height, fullscreen);
    };
    parts.screen.foresee = [&parts](const std::function<void(Painter&)>& paint) {
        if (parts.renderer) parts.renderer->foresee(paint);
    };
    parts.screen.held_up_frames = [&parts] { return parts.renderer ? parts.renderer->held_up_frames() : 0; };
    parts.screen.for_tests.glyphs_made = [&parts] {
        return parts.renderer ? parts.renderer->glyphs_made_for_tests() : 0;
    };
    if (options.window.offscreen) {
        parts.set_resolution(options.window.width, options.window.height, false);
        return;
    }

    if (can_warm_up_driver) {
        try {
            parts.driver_warmup.emplace(
                std::vector<std::string>{own_program_file(), std::string(driver_warmup_argument)});
        } catch (const Error& error) {
            log::debug(error.what());
        }
    }
    parts.open_graphics();
    parts.screen.size = parts.window->size();
    if (const Sprite icon = Sprite::find(options.window_icon)) {
        Pixmap pixels(icon_side, icon_side);
        icon.picture().rasterize(pixels, 0, icon_side);
        parts.window->set_icon(pixels.rgba, icon_side);
    }
}

bool run_as_driver_warmup(int argc, char** argv) {
    if (argc != 2 || argv[1] != driver_warmup_argument) {
        can_warm_up_driver = true;
        return false;
    }
    end_with_parent();
    // A frame of a few pixels is drawn on the thread that asks for it, and each state goes to one such thread.
    setenv("LP_NUM_THREADS", "0", 1);
    WindowOptions off_screen;
    off_screen.offscreen = true;
    Window window(off_screen);
    const unsigned threads = std::clamp(std::thread::hardware_concurrency() / 2, 1U, most_warmup_threads);
    DriverWarmup(window.make_spare_contexts(static_cast<int>(threads))).wait();
    return true;
}

Engine::~Engine() {
    // While every service that a component may call on its way out is still there.
    parts_->world.clear_all();
    parts_->scheduler.sweep();
    parts_->world.sweep();
}

void Engine::run() {
    Parts& parts = *parts_;
    Window& window = parts.window.value();
    Pacer pacer;
    while (!window.is_close_requested() && !parts.app.is_quitting()) {
        const double seconds = pacer.wait_for_frame();
        for (InputEvent& event : window.poll()) parts.input.send(std::move(event));
        parts.mixer.set_suspended(window.is_minimized());
        if (!window.is_minimized()) {
            parts.screen.size = window.size();
            frame(seconds);
        }
        if (window.is_minimized() || parts.loading_frames > 0) pacer.skip();
    }
}

void Engine::frame(double seconds) {
    Parts& parts = *parts_;
    World& world = parts.world;
    parts.clock.begin_frame(seconds);
    calendar::advance(seconds);
    fit_canvases();

    parts.input.dispatch();
    parts.ads.update(parts.clock.real_delta);
    world.run_starts();
    parts.physics.advance(parts.clock.delta);
    world.run_starts();
    world.run_updates();
    parts.tweens.update();
    parts.scheduler.run_due();
    // What was added during this frame starts now, and so is never drawn half set up.
    world.run_starts();
    world.run_late_updates();

    if (!parts.window_options.offscreen) {
        parts.renderer->draw();
        parts.window->present();
        if (parts.loading_frames == frames_to_load) log::debug("showing " + parts.scenes.active());
    }
    // Also where frames are drawn only when asked for, as in tests.
    if (parts.renderer) parts.foresight.step(parts.clock.real_delta);
    if (parts.driver_warmup && !parts.driver_warmup->is_running()) parts.driver_warmup.reset();

    parts.scheduler.run_end_of_frame();
    world.sweep();
    if (parts.scenes.apply_request()) {
        parts.loading_frames = frames_to_load;
        if (parts.renderer) parts.renderer->begin_scene();
        parts.foresight.begin_scene();
    } else {
        parts.loading_frames = std::max(parts.loading_frames - 1, 0);
    }
    parts.mixer.update(seconds);
    if (parts.settings_file) parts.settings_file->commit();
}

} // namespace engine
