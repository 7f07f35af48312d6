#pragma once

#include "engine/render/sprite.h"
#include "engine/ui/graphic.h"

namespace engine {

/// Shows a sprite in its object's rectangle, or plain colour when there is none. A sprite with slice borders always
/// stretches between them. An object without a size takes the sprite's.
class Image final : public Graphic {
public:
    enum class Fit { contain, stretch, cover };
    enum class Fill { whole, horizontal, radial };

    Sprite sprite;
    Fit fit = Fit::contain;
    /// `horizontal` shows the left part, `radial` a clockwise sweep from the top.
    Fill fill = Fill::whole;
    float fill_amount = 1;

    static void describe(Schema<Image>& schema);
    void draw(Painter& painter, const UiPlace& place) override;
    /// The picture as fitted, whatever is filled of it.
    Rect drawn_area(const UiPlace& place) override;

private:
    void awake() override;
    void draw_once(Painter& painter, const UiPlace& place, Color tint) const;
    Rect fitted(const Rect& rect) const;
};

} // namespace engine
