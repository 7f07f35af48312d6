#pragma once

#include "text_table/po_file.h"

#include <string>
#include <vector>

namespace text_table {

struct Key {
    std::string name;
    std::string english;
};

struct Translation {
    std::string language_id;
    /// One text per key, in the keys' order; empty where the language has none of its own.
    std::vector<std::string> texts;
};

/// The keys of the English catalogue, in file order. Throws SourceError for a text that cannot name a function.
std::vector<Key> keys_of(const PoFile& catalogue);

/// The language that `file` is named after. Throws SourceError for an unknown or repeated key, and for a text that
/// holds a control character or whose tokens differ from those of its English text.
Translation translation_of(const PoFile& file, const std::vector<Key>& keys);

} // namespace text_table
