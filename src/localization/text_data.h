#pragma once

#include <span>
#include <string_view>

/// The contents of content/text, compiled in by make_text_table. Read them through `string_localized`.
namespace game::text_data {

struct Key {
    std::string_view name;
    std::string_view english;
};

struct Translation {
    std::string_view language_id;
    /// One text per key, in the order of `KEYS`; empty where the language has none of its own.
    std::span<const std::string_view> texts;
};

extern const std::span<const Key> KEYS;
extern const std::span<const Translation> TRANSLATIONS;

} // namespace game::text_data
