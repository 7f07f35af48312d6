#pragma once

#include <string>

namespace game {

/// When a cooldown began, stored as date parts under a tag. Starts stored by earlier versions have no year.
struct CountdownStart {
    /// 0 when none was stored.
    int year = 0;
    int mouth = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;

    static CountdownStart now();
    static CountdownStart load(const std::string& tag);
    void store(const std::string& tag) const;

    /// Seconds on the calendar since the start, across months and years; very many when nothing was stored. Negative
    /// when the clock has been set back before the start.
    double elapsed() const;

    /// Seconds since the start of a year of 30-day months.
    static double GetSecond(int mo, int d, int h, int mi, int se);
};

} // namespace game
