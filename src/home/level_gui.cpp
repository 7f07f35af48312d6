/*
 * Fills a popup with the player's level, its gain and the experience still missing, and pays out
 * the gold for levelling up. Loading clones the popup, fills it and only then shows it. The
 * figures come from money_controller, which also keeps the gain last seen and the level last paid
 * for. Marking a level-up and collecting its bonus are separate steps, so a bonus can still be
 * waiting after the marks are gone.
 */
#include "home/level_gui.h"

#include "core/analytics_v3.h"
#include "core/effect_fade_v1.h"
#include "core/helper.h"
#include "core/money_controller.h"
#include "core/receive_gui_popup.h"
#include "core/resources_controller_v1.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "home/home_manager.h"
#include "home/progress_bar.h"

namespace game {
namespace {

// The gain is a fraction: 0.25 goes to the formatter as 25.
std::string gain_text(double gain) {
    return fmt::format("+{}%", helper::format_short_money(gain * 100));
}

} // namespace

REGISTER_COMPONENT(level_GUI);

void level_GUI::describe(Schema<level_GUI>& schema) {
    popup_core::describe(schema);
    schema.field("level_up_img", &level_GUI::level_up_img);
    schema.field("strike_img", &level_GUI::strike_img);
    schema.field("level_txt", &level_GUI::level_txt);
    schema.field("percent_txt", &level_GUI::percent_txt);
    schema.field("percent_old_txt", &level_GUI::percent_old_txt);
    schema.field("next_percent_txt", &level_GUI::next_percent_txt);
    schema.field("need_txt", &level_GUI::need_txt);
    schema.field("amount_bonus_txt", &level_GUI::amount_bonus_txt);
    schema.field("exp_progress_bar", &level_GUI::exp_progress_bar);
    schema.field("collect_container", &level_GUI::collect_container);
    schema.field("collect_btn", &level_GUI::collect_btn);
    schema.operation("leave", &level_GUI::leave);
}

void level_GUI::load() {
    level_GUI& popup = *resources_controller_v1::load_prefab_CLONE(prefab, helper::GUI(), false)->get<level_GUI>();
    popup.init_popup();
    popup.show(true);
}

void level_GUI::close_static() {
    // Instance is empty until a popup has awoken, and then there is nothing to close.
    if (Instance) Instance->close();
}

void level_GUI::leave() {
    HomeManager::Instance()->OpenMapPanel();
}

void level_GUI::init_popup() {
    const level_usd& level = money_controller::level_CURRENT();
    level_txt->text = fmt::format("LEVEL {}", level.level);
    percent_txt->text = gain_text(level.gain_percent);
    // Read before show_level_up_marks(), which overwrites the last seen gain with the current one;
    // afterwards both labels would show the same figure.
    percent_old_txt->text = gain_text(money_controller::last_view_gain_percent());
    next_percent_txt->text = fmt::format("(NEXT: {})", gain_text(money_controller::level_next().gain_percent));

    // A remainder below zero counts as nothing missing. It is converted to experience for the
    // label: 0.5 at a rate of 100 would show as 50.
    const float missing_usd = std::max(money_controller::current_level_remain_usd(), 0.0f);
    need_txt->text = "NEED MORE " + helper::format_short_money(missing_usd * money_controller::RATE_USD_EXPERIENCE);
    exp_progress_bar->percent = money_controller::current_level_percent();

    show_level_up_marks();
    show_bonus();
}

void level_GUI::show_level_up_marks() {
    // The last opening may have ended in mid-fade.
    if (const Ref<effect_fade_v1> fade = percent_txt->get<effect_fade_v1>()) {
        // The colours are put back through the fade itself, so this has to happen before it is
        // destroyed.
        fade->restore_color();
        destroy(fade);
        percent_txt->object().set_local_scale(1);
    }

    // Asked before the gain is recorded as seen further down. The old gain and its strike line
    // appear only together with the level-up mark.
    const bool is_new_level = !money_controller::is_view_level_up();
    level_up_img->set_active(is_new_level);
    strike_img->set_active(is_new_level);
    percent_old_txt->object().set_active(is_new_level);
    if (!is_new_level) return;
    // From here on this level-up counts as seen, and a later opening has no old gain to strike
    // out.
    money_controller::set_last_view_gain_percent(money_controller::level_CURRENT().gain_percent);
    // An earlier fade may have been cut short, and its half colours must not count as full.
    effect_fade_v1::clear(percent_txt->object(), true);
    effect_fade_v1::init(percent_txt->object())->show_fade_in_from_new();
}

void level_GUI::show_bonus() {
    const int bonus = money_controller::amount_bonus_level_up();
    collect_container->set_active(bonus > 0);
    amount_bonus_txt->text = std::to_string(bonus);
    // The handler does not capture the amount; bonus_level_up() asks for it again at the moment of
    // the tap.
    collect_btn->on_click.set(*this, [this] {
        collect_container->set_active(false);
        bonus_level_up();
        analytics_v3::log("level", "collect");
    });
}

// Makes no check for a bonus of 0 and would still open the receipt; show_bonus() keeps the
// container hidden in that case.
void level_GUI::bonus_level_up() {
    const auto gold = static_cast<float>(money_controller::amount_bonus_level_up());
    money_controller::set_balance_HARD(money_controller::balance_HARD() + gold);
    // Comes after the amount has been read, so that recording the level as paid cannot change what
    // is added to the balance or shown in the receipt.
    money_controller::set_last_level_bonus(money_controller::level_CURRENT().level);
    receive_GUI_popup::load("LEVEL UP BONUS", gold, 0, 0, receive_GUI_popup::no_picture, 0, 0, {}, false);
}

} // namespace game
