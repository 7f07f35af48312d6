#include "engine/render/backdrop.h"

#include "engine/render/camera.h"
#include "engine/render/painter.h"
#include "engine/render/raster_cache.h"
#include "engine/render/screen.h"

namespace engine {
namespace {

/// Layout units per world unit at a depth of one, under a field of view of 60 degrees.
constexpr float focal_length = 935.3f;

} // namespace

REGISTER_COMPONENT(Backdrop);

void Backdrop::describe(Schema<Backdrop>& schema) {
    Drawable::describe(schema);
    schema.field("sprite", &Backdrop::sprite);
    schema.field("top", &Backdrop::top);
    schema.field("across", &Backdrop::across);
    schema.field("vertical_parallax", &Backdrop::vertical_parallax);
    schema.field("drift", &Backdrop::drift);
    schema.field("repeat", &Backdrop::repeat);
    schema.field("fill_below", &Backdrop::fill_below);
}

void Backdrop::draw(Painter& painter, const Projection& view) {
    const Vec3 position = object().position();
    if (!sprite || position.z <= 0) return;
    const float scale = Screen::get().layout_scale();
    const Vec2 size{std::round(sprite.size().x * scale), std::round(sprite.size().y * scale)};
    const Raster* raster = painter.raster(sprite, size);
    if (!raster || size.x < 1) return;

    // The depth counts from the plane of play, so that a camera moving in or out does not slide the scenery.
    const Vec2 shift = (position - view.eye).xy() * (focal_length / position.z);
    // On whole pixels, where the picture is sharpest and the ground colour below it meets it without a seam.
    const float bottom = std::round(view.screen.y / 2 + (top + shift.y * vertical_parallax) * scale - size.y);
    float left = view.screen.x / 2 + (across + shift.x + drift * now()) * scale - size.x / 2;
    if (repeat) left -= size.x * std::ceil(left / size.x);
    left = std::round(left);

    if (fill_below) painter.fill({}, {{}, {view.screen.x, bottom}}, raster->bottom_color.with_alpha(1));
    do {
        painter.picture(*raster, {}, {{left, bottom}, {left + size.x, bottom + size.y}}, {});
        left += size.x;
    } while (repeat && left < view.screen.x);
}

} // namespace engine
