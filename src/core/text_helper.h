#pragma once

#include "core/game.h"

namespace game {

/// Gives its object's label the game's look: light, with a dark outline and a drop shadow.
class text_helper final : public Component {
public:
    bool is_custom = false;
    Color color_text_custom;
    bool is_custome_outline_shadow = false;
    Color color_custom_outline_shadow{0, 0, 0, 1};
    /// A thinner outline and a shorter shadow.
    bool is_half_effect = false;

    static void describe(Schema<text_helper>& schema);

private:
    void awake() override;
    void look_as_if_awake() override;
};

/// The same outline and shadow for an image.
class image_helper final : public Component {
public:
    bool is_half_effect = false;

    static void describe(Schema<image_helper>& schema);

private:
    void awake() override;
    void look_as_if_awake() override;
};

} // namespace game
