/*
 * Runs the double offer on the daily gift: a tap on the double button shows a rewarded video, and
 * its closing schedules a claim of the gift on offer. The double needs both the tap and the closed
 * video, and both flags are cleared when the popup is enabled. The button's sprite is also its
 * state, since a dark one refuses taps: update darkens it while no claim button is in sight, and a
 * claim button that comes into sight lights it.
 */
#include "home/gift_gui.h"

#include "core/build_settings.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "home/gift_item.h"

namespace game {
namespace {

constexpr double check_in_delay = 1;

} // namespace

REGISTER_COMPONENT(gift_GUI);
REGISTER_COMPONENT(get_btn);

void gift_GUI::describe(Schema<gift_GUI>& schema) {
    schema.field("darkDobSpr", &gift_GUI::darkDobSpr).shown_on(&gift_GUI::DobBut);
    schema.field("ligDobSpr", &gift_GUI::ligDobSpr).shown_on(&gift_GUI::DobBut);
    schema.field("DobBut", &gift_GUI::DobBut);
    schema.field("double_mark", &gift_GUI::double_mark);
    schema.field("chechInButs", &gift_GUI::chechInButs);
    schema.operation("OnDubleBut", &gift_GUI::OnDubleBut);
}

// user still points here after the popup has closed, so it is the open flag that brings the factor
// back to 1.
int gift_GUI::reward_factor() {
    return user && user->isOpenGift_GUI && user->is_double_earned() ? 2 : 1;
}

void gift_GUI::on_enable() {
    user = this;
    isOpenGift_GUI = true;
    isDouble = false;
    is_video_watched_ = false;
    LoadRewardedVideo();
}

void gift_GUI::on_disable() {
    isOpenGift_GUI = false;
    // A check-in that is still due must not claim the gift undoubled after a reopening.
    cancel_calls();
}

void gift_GUI::update() {
    const bool has_offer = static_cast<bool>(offered_claim_button());
    if (!has_offer) DobBut->sprite = darkDobSpr;
    double_mark->set_active(has_offer && is_double_earned());
}

void gift_GUI::OnDubleBut() {
    if (isDouble || DobBut->sprite == darkDobSpr) return;
    ShowRewardedVideo();
    isDouble = true;
    DobBut->sprite = darkDobSpr;
}

void gift_GUI::LoadRewardedVideo() {
    rewardedVideoAd = Ad(AdKind::rewarded, build_settings::ad_rewarded_placement,
                         {.failed = [this](const std::string&) { LoadRewardedVideo(); },
                          .closed =
                              [this] {
                                  // Set before the claim is scheduled, so that reward_factor
                                  // already counts the video when CheckIn runs.
                                  is_video_watched_ = true;
                                  call_after(check_in_delay, [this] { CheckIn(); });
                                  LoadRewardedVideo();
                              }});
}

void gift_GUI::ShowRewardedVideo() {
    rewardedVideoAd.show();
}

void gift_GUI::CheckIn() {
    if (const Ref<Button> button = offered_claim_button()) button->object().get_above<gift_item>()->CheckInBut();
}

void gift_GUI::SetLightDobSpr() {
    DobBut->sprite = ligDobSpr;
}

// Climbs the parents and leaves out the target's own state, so a button that is itself switched
// off still counts.
bool gift_GUI::isAct(const Object& target) {
    const Ref<Object> parent = target.parent();
    return !parent || (parent->is_active() && isAct(*parent));
}

Ref<Button> gift_GUI::offered_claim_button() const {
    for (const Ref<Button>& button : chechInButs)
        if (isAct(button->object())) return button;
    return {};
}

void get_btn::on_enable() {
    if (const Ref<gift_GUI> gift = object().get_above<gift_GUI>()) gift->SetLightDobSpr();
}

} // namespace game
