#pragma once

namespace game {

/// A pack of coins that is bought with gold.
struct exchange_currency {
    /// The price in gold.
    float hard = 0;
    /// Extra coins, as a fraction.
    float bonus_percent = 0;

    float usd() const;
    /// The coins granted at the player's present level.
    double soft() const;
    /// Pays, credits and shows the reward with that coin picture. False, with nothing changed, when the gold is short.
    bool exchange(int index_shop_item) const;
};

} // namespace game
