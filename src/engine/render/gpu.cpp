#include "engine/render/gpu.h"

#include "engine/base/error.h"

#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>

#include <algorithm>
#include <cstddef>
#include <cstring>

namespace engine {
namespace {

enum Attribute : GLuint { position_attribute, uv_attribute, color_attribute };

// Where each texel lands on one pixel, a software driver copies whole runs of texels, but only when its step from one
// pixel to the next comes out at one texel exactly. Worked out from the corners, that step falls short by one part in
// 65536, and the driver then fetches each pixel on its own. Coordinates longer by half of that make the step whole, and
// move no sample by more than a thirtieth of a texel even across the largest texture, so each pixel keeps its texel.
constexpr float on_texels_stretch = 1 + 1.0f / (1 << 17);

constexpr const char* vertex_source = R"(
    uniform vec2 screen;
    uniform vec2 uv_scale;
    attribute vec2 position;
    attribute vec2 uv;
    attribute vec4 color;
    varying vec4 v_color;
    varying vec2 v_uv;
    void main() {
        gl_Position = vec4(position / screen * 2.0 - 1.0, 0.0, 1.0);
        v_uv = uv * uv_scale;
        v_color = color;
    })";

constexpr const char* plain_source = R"(
    precision highp float;
    varying vec4 v_color;
    void main() { gl_FragColor = v_color; })";

constexpr const char* textured_source = R"(
    precision highp float;
    uniform highp sampler2D picture;
    varying vec2 v_uv;
    void main() { gl_FragColor = texture2D(picture, v_uv); })";

// The colour is declared before the texture's coordinates, here and in the vertex shader: the fast path of Mesa 22's
// software driver takes a picture times a colour only in that order, and mixes the two up in the other.
constexpr const char* tinted_source = R"(
    precision highp float;
    uniform highp sampler2D picture;
    varying vec4 v_color;
    varying vec2 v_uv;
    void main() { gl_FragColor = texture2D(picture, v_uv) * v_color; })";

void attach_shader(GLuint program, GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);
}

GLuint link_program(const char* fragment_source) {
    const GLuint program = glCreateProgram();
    attach_shader(program, GL_VERTEX_SHADER, vertex_source);
    attach_shader(program, GL_FRAGMENT_SHADER, fragment_source);
    glBindAttribLocation(program, position_attribute, "position");
    glBindAttribLocation(program, uv_attribute, "uv");
    glBindAttribLocation(program, color_attribute, "color");
    glLinkProgram(program);

    GLint is_linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &is_linked);
    if (!is_linked) throw Error("the graphics driver refused the game's shaders");
    return program;
}

/// Into one buffer object rather than from the game's memory: where the driver reads vertices from memory that the
/// game owns, it compiles its vertex code again each time that memory moves in some ways.
void bind_vertices(GLuint buffer, const std::vector<DrawList::PackedVertex>& vertices) {
    constexpr GLsizei stride = sizeof(DrawList::PackedVertex);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * stride), vertices.data(), GL_STREAM_DRAW);
    // NOLINTNEXTLINE(performance-no-int-to-ptr): OpenGL takes a place in the bound buffer as a pointer.
    const auto offset = [](std::size_t bytes) { return reinterpret_cast<const void*>(bytes); };
    glVertexAttribPointer(position_attribute, 2, GL_FLOAT, GL_FALSE, stride,
                          offset(offsetof(DrawList::PackedVertex, position)));
    glVertexAttribPointer(uv_attribute, 2, GL_FLOAT, GL_FALSE, stride, offset(offsetof(DrawList::PackedVertex, uv)));
    glVertexAttribPointer(color_attribute, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          offset(offsetof(DrawList::PackedVertex, color)));
    for (const GLuint attribute : {position_attribute, uv_attribute, color_attribute})
        glEnableVertexAttribArray(attribute);
}

