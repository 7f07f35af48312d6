#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/pixmap.h"

namespace engine {

/// Premultiplied pixels on the graphics card, with v running down.
class Texture {
public:
    Texture(Pixmap pixels, bool repeats);
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    ~Texture();

    void write(int x, int y, Pixmap pixels);
    /// In texels.
    Vec2 size() const { return size_; }

private:
    friend class Gpu;
    /// Filtering costs a software driver much of its time, and where each texel lands on one pixel it changes nothing.
    void filter(bool is_needed) const;

    unsigned id_ = 0;
    Vec2 size_;
    mutable bool is_filtered_ = true;
};

/// All that talks to OpenGL ES. It needs a current context for as long as it and the textures live.
class Gpu {
public:
    Gpu();
    Gpu(const Gpu&) = delete;
    Gpu& operator=(const Gpu&) = delete;
    ~Gpu();

    void draw(const DrawList& list, Vec2 screen);
    /// Draws to memory instead of the window.
    Pixmap capture(const DrawList& list, Vec2 screen);

private:
    unsigned plain_program_ = 0;
    unsigned textured_program_ = 0;
    unsigned tinted_program_ = 0;
};

} // namespace engine
