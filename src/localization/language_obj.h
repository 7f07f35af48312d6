#pragma once

#include <string_view>

namespace game {

/// One selectable language. It only views its three texts, which must outlive it.
struct language_obj {
    std::string_view language_id;
    /// What the language calls itself.
    std::string_view name;
    /// The table's own two-letter code, not an ISO one.
    std::string_view country_code;
};

} // namespace game
