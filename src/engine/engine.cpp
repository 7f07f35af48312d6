#include "engine/scene/world.h"
