/*
 * Generates C++ source as text: one function writes the declarations of the key functions, the
 * other the tables and the definitions. A key is known by its position, which is the number its
 * function passes to `text`. Both outputs must therefore come from the same list of keys, and each
 * translation's texts should keep that order.
 */
#include "text_table/cpp_writer.h"

#include <ostream>
#include <sstream>

namespace text_table {
namespace {

constexpr std::string_view NOTICE = "// Made by make_text_table from content/text. Edit those files, not this one.\n";

std::string literal(std::string_view text) {
    std::string result = "\"";
    for (const char byte : text) {
        // Two question marks in a row could be read as a trigraph.
        if (byte == '"' || byte == '\\' || byte == '?') result += '\\';
        // Other bytes are copied unchanged. For example, Go "up"? becomes "Go \"up\"\?"sv.
        result += byte;
    }
    return result + "\"sv";
}

void write_keys(std::ostream& out, const std::vector<Key>& keys) {
    out << "constexpr Key KEY_ROWS[] = {\n";
    for (const Key& key : keys) out << "    {" << literal(key.name) << ", " << literal(key.english) << "},\n";
    out << "};\n\n";
}

void write_translations(std::ostream& out, const std::vector<Translation>& translations) {
    // The text arrays must be written before the rows that name them. Each needs at least one
    // text, since C++ has no empty arrays.
    for (std::size_t index = 0; index < translations.size(); ++index) {
        out << "constexpr std::string_view TEXTS_" << index << "[] = {\n";
        for (const std::string& text : translations[index].texts) out << "    " << literal(text) << ",\n";
        out << "};\n\n";
    }
    out << "constexpr Translation TRANSLATION_ROWS[] = {\n";
    for (std::size_t index = 0; index < translations.size(); ++index)
        out << "    {" << literal(translations[index].language_id) << ", TEXTS_" << index << "},\n";
    out << "};\n\n";
}

void write_key_functions(std::ostream& out, const std::vector<Key>& keys) {
    // The name is written as it is, so it must be a valid C++ identifier.
    for (std::size_t index = 0; index < keys.size(); ++index)
        out << "std::string_view game::string_localized::" << keys[index].name << "() { return text(" << index
            << "); }\n";
}

} // namespace

std::string key_declarations(const std::vector<Key>& keys) {
    std::ostringstream out;
    out << NOTICE;
    for (const Key& key : keys) out << "static std::string_view " << key.name << "();\n";
    return out.str();
}

std::string table_source(const std::vector<Key>& keys, const std::vector<Translation>& translations) {
    std::ostringstream out;
    out << NOTICE << "#include \"localization/string_localized.h\"\n"
        << "#include \"localization/text_data.h\"\n\n"
        << "namespace game::text_data {\nnamespace {\n\n"
        << "using namespace std::string_view_literals;\n\n";
    write_keys(out, keys);
    write_translations(out, translations);
    // The rows stay private to the generated file. The spans are const, so other files can reach
    // them only through an extern declaration in an included header.
    out << "} // namespace\n\n"
        << "constinit const std::span<const Key> KEYS = KEY_ROWS;\n"
        << "constinit const std::span<const Translation> TRANSLATIONS = TRANSLATION_ROWS;\n\n"
        << "} // namespace game::text_data\n\n";
    // Written after the namespace is closed, because the definitions use fully qualified names.
    write_key_functions(out, keys);
    return out.str();
}

} // namespace text_table
