#include "engine/platform/window.h"

#include "engine/base/error.h"

#include <SDL.h>
#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#if defined(__SANITIZE_ADDRESS__)
#include <dlfcn.h>
#include <link.h>
#endif
#include <cstdlib>
#include <optional>
#include <string>
#include <thread>

namespace engine {
namespace {

using Kind = InputEvent::Kind;

constexpr int smallest_width = 320;
constexpr int smallest_height = 180;
constexpr Uint32 nap_ms = 150;
/// Mesa's software renderer draws each frame on as many threads as there are processors. Past six, handing the work
/// out costs more processor time than the threads save: a race frame takes 2 to 3 ms less of it on six of fifteen,
/// and is on the screen half a millisecond later, well within a sixtieth of a second.
constexpr unsigned most_software_drawing_threads = 6;

bool is_set(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value;
}

/// Left to itself, SDL would fall back on a driver that shows nothing, and the game would run unseen.
std::string visible_drivers() {
    return fmt::format("{}{}KMSDRM", is_set("DISPLAY") ? "x11," : "", is_set("WAYLAND_DISPLAY") ? "wayland," : "");
}

void set_hints(bool offscreen) {
    if (offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // Nobody polls for the event that an interrupt would be turned into.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    } else if (!is_set("SDL_VIDEODRIVER")) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, visible_drivers().c_str(), SDL_HINT_OVERRIDE);
    }
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
}

/// A setting of the player's own stands.
void limit_software_drawing_threads() {
    if (std::thread::hardware_concurrency() <= most_software_drawing_threads) return;
    setenv("LP_NUM_THREADS", std::to_string(most_software_drawing_threads).c_str(), 0);
}

/// Before `main`, while the program has one thread: changing the environment while another thread reads it, as the
/// sound card's opening does, can crash that thread.
const bool are_software_drawing_threads_limited = (limit_software_drawing_threads(), true);

void ask_for_plain_gles2() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    for (const SDL_GLattr buffer :
         {SDL_GL_ALPHA_SIZE, SDL_GL_DEPTH_SIZE, SDL_GL_STENCIL_SIZE, SDL_GL_MULTISAMPLEBUFFERS})
        SDL_GL_SetAttribute(buffer, 0);
}

/// The GL driver holds memory in its globals until the process ends, and SDL unloads it on the way out, which the
/// leak checker would report as lost. Under the sanitizers every library stays loaded to the end.
void keep_libraries_loaded() {
#if defined(__SANITIZE_ADDRESS__)
    dl_iterate_phdr(
        [](dl_phdr_info* library, size_t, void*) {
            if (library->dlpi_name && *library->dlpi_name)
                dlopen(library->dlpi_name, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
            return 0;
        },
        nullptr);
#endif
}

struct VideoSystem {
    explicit VideoSystem(bool offscreen) {
        set_hints(offscreen);
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) return;
        if (offscreen) throw Error(fmt::format("cannot draw off screen: {}", SDL_GetError()));
        throw Error("there is no display to open the window on; start the game from a desktop");
    }
    VideoSystem(const VideoSystem&) = delete;
    VideoSystem& operator=(const VideoSystem&) = delete;
    ~VideoSystem() { SDL_Quit(); }
};

/// In naps, so that a signal to quit is noticed too.
void sleep_until_event() {
    for (SDL_PumpEvents(); !SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT); SDL_PumpEvents()) SDL_Delay(nap_ms);
}

std::string key_name(const SDL_Keysym& key) {
    if (key.sym == SDLK_KP_ENTER) return "return";
    if (key.sym == SDLK_AC_BACK) return "escape";
    // Letters go by their place, so that A and D lie under the same fingers in every layout.
    const bool is_letter_place = key.scancode >= SDL_SCANCODE_A && key.scancode <= SDL_SCANCODE_Z;
    const bool is_stray_letter = !is_letter_place && key.sym >= SDLK_a && key.sym <= SDLK_z;
    std::string name = is_letter_place || is_stray_letter ? SDL_GetScancodeName(key.scancode) : SDL_GetKeyName(key.sym);
    std::ranges::transform(name, name.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return name;
}

std::optional<InputEvent> key_event(Kind kind, const SDL_KeyboardEvent& key) {
    if (key.repeat != 0) return std::nullopt;
    return InputEvent{.kind = kind, .key = key_name(key.keysym)};
}

} // namespace

