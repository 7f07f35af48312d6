#include "core/dont_destroy.h"

namespace game {

REGISTER_COMPONENT(dont_destroy);

} // namespace game
