#include "engine/content/data.h"

#include "engine/base/error.h"

#include <fmt/core.h>
#include <yaml-cpp/yaml.h>

#include <charconv>
#include <cmath>
#include <utility>

namespace engine {
namespace {

Data convert(const YAML::Node& node, const std::shared_ptr<const std::string>& file) {
    Data data;
    data.file = file;
    data.line = node.Mark().line + 1;
    if (node.IsScalar()) {
        data.kind = Data::Kind::scalar;
        data.scalar = node.Scalar();
    } else if (node.IsSequence()) {
        data.kind = Data::Kind::list;
        for (const YAML::Node& element : node) data.items.push_back(convert(element, file));
    } else if (node.IsMap()) {
        data.kind = Data::Kind::map;
        for (const auto& pair : node) {
            Data entry = convert(pair.second, file);
            entry.key = pair.first.Scalar();
            entry.line = pair.first.Mark().line + 1;
            if (data.find(entry.key)) entry.fail(fmt::format("\"{}\" is given twice", entry.key));
            data.items.push_back(std::move(entry));
        }
    }
    return data;
}

} // namespace

const Data* Data::find(std::string_view entry_key) const {
    for (const Data& entry : items)
        if (entry.key == entry_key) return &entry;
    return nullptr;
}

Data* Data::find(std::string_view entry_key) {
    for (Data& entry : items)
        if (entry.key == entry_key) return &entry;
    return nullptr;
}

const std::string& Data::text() const {
    if (kind != Kind::scalar && kind != Kind::none) fail("expected a text");
    return scalar;
}

double Data::number() const {
    double value = 0;
    const char* end = scalar.data() + scalar.size();
    const auto [stop, error] = std::from_chars(scalar.data(), end, value);
    if (error != std::errc() || stop != end || !std::isfinite(value)) fail("expected a number");
    return value;
}

bool Data::boolean() const {
    if (scalar != "true" && scalar != "false") fail("expected true or false");
    return scalar == "true";
}

const std::vector<Data>& Data::list() const {
    if (kind != Kind::list && kind != Kind::none) fail("expected a list");
    return items;
}

const std::vector<Data>& Data::map() const {
    if (kind != Kind::map && kind != Kind::none) fail("expected a map");
    return items;
}

void Data::fail(std::string_view problem) const {
    throw Error(fmt::format("{}:{}: {}", file ? *file : "?", line, problem));
}

Data read_data_file(const std::string& path) {
    try {
        return convert(YAML::LoadFile(path), std::make_shared<const std::string>(path));
    } catch (const YAML::BadFile&) {
        throw Error(fmt::format("{}: cannot be read", path));
    } catch (const YAML::Exception& error) {
        throw Error(fmt::format("{}:{}: {}", path, error.mark.line + 1, error.msg));
    }
}

} // namespace engine
