/*
 * Splits a script line into words up front, then hands them out in order as text, numbers, times
 * or points. Each read moves a shared cursor on, even when the conversion then fails, so arguments
 * must be asked for in the order they are written. An unclosed quote throws during construction, a
 * missing or malformed argument when it is read.
 */
#include "playtest/words.h"

#include "core/game.h"
#include "engine/platform/text.h"

namespace game {
namespace {

constexpr std::string_view blanks = " \t\r";

// Expects `line` to start at the opening quote and leaves it just past the closing one. A
// backslash yields the character after it, except that `n` becomes a line break.
std::string take_quoted(std::string_view& line) {
    std::string text;
    for (std::size_t at = 1; at < line.size(); ++at) {
        if (line[at] == '"') {
            line.remove_prefix(at + 1);
            return text;
        }
        const bool is_escape = line[at] == '\\' && at + 1 < line.size();
        if (is_escape) ++at;
        text += is_escape && line[at] == 'n' ? '\n' : line[at];
    }
    throw Error("a quote is not closed");
}

} // namespace

Words::Words(std::string_view line) {
    while (true) {
        line.remove_prefix(std::min(line.find_first_not_of(blanks), line.size()));
        // A `#` starts a comment only where a word could start, so `a#b` stays one word.
        if (line.empty() || line.front() == '#') return;
        if (line.front() == '"') {
            words_.push_back(Target::text(take_quoted(line)));
        } else {
            words_.emplace_back(std::string(line.substr(0, line.find_first_of(blanks))));
            line.remove_prefix(words_.back().name.size());
        }
    }
}

Target Words::target() {
    if (empty()) throw Error("an argument is missing");
    return words_[next_++];
}

double Words::number() {
    const std::string word = text();
    if (const std::optional<double> value = parse_number(word)) return *value;
    throw Error(fmt::format("\"{}\" is not a number", word));
}

int Words::integer() {
    const std::string word = text();
    if (const std::optional<int> value = parse_int(word)) return *value;
    throw Error(fmt::format("\"{}\" is not a whole number", word));
}

double Words::seconds() {
    const double duration = number();
    if (duration < 0) throw Error("a time cannot be negative");
    return duration;
}

Vec2 Words::point() {
    const auto x = static_cast<float>(number());
    return {x, static_cast<float>(number())};
}

} // namespace game
