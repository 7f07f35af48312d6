/*
 * Turns numbers into decimal text and back, changes the case of UTF-8 text and escapes text for a
 * terminal. A finite number is first cut to its significant digits in a `Decimal`, and the fixed
 * and general forms are both written from that digit string, so no binary arithmetic enters the
 * later rounding. These forms carry a '.', which `shown` swaps for the player's separator as the
 * last step. Casing and `shown` share one `PlayerLocale`; text made before `set_locale` replaces
 * it keeps the old conventions.
 */
#include "engine/platform/text.h"

#include <fmt/core.h>
#include <unicode/dcfmtsym.h>
#include <unicode/locid.h>
#include <unicode/stringoptions.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace engine {
namespace {

constexpr int double_digits = 15;
// With more digits a float's binary error would show: 0.1f is 0.100000001490116 to 15 digits, but
// 0.1 to 7.
constexpr int float_digits = 7;
/// Smaller numbers are written with an exponent.
constexpr int lowest_plain_exponent = -4;

/// A finite number as 0.`digits` × 10^`point`.
struct Decimal {
    bool is_negative;
    std::string digits;
    int point;

    // Takes the digits from exponent form: 1234.5 to 15 digits is "1.23450000000000e+03", which
    // gives `digits` "123450000000000" and `point` 4. `significant` must be at least 2, as the
    // text has no '.' to step over otherwise.
    Decimal(double number, int significant) : is_negative(number < 0) {
        const std::string text = fmt::format("{:.{}e}", std::abs(number), significant - 1);
        const std::size_t exponent = text.find('e');
        digits = text[0] + text.substr(2, exponent - 2);
        point = std::stoi(text.substr(exponent + 1)) + 1;
    }

    // Places outside the stored digits read as '0', so the other methods may shorten `digits` or
    // run past either end.
    char digit(int index) const { return index >= 0 && index < std::ssize(digits) ? digits[index] : '0'; }

    /// Halves go away from zero.
    void round_to(int decimals) {
        const int kept = point + decimals;
        // Read before the cut below drops this digit. The digits are already rounded once, so
        // 2.675, stored in binary as slightly less, still has a 5 here and gives 2.68 for two
        // decimals.
        const bool rounds_up = digit(kept) >= '5';
        digits.resize(std::clamp(kept, 0, static_cast<int>(digits.size())));
        if (!rounds_up) return;
        while (digits.ends_with('9')) digits.pop_back();
        // The carry ran through every kept digit, or none was kept: 999.5 to no decimals becomes
        // "1" with `point` 4, which reads as 1000, and 0.05 to one decimal becomes 0.1.
        if (digits.empty()) {
            digits = "1";
            ++point;
        } else {
            ++digits.back();
        }
    }

    /// The count of digits without the trailing zeros.
    int length() const { return static_cast<int>(digits.find_last_not_of('0') + 1); }

    std::string text(int decimals) const {
        // The sign depends on what is left after rounding, so -0.001 to two decimals is "0.00" and
        // not "-0.00".
        std::string result = is_negative && length() > 0 ? "-" : "";
        if (point <= 0) result += '0';
        // A negative `point` starts the loop left of the digits to write the zeros after the
        // separator: "5" with `point` -1 and two decimals gives "0.05". With no decimals the loop
        // ends before the '.'.
        for (int index = std::min(point, 0); index < point + decimals; ++index) {
            if (index == point) result += '.';
            result += digit(index);
        }
        return result;
    }
};

std::string non_finite_text(double number) {
    if (std::isnan(number)) return "NaN";
    return number < 0 ? "-Infinity" : "Infinity";
}

std::string fixed(double number, int significant, int decimals) {
    if (!std::isfinite(number)) return non_finite_text(number);
    Decimal decimal(number, significant);
    decimal.round_to(decimals);
    return decimal.text(decimals);
}

std::string general(double number, int significant) {
    if (!std::isfinite(number)) return non_finite_text(number);
    Decimal decimal(number, significant);
    const int exponent = decimal.point - 1;
    const bool is_plain = exponent >= lowest_plain_exponent && exponent < significant;
    // Puts the separator after the first digit; `exponent` was taken before and keeps the true
    // size.
    if (!is_plain) decimal.point = 1;
    // Just enough decimals to reach the last digit that is not zero: 1700 has length 2 and `point`
    // 4, so none, while 2.5 has length 2 and `point` 1, so one.
    const std::string text = decimal.text(std::max(decimal.length() - decimal.point, 0));
    return is_plain ? text : fmt::format("{}E{:+03}", text, exponent);
}

std::string to_utf8(const icu::UnicodeString& text) {
    std::string bytes;
    return text.toUTF8String(bytes);
}

icu::UnicodeString from_utf8(std::string_view text) {
    return icu::UnicodeString::fromUTF8({text.data(), static_cast<std::int32_t>(text.size())});
}

struct PlayerLocale {
    icu::Locale locale;
    /// Looked up when first needed.
    std::string separator{};

