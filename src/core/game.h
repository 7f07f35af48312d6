#pragma once

// What nearly every game file needs of the engine.
#include "engine/base/log.h"
#include "engine/content/schema.h"
#include "engine/content/template.h"
#include "engine/platform/settings.h"
#include "engine/scene/world.h"

#include <fmt/core.h>

namespace engine {
class AudioSource;
class Button;
class Image;
class RigidBody;
class Text;
} // namespace engine

namespace game {

using namespace engine;

using vorn_event = std::function<void()>;

} // namespace game
