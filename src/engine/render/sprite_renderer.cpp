/*
 * Turns a sprite's rectangle in world units into a screen transform and a raster request, dropping
 * what is unseen or outside the painter's clip before a raster is asked for.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/render/camera.h"
#include "engine/render/painter.h"

namespace engine {

REGISTER_COMPONENT(SpriteRenderer);

void SpriteRenderer::describe(Schema<SpriteRenderer>& schema) {
    Drawable::describe(schema);
    schema.field("sprite", &SpriteRenderer::sprite);
    schema.field("color", &SpriteRenderer::color);
}

Rect SpriteRenderer::bounds() const {
    return object().world_transform().bounds(sprite ? sprite.world_rect() : Rect{});
}

void SpriteRenderer::draw(Painter& painter, const Projection& view) {
    const Affine world = object().world_transform();
    if (!sprite || !view.sees(world.origin.z)) return;
    const Affine transform = view.to_screen(world);
    const Rect area = sprite.world_rect();
    if (!transform.bounds(area).overlaps(painter.clip())) return;

    // Follows the longer axis, so an unevenly scaled sprite gets enough pixels both ways: with
    // axes 3 and 1 long and a view scale of 50, an area 2 wide asks for 300.
    const float density = std::max(world.x_axis.length(), world.y_axis.length()) * view.scale_at(world.origin.z).y;
    if (const Raster* raster = painter.raster(sprite, area.size() * density))
        painter.picture(*raster, transform, area, color);
}

} // namespace engine
