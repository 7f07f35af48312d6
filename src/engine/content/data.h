#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A value from a content file, which remembers where it was written.
struct Data {
    enum class Kind { none, scalar, list, map };

    Kind kind = Kind::none;
    std::string scalar;
    /// Its key, when it is an entry of a map.
    std::string key;
    /// The elements of a list or the entries of a map, in written order.
    std::vector<Data> items;
    std::shared_ptr<const std::string> file;
    int line = 0;

    /// The entry of a map, or null.
    const Data* find(std::string_view entry_key) const;
    Data* find(std::string_view entry_key);

    /// These raise an `Error` when the value is of another kind. An empty value passes as an empty text, list or map.
    const std::string& text() const;
    double number() const;
    bool boolean() const;
    const std::vector<Data>& list() const;
    const std::vector<Data>& map() const;

    /// Raises an `Error` that names the file and line.
    [[noreturn]] void fail(std::string_view problem) const;
};

/// Reads a YAML file.
Data read_data_file(const std::string& path);

} // namespace engine
