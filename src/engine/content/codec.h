#pragma once

#include "engine/content/data.h"
#include "engine/scene/component.h"

#include <array>
#include <typeinfo>

namespace engine {

/// What a field's value is read against: the object that it belongs to, within the objects being built with it.
struct Scope {
    Object& object;
    const std::vector<Object*>& roots;

    /// The nearest object that `matches`: `object` itself, its descendants by depth, then the same from each ancestor.
    Object* nearest(const std::function<bool(const Object&)>& matches) const;
    /// Resolves "name" or "name/child" to the nearest such object. "." is `object` and ".." its parent.
    Object& resolve(std::string_view reference, const Data& source) const;
};

/// Pairs the objects and components of a subtree with their copies.
class Copies {
public:
    void add(const Entity& original, Entity& copy) { pairs_.emplace_back(&original, &copy); }
    /// The copy of `original`, or `original` itself when it lies outside the subtree.
    Entity* of(Entity* original) const;

private:
    std::vector<std::pair<const Entity*, Entity*>> pairs_;
};

/// How a field of type `T` is read from content and, if it holds references, pointed at copies.
template <class T>
struct Codec;

template <class T>
void read_field(T& value, const Data& data, const Scope& scope) {
    Codec<T>::read(value, data, scope);
}

template <class T>
void redirect_field(T& value, const Copies& copies) {
    if constexpr (requires { Codec<T>::redirect(value, copies); }) Codec<T>::redirect(value, copies);
}

/// Called with the type and address of each asset and reference that a field holds, inside lists and records too.
using FieldVisit = std::function<void(const std::type_info& type, const void* value)>;

template <class T>
void visit_field(const T& value, const FieldVisit& visit) {
    if constexpr (requires { Codec<T>::visit(value, visit); }) Codec<T>::visit(value, visit);
}

void read_plain(bool& value, const Data& data);
void read_plain(int& value, const Data& data);
void read_plain(float& value, const Data& data);
void read_plain(double& value, const Data& data);
void read_plain(std::string& value, const Data& data);
/// [x, y], or one number for both.
void read_plain(Vec2& value, const Data& data);
/// [x, y] or [x, y, z].
void read_plain(Vec3& value, const Data& data);
/// "#RRGGBB" or "#RRGGBBAA".
void read_plain(Color& value, const Data& data);

template <class T>
requires requires(T& value, const Data& data) {
    read_plain(value, data);
}
struct Codec<T> {
    static void read(T& value, const Data& data, const Scope&) { read_plain(value, data); }
};

/// A picture, sound or template: anything with a static `find(path)`. An empty value is none.
template <class T>
requires requires {
    T::find("");
}
struct Codec<T> {
    static void read(T& value, const Data& data, const Scope&) {
        value = data.text().empty() ? T() : T::find(data.text());
        if (!value && !data.text().empty()) data.fail("there is no asset \"" + data.text() + "\"");
    }
    static void visit(const T& value, const FieldVisit& visit) {
        if (value) visit(typeid(T), &value);
    }
};

[[noreturn]] void raise_missing_component(const Data& data, const std::type_info& type);

template <class T>
struct Codec<Ref<T>> {
    static void read(Ref<T>& value, const Data& data, const Scope& scope) {
        if (data.text().empty()) return void(value = {});
        Object& target = scope.resolve(data.text(), data);
        if constexpr (std::same_as<T, Object>) {
            value = target;
        } else {
            value = target.get<T>();
            if (!value) raise_missing_component(data, typeid(T));
        }
    }
    static void redirect(Ref<T>& value, const Copies& copies) { value = static_cast<T*>(copies.of(value.get())); }
    static void visit(const Ref<T>& value, const FieldVisit& visit) {
        if (value) visit(typeid(Ref<T>), &value);
    }
};

template <class T>
struct Codec<std::vector<T>> {
    static void read(std::vector<T>& values, const Data& data, const Scope& scope) {
        values.clear();
        for (const Data& element : data.list()) read_field(values.emplace_back(), element, scope);
    }
    static void redirect(std::vector<T>& values, const Copies& copies) {
        for (T& value : values) redirect_field(value, copies);
    }
    static void visit(const std::vector<T>& values, const FieldVisit& visit) {
        for (const T& value : values) visit_field(value, visit);
    }
};

template <class T, std::size_t count>
struct Codec<std::array<T, count>> {
    static void read(std::array<T, count>& values, const Data& data, const Scope& scope) {
        if (data.list().size() != count) data.fail("expected a list of " + std::to_string(count));
        for (std::size_t index = 0; index < count; ++index) read_field(values[index], data.items[index], scope);
    }
    static void redirect(std::array<T, count>& values, const Copies& copies) {
        for (T& value : values) redirect_field(value, copies);
    }
    static void visit(const std::array<T, count>& values, const FieldVisit& visit) {
        for (const T& value : values) visit_field(value, visit);
    }
};

} // namespace engine
