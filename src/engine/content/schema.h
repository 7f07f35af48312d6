#pragma once

#include "engine/base/type_name.h"
#include "engine/content/codec.h"

#include <concepts>
#include <functional>
#include <initializer_list>
#include <type_traits>

namespace engine {

/// The one argument that content may give to an operation.
struct Argument {
    enum class Kind { none, number, boolean, text, object };

    double number = 0;
    std::string text;
    Ref<Object> object;
};

/// The declared fields and operations of a component or record, with its type erased.
struct TypeInfo {
    struct Field {
        std::string_view name;
        std::function<void(void* owner, const Data&, const Scope&)> read;
        std::function<void(const void* from, void* to, const Copies&)> copy;
        std::function<void(const void* owner, const FieldVisit&)> visit;
        /// The components, such as images, that may show the pictures that it holds in place of their own. Each may
        /// give null.
        std::vector<std::function<Component*(const void* owner)>> shown_on;
    };
    struct Operation {
        std::string_view name;
        Argument::Kind argument = Argument::Kind::none;
        bool is_static = false;
        std::function<void(Component* target, const Argument&)> call;
    };

    std::string name;
    const std::type_info* type = nullptr;
    std::unique_ptr<Component> (*create)() = nullptr;
    bool (*is_instance)(const Component&) = nullptr;
    std::vector<Field> fields;
    std::vector<Operation> operations;

    /// Raises an `Error` for a field that was not declared.
    void read_field(void* owner, const Data& entry, const Scope& scope) const;
    void copy_fields(const void* from, void* to, const Copies& copies) const;
    void visit_fields(const void* owner, const FieldVisit& visit) const;
    void add_field(Field field);
    void add_operation(Operation operation);
};

int read_choice(const Data& data, const std::vector<std::string_view>& choices);

/// What more may be said of a field where it is declared.
template <class T>
class FieldDeclaration {
public:
    FieldDeclaration(TypeInfo& info, std::size_t index) : info_(info), index_(index) {}

    /// The pictures that a component's field holds, inside lists and records too, may be shown in place of the
    /// picture of an image, as a switch shows "on" or "off": they are made ahead at that image's size while it is on
    /// the screen or about to be. `image` is a member that refers to it, as in `.shown_on(&T::button_image)`, or a
    /// function of the component that gives a `Ref` to it, such as the image on its own object.
    template <std::invocable<const T&> Find>
    FieldDeclaration& shown_on(Find image) {
        info_.fields[index_].shown_on.push_back([image](const void* owner) -> Component* {
            return std::invoke(image, *static_cast<const T*>(owner)).get();
        });
        return *this;
    }

private:
    TypeInfo& info_;
    std::size_t index_;
};

/// Where a component or record declares what content may set and call. Cloning copies the declared fields, no others.
///
/// A subclass takes over a base's declarations when the base writes its `describe` as a template:
/// `template <class T> static void describe(Schema<T>& schema)`. The subclass then calls `Base::describe(schema)`.
template <class T>
class Schema {
public:
    explicit Schema(TypeInfo& info) : info_(info) {}

    /// A number, text, vector, colour, `Ref`, asset, `Signal`, a record with a `describe`, or a list of any of them.
    template <class Value, class Owner>
    FieldDeclaration<T> field(std::string_view name, Value Owner::*member) {
        return add_field(name, member, &read_field<Value>);
    }

    /// An enum, written in content as one of `choices`: its enumerators, in order from 0.
    template <class Enum, class Owner>
    FieldDeclaration<T> field(std::string_view name, Enum Owner::*member,
                              std::initializer_list<std::string_view> choices) {
        return add_field(name, member, [names = std::vector(choices)](Enum& value, const Data& data, const Scope&) {
            value = static_cast<Enum>(read_choice(data, names));
        });
    }

    /// A method that a `Signal` may be bound to. It takes nothing, or one number, bool, text or `Ref<Object>`.
    template <class Result, class Owner, class... Parameter>
    void operation(std::string_view name, Result (Owner::*method)(Parameter...)) {
        info_.add_operation({name, kind_of<Parameter...>(), false, [method](Component* target, const Argument& given) {
                                 (static_cast<T*>(target)->*method)(value_of<Parameter>(given)...);
                             }});
    }

