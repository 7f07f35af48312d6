/*
 * Command-line tool that turns PO files into generated C++ text. In keys mode the catalogue alone
 * yields declarations; in table mode the catalogue's keys come first, and each language file is
 * then matched against them. Faults in the input travel up as exceptions to main, which prints
 * them and returns a failure code.
 */
#include "text_table/cpp_writer.h"

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <span>

namespace {

using namespace text_table;

constexpr std::string_view USAGE = "usage: make_text_table keys OUTPUT CATALOGUE.po\n"
                                   "       make_text_table table OUTPUT CATALOGUE.po LANGUAGE.po...\n";

void write_file(const std::string& path, const std::string& contents) {
    std::ofstream stream(path, std::ios::binary);
    // The flush belongs to the condition: without it, a buffered write could fail in the
    // destructor unnoticed. A failed open is caught here too.
    if (!(stream << contents << std::flush)) throw std::runtime_error(path + ": cannot be written");
}

std::string source_from(const std::string& catalogue, std::span<const std::string> language_files) {
    const std::vector<Key> keys = keys_of(read_po(catalogue));
    std::vector<Translation> translations;
    for (const std::string& path : language_files) translations.push_back(translation_of(read_po(path), keys));
    return table_source(keys, translations);
}

int run(std::span<const std::string> arguments) {
    if (arguments.size() == 3 && arguments[0] == "keys") {
        write_file(arguments[1], key_declarations(keys_of(read_po(arguments[2]))));
    } else if (arguments.size() > 3 && arguments[0] == "table") {
        write_file(arguments[1], source_from(arguments[2], arguments.subspan(3)));
    } else {
        std::cerr << USAGE;
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}

} // namespace

int main(int argc, char** argv) {
    try {
        // Skips the program name, so the mode word is argument 0.
        return run(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
