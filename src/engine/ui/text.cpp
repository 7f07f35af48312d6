/*
 * Lays out a string, keeps the result until its key changes, and paints it with optional shadow
 * and outline. Measuring, width fitting and drawing all go through the same cached layout, so they
 * agree on the lines. The late update refreshes an automatic width even when nothing else asks for
 * it.
 */
#include "engine/ui/text.h"

#include "engine/render/painter.h"

namespace engine {
namespace {

/// The font size for which effects give their distances.
constexpr float effect_font_size = 48;
constexpr float stroke_per_distance = 1.0f / 12;

} // namespace

REGISTER_COMPONENT(Text);

void Text::describe(Schema<Text>& schema) {
    Graphic::describe(schema);
    schema.field("text", &Text::text);
    schema.field("size", &Text::size);
    schema.field("align", &Text::align, {"center", "left", "right"});
    schema.field("wrap", &Text::wrap);
    schema.field("auto_width", &Text::auto_width);
}

const TextLayout& Text::layout() {
    Vec2 box = object().rect().size();
    // The object's width is itself set from this layout, so using it as a limit would feed the
    // result back in. Width 0 lifts the limit.
    if (auto_width) box.x = 0;
    if (laid_out_for_.text != text || laid_out_for_.size != size || laid_out_for_.box != box) {
        layout_ = lay_out_text(text, size, box, wrap);
        laid_out_for_ = {text, size, box};
    }
    return layout_;
}

void Text::fit_width() {
    if (auto_width) object().layout.size.x = layout().extent().x;
}

void Text::late_update() {
    fit_width();
}

float Text::alignment() const {
    return align == Align::left ? 0 : align == Align::right ? 1 : 0.5f;
}

// As the painter sets the lines: centred on the rectangle's middle, the widest one aligned like every other.
Rect Text::drawn_area(const UiPlace& place) {
    if (text.empty()) return {};
    const Vec2 extent = layout().extent();
    // In a rectangle 200 wide, a text 80 wide starts 0, 60 or 120 from the left edge for left,
    // centre or right.
    const float left = place.rect.min.x + (place.rect.size().x - extent.x) * alignment();
    return Rect::around({left + extent.x / 2, place.rect.center().y}, extent);
}

void Text::draw(Painter& painter, const UiPlace& place) {
    if (text.empty() || color.a <= 0) return;
    const TextLayout& lines = layout();
    // Lines may overflow the rectangle and effects may shift them, so the visibility test allows a
    // full text extent on each side.
    const Rect reach = Rect::around(place.rect.center(), place.rect.size() + lines.extent() * 2);
    if (!place.transform.bounds(reach).overlaps(painter.clip())) return;

    const GraphicEffects effects(*this);
    const float alignment = this->alignment();
    const float stroke = effects.outline ? std::abs(effects.outline->distance.x) * stroke_per_distance : 0;
    const auto draw_effect = [&](const Shadow& effect, Vec2 offset) {
        painter.text(lines, place.transform, {place.rect.min + offset, place.rect.max + offset},
                     {alignment, place.density, stroke, effect.color_under(*this)});
    };
    // Shadow, outline and face are painted in this order so that the later cover the earlier. A
    // shadow distance of 4 at font size 24 becomes 2.
    if (effects.shadow) draw_effect(*effects.shadow, effects.shadow->distance * (lines.font_size / effect_font_size));
    if (effects.outline) draw_effect(*effects.outline, {});
    painter.text(lines, place.transform, place.rect, {alignment, place.density, 0, color});
}

} // namespace engine