/// Whether the list's first six vertices are a rectangle of one plain, opaque colour over the whole screen. A software
/// driver clears the screen to that colour in a fraction of the time that it takes to draw it, and compiles nothing.
bool starts_with_fill(const DrawList& list, Vec2 screen) {
    if (list.batches.empty()) return false;
    const DrawList::Batch& batch = list.batches.front();
    const DrawState& state = batch.state;
    if (state.texture || state.is_blended || state.clip != Rect{{}, screen} || batch.count < 6) return false;
    const auto first = list.vertices.begin() + batch.first;
    if (!std::all_of(first, first + 6, [&](const auto& vertex) { return vertex.color == first->color; })) return false;

    // Each triangle has three of the screen's corners, and the one that each leaves out lies across from the other's.
    const auto is_corner = [screen](Vec2 point) {
        return (point.x == 0 || point.x == screen.x) && (point.y == 0 || point.y == screen.y);
    };
    Vec2 left_out[2];
    for (int triangle = 0; triangle < 2; ++triangle) {
        const auto corners = first + triangle * 3;
        Vec2 sum{};
        for (auto corner = corners; corner != corners + 3; ++corner) {
            if (!is_corner(corner->position)) return false;
            sum += corner->position;
        }
        const bool are_distinct = corners[0].position != corners[1].position &&
                                  corners[1].position != corners[2].position &&
                                  corners[0].position != corners[2].position;
        if (!are_distinct) return false;
        // The four corners add up to twice the screen.
        left_out[triangle] = screen * 2 - sum;
    }
    return left_out[0].x != left_out[1].x && left_out[0].y != left_out[1].y;
}

void set_capability(GLenum capability, bool is_on) {
    is_on ? glEnable(capability) : glDisable(capability);
}

void set_clip(const Rect& clip, Vec2 screen) {
    set_capability(GL_SCISSOR_TEST, clip != Rect{{}, screen});
    const auto pixel = [](float coordinate) { return static_cast<GLint>(std::ceil(coordinate - 0.5f)); };
    glScissor(pixel(clip.min.x), pixel(clip.min.y), pixel(clip.max.x) - pixel(clip.min.x),
              pixel(clip.max.y) - pixel(clip.min.y));
}

/// Puts `pixels` in the order that suits the driver, and returns that format. A software driver samples blue-first
/// textures in half the time.
GLenum to_native_order(Pixmap& pixels) {
    static const bool has_blue_first = std::strstr(reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS)),
                                                   "GL_EXT_texture_format_BGRA8888") != nullptr;
    if (!has_blue_first) return GL_RGBA;
    for (std::size_t red = 0; red < pixels.rgba.size(); red += 4) std::swap(pixels.rgba[red], pixels.rgba[red + 2]);
    return GL_BGRA_EXT;
}

/// The side to store for a picture's side that does not repeat: the next one up that is not a power of two.
int stored_side(int side, bool repeats) {
    if (repeats) return side;
    while (side > 0 && (side & (side - 1)) == 0) ++side;
    return side;
}

/// From the order in which OpenGL reads rows, bottom first, to an opaque picture.
void turn_upright(Pixmap& pixels) {
    for (int y = 0; y < pixels.height / 2; ++y)
        std::swap_ranges(pixels.at(0, y), pixels.at(0, y + 1), pixels.at(0, pixels.height - 1 - y));
    for (std::size_t alpha = 3; alpha < pixels.rgba.size(); alpha += 4) pixels.rgba[alpha] = 255;
}

} // namespace

Texture::Texture(Pixmap pixels, bool repeats)
    : size_{static_cast<float>(pixels.width), static_cast<float>(pixels.height)},
      stored_width_(stored_side(pixels.width, repeats)), stored_height_(stored_side(pixels.height, repeats)) {
    if (stored_width_ != pixels.width || stored_height_ != pixels.height)
        pixels = pixels.extended(stored_width_, stored_height_);
    const GLenum format = to_native_order(pixels);
    glGenTextures(1, &id_);
    glBindTexture(GL_TEXTURE_2D, id_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(format), pixels.width, pixels.height, 0, format, GL_UNSIGNED_BYTE,
                 pixels.rgba.data());
}

Texture::~Texture() {
    glDeleteTextures(1, &id_);
}

