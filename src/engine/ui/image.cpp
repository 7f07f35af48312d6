/*
 * Paints a sprite or plain colour into a UI rectangle: as nine slices, as a clockwise sweep, or as
 * one picture that is contained, stretched or cropped. `draw` drops what cannot show, then calls
 * `draw_once` for the shadow, for the outline's copies and last for the image itself, so that each
 * lies over those before it. `draw_once` picks the way to paint from `fill`, the slice borders and
 * `fit`. `drawn_area` repeats that choice, so the two have to change together.
 */
#include "engine/ui/image.h"

#include "engine/render/painter.h"
#include "engine/render/picture.h"
#include "engine/ui/button.h"

namespace engine {
namespace {

constexpr Color pressed_tint{0.78f, 0.78f, 0.78f, 1};

/// Where the three slices along one axis begin and end: in the rectangle, and as fractions of the picture.
struct Cuts {
    std::array<float, 4> place;
    std::array<float, 4> part;
};

// Borders are scaled in the rectangle but not in the picture. With a length of 30 that stretches
// from 10 to 20, a rectangle from 0 to 100 and a scale of 1, `place` is 0, 10, 90, 100 and `part`
// is 0, 1/3, 2/3, 1.
Cuts cut(float from, float to, float length, float stretch_from, float stretch_to, float border_scale) {
    return {{from, from + stretch_from * border_scale, to - (length - stretch_to) * border_scale, to},
            {0, stretch_from / length, stretch_to / length, 1}};
}

/// Borders keep their size, unless the rectangle is too small for them or the picture only stretches sideways.
float border_scale(const Picture& picture, Vec2 size) {
    const Vec2 borders = picture.size - picture.stretchy.size();
    // Without borders above and below, the whole height is scaled, and the side borders with it to
    // keep their shape: a picture 20 high in a rectangle 40 high gives 2, unless the width allows
    // less.
    const float by_height = borders.y > 0 ? std::min(1.0f, size.y / borders.y) : size.y / picture.size.y;
    return borders.x > 0 ? std::min(by_height, size.x / borders.x) : by_height;
}

void paint_slices(Painter& painter, const Sprite& sprite, const UiPlace& place, Color color) {
    const Picture& picture = sprite.picture();
    const Rect& rect = place.rect;
    const float scale = border_scale(picture, rect.size());
    // Borders that are squeezed below their own size do not lower the resolution asked for;
    // enlarged ones raise it.
    const Raster* raster = painter.raster(sprite, picture.size * std::max(scale, 1.0f) * place.density);
    if (!raster) return;

    const Cuts x = cut(rect.min.x, rect.max.x, picture.size.x, picture.stretchy.min.x, picture.stretchy.max.x, scale);
    const Cuts y = cut(rect.min.y, rect.max.y, picture.size.y, picture.stretchy.min.y, picture.stretchy.max.y, scale);
    for (std::size_t row = 0; row < 3; ++row)
        for (std::size_t column = 0; column < 3; ++column)
            painter.picture(*raster, place.transform,
                            {{x.place[column], y.place[row]}, {x.place[column + 1], y.place[row + 1]}}, color,
                            {{x.part[column], y.part[row]}, {x.part[column + 1], y.part[row + 1]}});
}

void paint_sweep(Painter& painter, const Raster* raster, const Affine& transform, const Rect& area, float amount,
                 Color color) {
    // Takes an offset from the centre, -0.5 to 0.5 on each axis, and uses the same fraction for
    // the place in `area` and in the picture.
    const auto vertex = [&](Vec2 from_center) {
        const Vec2 fraction = from_center + Vec2{0.5f, 0.5f};
        return Vertex{transform.point(area.at(fraction)).xy(), fraction, color};
    };
    const auto on_edge = [&](float degrees) {
        const Vec2 heading = Vec2{0, 1}.rotated(-degrees);
        // Dividing by twice the larger component moves the heading out to the border of the unit
        // square: at 45 degrees, (0.71, 0.71) becomes the corner (0.5, 0.5).
        return vertex(heading / (2 * std::max(std::abs(heading.x), std::abs(heading.y))));
    };

    // Corners lie at odd multiples of 45 degrees, so steps of this size put a vertex on each and
    // no triangle cuts one off. An amount of 0.3 is 108 degrees: two full steps and one of 18.
    constexpr float octant = 45;
    std::vector<Vertex> fan;
    for (int index = 0; static_cast<float>(index) * octant < amount * 360; ++index) {
        const float from = static_cast<float>(index) * octant;
        fan.insert(fan.end(), {vertex({}), on_edge(from), on_edge(std::min(from + octant, amount * 360))});
    }
    painter.triangles(raster, fan);
}

} // namespace

REGISTER_COMPONENT(Image);

void Image::describe(Schema<Image>& schema) {
    Graphic::describe(schema);
    schema.field("sprite", &Image::sprite);
    schema.field("fit", &Image::fit, {"contain", "stretch", "cover"});
    schema.field("fill", &Image::fill, {"whole", "horizontal", "radial"});
    schema.field("fill_amount", &Image::fill_amount);
}

void Image::awake() {
    Layout& layout = object().layout;
    // A size that was set is kept, and so is a zero size between anchors that lie apart.
    if (sprite && layout.size == Vec2{} && layout.anchor_min == layout.anchor_max) layout.size = sprite.size();
}

void Image::draw(Painter& painter, const UiPlace& place) {
    if (color.a <= 0 || place.rect.is_empty() || !place.transform.bounds(place.rect).overlaps(painter.clip())) return;

    const auto draw_copy = [&](const Shadow& effect, Vec2 offset) {
        UiPlace moved = place;
        // The offset goes through the transform, so it turns and scales with the object.
        moved.transform.origin = place.transform.point(offset);
        draw_once(painter, moved, effect.color_under(*this));
    };
    const GraphicEffects effects(*this);
    if (effects.shadow) draw_copy(*effects.shadow, effects.shadow->distance);
    // Multiplying by the four sign pairs puts a copy at each diagonal, whatever the signs of
    // `distance`.
    if (effects.outline)
        for (const Vec2 side : {Vec2{1, 1}, Vec2{1, -1}, Vec2{-1, 1}, Vec2{-1, -1}})
            draw_copy(*effects.outline, effects.outline->distance * side);

    const Ref<Button> button = get<Button>();
    // The tint of a held button is for the image itself; its shadow and outline keep their
    // colours.
    draw_once(painter, place, button && button->tint_on_press && button->is_held() ? color * pressed_tint : color);
}

void Image::draw_once(Painter& painter, const UiPlace& place, Color tint) const {
    const float amount = fill == Fill::whole ? 1 : std::clamp(fill_amount, 0.0f, 1.0f);
    if (amount <= 0) return;
    const Rect left_part{{}, {amount, 1}};
    // Cuts a rectangle to its filled left part: at 0.25, one from 0 to 200 ends at 50.
    const auto left_of = [&](const Rect& rect) { return amount == 1 ? rect : Rect{rect.min, rect.at(left_part.max)}; };
    // Slices come before `fit`, which they ignore. A horizontal fill narrows the rectangle that
    // they are laid out in, so the right border stays in view at the end of a half-filled bar.
    if (sprite && fill != Fill::radial && !sprite.picture().stretchy.is_empty())
        return paint_slices(painter, sprite, {place.transform, left_of(place.rect), place.density}, tint);

    const Rect area = fitted(place.rect);
    const Raster* raster = sprite ? painter.raster(sprite, area.size() * place.density) : nullptr;
    // A null raster means plain colour further down, so a sprite that has none yet must leave here
    // or it would show as a solid block.
    if (sprite && !raster) return;

    if (fill == Fill::radial) {
        paint_sweep(painter, raster, place.transform, area, amount, tint);
    } else if (!raster) {
        painter.fill(place.transform, left_of(area), tint);
    } else if (fit == Fit::cover) {
        // `area` reaches beyond the rectangle here, so the picture is cropped to what shows. A
        // square sprite in a rectangle of 100 by 50 has an area of 100 by 100, and its heights
        // from 0.25 to 0.75 are drawn.
        const Rect shown = left_of(place.rect);
        painter.picture(*raster, place.transform, shown, tint,
                        {(shown.min - area.min) / area.size(), (shown.max - area.min) / area.size()});
    } else {
        painter.picture(*raster, place.transform, left_of(area), tint, left_part);
    }
}

Rect Image::drawn_area(const UiPlace& place) {
    const bool is_sliced = sprite && fill != Fill::radial && !sprite.picture().stretchy.is_empty();
    return is_sliced ? place.rect : fitted(place.rect);
}

Rect Image::fitted(const Rect& rect) const {
    if (!sprite || fit == Fit::stretch) return rect;
    // The smaller scale fits the whole sprite in, the larger leaves no gap: a sprite of 100 by 100
    // in 100 by 50 gets 50 by 50 for `contain`.
    const Vec2 scale = rect.size() / sprite.size();
    return Rect::around(rect.center(),
                        sprite.size() * (fit == Fit::cover ? std::max(scale.x, scale.y) : std::min(scale.x, scale.y)));
}

} // namespace engine
