/*
 * Applies fixed colours, an outline and a shadow to interface objects when they awake. Both
 * components hand their colour and size choice to one shared function, and the text one also
 * colours its label. The same work can be run through look_as_if_awake, without awake.
 */
#include "core/text_helper.h"

#include "core/helper.h"
#include "engine/ui/text.h"

namespace game {
namespace {

constexpr std::string_view light = "#F2F3EE";
constexpr std::string_view dark = "#242522";
constexpr Vec2 outline_distance{1, 1};
constexpr Vec2 shadow_distance{1, -4};
// Scales both distances: the shadow's (1, -4) becomes (0.6, -2.4).
constexpr float half_effect = 0.6f;

void add_outline_and_shadow(Object& object, Color color, bool is_half_effect) {
    // A clone has them from its source.
    if (object.get<Outline>()) return;
    const auto style = [&](Shadow& effect, Vec2 distance) {
        effect.color = color;
        effect.distance = is_half_effect ? distance * half_effect : distance;
    };
    style(object.add<Outline>(), outline_distance);
    style(object.add<Shadow>(), shadow_distance);
}

} // namespace

REGISTER_COMPONENT(text_helper);
REGISTER_COMPONENT(image_helper);

void text_helper::describe(Schema<text_helper>& schema) {
    schema.field("is_custom", &text_helper::is_custom);
    schema.field("color_text_custom", &text_helper::color_text_custom);
    schema.field("is_custome_outline_shadow", &text_helper::is_custome_outline_shadow);
    schema.field("color_custom_outline_shadow", &text_helper::color_custom_outline_shadow);
    schema.field("is_half_effect", &text_helper::is_half_effect);
}

void text_helper::awake() {
    look_as_if_awake();
}

void text_helper::look_as_if_awake() {
    // Needs a Text on the same object. The colour is set again on each call, while the effects are
    // added only once.
    get<Text>()->color = is_custom ? color_text_custom : helper::color_from_hex(light);
    add_outline_and_shadow(object(),
                           is_custome_outline_shadow ? color_custom_outline_shadow : helper::color_from_hex(dark),
                           is_half_effect);
}

void image_helper::describe(Schema<image_helper>& schema) {
    schema.field("is_half_effect", &image_helper::is_half_effect);
}

void image_helper::awake() {
    look_as_if_awake();
}

void image_helper::look_as_if_awake() {
    add_outline_and_shadow(object(), helper::color_from_hex(dark), is_half_effect);
}

} // namespace game
