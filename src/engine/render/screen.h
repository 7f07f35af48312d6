#pragma once

#include "engine/base/math.h"
#include "engine/base/service.h"
#include "engine/render/pixmap.h"

#include <functional>

namespace engine {

class Painter;

/// The area that the game is shown on.
class Screen : public Service<Screen> {
public:
    /// The UI is laid out for this size, and scaled so that all of it fits.
    static constexpr Vec2 layout_size{1920, 1080};
    static constexpr int highest_quality = 5;

    /// In pixels.
    Vec2 size = layout_size;
    /// From 0 up. Lower levels throw fewer particles.
    int quality = highest_quality;
    /// Hooks for tests, which the game neither sets nor reads.
    struct ForTests {
        /// Each frame drawn first waits for the pictures that spare threads are making ahead, so that how soon they
        /// are ready is counted in frames, whatever else the machine is doing.
        bool awaits_pictures_made_ahead = false;
        /// How many glyphs have been made so far.
        std::function<std::uint64_t()> glyphs_made;
    };
    ForTests for_tests;

    /// Pixels per layout unit.
    float layout_scale() const { return std::min(size.x / layout_size.x, size.y / layout_size.y); }

    /// Draws the scene as it stands. Raises an `Error` when that is not possible.
    std::function<Pixmap()> capture;
    /// Asks for another size of the window, or for the whole display.
    std::function<void(int width, int height, bool fullscreen)> set_resolution;
    /// Paints only to have the pictures asked for made on spare threads, for frames to come. Nothing happens while
    /// no window is drawn.
    std::function<void(const std::function<void(Painter&)>& paint)> foresee;
    /// The frames so far that waited for pictures to be made before they could be drawn: each of them is a hitch.
    std::function<std::uint64_t()> held_up_frames;
};

inline Vec2 screen_size() {
    return Screen::get().size;
}

/// From a point of the screen in pixels, y up, to the pixels of a picture of the whole screen that is `picture_size`
/// large, such as a capture: from its top left corner, y down.
inline Vec2 screen_to_picture(Vec2 point, Vec2 picture_size) {
    const Vec2 scaled = point * picture_size / screen_size();
    return {scaled.x, picture_size.y - scaled.y};
}

} // namespace engine
