#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

std::string to_base64(std::string_view bytes);
/// Nothing when `text` is not Base64.
std::optional<std::string> from_base64(std::string_view text);

/// The boolean, number and text members of a JSON object.
using JsonRecord = std::map<std::string, std::variant<bool, double, std::string>, std::less<>>;
/// Nothing when `text` is not a JSON object.
std::optional<JsonRecord> parse_json_record(std::string_view text);

} // namespace engine
