#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <typeinfo>
#include <vector>

namespace engine {

/// What a `Ref` can point to: an object or a component.
class Entity {
public:
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;
    virtual ~Entity();

    /// False once destroyed. The memory stays until the end of that frame, so running code may finish.
    bool is_alive() const { return find(id_) != nullptr; }

protected:
    Entity();
    /// Makes every `Ref` to this read as none.
    void expire();

private:
    template <class>
    friend class Ref;

    struct Id {
        std::uint32_t slot = 0;
        /// No entity has generation 0.
        std::uint32_t generation = 0;
    };
    struct Slot {
        Entity* entity = nullptr;
        std::uint32_t generation = 1;
    };

    static Entity* find(Id id) {
        return id.generation != 0 && slots_[id.slot].generation == id.generation ? slots_[id.slot].entity : nullptr;
    }
    /// Its message names `type`, since a game holds handles of many types.
    [[noreturn]] static void raise_empty_handle(const std::type_info& type);

    static std::vector<Slot> slots_;
    static std::vector<std::uint32_t> free_slots_;
    Id id_;
};

/// A checked handle. It reads as none once its target is destroyed, and using an empty one raises an `Error`.
/// `T` may be incomplete where the handle is only declared.
template <class T>
class Ref {
public:
    constexpr Ref() = default;
    constexpr Ref(std::nullptr_t) {}
    Ref(T& target) : id_(static_cast<const Entity&>(target).id_) {}
    Ref(T* target) {
        if (target) id_ = static_cast<const Entity*>(target)->id_;
    }
    template <class Derived>
    requires(!std::same_as<Derived, T> && std::derived_from<Derived, T>) Ref(Ref<Derived> other) : id_(other.id_) {}

    /// Null for none. Not to be kept beyond the current call.
    T* get() const { return static_cast<T*>(Entity::find(id_)); }
    T& operator*() const {
        T* target = get();
        if (!target) Entity::raise_empty_handle(typeid(T));
        return *target;
    }
    T* operator->() const { return &**this; }
    explicit operator bool() const { return Entity::find(id_) != nullptr; }
    friend bool operator==(const Ref& a, const Ref& b) { return a.entity() == b.entity(); }

private:
    template <class>
    friend class Ref;
    Entity* entity() const { return Entity::find(id_); }

    Entity::Id id_;
};

} // namespace engine
