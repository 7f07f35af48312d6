/*
 * Looks up texts by key in the compiled tables and fills in their tokens. The selected language id
 * is the only state: `LANGUAGE_INIT` reads it from the settings, `LANGUAGE_SELECT` changes and
 * stores it, and `text` compares it on each lookup.
 */
#include "localization/string_localized.h"

#include "engine/platform/settings.h"
#include "engine/platform/text.h"
#include "localization/text_data.h"

namespace game {
namespace {

// Copies the text piece by piece and moves past each token, so an inserted value is never searched
// again. `token` must not be empty, or the loop would not advance.
std::string filled(std::string_view text, std::string_view token, std::string_view value) {
    std::string result;
    for (auto at = text.find(token); at != std::string_view::npos; at = text.find(token)) {
        result.append(text.substr(0, at)).append(value);
        text.remove_prefix(at + token.size());
    }
    result.append(text);
    return result;
}

} // namespace

void string_localized::LANGUAGE_INIT() {
    language_selected = engine::settings::get_string(SETTING_LANGUAGE, EN);
}

void string_localized::LANGUAGE_SELECT(const language_obj& lo) {
    language_selected = lo.language_id;
    engine::settings::set_string(SETTING_LANGUAGE, language_selected);
}

std::string string_localized::REPLACE_NUMBER_FIRST(std::string_view text, float number) {
    // The longer token begins with the shorter one, so it has to go first.
    const std::string divided = filled(text, "_NUMBER_FIRST_DIVIDE_100", engine::shown_general(number / 100));
    return filled(divided, "_NUMBER_FIRST_", engine::shown_general(number));
}

std::string string_localized::REPLACE_NUMBER_SECOND(std::string_view text, float number) {
    return filled(text, "_NUMBER_SECOND_", engine::shown_general(number));
}

std::string string_localized::REPLACE_STRING_FIRST(std::string_view text, std::string_view str) {
    return filled(text, "_STRING_FIRST_", str);
}

// For 5 March 2024, "_DAY_/_MONTH_/_YEAR_" becomes "5/3/2024".
std::string string_localized::REPLACE_DATE(std::string_view text, int year, int month, int day) {
    std::string result = filled(text, "_YEAR_", std::to_string(year));
    result = filled(result, "_MONTH_", std::to_string(month));
    return filled(result, "_DAY_", std::to_string(day));
}

std::size_t string_localized::key_count() {
    return text_data::KEYS.size();
}

std::string_view string_localized::key_name(std::size_t key) {
    return text_data::KEYS[key].name;
}

std::string_view string_localized::text(std::size_t key) {
    for (const text_data::Translation& translation : text_data::TRANSLATIONS) {
        // An empty translation counts as missing, so the search runs on and ends at the English
        // text. The key is not range-checked.
        if (translation.language_id == language_selected && !translation.texts[key].empty())
            return translation.texts[key];
    }
    return text_data::KEYS[key].english;
}

} // namespace game
