#pragma once

#include "engine/render/drawable.h"
#include "engine/render/sprite.h"

namespace engine {

/// A strip of scenery across the whole view, in layout units whatever the zoom. It scrolls as slowly as its object lies
/// deep behind z = 0, repeating sideways. At a depth of 200 it moves a tenth as fast as a road 20 units away.
class Backdrop final : public Drawable {
public:
    Sprite sprite;
    /// Of its top edge above the middle of the screen, while the camera is level with the object.
    float top = 0;
    /// Of its centre right of the middle of the screen, while the camera is in line with the object.
    float across = 0;
    /// The share of the true vertical parallax that it shows.
    float vertical_parallax = 0.3f;
    /// Layout units a second that it moves by itself, as clouds do.
    float drift = 0;
    /// Without this, it is drawn once, centred on the object's x.
    bool repeat = true;
    /// Continues the colour of its bottom edge down to the bottom of the screen.
    bool fill_below = false;

    static void describe(Schema<Backdrop>& schema);
    void draw(Painter& painter, const Projection& view) override;
};

} // namespace engine
