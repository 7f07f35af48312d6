/*
 * Turns the text that content writes for a signal into bindings, and runs them. read_binding
 * splits the text, looks up the component type and operation, finds the target and converts the
 * argument, so a wrong name is reported on reading and emit only calls what is stored. Bindings
 * and listeners are kept apart because a clone takes over the first, with references redirected,
 * and drops the second.
 */
#include "engine/content/signal.h"

#include <fmt/core.h>

namespace engine {
namespace {

/// Takes what precedes `separator` off the front of `text`, or all of it.
std::string_view take_until(std::string_view& text, char separator) {
    // With no separator, `find` gives npos and the whole text is taken; `min` then keeps the
    // removal within bounds. Cutting "Door.open" at the dot returns "Door" and leaves "open".
    const std::string_view front = text.substr(0, text.find(separator));
    text.remove_prefix(std::min(text.size(), front.size() + 1));
    return front;
}

Component* component_on(const Object& object, const TypeInfo& type) {
    // `is_instance` is a dynamic_cast, so a component of a subclass matches too. The first match
    // in the list wins.
    for (const auto& component : object.component_list())
        if (type.is_instance(*component)) return component.get();
    return nullptr;
}

Component* nearest_component(const TypeInfo& type, const Scope& scope) {
    // Starts at the scope's own object and climbs; the wider search runs only when no ancestor has
    // the component.
    for (Ref<Object> above = scope.object; above; above = above->parent())
        if (Component* found = component_on(*above, type)) return found;
    const Object* holder = scope.nearest([&](const Object& object) { return component_on(object, type) != nullptr; });
    return holder ? component_on(*holder, type) : nullptr;
}

Argument read_argument(Argument::Kind kind, std::string_view written, const Data& source, const Scope& scope) {
    if (kind == Argument::Kind::none && !written.empty()) source.fail("this operation takes no argument");
    // A copy of the entry that holds just the argument's text, so that number() and boolean()
    // parse that part alone.
    Data value = source;
    value.scalar = written;

    Argument argument;
    if (kind == Argument::Kind::number) argument.number = value.number();
    // A boolean travels as 1 or 0 in `number`, and Schema's value_of casts it back.
    if (kind == Argument::Kind::boolean) argument.number = value.boolean() ? 1 : 0;
    if (kind == Argument::Kind::text) argument.text = written;
    if (kind == Argument::Kind::object) argument.object = scope.resolve(written, source);
    return argument;
}

} // namespace

void Signal::add(Entity& owner, std::function<void()> listener) {
    // Listeners whose owner is gone are dropped here, which keeps the list from growing with dead
    // ones.
    std::erase_if(listeners_, [](const Listener& earlier) { return !earlier.owner; });
    listeners_.push_back({owner, std::move(listener)});
}

void Signal::set(Entity& owner, std::function<void()> listener) {
    clear();
    add(owner, std::move(listener));
}

void Signal::emit(Component& sender) const {
    // A handler may replace the handlers.
    const Signal handlers = *this;
    // Targets and owners are tested just before each call, since an earlier handler may have
    // destroyed them. A static operation runs without a target.
    for (const Binding& binding : handlers.bindings_)
        if (binding.target || binding.operation->is_static)
            sender.guarded([&] { binding.operation->call(binding.target.get(), binding.argument); });
    for (const Listener& listener : handlers.listeners_)
        if (listener.owner) sender.guarded(listener.call);
}

Signal::Binding Codec<Signal>::read_binding(const Data& data, const Scope& scope) {
    // "lamp:Light.dim 3" is split into the argument "3", holder "lamp", type "Light" and operation
    // "dim". Only the first space separates, so a text argument may itself contain spaces, colons
    // and dots.
    std::string_view argument = data.text();
    std::string_view name = take_until(argument, ' ');
    const std::string_view holder = name.find(':') == std::string_view::npos ? "" : take_until(name, ':');
    const std::string_view type_name = take_until(name, '.');

    const TypeInfo* type = registry::find(type_name);
    if (!type) data.fail(fmt::format("there is no component \"{}\"", type_name));
    Signal::Binding binding;
    // There is no break, so the last of several operations with the same name is bound, such as
    // one a subclass declares after its base's. The pointer leads into the registry's own
    // TypeInfo.
    for (const TypeInfo::Operation& operation : type->operations)
        if (operation.name == name) binding.operation = &operation;
    if (!binding.operation) data.fail(fmt::format("{} has no operation \"{}\"", type_name, name));

    if (!binding.operation->is_static) {
        binding.target =
            holder.empty() ? nearest_component(*type, scope) : component_on(scope.resolve(holder, data), *type);
        if (!binding.target) data.fail(fmt::format("there is no {} to call", type_name));
    }
    binding.argument = read_argument(binding.operation->argument, argument, data, scope);
    return binding;
}

void Codec<Signal>::read(Signal& signal, const Data& data, const Scope& scope) {
    // Bindings are appended to those already there, not put in their place.
    if (data.kind == Data::Kind::scalar) return signal.bindings_.push_back(read_binding(data, scope));
    for (const Data& element : data.list()) signal.bindings_.push_back(read_binding(element, scope));
}

void Codec<Signal>::redirect(Signal& signal, const Copies& copies) {
    // The copied listeners still belong to the original's owners, so they go. The bindings stay,
    // and both references in each are redirected.
    signal.clear();
    for (Signal::Binding& binding : signal.bindings_) {
        redirect_field(binding.target, copies);
        redirect_field(binding.argument.object, copies);
    }
}

} // namespace engine
