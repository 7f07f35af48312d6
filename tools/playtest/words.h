#pragma once

#include "playtest/playtest.h"

namespace game {

/// One line of a script, read from left to right. What is missing or malformed raises an `Error`.
class Words {
public:
    /// Words in double quotes may hold blanks, \" and \n.
    explicit Words(std::string_view line);

    bool empty() const { return next_ == words_.size(); }
    std::string text() { return target().name; }
    Target target();
    double number();
    int integer();
    double seconds();
    /// Screen pixels, with y up.
    engine::Vec2 point();

private:
    std::vector<Target> words_;
    std::size_t next_ = 0;
};

} // namespace game
