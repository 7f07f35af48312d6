/*
 * Registers the component by name; its behaviour is in the header.
 */
#include "core/destroy_when_inactive.h"

namespace game {

REGISTER_COMPONENT(destroy_when_inactive);

} // namespace game
