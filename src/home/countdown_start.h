#pragma once

#include <string>

namespace game {

/// When a cooldown began, stored as date parts under a tag. No year is kept, and a month counts as 30 days.
struct CountdownStart {
    int mouth = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;

    static CountdownStart now();
    static CountdownStart load(const std::string& tag);
    void store(const std::string& tag) const;

    /// Negative after a new year or when the clock was set back.
    double elapsed() const;

    static double GetSecond(int mo, int d, int h, int mi, int se);
};

} // namespace game
