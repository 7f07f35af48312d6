#pragma once

#include "engine/render/pixmap.h"

struct SDL_Surface;

namespace engine {

/// Copies and frees a surface that the picture or font library returned. Nothing for null.
std::optional<Pixmap> take_surface(SDL_Surface* surface);

} // namespace engine
