/*
 * Checks how a message is laid out for the error box: lines break between words where they can,
 * and text beyond the last line is cut with an ellipsis. Widths are counted in characters, not
 * bytes, so the samples mix scripts whose characters take one to four bytes in UTF-8. The helpers
 * split a result into lines and measure them, which also reveals a character cut in two.
 */
#include "engine/platform/error_box.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace engine {
namespace {

using testing::ElementsAre;

// Keeps empty lines, including one after a final line break: "a\n" gives "a" and "", and an empty
// text gives one empty line.
std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find('\n', start);
        lines.push_back(text.substr(start, end - start));
        if (end == std::string::npos) return lines;
        start = end + 1;
    }
}

/// Characters in `line`, or -1 where it holds a character cut in two.
int characters(const std::string& line) {
    int count = 0;
    for (std::size_t at = 0; at < line.size(); ++count) {
        const auto lead = static_cast<unsigned char>(line[at]);
        // The first byte of a UTF-8 character tells its length: "ж" starts with 0xD0, so it takes
        // two bytes. A byte from 0x80 to 0xBF can only continue a character, so finding one here
        // means that the start was cut off.
        const std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
        if (length == 0 || at + length > line.size()) return -1;
        for (std::size_t next = at + 1; next < at + length; ++next)
            if ((static_cast<unsigned char>(line[next]) & 0xC0) != 0x80) return -1;
        at += length;
    }
    return count;
}

std::string repeated(std::string_view text, int times) {
    std::string whole;
    for (int time = 0; time < times; ++time) whole += text;
    return whole;
}

TEST(ErrorBoxText, WhatFitsIsShownAsItIsAndALineBreaksOnlyPastItsLastColumn) {
    // The letters and the five characters of " hill" fill the line exactly. One more "s" moves the
    // whole word down, and the line break takes the place of the space.
    const std::string fitting_words = repeated("a", error_box_columns - 5) + " hill";
    // Twice as many bytes as columns, so a width counted in bytes would break it too early. With
    // no space to break at, one character more is split off on its own.
    const std::string fitting_word = repeated("ж", error_box_columns);
    const struct {
        std::string message;
        std::string shown;
    } cases[] = {
        {"Skarrow Dash has stopped.\n\nThere is no scene \"Level9\" to go to.",
         "Skarrow Dash has stopped.\n\nThere is no scene \"Level9\" to go to."},
        {fitting_words, fitting_words},
        {fitting_words + "s", repeated("a", error_box_columns - 5) + "\nhills"},
        {fitting_word, fitting_word},
        {fitting_word + "ж", fitting_word + "\nж"},
    };
    for (const auto& [message, shown] : cases) EXPECT_EQ(error_box_text(message), shown);
}

TEST(ErrorBoxText, ALongSentenceBreaksBetweenItsWordsAndKeepsThemAll) {
    const std::vector<std::string> words = {"hill", "каньон", "ponte", "sông"};
    constexpr int longest_word = 6;
    std::string sentence = "Over";
    for (int word = 0; word < 40; ++word) sentence += " " + words[word % words.size()];
    const std::vector<std::string> lines = lines_of(error_box_text("Stopped.\n\n" + sentence));
    ASSERT_GT(lines.size(), 4);
    EXPECT_EQ(lines[0], "Stopped.");
    EXPECT_EQ(lines[1], "");
    std::string joined;
    for (std::size_t line = 2; line < lines.size(); ++line) {
        EXPECT_LE(characters(lines[line]), error_box_columns) << lines[line];
        // Filled as far as the next word allows.
        if (line + 1 < lines.size()) {
            // A next word of at most 6 characters and its space did not fit, so the line has more
            // than `error_box_columns` - 7 characters.
            EXPECT_GE(characters(lines[line]), error_box_columns - longest_word) << lines[line];
        }
        // Each break replaces exactly one space, so joining the lines with spaces must give back
        // the sentence.
        joined += (joined.empty() ? "" : " ") + lines[line];
    }
    EXPECT_EQ(joined, sentence);
}

TEST(ErrorBoxText, AnEndlessReasonIsCutToFullLinesEndingInAnEllipsis) {
    const struct {
        std::string character;
        int count;
    } cases[] = {{"x", 5'000}, {"x", 30'000}, {"x", 100'000}, {"ж", 30'000}, {"あ", 5'000}, {"🚗", 5'000}};
    for (const auto& [character, count] : cases) {
        std::string name;
        for (int taken = 0; taken < count; ++taken) name += character;
        const std::string text = error_box_text("Skarrow Dash has stopped.\n\nThere is no scene \"" + name + "\".");
        SCOPED_TRACE(character + " " + std::to_string(count));
        const std::vector<std::string> lines = lines_of(text);
        ASSERT_EQ(lines.size(), error_box_lines);
        EXPECT_EQ(lines[0], "Skarrow Dash has stopped.");
        // The quoted name has no space and is longer than a line, so it starts on a line of its
        // own and leaves this one short.
        EXPECT_EQ(lines[2], "There is no scene");
        // The name fills each line to its last character, never cutting one in two.
        for (std::size_t line = 3; line < lines.size(); ++line)
            EXPECT_EQ(characters(lines[line]), error_box_columns) << line;
        // The opening quote takes one column, so this line holds one character of the name fewer
        // than the next. That character is dropped by its size in bytes.
        EXPECT_EQ(lines[3], "\"" + lines[4].substr(0, lines[4].size() - character.size()));
        EXPECT_TRUE(text.ends_with(character + "…"));
    }
}

TEST(ErrorBoxText, AsManyLinesAsTheBoxHoldsAreKeptAndOneMoreIsCut) {
    std::string fitting = "1";
    for (int line = 2; line <= error_box_lines; ++line) fitting += "\n" + std::to_string(line);
    EXPECT_EQ(error_box_text(fitting), fitting);
    // The line break opens a ninth line, and though it is empty the text counts as cut. The last
    // digit is taken off and put back with the ellipsis, which relies on the box holding eight
    // lines.
    EXPECT_EQ(error_box_text(fitting + "\n"), fitting.substr(0, fitting.size() - 1) + "8…");
    EXPECT_THAT(lines_of(error_box_text(fitting + "\nnine")), ElementsAre("1", "2", "3", "4", "5", "6", "7", "8…"));
}

} // namespace
} // namespace engine
