/*
 * Keeps the table of component types, and applies a type's declared fields to an owner known only
 * by address. registry::add files each type by name, which content uses, and by class, which
 * cloning uses; the second table points into the first. Reading picks one field by its key, while
 * copying and visiting go through them all in declared order.
 */
#include "engine/content/schema.h"

#include <fmt/format.h>

#include <map>
#include <typeindex>
#include <unordered_map>

namespace engine {
namespace {

// A local static is built on first use, which matters because registrations run while the statics
// of other source files are initialised. `std::less<>` allows lookup by string_view.
std::map<std::string, TypeInfo, std::less<>>& component_types() {
    static std::map<std::string, TypeInfo, std::less<>> types;
    return types;
}

std::unordered_map<std::type_index, const TypeInfo*>& types_by_class() {
    static std::unordered_map<std::type_index, const TypeInfo*> types;
    return types;
}

} // namespace

void TypeInfo::read_field(void* owner, const Data& entry, const Scope& scope) const {
    // When two fields share a name, the one declared first is read.
    for (const Field& field : fields)
        if (field.name == entry.key) return field.read(owner, entry, scope);
    entry.fail(fmt::format("{} has no field \"{}\"", name, entry.key));
}

void TypeInfo::copy_fields(const void* from, void* to, const Copies& copies) const {
    for (const Field& field : fields) field.copy(from, to, copies);
}

void TypeInfo::visit_fields(const void* owner, const FieldVisit& visit) const {
    for (const Field& field : fields) field.visit(owner, visit);
}

void TypeInfo::add_field(Field field) {
    fields.push_back(std::move(field));
}

void TypeInfo::add_operation(Operation operation) {
    operations.push_back(std::move(operation));
}

// The result is a position: with the choices "off" and "on", the text "on" gives 1.
int read_choice(const Data& data, const std::vector<std::string_view>& choices) {
    const auto found = std::find(choices.begin(), choices.end(), data.text());
    if (found == choices.end()) data.fail(fmt::format("expected one of: {}", fmt::join(choices, ", ")));
    return static_cast<int>(found - choices.begin());
}

bool registry::add(TypeInfo info) {
    // Copied first, because `info` is moved from in the next statement.
    const std::string name = info.name;
    const auto [added, is_new] = component_types().emplace(name, std::move(info));
    if (!is_new) throw Error("two components are called " + name);
    // A std::map does not move its elements when others are added, so this pointer stays valid.
    types_by_class().emplace(*added->second.type, &added->second);
    return true;
}

const TypeInfo* registry::find(std::string_view name) {
    const auto found = component_types().find(name);
    return found == component_types().end() ? nullptr : &found->second;
}

const TypeInfo* registry::find_of(const Component& component) {
    // `typeid` gives the actual class, so an unregistered subclass is not found through its
    // registered base.
    const auto found = types_by_class().find(typeid(component));
    return found == types_by_class().end() ? nullptr : found->second;
}

const TypeInfo& registry::of(const Component& component) {
    if (const TypeInfo* found = find_of(component)) return *found;
    throw Error(plain_type_name(typeid(component)) + " is not a registered component");
}

} // namespace engine
