#pragma once

#include "engine/content/schema.h"

namespace engine {

/// Something that happens, such as a click, and what is to be done then: first the operations that content bound to
/// it, then the listeners that code added. A clone keeps only the former.
///
/// Content writes "Component.operation", "Component.operation argument" or a list of those. The component is the one
/// on the nearest ancestor, or else the nearest anywhere; "object:Component.operation" names its object.
class Signal {
public:
    /// Adds a listener, which lasts as long as `owner`.
    void add(Entity& owner, std::function<void()> listener);
    /// The same, in place of all earlier listeners.
    void set(Entity& owner, std::function<void()> listener);
    /// Removes the listeners.
    void clear() { listeners_.clear(); }

    /// An error in one handler is logged with `sender`'s path, and the others still run.
    void emit(Component& sender) const;

private:
    friend struct Codec<Signal>;

    struct Binding {
        const TypeInfo::Operation* operation = nullptr;
        Ref<Component> target;
        Argument argument;
    };
    struct Listener {
        Ref<Entity> owner;
        std::function<void()> call;
    };

    std::vector<Binding> bindings_;
    std::vector<Listener> listeners_;
};

template <>
struct Codec<Signal> {
    static void read(Signal& signal, const Data& data, const Scope& scope);
    static void redirect(Signal& signal, const Copies& copies);

private:
    static Signal::Binding read_binding(const Data& data, const Scope& scope);
};

} // namespace engine
