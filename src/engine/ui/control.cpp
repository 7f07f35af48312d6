#include "engine/ui/control.h"

namespace engine {

REGISTER_COMPONENT(Blocker);

} // namespace engine
