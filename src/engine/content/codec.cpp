#include "engine/content/codec.h"

#include "engine/base/color.h"
#include "engine/content/schema.h"

#include <fmt/core.h>

#include <limits>

namespace engine {
namespace {

Object* search_by_depth(std::vector<Object*> queue, const Object* searched,
                        const std::function<bool(const Object&)>& matches) {
    for (std::size_t next = 0; next < queue.size(); ++next) {
        Object* object = queue[next];
        if (object == searched) continue;
        if (matches(*object)) return object;
        for (const auto& child : object->child_list()) queue.push_back(child.get());
    }
    return nullptr;
}

float element(const Data& data, std::size_t index) {
    return static_cast<float>(data.items[index].number());
}

} // namespace

Object* Scope::nearest(const std::function<bool(const Object&)>& matches) const {
    const Object* searched = nullptr;
    for (Object* from = &object;; from = from->parent().get()) {
        if (Object* found = search_by_depth({from}, searched, matches)) return found;
        searched = from;
        if (std::find(roots.begin(), roots.end(), from) != roots.end()) return search_by_depth(roots, from, matches);
    }
}

Object& Scope::resolve(std::string_view reference, const Data& source) const {
    const std::size_t slash = reference.find('/');
    const std::string_view first = reference.substr(0, slash);
    const std::string_view rest = slash == std::string_view::npos ? "" : reference.substr(slash + 1);

    Object* found = nullptr;
    if (first == ".") {
        found = &object;
    } else if (first == "..") {
        found = object.parent().get();
    } else {
        found = nearest([&](const Object& other) { return other.name == first && (rest.empty() || other.find(rest)); });
    }
    if (found && !rest.empty()) found = found->find(rest).get();
    if (!found) source.fail(fmt::format("there is no object \"{}\"", reference));
    return *found;
}

Entity* Copies::of(Entity* original) const {
    for (const auto& [from, to] : pairs_)
        if (from == original) return to;
    return original;
}

void read_plain(bool& value, const Data& data) {
    value = data.boolean();
}

void read_plain(int& value, const Data& data) {
    const double number = data.number();
    if (number != std::floor(number) || std::abs(number) > std::numeric_limits<int>::max())
        data.fail("expected a whole number that fits 32 bits");
    value = static_cast<int>(number);
}

void read_plain(float& value, const Data& data) {
    value = static_cast<float>(data.number());
}

void read_plain(double& value, const Data& data) {
    value = data.number();
}

void read_plain(std::string& value, const Data& data) {
    value = data.text();
}

void read_plain(Vec2& value, const Data& data) {
    if (data.kind == Data::Kind::scalar) {
        value.x = value.y = static_cast<float>(data.number());
        return;
    }
    if (data.list().size() != 2) data.fail("expected [x, y]");
    value = {element(data, 0), element(data, 1)};
}

void read_plain(Vec3& value, const Data& data) {
    const std::size_t count = data.list().size();
    if (count != 2 && count != 3) data.fail("expected [x, y] or [x, y, z]");
    value = {element(data, 0), element(data, 1), count == 3 ? element(data, 2) : value.z};
}

void read_plain(Color& value, const Data& data) {
    const std::optional<Color> color = parse_color(data.text());
    if (!color) data.fail("expected a colour in quotes, as \"#RRGGBB\" or \"#RRGGBBAA\"");
    value = *color;
}

void raise_missing_component(const Data& data, const std::type_info& type) {
    data.fail(fmt::format("\"{}\" has no {}", data.text(), plain_type_name(type)));
}

} // namespace engine
