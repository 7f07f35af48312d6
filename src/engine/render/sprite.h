#pragma once

#include "engine/base/math.h"

#include <memory>
#include <string>
#include <string_view>

namespace engine {

struct Picture;
struct Pixmap;

/// A picture, rasterised when it is first shown and at the size shown. A default-made one is none.
///
/// The root element of an SVG file may carry, in the picture's units, `data-pivot="X Y"` (the point placed at the
/// object's position in the world) and `data-slice="LEFT TOP RIGHT BOTTOM"` (the borders that an image never
/// stretches).
class Sprite {
public:
    /// A picture's units are layout units in the UI, and this many make one unit of the world.
    static constexpr float units_per_metre = 100;

    /// By its path below the sprites' folder, without the extension. None when there is no such file.
    static Sprite find(std::string_view path);
    static Sprite from_pixels(Pixmap pixels);

    explicit operator bool() const { return picture_ != nullptr; }
    bool operator==(const Sprite&) const = default;
    const std::string& path() const;
    /// In the picture's units.
    Vec2 size() const;
    /// Around the pivot, in world units.
    Rect world_rect() const;
    /// Raises an `Error` for none.
    const Picture& picture() const;

private:
    std::shared_ptr<const Picture> picture_;
};

} // namespace engine
