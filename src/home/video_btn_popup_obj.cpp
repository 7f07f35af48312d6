/*
 * Each update shows or hides a popup's button according to whether a video is ready, and a press
 * on it asks the app controller for the video with the stored reward kind and referrer.
 */
#include "home/video_btn_popup_obj.h"

#include "core/game_controller.h"
#include "engine/ui/button.h"

namespace game {

REGISTER_COMPONENT(video_btn_popup_obj);

void video_btn_popup_obj::describe(Schema<video_btn_popup_obj>& schema) {
    schema.field("notes", &video_btn_popup_obj::notes);
    schema.field("video_btn", &video_btn_popup_obj::video_btn);
    schema.field("is_HARD_reward", &video_btn_popup_obj::is_HARD_reward);
    schema.field("analytics_refer", &video_btn_popup_obj::analytics_refer);
}

// The mirror sits on `parent`, not on the button that it switches on and off. Each call adds
// another one, so call it once per button.
void video_btn_popup_obj::init(Object& parent, Ref<Object> button, bool is_hard, std::string refer) {
    auto& mirror = parent.add<video_btn_popup_obj>();
    mirror.video_btn = button;
    mirror.is_HARD_reward = is_hard;
    mirror.analytics_refer = std::move(refer);
}

void video_btn_popup_obj::update() {
    if (!video_btn) return;
    video_btn->set_active(game_controller::Instance->is_video_ready_for_popup());
    // The flag lets the click handler be added only once; adding it on every update would request
    // several videos per press. Until a button is set, the early return leaves the flag untouched.
    if (std::exchange(is_init_event_video_btn, true)) return;
    video_btn->get<Button>()->on_click.add(*this, [this] { show_video(); });
}

void video_btn_popup_obj::show_video() {
    game_controller::Instance->show_video_ads(is_HARD_reward, analytics_refer);
    log::debug("show video from popup");
}

} // namespace game
