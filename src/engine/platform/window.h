#pragma once

#include "engine/platform/input_event.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

struct WindowOptions {
    std::string title;
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    /// Only a graphics context, which needs no display.
    bool offscreen = false;
};

/// An OpenGL ES 2 context like the window's, on a hidden window of its own, for a thread that prepares drawing while
/// the window's context draws. It is made and destroyed on the window's thread, and may be current on another.
class SpareContext {
public:
    SpareContext(const SpareContext&) = delete;
    SpareContext& operator=(const SpareContext&) = delete;
    /// Not while it is current on another thread.
    ~SpareContext();

    /// Current on the calling thread until `release`, which a thread calls before it ends.
    void make_current();
    void release();

private:
    friend class Window;
    struct State;
    explicit SpareContext(std::unique_ptr<State> state);

    std::unique_ptr<State> state_;
};

/// The window and its OpenGL ES 2 context, which is current for as long as the window lives.
class Window {
public:
    /// Raises an `Error` that says so when there is no display.
    explicit Window(const WindowOptions& options);
    ~Window();

    /// What happened since the last call. While the window is minimised this sleeps until something does.
    std::vector<InputEvent> poll();
    void present();

    /// In pixels, also on a high-density display.
    Vec2 size() const;
    bool is_minimized() const;
    bool is_close_requested() const;
    void set_mode(int width, int height, bool fullscreen);
    /// `rgba` is a square picture, top row first.
    void set_icon(std::span<const std::uint8_t> rgba, int side);
    /// Up to `count` of them, fewer where the driver gives no more. The window's own context stays current.
    std::vector<std::unique_ptr<SpareContext>> make_spare_contexts(int count);

private:
    struct State;
    std::unique_ptr<State> state_;
};

} // namespace engine
