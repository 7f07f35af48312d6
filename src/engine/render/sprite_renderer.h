#pragma once

#include "engine/render/drawable.h"
#include "engine/render/sprite.h"

namespace engine {

/// Draws a sprite in the world, with its pivot at the object's position.
class SpriteRenderer final : public Drawable {
public:
    Sprite sprite;
    Color color;

    static void describe(Schema<SpriteRenderer>& schema);

    /// In the world.
    Rect bounds() const;
    void draw(Painter& painter, const Projection& view) override;
};

} // namespace engine