    static PlayerLocale& get() {
        static PlayerLocale current{icu::Locale::getDefault()};
        return current;
    }

    const std::string& decimal_separator() {
        if (!separator.empty()) return separator;
        UErrorCode status = U_ZERO_ERROR;
        // The digits written here are always 0 to 9, so the separator has to be the one that goes
        // with them, even where the locale prefers digits of another script.
        icu::Locale with_our_digits = locale;
        with_our_digits.setKeywordValue("numbers", "latn", status);
        const icu::DecimalFormatSymbols symbols(with_our_digits, status);
        separator =
            U_SUCCESS(status) ? to_utf8(symbols.getSymbol(icu::DecimalFormatSymbols::kDecimalSeparatorSymbol)) : ".";
        return separator;
    }
};

// Expects at most one '.', as `fixed` and `general` write. "NaN" and "Infinity" have none and pass
// unchanged.
std::string shown(std::string text) {
    const std::size_t point = text.find('.');
    if (point != std::string::npos) text.replace(point, 1, PlayerLocale::get().decimal_separator());
    return text;
}

template <class Number>
std::optional<Number> parse(std::string_view text) {
    Number number{};
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // Stopping early counts as failure, so "12a" gives nothing instead of 12.
    if (error != std::errc() || stop != end) return std::nullopt;
    return number;
}

std::string title_of_word(std::string_view word) {
    icu::UnicodeString text = from_utf8(word);
    for (std::int32_t index = 0; index < text.length(); index = text.moveIndex32(index, 1))
        if (u_islower(text.char32At(index)))
            return to_utf8(text.toTitle(nullptr, PlayerLocale::get().locale,
                                        U_TITLECASE_WHOLE_STRING | U_TITLECASE_ADJUST_TO_CASED));
    // The original bytes, not a round trip through UTF-16, which would replace any that are not
    // valid UTF-8.
    return std::string(word);
}

} // namespace

std::string fixed_text(double number, int decimals) {
    return fixed(number, double_digits, decimals);
}

std::string fixed_text(float number, int decimals) {
    return fixed(number, float_digits, decimals);
}

std::string shown_fixed(double number, int decimals) {
    return shown(fixed_text(number, decimals));
}

std::string shown_fixed(float number, int decimals) {
    return shown(fixed_text(number, decimals));
}

std::string general_text(double number) {
    return general(number, double_digits);
}

std::string general_text(float number) {
    return general(number, float_digits);
}

std::string shown_general(double number) {
    return shown(general_text(number));
}

std::string shown_general(float number) {
    return shown(general_text(number));
}

std::optional<double> parse_number(std::string_view text) {
    const std::optional<double> number = parse<double>(text);
    // `std::from_chars` also accepts "inf" and "nan", which are turned away here.
    return number && std::isfinite(*number) ? number : std::nullopt;
}

std::optional<int> parse_int(std::string_view text) {
    return parse<int>(text);
}

std::string to_upper(std::string_view text) {
    return to_utf8(from_utf8(text).toUpper(PlayerLocale::get().locale));
}

std::string to_lower(std::string_view text) {
    return to_utf8(from_utf8(text).toLower(PlayerLocale::get().locale));
}

std::string to_title(std::string_view text) {
    std::string result;
    while (!text.empty()) {
        const std::size_t blank = text.find_first_of(" \t\r\n");
        // Each piece takes its blank along, so blanks come through unchanged, and a second blank
        // in a row is a piece of its own.
        const std::size_t length = blank == std::string_view::npos ? text.size() : blank + 1;
        result += title_of_word(text.substr(0, length));
        text.remove_prefix(length);
    }
    return result;
}

void set_locale(std::string_view name) {
    // Assigning the whole object also empties the stored separator, so the next `shown` looks it
    // up for the new locale.
    PlayerLocale::get() = {icu::Locale(std::string(name).c_str())};
}

std::string printable(std::string_view text) {
    std::string shown;
    shown.reserve(text.size());
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    const auto length = static_cast<std::int64_t>(text.size());
    for (std::int64_t at = 0; at < length;) {
        const std::int64_t start = at;
        UChar32 letter = 0;
        // Moves `at` past one character, or past the bytes of a malformed sequence, for which
        // `letter` is negative.
        U8_NEXT(bytes, at, length, letter);
        if (letter >= 0 && u_charType(letter) != U_CONTROL_CHAR) {
            shown.append(text.substr(start, at - start));
        } else {
            // Escapes byte by byte, so a control character of two bytes gives two escapes: U+0085
            // becomes "\xc2\x85". Line breaks and tabs are escaped as well.
            for (std::int64_t byte = start; byte < at; ++byte) shown += fmt::format("\\x{:02x}", bytes[byte]);
        }
    }
    return shown;
}

} // namespace engine