struct Window::State {
    VideoSystem video;
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window{nullptr, SDL_DestroyWindow};
    std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> context{nullptr, SDL_GL_DeleteContext};
    bool is_minimized = false;
    bool is_close_requested = false;

    explicit State(bool offscreen) : video(offscreen) {}
    State(const State&) = delete;
    State& operator=(const State&) = delete;
    // Closing the last window unloads the GL driver.
    ~State() { keep_libraries_loaded(); }

    Vec2 measure(void (*get_size)(SDL_Window*, int*, int*)) const {
        int width = 0;
        int height = 0;
        get_size(window.get(), &width, &height);
        return {static_cast<float>(std::max(width, 1)), static_cast<float>(std::max(height, 1))};
    }

    /// From fractions of the window with y down.
    Vec2 to_pixels(Vec2 fraction) const { return Vec2{fraction.x, 1 - fraction.y} * measure(SDL_GL_GetDrawableSize); }

    InputEvent mouse_event(Kind kind, int x, int y) const {
        const Vec2 point{static_cast<float>(x), static_cast<float>(y)};
        return {.kind = kind, .position = to_pixels(point / measure(SDL_GetWindowSize))};
    }

    std::optional<InputEvent> button_event(const SDL_MouseButtonEvent& button) const {
        const bool is_down = button.state == SDL_PRESSED;
        if (button.button == SDL_BUTTON_LEFT)
            return mouse_event(is_down ? Kind::touch_down : Kind::touch_up, button.x, button.y);
        if (button.button == SDL_BUTTON_RIGHT && is_down) return mouse_event(Kind::secondary_down, button.x, button.y);
        return std::nullopt;
    }

    std::optional<InputEvent> finger_event(Kind kind, const SDL_TouchFingerEvent& finger) const {
        // A touch pad already moves the mouse.
        if (SDL_GetTouchDeviceType(finger.touchId) > SDL_TOUCH_DEVICE_DIRECT) return std::nullopt;
        return InputEvent{
            .kind = kind, .position = to_pixels({finger.x, finger.y}), .touch = static_cast<long>(finger.fingerId)};
    }

    std::optional<InputEvent> window_event(const SDL_WindowEvent& change) {
        switch (change.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN: is_minimized = true; [[fallthrough]];
        case SDL_WINDOWEVENT_FOCUS_LOST: return InputEvent{.kind = Kind::focus_lost};
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED: is_minimized = false; break;
        default: break;
        }
        return std::nullopt;
    }

    std::optional<InputEvent> handle(const SDL_Event& event) {
        switch (event.type) {
        case SDL_QUIT: is_close_requested = true; return std::nullopt;
        case SDL_WINDOWEVENT: return window_event(event.window);
        case SDL_KEYDOWN: return key_event(Kind::key_down, event.key);
        case SDL_KEYUP: return key_event(Kind::key_up, event.key);
        case SDL_FINGERDOWN: return finger_event(Kind::touch_down, event.tfinger);
        case SDL_FINGERMOTION: return finger_event(Kind::touch_move, event.tfinger);
        case SDL_FINGERUP: return finger_event(Kind::touch_up, event.tfinger);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return button_event(event.button);
        case SDL_MOUSEMOTION:
            return mouse_event(event.motion.state & SDL_BUTTON_LMASK ? Kind::touch_move : Kind::hover, event.motion.x,
                               event.motion.y);
        default: return std::nullopt;
        }
    }
};

struct SpareContext::State {
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window{nullptr, SDL_DestroyWindow};
    std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> context{nullptr, SDL_GL_DeleteContext};
};

SpareContext::SpareContext(std::unique_ptr<State> state) : state_(std::move(state)) {}

SpareContext::~SpareContext() = default;

void SpareContext::make_current() {
    if (SDL_GL_MakeCurrent(state_->window.get(), state_->context.get()) != 0)
        throw Error(fmt::format("cannot use a spare graphics context: {}", SDL_GetError()));
}

