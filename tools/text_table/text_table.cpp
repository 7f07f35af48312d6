/*
 * Builds the key list from the English catalogue and lines up each language's texts with it. A
 * key's name is derived from its English text, and its position in the list is the index of its
 * translation, so the order must stay the same between the two steps. Both steps stop at the first
 * fault with a SourceError that points to the offending line, and both use the same helper to
 * refuse repeated keys.
 */
#include "text_table/text_table.h"

#include <algorithm>
#include <cctype>
#include <map>

namespace text_table {
namespace {

// "_NUMBER_FIRST_DIVIDE_100" begins with "_NUMBER_FIRST_" and so counts as one: the same number fills both.
constexpr std::string_view TOKENS[] = {"_NUMBER_FIRST_", "_NUMBER_SECOND_", "_STRING_FIRST_",
                                       "_YEAR_",         "_MONTH_",         "_DAY_"};

/// The reserved words of C++, which cannot name a key's function. Keys are all lower case, as these are.
constexpr std::string_view KEYWORDS[] = {
    "alignas",     "alignof",   "and",        "and_eq",    "asm",      "auto",         "bitand",
    "bitor",       "bool",      "break",      "case",      "catch",    "char",         "char8_t",
    "char16_t",    "char32_t",  "class",      "compl",     "concept",  "const",        "consteval",
    "constexpr",   "constinit", "const_cast", "continue",  "co_await", "co_return",    "co_yield",
    "decltype",    "default",   "delete",     "do",        "double",   "dynamic_cast", "else",
    "enum",        "explicit",  "export",     "extern",    "false",    "float",        "for",
    "friend",      "goto",      "if",         "inline",    "int",      "long",         "mutable",
    "namespace",   "new",       "noexcept",   "not",       "not_eq",   "nullptr",      "operator",
    "or",          "or_eq",     "private",    "protected", "public",   "register",     "reinterpret_cast",
    "requires",    "return",    "short",      "signed",    "sizeof",   "static",       "static_assert",
    "static_cast", "struct",    "switch",     "template",  "this",     "thread_local", "throw",
    "true",        "try",       "typedef",    "typeid",    "typename", "union",        "unsigned",
    "using",       "virtual",   "void",       "volatile",  "wchar_t",  "while",        "xor",
    "xor_eq",
};

// Takes an unsigned char because iscntrl() is undefined for negative values, which the bytes of
// non-ASCII text can be where char is signed.
bool is_control(unsigned char byte) {
    return std::iscntrl(byte) != 0;
}

bool is_printable_ascii(unsigned char byte) {
    return byte >= ' ' && byte <= '~';
}

// Each byte gives one character, so "Save 50%" becomes "save_50_". Different texts can meet in one
// name: "On/Off" and "On Off" both give "on_off", which keys_of() refuses as a repeat.
std::string key_name(std::string_view english) {
    std::string name;
    for (const unsigned char byte : english) name += std::isalnum(byte) ? static_cast<char>(std::tolower(byte)) : '_';
    return name;
}

int occurrences(std::string_view text, std::string_view token) {
    int count = 0;
    // The search resumes after the whole match, so matches never share an underscore: "_DAY_DAY_"
    // counts once, "_DAY__DAY_" twice.
    for (auto at = text.find(token); at != std::string_view::npos; at = text.find(token, at + token.size())) ++count;
    return count;
}

void check_text(const PoFile& file, const PoEntry& entry) {
    if (std::ranges::any_of(entry.msgstr, is_control))
        throw SourceError(file.path, entry.msgstr_line, "the text holds a line break or another control character");
    for (const std::string_view token : TOKENS) {
        // Only the counts must agree; tokens may change their order. With one "_DAY_" in the msgid
        // and none in the msgstr, the surplus is -1 and the token is reported as lost.
        const int surplus = occurrences(entry.msgstr, token) - occurrences(entry.msgid, token);
        if (surplus == 0) continue;
        const std::string change = surplus < 0 ? "lost" : "gained";
        throw SourceError(file.path, entry.msgstr_line, "the text " + change + " the token " + std::string(token));
    }
}

/// Remembers the line on which each key first stands in one file, and refuses a second one.
class SeenKeys {
public:
    void add(const std::string& name, const PoFile& file, int line) {
        // If the name is present, emplace() leaves the stored line alone, so the message cites the
        // first occurrence.
        const auto [first, is_new] = lines_.emplace(name, line);
        if (is_new) return;
        throw SourceError(file.path, line, "the key " + name + " is already on line " + std::to_string(first->second));
    }

private:
    std::map<std::string, int> lines_;
};

} // namespace

std::vector<Key> keys_of(const PoFile& catalogue) {
    std::vector<Key> keys;
    SeenKeys seen;
    for (const PoEntry& entry : catalogue.entries) {
        if (!std::ranges::all_of(entry.msgid, is_printable_ascii))
            throw SourceError(catalogue.path, entry.msgid_line, "an English text must be printable ASCII");
        // Needs a non-empty msgid, which parse_po() ensures, and must follow the ASCII check,
        // which keeps negative char values away from isdigit().
        if (std::isdigit(entry.msgid.front()))
            throw SourceError(catalogue.path, entry.msgid_line, "an English text cannot begin with a digit");
        if (!entry.msgstr.empty() && entry.msgstr != entry.msgid)
            throw SourceError(catalogue.path, entry.msgstr_line, "the English text is the msgid; leave msgstr empty");
        keys.push_back({key_name(entry.msgid), entry.msgid});
        // The check is on the derived name, not the text: "Do" is refused because it becomes "do".
        if (std::ranges::find(KEYWORDS, keys.back().name) != std::end(KEYWORDS))
            throw SourceError(catalogue.path, entry.msgid_line, "the key " + keys.back().name + " is a keyword of C++");
        seen.add(keys.back().name, catalogue, entry.msgid_line);
    }
    return keys;
}

Translation translation_of(const PoFile& file, const std::vector<Key>& keys) {
    // The language id is the file name without its last extension, so "de.po" gives "de". Every
    // text starts empty, which stands for "no translation" until an entry fills it.
    Translation translation{file.path.stem().string(), std::vector<std::string>(keys.size())};
    SeenKeys seen;
    for (const PoEntry& entry : file.entries) {
        // Matches the exact English text rather than the derived name, so a msgid that differs
        // only in case or punctuation is unknown.
        const auto key = std::ranges::find(keys, entry.msgid, &Key::english);
        if (key == keys.end()) throw SourceError(file.path, entry.msgid_line, "unknown key \"" + entry.msgid + "\"");
        // Comes before the skip below, so a repeated key is refused even when one of its entries
        // is fuzzy or empty.
        seen.add(key->name, file, entry.msgid_line);
        // Skipped entries leave their slot empty and are not checked for tokens, so an unfinished
        // translation does not stop the run.
        if (entry.fuzzy || entry.msgstr.empty()) continue;
        check_text(file, entry);
        translation.texts[static_cast<std::size_t>(key - keys.begin())] = entry.msgstr;
    }
    return translation;
}

} // namespace text_table
