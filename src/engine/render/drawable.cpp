/*
 * Paints the world from back to front: the sky, the running drawables, then debug lines over them.
 * Drawables join and leave a shared list as they are enabled and disabled, and are sorted anew at
 * each painting, so a changed layer, order or depth needs no notice. Debug lines wait in a list of
 * their own, marked with the frame they belong to.
 */
#include "engine/render/drawable.h"

#include "engine/platform/app.h"
#include "engine/render/camera.h"
#include "engine/render/painter.h"
#include "engine/scene/running.h"

namespace engine {
namespace {

struct DebugLine {
    Vec3 from;
    Vec3 to;
    std::uint64_t frame;
};

std::vector<DebugLine> debug_lines;

void forget_old_debug_lines() {
    // Painting does not use the lines up: they go when the clock's frame moves on, so a second
    // painting in the same frame shows them too.
    std::erase_if(debug_lines, [](const DebugLine& line) { return line.frame != Clock::get().frame; });
}

void paint_debug_lines(Painter& painter, const Projection& view) {
    forget_old_debug_lines();
    for (const DebugLine& line : debug_lines) {
        const Vec2 from = view.to_screen(line.from);
        const Vec2 along = view.to_screen(line.to) - from;
        // The division by the length below needs a line that is not a mere point on the screen.
        if (along.length() == 0) continue;
        // Maps a box onto the line: x from 0 to 1 runs along it, y from -1 to 1 goes one pixel to
        // either side, so it is two pixels thick at any depth.
        painter.fill({along, along.rotated(90) / along.length(), {}, from}, {{0, -1}, {1, 1}}, {});
    }
}

// Keys compare from left to right. Depth is negated to put far before near: z = 50 gives -50,
// ahead of -20 for z = 20. The index settles ties by the order in the list, and leads back to the
// drawable.
std::vector<Drawable*> in_drawing_order() {
    using Key = std::tuple<int, int, float, std::size_t>;
    const std::vector<Drawable*>& all = Running<Drawable>::all();
    std::vector<Key> keys;
    keys.reserve(all.size());
    for (const Drawable* drawable : all)
        keys.emplace_back(drawable->layer_rank(), drawable->order, -drawable->object().position().z, keys.size());
    std::sort(keys.begin(), keys.end());

    std::vector<Drawable*> sorted;
    sorted.reserve(keys.size());
    for (const Key& key : keys) sorted.push_back(all[std::get<std::size_t>(key)]);
    return sorted;
}

} // namespace

int Drawable::layer_rank() const {
    return layer == "Background" ? -1 : layer == "Foreground" ? 1 : 0;
}

void Drawable::on_enable() {
    Running<Drawable>::add(*this);
}

void Drawable::on_disable() {
    Running<Drawable>::remove(*this);
}

void paint_world(Painter& painter) {
    const Ref<Camera> camera = Camera::main();
    if (!camera) return painter.fill({}, painter.clip(), {0, 0, 0, 1});

    painter.fill({}, painter.clip(), camera->sky_bottom, camera->sky_top);
    const Projection view = camera->projection();
    for (Drawable* drawable : in_drawing_order()) drawable->guarded([&] { drawable->draw(painter, view); });
    paint_debug_lines(painter, view);
}

void foresee_world(Painter& painter) {
    const Rect screen = painter.clip();
    // Three screens wide and high: a clip from (0, 0) to (1920, 1080) becomes (-1920, -1080) to
    // (3840, 2160).
    painter.set_clip({screen.min - screen.size(), screen.max + screen.size()});
    paint_world(painter);
}

void draw_debug_line(Vec3 from, Vec3 to) {
    if (!App::get().info.is_developer) return;
    // Also done here, so that the list cannot grow from frame to frame while nothing is painted.
    forget_old_debug_lines();
    debug_lines.push_back({from, to, Clock::get().frame});
}

} // namespace engine
