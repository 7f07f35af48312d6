#pragma once

#include "text_table/text_table.h"

#include <string>
#include <vector>

namespace text_table {

/// One static member declaration per key, to be included in the body of `string_localized`.
std::string key_declarations(const std::vector<Key>& keys);

/// A source file that defines the data of "localization/text_data.h" and the functions of `key_declarations`.
std::string table_source(const std::vector<Key>& keys, const std::vector<Translation>& translations);

} // namespace text_table