    template <class Result, class... Parameter>
    void operation(std::string_view name, Result (*function)(Parameter...)) {
        info_.add_operation({name, kind_of<Parameter...>(), true, [function](Component*, const Argument& given) {
                                 function(value_of<Parameter>(given)...);
                             }});
    }

private:
    template <class Value, class Owner, class Read>
    FieldDeclaration<T> add_field(std::string_view name, Value Owner::*member, Read read) {
        info_.add_field({name,
                         [member, read](void* owner, const Data& data, const Scope& scope) {
                             read(static_cast<T*>(owner)->*member, data, scope);
                         },
                         [member](const void* from, void* to, const Copies& copies) {
                             Value& copy = static_cast<T*>(to)->*member;
                             copy = static_cast<const T*>(from)->*member;
                             redirect_field(copy, copies);
                         },
                         [member](const void* owner, const FieldVisit& visit) {
                             visit_field(static_cast<const T*>(owner)->*member, visit);
                         },
                         {}});
        return {info_, info_.fields.size() - 1};
    }

    template <class Parameter = void>
    static constexpr Argument::Kind kind_of() {
        using Plain = std::remove_cvref_t<Parameter>;
        if (std::is_void_v<Plain>) return Argument::Kind::none;
        if (std::is_same_v<Plain, bool>) return Argument::Kind::boolean;
        if (std::is_arithmetic_v<Plain>) return Argument::Kind::number;
        return std::is_same_v<Plain, Ref<Object>> ? Argument::Kind::object : Argument::Kind::text;
    }

    template <class Parameter>
    static decltype(auto) value_of(const Argument& given) {
        if constexpr (kind_of<Parameter>() == Argument::Kind::object) {
            return (given.object);
        } else if constexpr (kind_of<Parameter>() == Argument::Kind::text) {
            return (given.text);
        } else {
            return static_cast<std::remove_cvref_t<Parameter>>(given.number);
        }
    }

    TypeInfo& info_;
};

template <class T>
concept Described = requires(Schema<T>& schema) {
    T::describe(schema);
};

template <class T>
TypeInfo make_type_info() {
    TypeInfo info;
    info.name = plain_type_name(typeid(T));
    info.type = &typeid(T);
    if constexpr (Described<T>) {
        Schema<T> schema(info);
        T::describe(schema);
    }
    return info;
}

/// A plain record inside a component, written as a map of its declared fields.
template <Described T>
struct Codec<T> {
    static void read(T& record, const Data& data, const Scope& scope) {
        for (const Data& entry : data.map()) info().read_field(&record, entry, scope);
    }
    static void redirect(T& record, const Copies& copies) {
        const T original = record;
        info().copy_fields(&original, &record, copies);
    }
    static void visit(const T& record, const FieldVisit& visit) { info().visit_fields(&record, visit); }

private:
    static const TypeInfo& info() {
        static const TypeInfo described = make_type_info<T>();
        return described;
    }
};

/// Every component type of the program.
namespace registry {

bool add(TypeInfo info);
/// Null for an unknown name.
const TypeInfo* find(std::string_view name);
/// Raises an `Error` when the component's type was not registered.
const TypeInfo& of(const Component& component);
/// Null when the component's type was not registered.
const TypeInfo* find_of(const Component& component);

template <class T>
bool add() {
    TypeInfo info = make_type_info<T>();
    info.create = []() -> std::unique_ptr<Component> { return std::make_unique<T>(); };
    info.is_instance = [](const Component& component) { return dynamic_cast<const T*>(&component) != nullptr; };
    return add(std::move(info));
}

} // namespace registry
} // namespace engine

/// Makes a component known to content and to cloning, under its class name. Goes in its source file.
#define REGISTER_COMPONENT(Type)                                                                                       \
    [[maybe_unused]] static const bool is_registered_##Type = ::engine::registry::add<Type>()
