#include "engine/render/driver_warmup.h"

#include "engine/base/log.h"
#include "engine/platform/window.h"
#include "engine/render/gpu.h"

#include <GLES2/gl2.h>

#include <optional>

namespace engine {
namespace {

/// In pixels: a shape's, and a texture's.
constexpr float side = 4;

/// One upright quad and one slanted triangle, which the driver fills on paths of their own.
void draw_once(Gpu& gpu, const DriverState& driver) {
    std::optional<Texture> texture;
    if (driver.is_textured) texture.emplace(Pixmap(static_cast<int>(side), static_cast<int>(side)), driver.repeats);
    // The shapes leave a column of the screen bare, so that none of them is cleared to rather than drawn.
    const Vec2 screen{side + 1, side};
    const DrawState state{texture ? &*texture : nullptr, driver.is_tinted, driver.is_blended, driver.is_on_texels,
                          Rect{{}, screen}};
    const Color tint = driver.is_tinted ? Color{1, 0.5f, 0.5f, 0.5f} : Color{1, 1, 1, 1};
    const auto corner = [tint](float x, float y) { return Vertex{{x * side, y * side}, {x, 1 - y}, tint}; };

    DrawList list;
    list.add({Shape::Kind::upright_quad, state, {corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)}});
    list.add({Shape::Kind::triangle, state, {corner(0, 0), corner(1, 0.5f), corner(0.5f, 1), {}}});
    list.finish();
    gpu.draw(list, screen);
}

} // namespace

DriverWarmup::DriverWarmup(std::vector<std::unique_ptr<SpareContext>> contexts) : contexts_(std::move(contexts)) {
    for (const std::unique_ptr<SpareContext>& context : contexts_)
        threads_.emplace_back([this, &context](const std::stop_token& stop) { warm_up(*context, stop); });
}

DriverWarmup::~DriverWarmup() {
    // Each thread is joined, and has let go of its context, before the contexts go.
    threads_.clear();
}

void DriverWarmup::wait() {
    for (std::jthread& thread : threads_)
        if (thread.joinable()) thread.join();
}

std::vector<DriverState> DriverWarmup::every_state() {
    std::vector<DriverState> states{{.is_blended = false}, {.is_blended = true}};
    const auto add_textured = [&states](bool is_tinted, bool is_blended, bool repeats) {
        for (const bool is_on_texels : {false, true})
            states.push_back({true, is_tinted, is_blended, is_on_texels, repeats});
    };
    // What the home screen's first frame draws with: plain colour, pictures and tinted ones over them. Then the rest,
    // and last the ground of a race, the only texture that repeats.
    for (const bool is_blended : {false, true}) add_textured(false, is_blended, false);
    add_textured(true, true, false);
    add_textured(true, false, false);
    for (const bool is_tinted : {false, true})
        for (const bool is_blended : {false, true}) add_textured(is_tinted, is_blended, true);
    return states;
}

void DriverWarmup::warm_up(SpareContext& context, const std::stop_token& stop) {
    struct Current {
        SpareContext& context;
        explicit Current(SpareContext& spare) : context(spare) { context.make_current(); }
        Current(const Current&) = delete;
        Current& operator=(const Current&) = delete;
        ~Current() { context.release(); }
    };
    try {
        const Current current(context);
        Gpu gpu;
        for (std::size_t index = next_state_++; index < states_.size() && !stop.stop_requested();
             index = next_state_++) {
            draw_once(gpu, states_[index]);
            ++states_drawn_;
        }
        glFinish();
    } catch (const std::exception& error) {
        // The game draws all the same, and only waits for the driver where it has to.
        log::debug(error.what());
    }
}

} // namespace engine
