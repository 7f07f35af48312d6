#pragma once

#include "localization/language_obj.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace game {

/// The player-facing texts in the current language, or in English where that language has none.
/// A lookup allocates nothing, and the view that it returns stays valid for the life of the process.
class string_localized {
    static constexpr std::string_view EN = "English";
    static constexpr std::string_view RU = "Russian";
    static constexpr std::string_view PO = "Portuguese";
    static constexpr std::string_view VN = "Vietnamese";
    static constexpr std::string_view TR = "Turkish";
    static constexpr std::string_view DE = "German";
    static constexpr std::string_view FR = "French";
    static constexpr std::string_view ES = "Spanish";
    static constexpr std::string_view KR = "Korean";
    static constexpr std::string_view JP = "Japanese";
    static constexpr std::string_view CN = "ChineseSimplified";
    static constexpr std::string_view TW = "ChineseTraditional";
    static constexpr std::string_view IT = "Italian";
    static constexpr std::string_view ID = "Indonesian";

public:
    string_localized() = delete;

    /// The stored setting that holds the language id.
    static constexpr std::string_view SETTING_LANGUAGE = "SETTING_LANGUAGE";

    static constexpr std::array<language_obj, 14> LIST_LANGUAGE_OBJ = {{
        {EN, "English", "EN"},
        {RU, "Русский", "RU"},
        {PO, "Português", "PO"},
        {VN, "tiếng việt", "VN"},
        {TR, "Türkçe", "TR"},
        {DE, "Deutsch", "DE"},
        {FR, "Français", "FR"},
        {ES, "Español", "ES"},
        {KR, "한국어", "KR"},
        {JP, "日本語", "JP"},
        {CN, "简体中文", "CN"},
        {TW, "繁體中文", "TW"},
        {IT, "Italiano", "IT"},
        {ID, "Bahasa Indonesia", "ID"},
    }};

    /// The current language id. Anything but an exact id of `LIST_LANGUAGE_OBJ` reads as English.
    static inline std::string language_selected{EN};

    /// Takes the stored language id as it stands, or English when none is stored.
    static void LANGUAGE_INIT();
    /// Makes `lo` the current language and stores it for the next start.
    static void LANGUAGE_SELECT(const language_obj& lo);

    /// Fills every "_NUMBER_FIRST_DIVIDE_100" with a hundredth of `number`, and every "_NUMBER_FIRST_" with `number`.
    static std::string REPLACE_NUMBER_FIRST(std::string_view text, float number);
    /// Fills every "_NUMBER_SECOND_".
    static std::string REPLACE_NUMBER_SECOND(std::string_view text, float number);
    /// Fills every "_STRING_FIRST_".
    static std::string REPLACE_STRING_FIRST(std::string_view text, std::string_view str);
    /// Fills every "_YEAR_", "_MONTH_" and "_DAY_", without leading zeros.
    static std::string REPLACE_DATE(std::string_view text, int year, int month, int day);

    /// The table by number, in the order of content/text/English.po. `key` must be below `key_count()`.
    static std::size_t key_count();
    static std::string_view key_name(std::size_t key);
    static std::string_view text(std::size_t key);

    // One `static std::string_view name()` per key: "Please wait..." is `please_wait___()`. Tokens come back unfilled.
#include "localization/text_keys.inc"
};

} // namespace game
