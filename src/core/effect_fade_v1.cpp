/*
 * Fades a tree of UI objects by giving each its own fade component, which remembers the object's
 * full colours and steps its alpha in update(). init() must come first, while the colours are
 * still the full ones; showing or hiding then passes from parent to child, and each component
 * counts its own steps. A fade in ends with the remembered colours, a fade out with the object
 * deactivated or destroyed.
 */
#include "core/effect_fade_v1.h"

#include "core/helper.h"
#include "engine/ui/graphic.h"

namespace game {
namespace {

constexpr float seconds_before_fade_in = 0.1f;

} // namespace

REGISTER_COMPONENT(effect_fade_v1);

void effect_fade_v1::describe(Schema<effect_fade_v1>& schema) {
    schema.field("time_duration_custom", &effect_fade_v1::time_duration_custom);
    schema.field("time_beat", &effect_fade_v1::time_beat);
    schema.field("is_need_work", &effect_fade_v1::is_need_work);
    schema.field("color_start", &effect_fade_v1::color_start);
    schema.field("color_shadow", &effect_fade_v1::color_shadow);
    schema.field("color_outline", &effect_fade_v1::color_outline);
}

// An inactive object gets a fade with `is_need_work` off, and the descent stops there, so later
// fades leave hidden branches hidden. Every call adds a component, even if the object has one
// already.
Ref<effect_fade_v1> effect_fade_v1::init(Ref<Object> go) {
    auto& fade = go->add<effect_fade_v1>();
    fade.init_fade();
    fade.is_need_work = go->is_active();
    if (fade.is_need_work)
        for (Object* child : go->children()) init(child);
    return fade;
}

void effect_fade_v1::transparent(Ref<Object> go) {
    // Stops at branches that init() found inactive. An object with no fade at all is still made
    // transparent.
    if (const auto fade = go->get<effect_fade_v1>(); fade && !fade->is_need_work) return;
    helper::set_alpha(go, 0);
    for (Object* child : go->children()) transparent(child);
}

void effect_fade_v1::clear(Ref<Object> go, bool is_reset_full_alpha) {
    // Takes all of them, as repeated calls of init() leave several on one object.
    for (const auto& fade : go->get_all<effect_fade_v1>()) destroy(fade);
    if (is_reset_full_alpha) helper::reset_full_alpha(go);
    for (Object* child : go->children()) clear(child, is_reset_full_alpha);
}

void effect_fade_v1::init_fade() {
    if (const auto graphic = helper::graphic_of(object())) color_start = graphic->color;
    if (const auto effect = shadow()) color_shadow = effect->color;
    if (const auto effect = outline()) color_outline = effect->color;
    time = now();
    count_beat = 0;
}

void effect_fade_v1::hide_fade_out() {
    if (!is_need_work) return;
    renew();
    direction_ = Direction::out;
    for_child_fades(&effect_fade_v1::hide_fade_out);
}

void effect_fade_v1::hide_fade_out_and_destroy() {
    // Set on this object only. The descendants fade and deactivate by themselves, and go when this
    // object is destroyed.
    is_destroy_after_fade_out = true;
    hide_fade_out();
}

void effect_fade_v1::show_fade_in() {
    if (!is_need_work) return;
    // Comes before the fade, because update() has to run for it to advance. The colours aren't
    // reset, which is why the fade starts from the present alpha.
    object().set_active(true);
    count_beat = 0;
    direction_ = Direction::in;
    for_child_fades(&effect_fade_v1::show_fade_in);
}

Routine effect_fade_v1::begin_fade_in() {
    // Handles, since this may be run on another component and outlast the fade.
    const Ref<effect_fade_v1> fade = this;
    const Ref<Object> faded = object();
    // Scale 0 keeps the object unseen during the wait while it stays active.
    faded->set_local_scale(0);
    co_await seconds(seconds_before_fade_in);
    if (faded) faded->set_local_scale(1);
    if (!fade) co_return;
    // Must precede show_fade_in(), which would otherwise start from the full alpha and have
    // nothing to show.
    transparent(faded);
    fade->show_fade_in();
    log::debug("DONE");
}

void effect_fade_v1::restore_color() {
    if (const auto graphic = helper::graphic_of(object())) graphic->color = color_start;
    if (const auto effect = shadow()) effect->color = color_shadow;
    if (const auto effect = outline()) effect->color = color_outline;
}

void effect_fade_v1::renew() {
    time = now();
    count_beat = 0;
    restore_color();
}

// Sets the exact colours at the end, so that rounding in the steps leaves no trace.
void effect_fade_v1::mark_end_fade_in() {
    if (direction_ == Direction::in) direction_ = Direction::none;
    restore_color();
}

float effect_fade_v1::time_duration_use() const {
    return time_duration_custom == no_custom_duration ? time_duration : time_duration_custom;
}

Ref<Shadow> effect_fade_v1::shadow() const {
    return helper::shadow_of(object(), 0);
}

Ref<Shadow> effect_fade_v1::outline() const {
    return helper::shadow_of(object(), 1);
}

void effect_fade_v1::update() {
    if (direction_ == Direction::none) return;
    // At most one step a frame. By default a fade has 2 / 0.02 = 100 steps, and a custom duration
    // of 0.5 makes it 25.
    if (now() - time > time_beat) step(direction_ == Direction::in ? 1 : -1);
    if (count_beat < amount_time_beat()) return;

    if (direction_ == Direction::in) return mark_end_fade_in();
    // Cleared before the object is deactivated, so that it doesn't resume fading out when it is
    // activated again.
    direction_ = Direction::none;
    if (is_destroy_after_fade_out) return destroy(object());
    object().set_active(false);
}

void effect_fade_v1::step(float sign) {
    time = now();
    ++count_beat;
    const auto stepped = [sign](Color color, float amount) { return std::clamp(color.a + sign * amount, 0.0f, 1.0f); };
    // The graphic is rebuilt from its remembered colour, so a tint applied during the fade is
    // lost; the shadows change in alpha only. With a full alpha of 1, a fade in from 0.5 reaches
    // it after about 50 of 100 steps and is held there by the clamp.
    if (const auto graphic = helper::graphic_of(object()))
        graphic->color = color_start.with_alpha(stepped(graphic->color, alpha_step()));
    if (const auto effect = shadow()) effect->color.a = stepped(effect->color, alpha_step_shadow());
    if (const auto effect = outline()) effect->color.a = stepped(effect->color, alpha_step_outline());
}

// Visits direct children only; the operation calls this again for theirs. A child without a fade
// cuts off its whole branch.
void effect_fade_v1::for_child_fades(void (effect_fade_v1::*operation)()) {
    for (Object* child : object().children())
        if (const auto fade = child->get<effect_fade_v1>()) (*fade.*operation)();
}

} // namespace game
