#include "engine/content/library.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <optional>
#include <set>

namespace engine {
namespace {

constexpr int deepest_include = 32;

std::optional<Data> take_entry(Data& map, std::string_view key) {
    Data* entry = map.find(key);
    if (!entry) return std::nullopt;
    Data taken = std::move(*entry);
    map.items.erase(map.items.begin() + (entry - map.items.data()));
    return taken;
}

Data& children_of(Data& object) {
    if (Data* children = object.find("children")) return *children;
    Data& children = object.items.emplace_back();
    children.kind = Data::Kind::list;
    children.key = "children";
    return children;
}

/// Replaces "$name" by that parameter: the whole value, of any kind, or else its text within a longer text.
void substitute(Data& data, const Data& parameters) {
    for (Data& item : data.items) substitute(item, parameters);

    std::string& text = data.scalar;
    for (std::size_t at = text.find('$'); at != std::string::npos; at = text.find('$', at)) {
        std::size_t end = at + 1;
        while (end < text.size() && (std::islower(static_cast<unsigned char>(text[end])) || text[end] == '_' ||
                                     (end > at + 1 && std::isdigit(static_cast<unsigned char>(text[end])))))
            ++end;
        const std::string name = text.substr(at + 1, end - at - 1);
        if (name.empty()) {
            at = end;
            continue;
        }
        const Data* value = parameters.find(name);
        if (!value) data.fail(fmt::format("there is no parameter \"{}\"", name));
        if (at == 0 && end == text.size()) {
            const std::string key = data.key;
            data = *value;
            data.key = key;
            return;
        }
        text.replace(at, end - at, value->text());
        at += value->text().size();
    }
}

/// The child or, for "child/grandchild", the descendant.
Data* find_child(Data& object, std::string_view path) {
    const std::size_t slash = path.find('/');
    Data* children = object.find("children");
    if (!children) return nullptr;
    for (Data& child : children->items) {
        const Data* name = child.find("name");
        if (!name || name->scalar != path.substr(0, slash)) continue;
        return slash == std::string_view::npos ? &child : find_child(child, path.substr(slash + 1));
    }
    return nullptr;
}

void merge(Data& base, Data overrides);

/// Children named like one of the base's override it; the others follow the base's own.
void merge_children(Data& base, Data children) {
    std::vector<Data> added;
    for (Data& child : children.items) {
        const Data* name = child.find("name");
        if (Data* existing = name ? find_child(base, name->text()) : nullptr) {
            take_entry(child, "name");
            merge(*existing, std::move(child));
        } else if (name && name->text().find('/') != std::string::npos) {
            name->fail(fmt::format("the included template has no \"{}\"", name->text()));
        } else {
            added.push_back(std::move(child));
        }
    }
    for (Data& child : added) children_of(base).items.push_back(std::move(child));
}

void merge(Data& base, Data overrides) {
    for (Data& entry : overrides.items) {
        Data* existing = base.find(entry.key);
        if (entry.key == "children") {
            merge_children(base, std::move(entry));
        } else if (!existing) {
            base.items.push_back(std::move(entry));
        } else if (existing->kind == Data::Kind::map && entry.kind == Data::Kind::map) {
            merge(*existing, std::move(entry));
        } else {
            *existing = std::move(entry);
        }
    }
}

} // namespace

std::pair<std::string, std::string> Library::folder_and_extension(Kind kind) const {
    switch (kind) {
    case Kind::scene: return {folders_.scenes, ".yaml"};
    case Kind::object_template: return {folders_.templates, ".yaml"};
    case Kind::sprite: return {folders_.sprites, ".svg"};
    case Kind::sound: break;
    }
    return {folders_.sounds, ".wav"};
}

std::string Library::locate(Kind kind, std::string_view path) const {
    if (path.find("..") != std::string_view::npos) return {};
    const auto [folder, extension] = folder_and_extension(kind);
    for (const std::string& root : folders_.roots) {
        std::string file = fmt::format("{}/{}/{}{}", root, folder, path, extension);
        std::error_code ignored;
        if (std::filesystem::is_regular_file(file, ignored)) return file;
    }
    return {};
}

std::vector<std::string> Library::list(Kind kind) const {
    const auto [folder, extension] = folder_and_extension(kind);
    std::set<std::string> paths;
    for (const std::string& root : folders_.roots) {
        const std::filesystem::path top = std::filesystem::path(root) / folder;
        std::error_code ignored;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(top, ignored))
            if (entry.path().extension() == extension)
                paths.insert(entry.path().lexically_relative(top).replace_extension().generic_string());
    }
    return {paths.begin(), paths.end()};
}

const Data* Library::tree(Kind kind, std::string_view path) {
    std::pair key(kind, std::string(path));
    if (const auto found = trees_.find(key); found != trees_.end()) return &found->second;
    const std::string file = locate(kind, path);
    if (file.empty()) return nullptr;
    return &trees_.emplace(std::move(key), expand_document(file, nullptr, 0)).first->second;
}

const Data& Library::document(const std::string& file) {
    const auto found = documents_.find(file);
    return found != documents_.end() ? found->second : documents_.emplace(file, read_data_file(file)).first->second;
}

Data Library::expand_document(const std::string& file, const Data* arguments, int depth) {
    Data root = document(file);
    Data parameters = take_entry(root, "parameters").value_or(Data());
    if (arguments)
        for (const Data& argument : arguments->map()) {
            Data* parameter = parameters.find(argument.key);
            if (!parameter) argument.fail(fmt::format("the template has no parameter \"{}\"", argument.key));
            *parameter = argument;
        }
    substitute(root, parameters);

    Data expanded = expand_object(std::move(root), depth);
    if (!expanded.find("name")) {
        Data& name = expanded.items.emplace_back();
        name.kind = Data::Kind::scalar;
        name.key = "name";
        name.scalar = std::filesystem::path(file).stem().string();
    }
    return expanded;
}

Data Library::expand_object(Data object, int depth) {
    if (object.kind != Data::Kind::map) object.fail("expected an object");
    if (Data* children = object.find("children")) {
        children->list();
        for (Data& child : children->items) child = expand_object(std::move(child), depth);
    }

    const std::optional<Data> include = take_entry(object, "include");
    if (!include) return object;
    if (depth == deepest_include) include->fail("this template includes itself");
    const std::string file = locate(Kind::object_template, include->text());
    if (file.empty()) include->fail(fmt::format("there is no template \"{}\"", include->text()));

    const std::optional<Data> arguments = take_entry(object, "with");
    Data base = expand_document(file, arguments ? &*arguments : nullptr, depth + 1);
    merge(base, std::move(object));
    return base;
}

} // namespace engine
