#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace text_table {

/// A fault in a text file; `what()` reads "file:line: problem".
class SourceError : public std::runtime_error {
public:
    SourceError(const std::filesystem::path& file, int line, const std::string& problem);
};

struct PoEntry {
    std::string msgid;
    std::string msgstr;
    int msgid_line = 0;
    int msgstr_line = 0;
    bool fuzzy = false;
};

/// The entries of a gettext PO file in file order, without its header entry.
struct PoFile {
    std::filesystem::path path;
    std::vector<PoEntry> entries;
};

/// Parses UTF-8 PO text without contexts or plural forms. Throws SourceError, which names `path`.
PoFile parse_po(const std::filesystem::path& path, std::string_view source);

PoFile read_po(const std::filesystem::path& path);

} // namespace text_table
