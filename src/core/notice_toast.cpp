/*
 * Drains the engine's notices into a queue on every update and gives the front one `seconds_shown`
 * on screen before the next.
 */
#include "core/notice_toast.h"

#include "core/effect_popup_show.h"
#include "engine/ui/text.h"

namespace game {

REGISTER_COMPONENT(notice_toast);

void notice_toast::describe(Schema<notice_toast>& schema) {
    schema.field("toast", &notice_toast::toast);
    schema.field("message_txt", &notice_toast::message_txt);
    schema.field("seconds_shown", &notice_toast::seconds_shown);
}

void notice_toast::update() {
    for (std::string& notice : log::take_notices()) waiting_.push_back(std::move(notice));
    // This keeps falling below zero while nothing is queued, so a notice that arrives then is
    // shown in the same update.
    seconds_left_ -= real_delta_time();
    if (seconds_left_ > 0) return;

    toast->set_active(!waiting_.empty());
    if (waiting_.empty()) return;
    message_txt->text = std::move(waiting_.front());
    waiting_.pop_front();
    seconds_left_ = seconds_shown;
    toast->add<effect_popup_show>().is_sound_popup = false;
}

} // namespace game
