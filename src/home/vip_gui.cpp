/*
 * Fills the membership popup with its benefits and price, and connects its buttons to the store
 * and the legal pages. `load` notes where the popup was opened from, gets the popup, fills it and
 * shows it. A press on the buy button only starts the purchase; the membership is not recorded
 * here.
 */
#include "home/vip_gui.h"

#include "core/analytics_v3.h"
#include "core/build_settings.h"
#include "core/money_controller.h"
#include "engine/platform/app.h"
#include "engine/platform/text.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "home/iap_v1.h"
#include "home/overlay_popup.h"
#include "home/vip_controller.h"

namespace game {
namespace {

std::string gift_benefit(float gain) {
    return "DAILY GIFT X" + shown_general(gain);
}

// The address is made of the legal base, the page name and the app's package id, so each package
// id has pages of its own.
void open_server_page(std::string_view page) {
    const App& app = App::get();
    app.open_link(fmt::format("{}/home/{}_id_bundle/{}", build_settings::url_legal, page, app.info.package_id));
}

} // namespace

REGISTER_COMPONENT(vip_GUI);

void vip_GUI::describe(Schema<vip_GUI>& schema) {
    // Adds the base popup's fields to the schema ahead of this class's own.
    popup_core::describe(schema);
    schema.field("buy_btn", &vip_GUI::buy_btn);
    schema.field("daily_gift_soft_txt", &vip_GUI::daily_gift_soft_txt);
    schema.field("daily_gift_hard_txt", &vip_GUI::daily_gift_hard_txt);
    schema.field("price_txt", &vip_GUI::price_txt);
    schema.operation("privacy_policy", &vip_GUI::privacy_policy);
    schema.operation("tearms_of_service", &vip_GUI::tearms_of_service);
}

void vip_GUI::load(bool is_open_from_gift) {
    // Set before the popup is fetched, so that the value already holds when its code first runs.
    VIP_controller::is_open_from_gift = is_open_from_gift;
    vip_GUI& popup = overlay_popup<vip_GUI>("popup/vip_GUI");
    popup.init();
    popup.show(true);
}

// Runs from both `load` and `start`, so each step must bear repeating: the texts are assigned
// whole, and the click handler is set rather than added.
void vip_GUI::init() {
    daily_gift_soft_txt->text = gift_benefit(VIP_controller::DAILY_BONUS_SOFT_GAIN_PERCENT);
    daily_gift_hard_txt->text = gift_benefit(VIP_controller::DAILY_BONUS_HARD_GAIN_PERCENT);
    price_txt->text = money_controller::product_5_usd_vip.localizedPriceString + "/month";
    buy_btn->on_click.set(*this, [] {
        IAP_v1::Instance->BuyProductID(money_controller::product_5_usd_vip);
        analytics_v3::log("VIP", "buy_btn", "");
    });
}

void vip_GUI::privacy_policy() {
    open_server_page("privacy_policy");
}

void vip_GUI::tearms_of_service() {
    open_server_page("tearms_of_service");
}

} // namespace game
