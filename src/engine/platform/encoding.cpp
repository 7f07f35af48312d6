/*
 * Turns bytes into padded Base64 and back, and flattens a JSON object into a map of its simple
 * members. Both Base64 directions shift input into a small bit buffer and take output from its
 * upper end as soon as enough bits are there.
 */
#include "engine/platform/encoding.h"

#include <nlohmann/json.hpp>

namespace engine {
namespace {

constexpr std::string_view alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr int bits_per_letter = 6;
constexpr int bits_per_byte = 8;
constexpr std::size_t letters_per_group = 4;

} // namespace

std::string to_base64(std::string_view bytes) {
    std::string text;
    unsigned bits = 0;
    int bit_count = 0;
    for (const char byte : bytes) {
        bits = bits << bits_per_byte | static_cast<unsigned char>(byte);
        for (bit_count += bits_per_byte; bit_count >= bits_per_letter; bit_count -= bits_per_letter)
            text += alphabet[(bits >> (bit_count - bits_per_letter)) % alphabet.size()];
    }
    // One or two bytes left over leave 2 or 4 bits, filled up with zeros: "M" (77) gives 19, "T",
    // then its last two bits 01 become 16, "Q", and padding makes "TQ==".
    if (bit_count > 0) text += alphabet[(bits << (bits_per_letter - bit_count)) % alphabet.size()];
    while (text.size() % letters_per_group != 0) text += '=';
    return text;
}

std::optional<std::string> from_base64(std::string_view text) {
    if (text.size() % letters_per_group != 0) return std::nullopt;
    // At most two signs are dropped; a third is not in the alphabet and fails the lookup below.
    for (int padding = 0; padding < 2 && text.ends_with('='); ++padding) text.remove_suffix(1);

    std::string bytes;
    unsigned bits = 0;
    int bit_count = 0;
    for (const char letter : text) {
        const std::size_t value = alphabet.find(letter);
        if (value == std::string_view::npos) return std::nullopt;
        bits = bits << bits_per_letter | static_cast<unsigned>(value);
        bit_count += bits_per_letter;
        if (bit_count < bits_per_byte) continue;
        bit_count -= bits_per_byte;
        // The cast keeps the low 8 bits, cutting off bytes already written out.
        bytes += static_cast<char>(bits >> bit_count);
    }
    return bytes;
}

std::optional<JsonRecord> parse_json_record(std::string_view text) {
    const auto json = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    // With exceptions off, malformed text yields a discarded value, which is no object either.
    if (!json.is_object()) return std::nullopt;
    JsonRecord record;
    for (const auto& [name, value] : json.items()) {
        if (value.is_boolean()) record[name] = value.get<bool>();
        if (value.is_number()) record[name] = value.get<double>();
        if (value.is_string()) record[name] = value.get<std::string>();
    }
    return record;
}

} // namespace engine
