/*
 * Turns PO sources held in strings into keys, translations and C++ source, and checks the results.
 * An English source passes through parse_po and keys_of; a translation passes through parse_po and
 * translation_of, which matches its entries to the keys of the small catalogue below. Faulty
 * sources must end in a SourceError whose whole text is compared, while the last test hands
 * ready-made keys and texts straight to the writer.
 */
#include "text_table/text_table.h"

#include "text_table/cpp_writer.h"

#include <gmock/gmock.h>

namespace text_table {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;
using testing::StrEq;
using testing::ThrowsMessage;

// The order of these entries is the order of Translation::texts in the tests below: play, best
// score, wait.
constexpr std::string_view CATALOGUE = R"(
msgid "Play"
msgstr ""

msgid "Best Score: _NUMBER_FIRST_"
msgstr ""

msgid "& wait..."
msgstr ""
)";

// The message starts at the line number; the tests put the file name and a colon in front of it.
struct Refusal {
    std::string_view source;
    std::string message;
};

std::vector<Key> keys_from(std::string_view source) {
    return keys_of(parse_po("English.po", source));
}

// The language id comes from the file name, so "German.po" gives "German", whatever the header of
// the source says.
Translation german_from(std::string_view source) {
    return translation_of(parse_po("German.po", source), keys_from(CATALOGUE));
}

// Letters become lower case and any other character here becomes one underscore, without merging.
// "& wait..." therefore has two underscores in front and three behind, and the colon, the blank
// and the token's own underscore make three in a row.
TEST(TextTable, AKeyIsNamedAfterItsEnglishTextCharacterForCharacter) {
    EXPECT_THAT(keys_from(CATALOGUE),
                ElementsAre(Field(&Key::name, "play"), Field(&Key::name, "best_score___number_first_"),
                            Field(&Key::name, "__wait___")));
}

// Covers a byte order mark, mixed line ends, a header entry and wrapped texts. The results follow
// the catalogue and not the file, blanks at the ends of a text survive, and the missing third
// entry is an empty string. The fuzzy mark belongs to the obsolete entry after it and must not
// pass on to "Play".
TEST(TextTable, ReadsAFileAsTranslationEditorsSaveIt) {
    const Translation german = german_from("\xEF\xBB\xBF"
                                           "msgid \"\"\r\nmsgstr \"Language: de\\n\"\r\n"
                                           R"(
# Out of order, and wrapped.
msgid ""
"Best Score: "
"_NUMBER_FIRST_"
msgstr " Rekord: "
"_NUMBER_FIRST_DIVIDE_100 "

#, fuzzy
#~ msgid "Gone"
#~ msgstr "Weg"

msgid "Play"
msgstr "\"Spielen\" \\ #1")");
    EXPECT_EQ(german.language_id, "German");
    EXPECT_THAT(german.texts, ElementsAre(R"("Spielen" \ #1)", " Rekord: _NUMBER_FIRST_DIVIDE_100 ", ""));
}

// A fuzzy mark covers just the next entry: "Spülen" is dropped and "& warten..." is kept, even
// with no blank line between them.
TEST(TextTable, EmptyAndFuzzyEntriesAreUntranslated) {
    const Translation german = german_from(R"(
msgid "Best Score: _NUMBER_FIRST_"
msgstr ""
#, fuzzy
msgid "Play"
msgstr "Spülen"
msgid "& wait..."
msgstr "& warten...")");
    EXPECT_THAT(german.texts, ElementsAre("", "", "& warten..."));
}

// The line is that of the offending part: the msgid for an unknown or repeated key, the msgstr for
// a bad text. Tokens are counted, so using one twice is refused like adding a foreign one.
TEST(TextTable, AFaultyTranslationIsRefusedWithItsFileAndLine) {
    const Refusal cases[] = {
        {"\nmsgid \"play\"\nmsgstr \"\"", "2: unknown key \"play\""},
        {"msgid \"Play\"\nmsgstr \"a\"\nmsgid \"Play\"\nmsgstr \"b\"", "3: the key play is already on line 1"},
        {"msgid \"Best Score: _NUMBER_FIRST_\"\nmsgstr \"_NUMBER_FIRST\"", "2: the text lost the token _NUMBER_FIRST_"},
        {"msgid \"Best Score: _NUMBER_FIRST_\"\nmsgstr \"_NUMBER_FIRST_ _NUMBER_FIRST_\"",
         "2: the text gained the token _NUMBER_FIRST_"},
        {"msgid \"Play\"\nmsgstr \"_DAY_\"", "2: the text gained the token _DAY_"},
        {"msgid \"Play\"\nmsgstr \"a\\nb\"", "2: the text holds a line break or another control character"},
        {"msgid \"Play\"\nmsgstr \"Men\xFC\"", "2: the line is not UTF-8"},
        {"msgid \"Play\"\nmsgstr \"Caf\xE9\"", "2: the line is not UTF-8"},
        {"msgid \"Play\"\nmsgstr \"a\\\"", "2: the closing quote is missing"},
        {"msgid \"Play\"\nmsgstr \"a\"b\"", "2: characters follow the closing quote"},
        {"msgid \"Play\"\nmsgstr \"\\q\"", "2: unknown escape \\q"},
        {"msgid \"Play\"\nmsgstr", "2: expected a text in double quotes"},
        {"msgid \"Play\"\nmsgid_plural \"Plays\"", "2: expected msgid or msgstr, found 'msgid_plural'"},
        {"msgid \"Play\"\n\nmsgid \"& wait...\"\nmsgstr \"\"", "1: msgid without a msgstr"},
        {"msgid \"Play\"\n", "1: msgid without a msgstr"},
        {"msgstr \"a\"", "1: msgstr without a msgid"},
        {"\"a\"", "1: a text stands before the first msgid"},
    };
    for (const Refusal& refusal : cases) {
        // StrEq compares the whole message, so changing the wording of an error means changing its
        // row here.
        EXPECT_THAT([&] { german_from(refusal.source); },
                    ThrowsMessage<SourceError>(StrEq("German.po:" + refusal.message)));
    }
}

// Key names become C++ identifiers, which explains most of these rules: "Go!" and "go?" would both
// be go_, "1 Week" would begin with a digit, and "Continue" would be a keyword.
TEST(TextTable, AFaultyCatalogueIsRefusedWithItsFileAndLine) {
    const Refusal cases[] = {
        {"msgid \"Go!\"\nmsgstr \"\"\nmsgid \"go?\"\nmsgstr \"\"", "3: the key go_ is already on line 1"},
        {"msgid \"1 Week\"\nmsgstr \"\"", "1: an English text cannot begin with a digit"},
        {"msgid \"Play\"\nmsgstr \"\"\nmsgid \"Continue\"\nmsgstr \"\"", "3: the key continue is a keyword of C++"},
        {"msgid \"Wait…\"\nmsgstr \"\"", "1: an English text must be printable ASCII"},
        {"msgid \"Go\"\nmsgstr \"Start\"", "2: the English text is the msgid; leave msgstr empty"},
    };
    for (const Refusal& refusal : cases) {
        EXPECT_THAT([&] { keys_from(refusal.source); },
                    ThrowsMessage<SourceError>(StrEq("English.po:" + refusal.message)));
    }
}

TEST(TextTable, TextsAreEscapedForTheCompiler) {
    const std::string source = table_source({{"play", "Play"}}, {{"German", {"\"a\\b\"?\?!"}}});
    EXPECT_THAT(source, HasSubstr(R"("\"a\\b\"\?\?!"sv)"));
}

} // namespace
} // namespace text_table
