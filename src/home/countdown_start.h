#pragma once

#include "engine/platform/calendar.h"

#include <optional>
#include <string>

namespace game {

/// When a cooldown began, stored under a tag. It counts in UTC seconds, so that neither summer time nor a change of
/// time zone ends or lengthens a wait, and on the latest clock that the game has seen, so that a clock set back and put
/// right gives nothing: a wait counts from then, and a clock moved forward and put back waits until the true time
/// passes where it was. The local date parts are stored beside it, as earlier versions read them, and a start that an
/// earlier version stored in those parts alone, some with no year, is still read.
class CountdownStart {
public:
    /// A start at the latest time seen.
    static CountdownStart now();
    static CountdownStart load(const std::string& tag);
    void store(const std::string& tag) const;

    /// Seconds from the start to the latest time seen; very many when nothing was stored, and negative while a start
    /// that lies ahead is still to come.
    double elapsed() const;
    /// The local date and time of the start. None when nothing was stored.
    std::optional<engine::DateTime> local() const;

    /// Seconds since the start of a year of 30-day months.
    static double GetSecond(int mo, int d, int h, int mi, int se);

private:
    /// None when nothing was stored.
    std::optional<double> utc_seconds_;
};

} // namespace game
