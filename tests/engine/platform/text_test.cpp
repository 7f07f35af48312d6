/*
 * Pins down number text, casing, encodings, terminal output and calendar arithmetic, mostly with
 * tables that pair an input with its exact result. Locale and simulated clock are shared state, so
 * the tests that depend on them set them first, and the clock test hands back the real clock at
 * its end.
 */
#include "engine/platform/text.h"

#include "engine/platform/calendar.h"
#include "engine/platform/encoding.h"

#include <gmock/gmock.h>

#include <cmath>

namespace engine {
namespace {

// A double is first rounded to 15 significant digits, then to the decimals asked for. 1.005 is
// stored slightly below its name, but its 15 digits read 1.00500000000000, so two decimals give
// 1.01. A result of zero loses its minus sign.
TEST(NumberText, FixedTakesItsSignificantDigitsAndThenRoundsHalvesAway) {
    const struct {
        double number;
        int decimals;
        const char* text;
    } cases[] = {
        {0, 2, "0.00"},
        {0.5, 0, "1"},
        {2.5, 0, "3"},
        {-2.5, 0, "-3"},
        {1.005, 2, "1.01"},
        {0.05, 1, "0.1"},
        {0.05, 0, "0"},
        {0.004, 2, "0.00"},
        {0.096, 2, "0.10"},
        {-0.004, 2, "0.00"},
        {999.95, 1, "1000.0"},
        {1299.5, 0, "1300"},
        {0.49999999999999994, 0, "1"},
        {1234567890123456789.0, 0, "1234567890123460000"},
        {1e-300, 1, "0.0"},
        {NAN, 0, "NaN"},
        {-HUGE_VAL, 1, "-Infinity"},
    };
    for (const auto& [number, decimals, text] : cases) EXPECT_EQ(fixed_text(number, decimals), text);
    EXPECT_EQ(fixed_text(1.15f, 1), "1.2");
    EXPECT_EQ(fixed_text(123456789.0f, 0), "123456800");
}

TEST(NumberText, GeneralIsAsShortAsItCanBeAndReadsBack) {
    const std::pair<double, const char*> cases[] = {
        {0, "0"},           {1700, "1700"},          {-2.5, "-2.5"},
        {0.0001, "0.0001"}, {0.000015, "1.5E-05"},   {999999999999999, "999999999999999"},
        {1e15, "1E+15"},    {1.25e100, "1.25E+100"},
    };
    for (const auto& [number, text] : cases) {
        EXPECT_EQ(general_text(number), text);
        EXPECT_EQ(parse_number(text), number);
    }
    // The sum is 0.30000000000000004, which 15 digits shorten to 0.3. That reads back as a
    // different double, so it would fail the round trip in the loop above.
    EXPECT_EQ(general_text(0.1 + 0.2), "0.3");
    EXPECT_EQ(general_text(0.1f), "0.1");
    EXPECT_EQ(general_text(12345678.0f), "1.234568E+07");
}

TEST(NumberText, OnlyAWholeFiniteNumberParses) {
    for (const char* text : {"", "12 coins", "1,5", "NaN", "Infinity", "1e999", "0x10"})
        EXPECT_FALSE(parse_number(text)) << text;
    for (const char* text : {"", "1.5", "2147483648", "7 "}) EXPECT_FALSE(parse_int(text)) << text;
    EXPECT_EQ(parse_int("-2147483647"), -2147483647);
}

TEST(LocalText, ShownTextAndCasingFollowTheLocaleAndStoredTextDoesNot) {
    // Turkish pairs i with İ and ı with I, so casing that ignores the locale fails here.
    // fixed_text must keep its point even now.
    set_locale("tr_TR");
    EXPECT_EQ(shown_fixed(1234.56, 1), "1234,6");
    EXPECT_EQ(shown_general(2.5f), "2,5");
    EXPECT_EQ(fixed_text(1234.56, 1), "1234.6");
    EXPECT_EQ(to_upper("iyi"), "İYİ");
    EXPECT_EQ(to_lower("ILIK"), "ılık");
    EXPECT_EQ(to_title("iyi iş"), "İyi İş");

    set_locale("en_US");
    EXPECT_EQ(shown_fixed(1234.56, 1), "1234.6");
    EXPECT_EQ(to_upper("iyi награда"), "IYI НАГРАДА");
}

// Blanks part words and underscores do not, so select_car gets one capital. Text in capitals stays
// as it is, while hELLO is lowered after its first letter.
TEST(LocalText, TitleCaseGoesByBlanksAndSparesCapitals) {
    set_locale("en_US");
    const std::pair<const char*, const char*> cases[] = {
        {"thank  you\nall", "Thank  You\nAll"},
        {"select_car", "Select_car"},
        {"hELLO", "Hello"},
        {"NO2 FIX_WHEEL", "NO2 FIX_WHEEL"},
        {"(2nd) récompense", "(2Nd) Récompense"},
        {"보상", "보상"},
        {"", ""},
    };
    for (const auto& [text, title] : cases) EXPECT_EQ(to_title(text), title);
}

TEST(Encoding, Base64GoesBothWaysAndRejectsTheRest) {
    const std::pair<std::string, const char*> cases[] = {
        {"", ""}, {"0", "MA=="}, {"12345", "MTIzNDU="}, {"foobar", "Zm9vYmFy"}, {std::string("\xFF\0\xFE", 3), "/wD+"},
    };
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(to_base64(bytes), text);
        EXPECT_EQ(from_base64(text), bytes);
    }
    // Missing padding, padding in the middle and a blank are refused, as is a group with one
    // character before its padding, whose six bits cannot fill a byte.
    for (const char* text : {"MA", "M===", "M=A=", "M A=", "===="}) EXPECT_FALSE(from_base64(text)) << text;
}

TEST(Encoding, AJsonRecordHoldsThePlainMembersOfAnObject) {
    const JsonRecord expected = {{"ok", true}, {"n", 2.0}, {"data", std::string("é")}};
    EXPECT_EQ(parse_json_record(R"({"ok": true, "n": 2, "data": "\u00e9", "more": [1], "none": null})"), expected);
    for (const std::string& text : {std::string("[1]"), std::string("{\"a\": "), std::string(200'000, '[')})
        EXPECT_FALSE(parse_json_record(text));
}

TEST(TerminalText, PrintableShowsEveryByteThatATerminalCouldObeyAsItsCode) {
    // The literals break after \x9b because a hex escape would otherwise take in the 6 that
    // follows. Cyrillic and Korean pass unchanged, but U+009B, though validly encoded, is shown as
    // its two bytes.
    const std::pair<std::string, const char*> cases[] = {
        {"{\"is_success\": true} тест 한국어", "{\"is_success\": true} тест 한국어"},
        {"\x1b[2J\x1b]0;title\x07", "\\x1b[2J\\x1b]0;title\\x07"},
        {std::string("a\0b\r\n\t\x7f", 7), "a\\x00b\\x0d\\x0a\\x09\\x7f"},
        // The one-byte command introducer, as a character and as a lone byte, and a sequence cut short.
        {"\xc2\x9b"
         "6n \x9b"
         "6n \xe2\x82",
         "\\xc2\\x9b"
         "6n \\x9b"
         "6n \\xe2\\x82"},
        {R"("\u001b")", R"("\u001b")"},
    };
    for (const auto& [text, shown] : cases) EXPECT_EQ(printable(text), shown);
}

TEST(Calendar, ASimulatedClockCrossesLeapDaysAndYears) {
    // 59.5 + 0.75 seconds is 60.25, which carries past midnight and, 2028 being a leap year, into
    // 29 February. These fractions are exact in binary, so plain equality holds.
    calendar::simulate({2028, 2, 28, 23, 59, 59.5});
    calendar::advance(0.75);
    EXPECT_EQ(calendar::now(), (DateTime{2028, 2, 29, 0, 0, 0.25}));
    calendar::use_real_clock();

    const DateTime new_year{2027, 1, 1};
    EXPECT_EQ(new_year.plus_seconds(-0.5), (DateTime{2026, 12, 31, 23, 59, 59.5}));
    EXPECT_EQ(new_year.seconds_since({2026, 12, 30, 23, 0, 0.5}), 25 * 3600 - 0.5);
}

} // namespace
} // namespace engine
