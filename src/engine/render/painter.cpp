#include "engine/render/painter.h"

#include "engine/render/glyph_atlas.h"
#include "engine/render/raster_cache.h"

#include <bit>
#include <optional>

namespace engine {
namespace {

/// In pixels. Below this, the extra batches cost more than splitting a picture saves.
constexpr float least_area_to_split = 96 * 96;
constexpr float largest_glyph_size = 400;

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

/// Whether the `uv` of `texture`, shown in `area`, puts each of its texels on one pixel.
bool lands_on_texels(const Texture& texture, const Affine& transform, const Rect& area, const Rect& uv) {
    // Off by this much, a filtered texel would take at most one step of colour from its neighbour.
    constexpr float tolerance = 1.0f / 256;
    if (!is_upright(transform)) return false;
    const Vec2 from = transform.point(area.min).xy();
    const Vec2 pixels = transform.point(area.max).xy() - from;
    const Vec2 texels = (uv.max - uv.min) * texture.size();
    // Where the texture's corner falls, in pixels.
    const Vec2 corner = from - uv.min * texture.size() * (pixels / texels);
    const auto is_whole = [](float value) { return std::abs(value - std::round(value)) <= tolerance; };
    return std::abs(std::abs(pixels.x) - std::abs(texels.x)) <= tolerance &&
           std::abs(std::abs(pixels.y) - std::abs(texels.y)) <= tolerance && is_whole(corner.x) && is_whole(corner.y);
}

/// The corners, from the lower left round, of the upright rectangle that the two triangles of `pair` make when their
/// texture runs along its sides and their colour changes only upwards. Then the rectangle shows just what they do.
std::optional<std::array<Vertex, 4>> upright_rectangle(std::span<const Vertex, 6> pair) {
    Vec2 low = pair[0].position;
    Vec2 high = low;
    for (const Vertex& vertex : pair) {
        low = {std::min(low.x, vertex.position.x), std::min(low.y, vertex.position.y)};
        high = {std::max(high.x, vertex.position.x), std::max(high.y, vertex.position.y)};
    }
    if (!(low.x < high.x && low.y < high.y)) return std::nullopt;

    std::array<std::optional<Vertex>, 4> corners;
    std::array<int, 2> missing{};
    for (std::size_t triangle = 0; triangle < 2; ++triangle) {
        int seen = 0;
        for (const Vertex& vertex : pair.subspan(triangle * 3, 3)) {
            const Vec2 at = vertex.position;
            if ((at.x != low.x && at.x != high.x) || (at.y != low.y && at.y != high.y)) return std::nullopt;
            // Counted from the lower left, the lower right next, then the upper left and the upper right.
            const int corner = (at.x == high.x ? 1 : 0) + (at.y == high.y ? 2 : 0);
            std::optional<Vertex>& known = corners[static_cast<std::size_t>(corner)];
            if (known && (known->uv != vertex.uv || known->color != vertex.color)) return std::nullopt;
            known = vertex;
            seen |= 1 << corner;
        }
        if (std::popcount(static_cast<unsigned>(seen)) != 3) return std::nullopt;
        missing[triangle] = std::countr_zero(static_cast<unsigned>(~seen & 15));
    }
    // Two triangles that leave out neighbouring corners overlap, and leave a third of the rectangle bare.
    if ((missing[0] ^ missing[1]) != 3) return std::nullopt;

    const auto& [lower_left, lower_right, upper_left, upper_right] = corners;
    if (lower_left->uv.x != upper_left->uv.x || lower_right->uv.x != upper_right->uv.x ||
        lower_left->uv.y != lower_right->uv.y || upper_left->uv.y != upper_right->uv.y ||
        lower_left->color != lower_right->color || upper_left->color != upper_right->color)
        return std::nullopt;
    return std::array{*lower_left, *lower_right, *upper_right, *upper_left};
}

/// Calls `piece` with each part of the span of texture coordinates from `from` to `to` that falls within one repeat:
/// where the part begins and ends, in fractions of the span, and its coordinates within that repeat.
template <typename Piece>
void for_each_repeat(float from, float to, const Piece& piece) {
    // A part thinner than this is left to its neighbour, which reaches over it by as little.
    constexpr float least_part = 1.0f / 1024;
    const bool is_rising = to > from;
    const float span = to - from;
    for (float begin = from;;) {
        // The next whole number on the way to `to`.
        const float cut = is_rising ? std::floor(begin + least_part) + 1 : std::ceil(begin - least_part) - 1;
        const bool is_last = is_rising ? cut >= to - least_part : cut <= to + least_part;
        const float end = is_last ? to : cut;
        const float repeat = std::floor((begin + end) / 2);
        piece(span == 0 ? 0 : (begin - from) / span, span == 0 ? 1 : (end - from) / span, begin - repeat, end - repeat);
        if (is_last) return;
        begin = end;
    }
}

} // namespace

Painter::Painter(std::vector<Shape>& shapes, RasterCache& rasters, GlyphAtlas& glyphs, Vec2 screen, bool only_foresees,
                 bool foresees_pictures)
    : shapes_(shapes), rasters_(rasters), glyphs_(glyphs), clip_{{}, screen}, only_foresees_(only_foresees),
      foresees_pictures_(foresees_pictures) {
    shapes_.clear();
}

const Raster* Painter::raster(const Sprite& sprite, Vec2 pixels, bool repeats, int turns) {
    if (!only_foresees_) return rasters_.find(sprite, pixels, repeats, turns);
    if (foresees_pictures_) rasters_.foresee(sprite, pixels, repeats, turns);
    return nullptr;
}

void Painter::quad(const Texture* texture, bool is_blended, const Affine& transform, const Rect& area, const Rect& uv,
                   Color bottom, Color top) {
    if (!transform.bounds(area).overlaps(clip_)) return;
    const auto corner = [&](bool is_right, bool is_top) {
        const auto pick = [&](const Rect& rect) {
            return Vec2{is_right ? rect.max.x : rect.min.x, is_top ? rect.max.y : rect.min.y};
        };
        return Vertex{transform.point(pick(area)).xy(), pick(uv), is_top ? top : bottom};
    };
    shapes_.push_back({is_upright(transform) ? Shape::Kind::upright_quad : Shape::Kind::quad,
                       {texture, bottom != Color() || top != Color(), is_blended,
                        texture && lands_on_texels(*texture, transform, area, uv), clip_},
                       {corner(false, false), corner(true, false), corner(true, true), corner(false, true)}});
}

void Painter::fill(const Affine& transform, const Rect& area, Color bottom, Color top) {
    if (bottom.a > 0 || top.a > 0) quad(nullptr, bottom.a < 1 || top.a < 1, transform, area, {}, bottom, top);
}

void Painter::picture(const Raster& raster, const Affine& transform, const Rect& area, Color color, const Rect& part) {
    if (color.a <= 0 || part.is_empty()) return;
    // A part within a patch of one colour, filtered or not, is that colour, such as the middle of a panel stretched
    // in slices: filling it costs a software driver far less than a tinted texture. Those patches come last.
    for (auto patch = raster.patches.rbegin(); patch != raster.patches.rend() && patch->kind == Patch::Kind::one_color;
         ++patch)
        if (patch->area.clipped(part) == part) return fill(transform, area, patch->color * color);
    const Rect bounds = transform.bounds(area);
    const Vec2 pixels = bounds.size();
    // Shown at its raster's own size to within half a pixel, a whole picture goes on whole pixels at exactly that
    // size, where it is sharpest and needs no filtering.
    const Vec2 texels = raster.texture->size();
    const bool is_unturned = is_upright(transform) && transform.x_axis.x > 0 && transform.y_axis.y > 0;
    if (part == whole && is_unturned && std::abs(pixels.x - texels.x) <= 0.5f &&
        std::abs(pixels.y - texels.y) <= 0.5f) {
        const Vec2 corner = bounds.center() - texels / 2;
        const Vec2 placed{std::round(corner.x), std::round(corner.y)};
        if (const Rect on_pixels{placed, placed + texels}; on_pixels != bounds)
            return picture(raster, Affine(), on_pixels, color, part);
    }
    // Turned patches would show cracks between them. In one piece, a picture is drawn without its clear margins,
    // which are most of it for a thin shape that turns about its middle.
    if (!is_upright(transform) || pixels.x * pixels.y < least_area_to_split) {
        const Rect shown = part.clipped(raster.content);
        if (shown.is_empty()) return;
        const Rect place{area.at((shown.min - part.min) / part.size()), area.at((shown.max - part.min) / part.size())};
        return quad(raster.texture.get(), true, transform, place, flip(shown), color, color);
    }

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
    DrawState state{raster ? raster->texture.get() : nullptr, false, raster && !raster->is_opaque, false, clip_};
    for (const Vertex& vertex : vertices) {
        state.is_tinted = state.is_tinted || vertex.color != Color();
        state.is_blended = state.is_blended || vertex.color.a < 1;
    }
    const auto corner = [&](std::size_t index) {
        return Vertex{vertices[index].position, flip(vertices[index].uv), vertices[index].color};
    };
    for (std::size_t first = 0; first + 2 < vertices.size(); first += 3) {
        // A pair that makes an upright rectangle is drawn as one, which a software driver fills far faster.
        if (first + 5 < vertices.size())
            if (const auto rectangle = upright_rectangle(vertices.subspan(first).first<6>())) {
                rectangle_of_triangles(raster, state.is_blended, *rectangle);
                first += 3;
                continue;
            }
        shapes_.push_back({Shape::Kind::triangle, state, {corner(first), corner(first + 1), corner(first + 2)}});
    }
}

void Painter::rectangle_of_triangles(const Raster* raster, bool is_blended, const std::array<Vertex, 4>& corners) {
    const Rect area{corners[0].position, corners[2].position};
    const Rect uv{corners[0].uv, corners[2].uv};
    const Color bottom = corners[0].color;
    const Color top = corners[2].color;
    const Texture* texture = raster ? raster->texture.get() : nullptr;
    if (!raster || !raster->repeats) return quad(texture, is_blended, {}, area, flip(uv), bottom, top);

    // Coordinates beyond the picture would put the whole rectangle on the driver's slow path, so each repeat of the
    // picture is a piece of its own.
    for_each_repeat(uv.min.x, uv.max.x, [&](float left, float right, float left_u, float right_u) {
        for_each_repeat(uv.min.y, uv.max.y, [&](float bottom_side, float top_side, float bottom_v, float top_v) {
            const Rect piece{area.at({left, bottom_side}), area.at({right, top_side})};
            quad(texture, is_blended, {}, piece, flip(Rect{{left_u, bottom_v}, {right_u, top_v}}),
                 mix(bottom, top, bottom_side), mix(bottom, top, top_side));
        });
    });
}

void Painter::text(const TextLayout& layout, const Affine& transform, const Rect& area, const TextStyle& style) {
    // Glyphs made ahead past the atlas's room would have it start afresh, and make all those on the screen again.
    if (style.color.a <= 0 || (only_foresees_ && !glyphs_.has_room_ahead())) return;
    const float pixel_size = std::clamp(std::round(layout.font_size * style.density), 1.0f, largest_glyph_size);
    const float stroke = std::round(style.stroke * pixel_size * 2) / 2;

    // Text at rest goes on whole pixels, where it is sharpest.
    const bool is_at_rest = is_upright(transform) && transform.x_axis.x == style.density &&
                            transform.y_axis.y == style.density && pixel_size < largest_glyph_size;
    const float units_per_pixel = layout.font_size / pixel_size;
    Affine pen =
        is_at_rest ? Affine() : Affine{transform.x_axis * units_per_pixel, transform.y_axis * units_per_pixel, {}, {}};

    const Color glyph_color = glyphs_.color_for(style.color);
    const Color tint = glyph_color == style.color.with_alpha(1) ? Color().with_alpha(style.color.a) : style.color;

    const float top_line = static_cast<float>(layout.lines.size() - 1) * TextLayout::line_height / 2;
    float baseline = area.center().y + (top_line - TextLayout::baseline_drop) * layout.font_size;
    for (const TextLayout::Line& line : layout.lines) {
        const float left = area.min.x + (area.size().x - line.width * layout.font_size) * style.alignment;
        for (const auto& [character, x] : line.glyphs) {
            const GlyphAtlas::Glyph& glyph = glyphs_.find(character, static_cast<int>(pixel_size), stroke, glyph_color);
            pen.origin = transform.point({left + x * layout.font_size, baseline});
            if (is_at_rest) pen.origin = {std::round(pen.origin.x), std::round(pen.origin.y)};
            if (glyph.texture) quad(glyph.texture, true, pen, glyph.area, glyph.uv, tint, tint);
        }
        baseline -= TextLayout::line_height * layout.font_size;
    }
}

} // namespace engine
