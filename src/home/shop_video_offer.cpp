/*
 * Offers a rewarded video in the shop, held back by a cooldown. Each late update matches the
 * button and the waiting view to the cooldown and to whether a video is loaded. A press either
 * shows the video or gives the reason it cannot. Once the video closes, the next one is requested,
 * the cooldown starts again and the reward popup opens.
 */
#include "home/shop_video_offer.h"

#include "core/build_settings.h"
#include "core/game_controller.h"
#include "core/sound_manager.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "home/time_out.h"

namespace game {

REGISTER_COMPONENT(shop_video_offer);

void shop_video_offer::describe(Schema<shop_video_offer>& schema) {
    schema.field("is_HARD_reward", &shop_video_offer::is_HARD_reward);
    schema.field("cooldown", &shop_video_offer::cooldown);
    schema.field("message_txt", &shop_video_offer::message_txt);
    schema.field("waiting_view", &shop_video_offer::waiting_view);
    schema.field("button_image", &shop_video_offer::button_image);
    schema.field("ready_sprite", &shop_video_offer::ready_sprite).shown_on(&shop_video_offer::button_image);
    schema.field("idle_sprite", &shop_video_offer::idle_sprite).shown_on(&shop_video_offer::button_image);
    schema.operation("watch", &shop_video_offer::watch);
}

void shop_video_offer::late_update() {
    // The ring repeats by itself, which would hold back a player who has never watched, or did so long ago.
    if (!cooldown->is_ready() && CountdownStart::load(cooldown->timeTag).elapsed() >= cooldown->secTime)
        cooldown->SetFillAmount(0);

    // Read after the correction above, so a ring emptied there counts in this same update.
    const bool is_rested = cooldown->is_ready();
    waiting_view->set_active(!is_rested);
    // The waiting view follows the cooldown alone. When that is over but no video has loaded, the
    // view is hidden and the button still looks idle.
    button_image->sprite = is_rested && video_.is_loaded() ? ready_sprite : idle_sprite;
}

void shop_video_offer::watch() {
    // The button can be pressed while it looks idle, so both conditions are tested here. The
    // cooldown comes first and gives the reason when neither is met.
    if (!cooldown->is_ready()) return refuse("The next video is on its way. Come back in a few minutes!");
    if (!video_.is_loaded()) return refuse("There is no video right now. Please try again later.");
    video_.show();
}

void shop_video_offer::refuse(std::string reason) {
    message_txt->text = std::move(reason);
    message_txt->object().set_active(true);
    SoundManager::Instance->play_scale(SoundManager::Instance->queda, 1);
}

void shop_video_offer::on_disable() {
    // An old refusal would otherwise still be there when the offer is shown again.
    if (message_txt) message_txt->object().set_active(false);
}

void shop_video_offer::load_video() {
    // The callbacks hold this component, so it must outlive the ad. A failure requests another
    // one.
    video_ = Ad(AdKind::rewarded, build_settings::ad_rewarded_placement,
                {.failed = [this](const std::string&) { load_video(); }, .closed = [this] { pay(); }});
}

void shop_video_offer::pay() {
    load_video();
    cooldown->AbleBut();
    // A full ring means waiting, and 0 means ready.
    cooldown->SetFillAmount(1);

    using Reward = game_controller::TYPE_VIDEO_REWARD;
    // The currency is stored before the popup is opened, so that it is in place by then.
    game_controller::Instance->last_video_reward_type = is_HARD_reward ? Reward::HARD : Reward::SOFT;
    game_controller::Instance->popup_bonus_video();
}

} // namespace game
