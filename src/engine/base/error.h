#pragma once

#include <stdexcept>

namespace engine {

/// What the engine raises. Its text is one line that a player or a developer can act on.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace engine
