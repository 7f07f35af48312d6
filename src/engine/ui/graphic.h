#pragma once

#include "engine/content/schema.h"

namespace engine {

class Painter;

/// Where a UI object is drawn.
struct UiPlace {
    /// From the object's space to screen pixels.
    Affine transform;
    Rect rect;
    /// Pixels per unit to rasterise for. It ignores shrinking, which is mostly animation.
    float density = 1;
};

/// What a UI object shows in its rectangle. It takes no touches: see `Control`.
class Graphic : public Component {
public:
    Color color;

    template <class T>
    static void describe(Schema<T>& schema) {
        schema.field("color", &Graphic::color);
    }

    virtual void draw(Painter& painter, const UiPlace& place) = 0;
    /// The part of `place.rect`, in the object's own space, that it draws on.
    virtual Rect drawn_area(const UiPlace& place) { return place.rect; }
};

/// Draws its object's graphic once more beneath it, moved by `distance`. On a text, distances are those for a font
/// size of 48 and grow with it.
class Shadow : public Component {
public:
    Color color{0, 0, 0, 0.5f};
    Vec2 distance{1, -1};

    template <class T>
    static void describe(Schema<T>& schema) {
        schema.field("color", &Shadow::color);
        schema.field("distance", &Shadow::distance);
    }

    /// Its colour, which fades with that of the graphic beneath which it is drawn.
    Color color_under(const Graphic& graphic) const { return color.with_alpha(color.a * graphic.color.a); }
};

/// A shadow on every side. On a text it is a round stroke, a twelfth of the font size wide for a distance of 1.
class Outline final : public Shadow {};

/// The effects that a graphic is drawn with: those running on its object, or for a graphic painted ahead while an
/// `EffectsAhead` lives, those that will run once it is shown. Each may be null.
struct GraphicEffects {
    const Shadow* shadow = nullptr;
    const Outline* outline = nullptr;

    explicit GraphicEffects(const Graphic& graphic);
};

/// For as long as it lives, what is painted ahead is painted with the effects that will run on it once it is shown, so
/// that the glyphs of a label's outline are made before it shows. Painting is on the main thread.
class EffectsAhead {
public:
    EffectsAhead() { ++depth_; }
    ~EffectsAhead() { --depth_; }
    EffectsAhead(const EffectsAhead&) = delete;
    EffectsAhead& operator=(const EffectsAhead&) = delete;

    static bool is_on() { return depth_ > 0; }

private:
    static inline int depth_ = 0;
};

} // namespace engine
