/*
 * Derives what a product grants and how it is priced from its usd amount, following the link to
 * the full-price product where there is one.
 */
#include "core/product_v1.h"

#include "core/game.h"
#include "core/money_controller.h"

namespace game {

float product_v1::amount_HARD() const {
    return amount_at(money_controller::RATE_USD_HARD_CURRENCY);
}

float product_v1::amount_SOFT() const {
    return amount_at(money_controller::RATE_USD_SOFT_CURRENCY);
}

float product_v1::amount_at(float rate) const {
    // A bonus of its own comes before that of the full-price product. For 5 usd at 12.5 gold per
    // usd and a bonus of 0.12, this is 5 * 12.5 * 1.12 = 70 gold.
    if (bonus_percent > 0) return amount_usd * rate * (1 + bonus_percent);
    return product_for_get_price_discount ? product_for_get_price_discount->amount_at(rate) : amount_usd * rate;
}

const product_v1& product_v1::full_price() const {
    return product_for_get_price_discount ? *product_for_get_price_discount : *this;
}

int product_v1::discount_percent() const {
    if (!product_for_get_price_discount) return 0;
    // An offer of 2 usd for a 5 usd product gives (5 - 2) / 5 * 100 = 60.
    return static_cast<int>(std::lrint((full_price().amount_usd - amount_usd) / full_price().amount_usd * 100));
}

int product_v1::amount_usd_for_save_game() const {
    return static_cast<int>(std::lrint(full_price().amount_usd));
}

std::string product_v1::to_string() const {
    return fmt::format("id_store: {},  amount_unit:{}, discount:{}%, localizedPriceString:{}", id_store, amount_HARD(),
                       discount_percent(), localizedPriceString);
}

} // namespace game
