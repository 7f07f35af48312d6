#pragma once

#include <string>
#include <typeinfo>

namespace engine {

/// The name of a type as its source spells it, without its namespaces.
std::string plain_type_name(const std::type_info& type);

} // namespace engine
