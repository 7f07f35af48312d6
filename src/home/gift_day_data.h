#pragma once

namespace game {

/// The stored record of what a day cell paid last.
struct gift_day_data {
    /// From 1 to 4.
    int day = 1;
    double data = 0;
    /// Gold rather than coins.
    bool is_hard = false;

    /// Doubles `data` first while the gift's double is on.
    void save();
    void load();
};

} // namespace game
