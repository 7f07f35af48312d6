#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/pixmap.h"

namespace engine {

/// Premultiplied pixels on the graphics card, with v running down.
///
/// A software driver compiles its code for each texture that differs in whether its sides are powers of two. So that
/// the few kinds of state that the game draws with are all compiled early, a texture that does not repeat never has
/// such a side: one is stored with its edge repeated, which draws the same as clamping to it.
class Texture {
public:
    Texture(Pixmap pixels, bool repeats);
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    ~Texture();

    void write(int x, int y, Pixmap pixels);
    /// In texels, of the picture given.
    Vec2 size() const { return size_; }

private:
    friend class Gpu;
    /// Filtering costs a software driver much of its time, and where each texel lands on one pixel it changes nothing.
    void filter(bool is_needed) const;

    unsigned id_ = 0;
    Vec2 size_;
    /// In texels, with the repeated edge.
    int stored_width_ = 0;
    int stored_height_ = 0;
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
    struct Program {
        unsigned id = 0;
        int screen = -1;
        int uv_scale = -1;
    };

    static Program link(const char* fragment_source);

    Program plain_program_;
    Program textured_program_;
    Program tinted_program_;
    unsigned vertex_buffer_ = 0;
};

} // namespace engine
