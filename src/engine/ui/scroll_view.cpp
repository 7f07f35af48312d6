/*
 * Moves a content object sideways: directly while a pointer drags it, by leftover speed
 * afterwards. A drag stores where pointer and content began, and further drag calls place the
 * content from that start, so rounding does not build up. The late update measures the speed
 * during a drag; without one it spends that speed on a glide and draws the content back from an
 * end.
 */
#include "engine/ui/scroll_view.h"

namespace engine {
namespace {

/// Each is a rate of exponential decay, per second.
constexpr float glide_friction = 3;
constexpr float spring_stiffness = 14;
constexpr float velocity_smoothing = 20;
/// The share of a drag past an end that the content follows.
constexpr float stretch = 0.35f;
constexpr float slowest_glide = 5;

} // namespace

REGISTER_COMPONENT(ScrollView);

void ScrollView::describe(Schema<ScrollView>& schema) {
    schema.field("content", &ScrollView::content);
    schema.field("inertia", &ScrollView::inertia);
    schema.field("spring_back", &ScrollView::spring_back);
}

float ScrollView::local_x(const Pointer& pointer) const {
    return object().world_transform().local_point(pointer.position).x;
}

// Signed: positive past the left end, negative past the right, 0 between. With the anchor at 0, a
// view from 0 to 100 and content from 0 to 300, the limits are 0 and -200, so 30 gives 30 and -230
// gives -30. Content from 0 to 60 fits inside, so it rests centred at 20.
float ScrollView::overshoot(float x) const {
    if (!spring_back) return 0;
    const Rect view = object().rect();
    const Rect held = content->rect();
    const float anchor = content->layout.anchor_in(view).x;
    const float left_aligned = view.min.x - anchor - held.min.x;
    const float right_aligned = view.max.x - anchor - held.max.x;
    if (right_aligned > left_aligned) return x - (left_aligned + right_aligned) / 2;
    return x - std::clamp(x, right_aligned, left_aligned);
}

void ScrollView::move_content(float x) {
    Vec3 position = content->local_position();
    position.x = x;
    content->set_local_position(position);
}

void ScrollView::on_drag_begin(const Pointer& pointer) {
    last_x_ = content->local_position().x;
    drag_ = {local_x(pointer), last_x_};
    stop_movement();
}

void ScrollView::on_drag(const Pointer& pointer) {
    if (!drag_) return;
    const float x = drag_->content_x + local_x(pointer) - drag_->pointer_x;
    move_content(x - overshoot(x) * (1 - stretch));
}

void ScrollView::late_update() {
    const float elapsed = real_delta_time();
    if (elapsed <= 0) return;
    const auto left_after = [elapsed](float rate) { return std::exp(-rate * elapsed); };

    float x = content->local_position().x;
    if (drag_) {
        if (inertia) velocity_ = mix((x - last_x_) / elapsed, velocity_, left_after(velocity_smoothing));
        last_x_ = x;
        return;
    }

    x += velocity_ * elapsed;
    const float past = overshoot(x);
    velocity_ *= left_after(past == 0 ? glide_friction : 2 * spring_stiffness);
    if (std::abs(velocity_) < slowest_glide) velocity_ = 0;
    // An excess under 0.5 goes at once, since exponential decay alone would never quite reach the
    // end.
    move_content(x - past * (std::abs(past) < 0.5f ? 1 : 1 - left_after(spring_stiffness)));
}

} // namespace engine
