#pragma once

#include <string>

namespace game {

/// Something that the store sells for money.
struct product_v1 {
    std::string id_store;
    float amount_usd = 0;
    std::string localizedPriceString;
    /// Extra gold, as a fraction.
    float bonus_percent = 0;
    /// The full-price product of which this is a discounted version, or null.
    const product_v1* product_for_get_price_discount = nullptr;

    /// The gold granted. Without a bonus of its own, a discounted product grants that of its full-price product.
    float amount_HARD() const;
    float amount_SOFT() const;
    int discount_percent() const;
    const std::string& localizedPriceString_before_discount() const { return full_price().localizedPriceString; }
    int amount_usd_for_save_game() const;
    std::string to_string() const;

private:
    const product_v1& full_price() const;
    float amount_at(float rate) const;
};

} // namespace game
