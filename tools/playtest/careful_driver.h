#pragma once

#include "engine/scene/object.h"

namespace game {

enum class Pedal { none, gas, brake };

/// What a careful player would press now, going by what is on the screen: how the car's `body` lies and moves, and the
/// road ahead of it.
Pedal choose_pedal(const engine::Object& body);

} // namespace game
