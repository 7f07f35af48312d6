/*
 * Answers a purchase with a waiting page and an analytics event, and a restore with a line in the
 * log.
 */
#include "home/iap_v1.h"

#include "core/analytics_v3.h"
#include "core/helper.h"
#include "core/loading_gui_v1.h"
#include "localization/string_localized.h"

namespace game {

REGISTER_COMPONENT(IAP_v1);

void IAP_v1::BuyProductID(const product_v1& product) {
    // Every platform other than iOS is shown the Google name.
    const char* store = helper::is_ios() ? "iOS App Store" : "Google Play Store";
    loading_GUI_v1::load(fmt::format("Contacting {}.\n{}", store, string_localized::please_wait___()), true);
    analytics_v3::log("shop", "click", product.id_store);
}

void IAP_v1::RestorePurchases() {
    log::debug(helper::is_ios() ? "RestorePurchases started ..."
                                : "RestorePurchases FAIL. Not supported on this platform. Current = Android");
}

} // namespace game
