/*
 * Checks that texts are looked up in the selected language and that the replacers fill their
 * tokens, partly with hand-written cases and partly by sweeping the listed languages. The selected
 * language, the locale and the stored settings are shared by the whole process, so the fixture
 * resets all three before and after a test. A sweep selects a language, copies its texts into a
 * map by key name, and then compares or fills them.
 */
#include "localization/string_localized.h"

#include "engine/platform/settings.h"
#include "engine/platform/text.h"

#include <gtest/gtest.h>

#include <map>

namespace game {
namespace {

class LocalizedText : public testing::Test {
protected:
    void SetUp() override { reset(); }
    void TearDown() override { reset(); }

    /// Every text of one language, by key name.
    static std::map<std::string_view, std::string_view> texts_in(std::string_view language_id) {
        // The selection outlives the call: after texts_in("German") the key functions answer in
        // German until something selects another language.
        string_localized::language_selected = language_id;
        std::map<std::string_view, std::string_view> texts;
        for (std::size_t key = 0; key < string_localized::key_count(); ++key)
            texts[string_localized::key_name(key)] = string_localized::text(key);
        return texts;
    }

private:
    static void reset() {
        engine::settings::erase_all();
        engine::set_locale("C");
        string_localized::language_selected = "English";
    }
};

TEST_F(LocalizedText, AKeyAnswersInTheCurrentLanguageOrFallsBackToEnglish) {
    const struct {
        std::string_view language_id;
        // The table holds the key functions and not their results, because the loop has to select
        // the row's language before the text is read.
        std::string_view (*key)();
        std::string_view expected;
    } cases[] = {
        {"English", string_localized::home, "Home"},
        {"English", string_localized::fixed__abnormal_data_detected_, "Fixed  abnormal data detected."},
        {"English", string_localized::_number_first__months, "_NUMBER_FIRST_ months"},
        {"German", string_localized::play, "Spielen"},
        {"German", string_localized::wow, "Wow!"},
        {"French", string_localized::day, "journée"},
        {"Japanese", string_localized::successful, "アップロード成功"},
        {"ChineseSimplified", string_localized::thank_you, "谢谢"},
        {"ChineseTraditional", string_localized::thank_you, "謝謝"},
        {"Indonesian", string_localized::tap_to_play, "Pergi main sekarang"},
        {"Indonesian", string_localized::play_it_, "Play it!"},
        {"Portuguese", string_localized::great_, "Great!"},
        {"Korean", string_localized::ok, "OK"},
    };
    for (const auto& [language_id, key, expected] : cases) {
        string_localized::language_selected = language_id;
        EXPECT_EQ(key(), expected) << language_id;
    }
}

TEST_F(LocalizedText, StartUpTakesTheStoredLanguageOrEnglish) {
    engine::settings::set_string("SETTING_LANGUAGE", "Russian");
    string_localized::LANGUAGE_INIT();
    EXPECT_EQ(string_localized::play(), "Играть");

    // Russian is still selected from the first half, so the second start-up has to bring English
    // back by itself.
    engine::settings::erase_all();
    string_localized::LANGUAGE_INIT();
    EXPECT_EQ(string_localized::language_selected, "English");
    // Falling back to English writes nothing, so a player who never chose a language stays without
    // a stored one.
    EXPECT_FALSE(engine::settings::has("SETTING_LANGUAGE"));
}

// These ids miss a listed one by case, a trailing blank, a native name or a short form. Start-up
// keeps them unchanged, and it is the lookup that then falls back to English.
TEST_F(LocalizedText, AnInexactIdIsKeptAndReadsAsEnglish) {
    for (const std::string_view id : {"", "german", "German ", "Deutsch", "DE", "Chinese"}) {
        engine::settings::set_string("SETTING_LANGUAGE", id);
        string_localized::LANGUAGE_INIT();
        EXPECT_EQ(string_localized::language_selected, id);
        EXPECT_EQ(string_localized::my_score(), "My Score") << id;
    }
}

TEST_F(LocalizedText, SelectingALanguageAppliesAtOnceAndIsStored) {
    // This view is read again after the switch, so selecting a language must not overwrite or free
    // the texts handed out earlier.
    const std::string_view before = string_localized::play();
    string_localized::LANGUAGE_SELECT({"French", "Français", "FR"});
    EXPECT_EQ(string_localized::play(), "Jouer");
    EXPECT_EQ(engine::settings::get_string("SETTING_LANGUAGE"), "French");
    EXPECT_EQ(before, "Play");
}

// _NUMBER_FIRST_ is also the beginning of _NUMBER_FIRST_DIVIDE_100, so the longer token has to be
// handled first: 1500 gives "15", where the other order would give "1500DIVIDE_100". Tokens in
// lower case or of the second number stay as they are, and ten million comes out in exponent form.
TEST_F(LocalizedText, NumberReplacersFillEveryTokenOfTheirOwn) {
    const struct {
        std::string_view text;
        float number;
        std::string_view expected;
    } cases[] = {
        {"_NUMBER_FIRST_DIVIDE_100 of _NUMBER_FIRST_", 1500, "15 of 1500"},
        {"_NUMBER_FIRST_DIVIDE_100억", 250, "2.5억"},
        {"_NUMBER_FIRST__NUMBER_FIRST_", 7, "77"},
        {"_NUMBER_FIRST_", 10'000'000, "1E+07"},
        {"_number_first_ _NUMBER_SECOND_", 1, "_number_first_ _NUMBER_SECOND_"},
        {"", 1, ""},
    };
    for (const auto& [text, number, expected] : cases)
        EXPECT_EQ(string_localized::REPLACE_NUMBER_FIRST(text, number), expected);

    // The second number has no divided form. Its plain token is filled with 12.5, and the
    // DIVIDE_100 behind it stays as ordinary text.
    EXPECT_EQ(string_localized::REPLACE_NUMBER_SECOND("_NUMBER_FIRST_ _NUMBER_SECOND_DIVIDE_100", 12.5f),
              "_NUMBER_FIRST_ 12.5DIVIDE_100");
}

// The language is still English here, so the comma comes from the locale alone: 12.5 / 100 reads
// "0,125".
TEST_F(LocalizedText, NumbersTakeTheDecimalMarkOfTheLocale) {
    engine::set_locale("de_DE");
    EXPECT_EQ(string_localized::REPLACE_NUMBER_FIRST("_NUMBER_FIRST_DIVIDE_100 _NUMBER_FIRST_", 12.5f), "0,125 12,5");
    EXPECT_EQ(string_localized::REPLACE_NUMBER_SECOND("_NUMBER_SECOND_", 2.5f), "2,5");
}

// The inserted string contains the token itself. A replacer that searched its own output again
// would keep finding it and never finish, so the search must go on behind the inserted part.
TEST_F(LocalizedText, AnInsertedStringIsNotSearchedAgain) {
    EXPECT_EQ(string_localized::REPLACE_STRING_FIRST("_STRING_FIRST_, _STRING_FIRST_", "<_STRING_FIRST_>"),
              "<_STRING_FIRST_>, <_STRING_FIRST_>");
    EXPECT_EQ(string_localized::REPLACE_STRING_FIRST("Best _STRING_FIRST_", {}), "Best ");
}

// The arguments run year, month, day, while this text puts the day first: 2019, 3, 9 becomes
// 9/3/2019.
TEST_F(LocalizedText, ADateHasNoLeadingZeros) {
    const std::string_view text = string_localized::discount_available_until__day___month___year_();
    EXPECT_EQ(string_localized::REPLACE_DATE(text, 2019, 3, 9), "Discount available until 9/3/2019");
}

// A file named differently from its language id would build, and then never be read.
TEST_F(LocalizedText, EveryListedLanguageTranslatesMostKeysAndLeavesNoneBlank) {
    const auto english = texts_in("English");
    // The map is keyed by name, so two keys with the same name would lower this count. It has to
    // be changed whenever a key is added or removed.
    ASSERT_EQ(english.size(), 553u);
    for (const language_obj& language : string_localized::LIST_LANGUAGE_OBJ) {
        if (language.language_id == "English") continue;
        std::size_t translated = 0;
        for (const auto& [name, text] : texts_in(language.language_id)) {
            EXPECT_FALSE(text.empty()) << language.language_id << ' ' << name;
            // A key without a translation reads as its English text, so equal texts count as
            // untranslated.
            if (text != english.at(name)) ++translated;
        }
        // With 553 keys the limit is 442 in whole numbers, so at least 443 texts must differ. The
        // rest leaves room for words that are the same in both languages.
        EXPECT_GT(translated, english.size() * 4 / 5) << language.language_id;
    }
}

// The output of one replacer is the input of the next. Searching for parts of tokens also finds
// leftovers such as DIVIDE_100, and since the search minds case, an ordinary "day" does not count.
TEST_F(LocalizedText, TheReplacersLeaveNoPartOfATokenInAnyText) {
    for (const language_obj& language : string_localized::LIST_LANGUAGE_OBJ) {
        for (const auto& [name, text] : texts_in(language.language_id)) {
            std::string filled = string_localized::REPLACE_NUMBER_FIRST(text, 1);
            filled = string_localized::REPLACE_NUMBER_SECOND(filled, 2);
            filled = string_localized::REPLACE_STRING_FIRST(filled, "x");
            filled = string_localized::REPLACE_DATE(filled, 2020, 4, 5);
            for (const std::string_view part : {"NUMBER", "STRING", "DIVIDE", "YEAR", "MONTH", "DAY"})
                EXPECT_EQ(filled.find(part), std::string::npos) << language.language_id << ' ' << name;
        }
    }
}

TEST_F(LocalizedText, SixLanguagesNameTheMonthsByNumber) {
    // The order matters, because the position gives the expected number: jan_ is "1" and dec_ is
    // "12". A name ending in an underscore comes from an abbreviation with a full stop, which
    // "May" does not have.
    constexpr std::string_view MONTHS[] = {"jan_", "feb_", "mar_", "apr_", "may",  "jun_",
                                           "jul_", "aug_", "sep_", "oct_", "nov_", "dec_"};
    for (const std::string_view id :
         {"Vietnamese", "Korean", "Japanese", "ChineseSimplified", "ChineseTraditional", "Indonesian"}) {
        const auto texts = texts_in(id);
        int number = 0;
        for (const std::string_view month : MONTHS) EXPECT_EQ(texts.at(month), std::to_string(++number)) << id;
    }
}

} // namespace
} // namespace game