void Texture::write(int x, int y, Pixmap pixels) {
    // Where the block reaches an edge, so does its copy beyond the edge.
    const int columns = x + pixels.width == static_cast<int>(size_.x) ? stored_width_ - x : pixels.width;
    const int rows = y + pixels.height == static_cast<int>(size_.y) ? stored_height_ - y : pixels.height;
    if (columns != pixels.width || rows != pixels.height) pixels = pixels.extended(columns, rows);
    const GLenum format = to_native_order(pixels);
    glBindTexture(GL_TEXTURE_2D, id_);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, pixels.width, pixels.height, format, GL_UNSIGNED_BYTE, pixels.rgba.data());
}

void Texture::filter(bool is_needed) const {
    if (is_needed == is_filtered_) return;
    is_filtered_ = is_needed;
    glBindTexture(GL_TEXTURE_2D, id_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, is_needed ? GL_LINEAR : GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, is_needed ? GL_LINEAR : GL_NEAREST);
}

Gpu::Program Gpu::link(const char* fragment_source) {
    const GLuint id = link_program(fragment_source);
    return {id, glGetUniformLocation(id, "screen"), glGetUniformLocation(id, "uv_scale")};
}

Gpu::Gpu()
    : plain_program_(link(plain_source)), textured_program_(link(textured_source)),
      tinted_program_(link(tinted_source)) {
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DITHER);
    glGenBuffers(1, &vertex_buffer_);
}

Gpu::~Gpu() {
    for (const Program& program : {plain_program_, textured_program_, tinted_program_}) glDeleteProgram(program.id);
    glDeleteBuffers(1, &vertex_buffer_);
}

void Gpu::draw(const DrawList& list, Vec2 screen) {
    if (list.vertices.empty()) return;
    glViewport(0, 0, static_cast<GLsizei>(screen.x), static_cast<GLsizei>(screen.y));
    for (const Program& program : {plain_program_, textured_program_, tinted_program_}) {
        glUseProgram(program.id);
        glUniform2f(program.screen, screen.x, screen.y);
    }
    bind_vertices(vertex_buffer_, list.vertices);

    const bool is_cleared = starts_with_fill(list, screen);
    if (is_cleared) {
        const std::array<std::uint8_t, 4>& color = list.vertices[list.batches.front().first].color;
        const auto channel = [&color](int index) { return static_cast<float>(color[index]) / 255; };
        set_capability(GL_SCISSOR_TEST, false);
        glClearColor(channel(0), channel(1), channel(2), 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    for (const DrawList::Batch& whole : list.batches) {
        DrawList::Batch batch = whole;
        if (is_cleared && &whole == &list.batches.front()) {
            batch.first += 6;
            batch.count -= 6;
        }
        if (batch.count == 0) continue;
        const DrawState& state = batch.state;
        const Program& program = !state.texture    ? plain_program_
                                 : state.is_tinted ? tinted_program_
                                                   : textured_program_;
        glUseProgram(program.id);
        if (const Texture* texture = state.texture) {
            glBindTexture(GL_TEXTURE_2D, texture->id_);
            const float stretch = state.is_on_texels ? on_texels_stretch : 1;
            glUniform2f(program.uv_scale, stretch * texture->size_.x / static_cast<float>(texture->stored_width_),
                        stretch * texture->size_.y / static_cast<float>(texture->stored_height_));
            texture->filter(!state.is_on_texels);
        }
        set_capability(GL_BLEND, state.is_blended);
        set_clip(state.clip, screen);
        glDrawArrays(GL_TRIANGLES, batch.first, batch.count);
    }
}

Pixmap Gpu::capture(const DrawList& list, Vec2 screen) {
    Pixmap pixels(static_cast<int>(screen.x), static_cast<int>(screen.y));
    const Texture target(pixels, false);
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target.id_, 0);

    const bool is_usable = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    if (is_usable) {
        draw(list, screen);
        glReadPixels(0, 0, pixels.width, pixels.height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.rgba.data());
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDeleteFramebuffers(1, &framebuffer);
    if (!is_usable) throw Error("the screen cannot be captured");

    turn_upright(pixels);
    return pixels;
}

} // namespace engine
