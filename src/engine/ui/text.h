#pragma once

#include "engine/render/text_layout.h"
#include "engine/ui/graphic.h"

namespace engine {

/// A label, centred vertically in its object's rectangle. It shrinks until it fits the rectangle; a side of size 0
/// sets no limit.
class Text final : public Graphic {
public:
    enum class Align { center, left, right };

    /// UTF-8, with "\n" between lines.
    std::string text;
    float size = 48;
    Align align = Align::center;
    bool wrap = false;
    /// Keeps the object as wide as the text, for a `Stack` or for children anchored to its ends.
    bool auto_width = false;

    static void describe(Schema<Text>& schema);

    void fit_width();
    /// Fitted to the object's present rectangle.
    const TextLayout& layout();
    void draw(Painter& painter, const UiPlace& place) override;
    /// Its lines as laid out and aligned, or nothing for an empty text.
    Rect drawn_area(const UiPlace& place) override;

private:
    /// 0 for the left, 1 for the right.
    float alignment() const;
    void late_update() override;

    struct LayoutKey {
        std::string text;
        float size = 0;
        Vec2 box;
    };
    LayoutKey laid_out_for_;
    TextLayout layout_;
};

} // namespace engine
