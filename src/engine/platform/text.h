#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Numbers as text, and casing. A double has 15 significant digits and a float 7; halves then round away from zero.
/// The `shown_` forms and the casing follow the player's locale; the others never do, so they are fit for storing.
namespace engine {

/// With exactly `decimals` decimals and no group separators.
std::string fixed_text(double number, int decimals);
std::string fixed_text(float number, int decimals);
std::string shown_fixed(double number, int decimals);
std::string shown_fixed(float number, int decimals);

/// As short as the significant digits allow: "2.5", "1700", "1E+15".
std::string general_text(double number);
std::string general_text(float number);
std::string shown_general(double number);
std::string shown_general(float number);

/// Reads what `fixed_text` and `general_text` write. Nothing for other text, or for a number that is not finite.
std::optional<double> parse_number(std::string_view text);
/// Nothing unless the whole text is a decimal integer that fits.
std::optional<int> parse_int(std::string_view text);

std::string to_upper(std::string_view text);
std::string to_lower(std::string_view text);
/// In each word between blanks, the first letter in title case and the rest in lower case. A word without a
/// lower-case letter stays as it is.
std::string to_title(std::string_view text);

/// Fit for a terminal: a control character and a byte that is not part of UTF-8 are written as "\xNN", so that text
/// from outside cannot move the cursor, change the colours or retitle the window.
std::string printable(std::string_view text);

/// Replaces the locale taken from the environment, as in "tr_TR".
void set_locale(std::string_view name);

} // namespace engine
