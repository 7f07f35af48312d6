/*
 * Fills one reused popup with a reward, then sends that reward flying to the counters when the
 * popup closes. `load` fetches the popup and passes the reward to `set_data`, which remembers it
 * in `reward_` and the counters it is owed to in `owed_counters_`. The buttons, a tap outside,
 * hiding by other means and a replacing reward all end in `fly_to_counters`, which clears that
 * debt. No balance is changed here.
 */
#include "core/receive_gui_popup.h"

#include "core/effect_earning.h"
#include "core/effect_popup_show.h"
#include "core/helper.h"
#include "core/resources_controller_v1.h"
#include "core/share_gui.h"
#include "core/sound_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "home/ad_facebook_game_over.h"
#include "home/ad_plane_manager.h"
#include "home/shop_gui.h"

namespace game {
namespace {

constexpr float time_delay_sound = effect_popup_show::time_duration_default * 0.25f;

// An amount of zero or less hides the whole row, not just the number.
void show_amount(Text& label, double amount) {
    label.text = helper::format_short_money(amount, 1);
    label.object().parent()->set_active(amount > 0);
}

/// Returns the picture shown, or none.
Ref<Object> show_only(const std::vector<Ref<Object>>& pictures, int index) {
    // An index outside the list, such as `no_picture`, matches no position: all the pictures are
    // hidden and the result stays null.
    Ref<Object> shown;
    for (int position = 0; const Ref<Object>& picture : pictures) {
        picture->set_active(position++ == index);
        if (picture->is_active()) shown = picture;
    }
    return shown;
}

} // namespace

REGISTER_COMPONENT(receive_GUI_popup);

void receive_GUI_popup::describe(Schema<receive_GUI_popup>& schema) {
    popup_core::describe(schema);
    schema.field("close_btn", &receive_GUI_popup::close_btn);
    schema.field("ok_btn", &receive_GUI_popup::ok_btn);
    schema.field("gold_amount_txt", &receive_GUI_popup::gold_amount_txt);
    schema.field("coin_amount_txt", &receive_GUI_popup::coin_amount_txt);
    schema.field("exp_amount_txt", &receive_GUI_popup::exp_amount_txt);
    schema.field("message_txt", &receive_GUI_popup::message_txt);
    schema.field("exp_icon", &receive_GUI_popup::exp_icon);
    schema.field("list_gold_img", &receive_GUI_popup::list_gold_img);
    schema.field("list_coin_shop_img", &receive_GUI_popup::list_coin_shop_img);
    schema.operation("effect_and_close", &receive_GUI_popup::effect_and_close);
    schema.operation("get_things", &receive_GUI_popup::get_things);
    schema.operation("tap_outside", &receive_GUI_popup::tap_outside);
}

void receive_GUI_popup::load(std::string_view message, float gold_amount, int gold_index, double coin_amount,
                             int coin_shop_index, float exp_amount, float amount_usd, std::optional<usd_split> us,
                             bool is_close_outside) {
    const Ref<Object> instance =
        resources_controller_v1::load_prefab_CLONE("popup/receive_GUI", share_GUI::Instance->object(), false);
    // While the instance lives this is the same popup each time, so it may still be open with an
    // earlier reward, which `set_data` settles first.
    receive_GUI_popup& popup = *instance->get<receive_GUI_popup>();
    popup.set_data(message, gold_amount, gold_index, coin_amount, coin_shop_index, exp_amount, amount_usd, us,
                   is_close_outside);
    popup.show(false);
}

void receive_GUI_popup::start() {
    close_btn->get<Button>()->on_click.set(*this, [this] {
        effect_and_close();
        if (AdPlaneManager::user) AdPlaneManager::user->OpendGoogleAdPlane(AdPlaneManager::usual_pause);
    });
    ok_btn->get<Button>()->on_click.set(*this, [this] {
        if (AdFacebookGameOver::user) AdFacebookGameOver::user->OpendFBAdPlane();
        effect_and_close();
    });
}

// Covers a popup that is hidden without `effect_and_close`, for example through `close_out_side`.
// After the usual `close_delay` nothing is owed any more, and the call does nothing.
void receive_GUI_popup::on_disable() {
    // An object that is being destroyed keeps its own flag.
    if (!object().is_active()) fly_to_counters();
}

// The flight reads `reward_` and the preview pictures, so it has to start before either is
// overwritten with the new reward.
void receive_GUI_popup::set_data(std::string_view message, float gold_amount, int gold_index, double coin_amount,
                                 int coin_shop_index, float exp_amount, float amount_usd, std::optional<usd_split> us,
                                 bool is_close_outside) {
    // The reward that is being replaced still has to arrive, and its pending close must not take this one away.
    fly_to_counters();
    stop_routines();

    reward_ = {gold_amount, coin_amount, exp_amount, amount_usd, us, is_close_outside};
    // Without a `shop_GUI` this is null, and the reward is shown but nothing flies.
    owed_counters_ = shop_GUI::Instance;
    show_amount(*gold_amount_txt, gold_amount);
    show_amount(*coin_amount_txt, coin_amount);
    show_amount(*exp_amount_txt, exp_amount);
    message_txt->text = message;
    // The reused popup may have had its buttons hidden by an earlier `close_delay`.
    show_buttons(true);
    set_preview(gold_index, coin_shop_index);
    set_sound(gold_index, coin_shop_index);
}

void receive_GUI_popup::set_preview(int gold_index, int coin_index) {
    preview_gold_obj = show_only(list_gold_img, gold_index);
    preview_coin_obj = show_only(list_coin_shop_img, coin_index);
}

// Gold goes before coins, so a reward with both pictures plays only the gold sound: the low one
// for index 0, the high one above it. When both indices are negative, nothing is played.
void receive_GUI_popup::set_sound(int gold_index, int coin_index) {
    helper::LOG_EDITOR(fmt::format("{} {}", gold_index, coin_index));
    SoundManager& sound = *SoundManager::Instance;
    if (gold_index >= 0) {
        run(sound.play_scale_delay(gold_index > 0 ? sound.gold_shin_high : sound.gold_shin_low, 1, time_delay_sound));
    } else if (coin_index >= 0) {
        run(sound.play_scale_delay(sound.coin_earning_one, 3, time_delay_sound));
    }
}

// The flight starts first, as the argument, and its result keeps the popup open until the last
// wave is due.
void receive_GUI_popup::effect_and_close() {
    run(close_delay(fly_to_counters()));
}

void receive_GUI_popup::tap_outside() {
    // The OK button is hidden while the popup waits to close, so its state tells whether a tap may
    // still start the closing.
    if (reward_.is_close_outside && ok_btn->is_active()) effect_and_close();
}

Routine receive_GUI_popup::close_delay(float delay) {
    // The buttons go before the wait, because a second press would find nothing owed, get a delay
    // of 0 and close the popup early.
    show_buttons(false);
    co_await seconds(delay);
    close();
}

float receive_GUI_popup::fly_to_counters() {
    const Ref<shop_GUI> counters = std::exchange(owed_counters_, {});
    // The field was emptied by the exchange above, before anything is spawned. That is what limits
    // the reward to one flight: a later call finds null here and returns 0.
    if (!counters) return 0;

    // The flights overlap, so the longest delay counts rather than the sum: 0.5, 0.8 and 0.3 give
    // 0.8.
    float last_wave = 0;
    const auto fly = [&](effect_earning::TYPE type, Ref<Object> from, Ref<Object> to, double amount, float usd) {
        if (amount > 0) last_wave = std::max(last_wave, effect_earning::spawn_GUI(type, from, to, amount, usd));
    };
    // An amount without a picture starts from its label.
    const bool is_split = reward_.us && preview_gold_obj && preview_coin_obj;
    // Only with a split and both pictures are gold and coins sized by their own shares of the usd.
    // Otherwise each takes the full `amount_usd`, as experience does in either case.
    fly(effect_earning::TYPE::GOLD, preview_gold_obj ? preview_gold_obj : gold_amount_txt->object(),
        counters->icon_gold, reward_.gold_amount, is_split ? reward_.us->usd_for_hard : reward_.amount_usd);
    fly(effect_earning::TYPE::COIN, preview_coin_obj ? preview_coin_obj : coin_amount_txt->object(),
        counters->icon_coin, reward_.coin_amount, is_split ? reward_.us->usd_for_soft : reward_.amount_usd);
    fly(effect_earning::TYPE::EXP, exp_icon, counters->icon_exp, reward_.exp_amount, reward_.amount_usd);
    return last_wave;
}

void receive_GUI_popup::show_buttons(bool shown) {
    close_btn->set_active(shown);
    ok_btn->set_active(shown);
}

} // namespace game
