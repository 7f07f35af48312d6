#include "engine/render/renderer.h"

#include "engine/render/painter.h"
#include "engine/render/screen.h"

namespace engine {
namespace {

/// Rasters out of use are dropped once all of them take more memory than this many screens.
constexpr float raster_budget_in_screens = 7;
/// Frames between two foresights of what may be shown before long.
constexpr std::uint64_t frames_between_foresights = 8;

} // namespace

void Renderer::build_list() {
    const Vec2 screen = screen_size();
    rasters_.end_frame(static_cast<std::size_t>(screen.x * screen.y * 4 * raster_budget_in_screens));
    rasters_.make_foreseen(Screen::get().for_tests.awaits_pictures_made_ahead);
    glyphs_.trim();
    do {
        Painter painter(shapes_, rasters_, glyphs_, screen);
        paint_(painter);
    } while (rasters_.make_missing());
    // After the frame's own, which are made at once on all processors rather than waited for on spare ones.
    if (paint_ahead_ && lists_built_++ % frames_between_foresights == 0) paint_ahead(paint_ahead_);
    occlusion_.keep_visible(shapes_, screen, list_);
}

void Renderer::draw() {
    build_list();
    gpu_.draw(list_, screen_size());
}

void Renderer::foresee(const std::function<void(Painter&)>& paint) {
    // Beyond the budget, pictures made ahead would only push out those made ahead before them. Half a screen's worth
    // is kept for what the view comes to next. The glyphs of the texts are still made, which at a dialog's size take
    // longer than a frame.
    const Vec2 screen = screen_size();
    paint_ahead(paint, rasters_.has_room_ahead(static_cast<std::size_t>(screen.x * screen.y * 2)));
}

void Renderer::paint_ahead(const std::function<void(Painter&)>& paint, bool foresees_pictures) {
    std::vector<Shape> unused;
    Painter painter(unused, rasters_, glyphs_, screen_size(), true, foresees_pictures);
    paint(painter);
}

Pixmap Renderer::capture() {
    build_list();
    return gpu_.capture(list_, screen_size());
}

} // namespace engine