void SpareContext::release() {
    SDL_GL_MakeCurrent(state_->window.get(), nullptr);
    // What is current is kept in storage of the thread's own, which only threads that SDL starts free at their end.
    SDL_TLSCleanup();
}

Window::Window(const WindowOptions& options) : state_(std::make_unique<State>(options.offscreen)) {
    ask_for_plain_gles2();
    constexpr Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    state_->window.reset(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          options.width, options.height, flags));
    if (!state_->window) throw Error(fmt::format("cannot open the window: {}", SDL_GetError()));
    state_->context.reset(SDL_GL_CreateContext(state_->window.get()));
    if (!state_->context) throw Error(fmt::format("cannot start OpenGL ES 2: {}", SDL_GetError()));
    if (options.offscreen) return;
    if (options.fullscreen) set_mode(options.width, options.height, true);

    SDL_SetWindowMinimumSize(state_->window.get(), std::min(options.width, smallest_width),
                             std::min(options.height, smallest_height));
    SDL_GL_SetSwapInterval(1);
    // An input method would swallow the driving keys.
    SDL_StopTextInput();
}

Window::~Window() = default;

std::vector<InputEvent> Window::poll() {
    if (state_->is_minimized && !state_->is_close_requested) sleep_until_event();

    std::vector<InputEvent> events;
    for (SDL_Event event; SDL_PollEvent(&event) != 0;)
        if (std::optional<InputEvent> input = state_->handle(event)) events.push_back(std::move(*input));
    return events;
}

void Window::present() {
    SDL_GL_SwapWindow(state_->window.get());
}

Vec2 Window::size() const {
    return state_->measure(SDL_GL_GetDrawableSize);
}

bool Window::is_minimized() const {
    return state_->is_minimized;
}

bool Window::is_close_requested() const {
    return state_->is_close_requested;
}

void Window::set_mode(int width, int height, bool fullscreen) {
    SDL_Window* window = state_->window.get();
    // Going full screen is only a request to the window manager. Where there is none, the window would keep its size
    // while we drew for the whole display.
    if (SDL_Rect display; fullscreen && SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window), &display) == 0) {
        SDL_SetWindowSize(window, display.w, display.h);
        SDL_SetWindowPosition(window, display.x, display.y);
    }
    SDL_SetWindowFullscreen(window, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    if (!fullscreen) SDL_SetWindowSize(window, width, height);
}

std::vector<std::unique_ptr<SpareContext>> Window::make_spare_contexts(int count) {
    // As small as a window may be: nothing is ever shown on it.
    constexpr int side = 1;
    std::vector<std::unique_ptr<SpareContext>> spares;
    while (static_cast<int>(spares.size()) < count) {
        auto spare = std::make_unique<SpareContext::State>();
        spare->window.reset(SDL_CreateWindow("", 0, 0, side, side, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN));
        if (spare->window) spare->context.reset(SDL_GL_CreateContext(spare->window.get()));
        if (!spare->context) break;
        spares.push_back(std::unique_ptr<SpareContext>(new SpareContext(std::move(spare))));
    }
    // Making a context makes it current.
    SDL_GL_MakeCurrent(state_->window.get(), state_->context.get());
    return spares;
}

void Window::set_icon(std::span<const std::uint8_t> rgba, int side) {
    constexpr int bytes_per_pixel = 4;
    std::vector<std::uint8_t> pixels(rgba.begin(), rgba.end());
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> icon(
        SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), side, side, 8 * bytes_per_pixel, side * bytes_per_pixel,
                                           SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    if (icon) SDL_SetWindowIcon(state_->window.get(), icon.get());
}

} // namespace engine

#if defined(__SANITIZE_ADDRESS__)
/// SDL leaves the message bus library's connection to the desktop in place at the end, as it cannot know whether
/// anything else in the process still uses it: one block, which the leak checker would report on every windowed run.
// NOLINTNEXTLINE(bugprone-reserved-identifier,cert-dcl37-c,cert-dcl51-cpp): the name that the leak checker looks for.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}
#endif
