#include "engine/render/painter.h"

#include "engine/render/glyph_atlas.h"
#include "engine/render/raster_cache.h"

namespace engine {
namespace {

/// In pixels. Below this, the extra batches cost more than splitting a picture saves.
constexpr float least_area_to_split = 96 * 96;
constexpr float largest_glyph_size = 400;

std::array<std::uint8_t, 4> pack(Color color) {
    const float alpha = std::clamp(color.a, 0.0f, 1.0f);
    const auto byte = [alpha](float value) {
        return static_cast<std::uint8_t>(std::clamp(value, 0.0f, 1.0f) * alpha * 255 + 0.5f);
    };
    return {byte(color.r), byte(color.g), byte(color.b), byte(1)};
}

/// Textures have their top row first.
Vec2 flip(Vec2 fraction) {
    return {fraction.x, 1 - fraction.y};
}

Rect flip(const Rect& part) {
    return {flip(part.min), flip(part.max)};
}

bool is_upright(const Affine& transform) {
    return transform.x_axis.y == 0 && transform.y_axis.x == 0;
}

} // namespace

Painter::Painter(DrawList& list, RasterCache& rasters, GlyphAtlas& glyphs, Vec2 screen)
    : list_(list), rasters_(rasters), glyphs_(glyphs), clip_{{}, screen} {
    list_.vertices.clear();
    list_.batches.clear();
}

const Raster* Painter::raster(const Sprite& sprite, Vec2 pixels, bool repeats) {
    return rasters_.find(sprite, pixels, repeats);
}

void Painter::begin(const Texture* texture, bool is_blended, int vertex_count) {
    const DrawList::State state{texture, is_blended, clip_};
    if (list_.batches.empty() || list_.batches.back().state != state)
        list_.batches.push_back({state, static_cast<int>(list_.vertices.size()), 0});
    list_.batches.back().count += vertex_count;
}

void Painter::quad(const Texture* texture, bool is_blended, const Affine& transform, const Rect& area, const Rect& uv,
                   Color bottom, Color top) {
    if (!transform.bounds(area).overlaps(clip_)) return;
    const auto corner = [&](bool is_right, bool is_top) {
        const auto pick = [&](const Rect& rect) {
            return Vec2{is_right ? rect.max.x : rect.min.x, is_top ? rect.max.y : rect.min.y};
        };
        return DrawList::Vertex{transform.point(pick(area)).xy(), pick(uv), pack(is_top ? top : bottom)};
    };
    const DrawList::Vertex corners[] = {corner(false, false), corner(true, false), corner(true, true),
                                        corner(false, true)};
    begin(texture, is_blended, 6);
    for (const int index : {0, 1, 2, 0, 2, 3}) list_.vertices.push_back(corners[index]);
}

void Painter::fill(const Affine& transform, const Rect& area, Color bottom, Color top) {
    if (bottom.a > 0 || top.a > 0) quad(nullptr, bottom.a < 1 || top.a < 1, transform, area, {}, bottom, top);
}

void Painter::picture(const Raster& raster, const Affine& transform, const Rect& area, Color color, const Rect& part) {
    if (color.a <= 0 || part.is_empty()) return;
    const Vec2 pixels = transform.bounds(area).size();
    // Turned patches would show cracks between them.
    if (!is_upright(transform) || pixels.x * pixels.y < least_area_to_split)
        return quad(raster.texture.get(), true, transform, area, flip(part), color, color);

    for (const Patch& patch : raster.patches) {
        const Rect shown = patch.area.clipped(part);
        if (shown.is_empty()) continue;
        const Rect place{area.at((shown.min - part.min) / part.size()), area.at((shown.max - part.min) / part.size())};
        if (patch.kind == Patch::Kind::one_color) {
            fill(transform, place, patch.color * color);
        } else {
            const bool is_blended = patch.kind == Patch::Kind::blended || color.a < 1;
            quad(raster.texture.get(), is_blended, transform, place, flip(shown), color, color);
        }
    }
}

void Painter::triangles(const Raster* raster, std::span<const Vertex> vertices) {
    if (vertices.empty()) return;
    const bool is_faded = std::any_of(vertices.begin(), vertices.end(), [](const Vertex& v) { return v.color.a < 1; });
    begin(raster ? raster->texture.get() : nullptr, is_faded || (raster && !raster->is_opaque),
          static_cast<int>(vertices.size()));
    for (const Vertex& vertex : vertices)
        list_.vertices.push_back({vertex.position, flip(vertex.uv), pack(vertex.color)});
}

void Painter::text(const TextLayout& layout, const Affine& transform, const Rect& area, const TextStyle& style) {
    if (style.color.a <= 0) return;
    const float pixel_size = std::clamp(std::round(layout.font_size * style.density), 1.0f, largest_glyph_size);
    const float stroke = std::round(style.stroke * pixel_size * 2) / 2;

    // Text at rest goes on whole pixels, where it is sharpest.
    const bool is_at_rest = is_upright(transform) && transform.x_axis.x == style.density &&
                            transform.y_axis.y == style.density && pixel_size < largest_glyph_size;
    const float units_per_pixel = layout.font_size / pixel_size;
    Affine pen =
        is_at_rest ? Affine() : Affine{transform.x_axis * units_per_pixel, transform.y_axis * units_per_pixel, {}, {}};

    const float top_line = static_cast<float>(layout.lines.size() - 1) * TextLayout::line_height / 2;
    float baseline = area.center().y + (top_line - TextLayout::baseline_drop) * layout.font_size;
    for (const TextLayout::Line& line : layout.lines) {
        const float left = area.min.x + (area.size().x - line.width * layout.font_size) * style.alignment;
        for (const auto& [character, x] : line.glyphs) {
            const GlyphAtlas::Glyph& glyph = glyphs_.find(character, static_cast<int>(pixel_size), stroke);
            pen.origin = transform.point({left + x * layout.font_size, baseline});
            if (is_at_rest) pen.origin = {std::round(pen.origin.x), std::round(pen.origin.y)};
            if (glyph.texture) quad(glyph.texture, true, pen, glyph.area, glyph.uv, style.color, style.color);
        }
        baseline -= TextLayout::line_height * layout.font_size;
    }
}

} // namespace engine
