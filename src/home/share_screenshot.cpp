#include "home/share_screenshot.h"

#include "core/helper.h"
#include "engine/base/error.h"
#include "engine/platform/app.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_tree.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>
#include <utility>

namespace game {
namespace {

constexpr const char* square_name = "screenshotSquare.png";
constexpr double pause_between_steps = 1;
/// Of the square's side, left around what it must hold where the picture allows.
constexpr float room_around = 0.04f;

std::string in_data_folder(const char* file_name) {
    return (std::filesystem::path(App::get().info.data_folder) / file_name).string();
}

/// `object` itself or one of its descendants.
bool is_within(const Object& item, const Object& object) {
    for (const Object* at = &item; at; at = at->parent().get())
        if (at == &object) return true;
    return false;
}

Rect nothing_drawn() {
    constexpr float far = std::numeric_limits<float>::max();
    return {{far, far}, {-far, -far}};
}

/// Where `object` and what lies below it are drawn, in the pixels of a picture of the screen of that size: from its
/// top left corner, y down. Empty when nothing is drawn.
Rect drawn_area(const Object& object, const std::vector<UiItem>& ui, Vec2 picture_size) {
    Rect area = nothing_drawn();
    if (!object.is_active_in_scene()) return area;
    const Ref<Camera> camera = Camera::main();
    for (const Ref<SpriteRenderer>& picture : object.get_all_below<SpriteRenderer>()) {
        const float depth = picture->object().position().z;
        if (!camera || !picture->is_enabled() || !picture->sprite || !camera->projection().sees(depth)) continue;
        // Seen straight on, so the corners stay corners.
        const Rect world = picture->bounds();
        for (const Vec2 corner : {world.min, world.max})
            area = area.including(screen_to_picture(camera->world_to_screen(Vec3(corner, depth)).xy(), picture_size));
    }
    for (const UiItem& item : ui) {
        if (!is_within(*item.object, object) || !item.object->get<Graphic>()) continue;
        const Rect drawn = item.place.transform.bounds(item.place.rect);
        for (const Vec2 corner : {drawn.min, drawn.max}) area = area.including(screen_to_picture(corner, picture_size));
    }
    return area;
}

/// Moves the camera along x, for as long as it lives, so that the picture holds `subject` in its middle.
class CameraCentred {
public:
    explicit CameraCentred(const Ref<Object>& subject) {
        const Ref<Camera> camera = Camera::main();
        if (!subject || !subject->is_active_in_scene() || !camera) return;
        camera_ = &camera->object();
        place_ = camera_->position();
        camera_->set_position({subject->position().x, place_.y, place_.z});
    }
    CameraCentred(const CameraCentred&) = delete;
    CameraCentred& operator=(const CameraCentred&) = delete;
    ~CameraCentred() {
        if (camera_) camera_->set_position(place_);
    }

private:
    Ref<Object> camera_;
    Vec3 place_;
};

/// Takes what the share sheet should not show off the screen, for as long as it lives.
class SignsHidden {
public:
    SignsHidden() {
        for (const Ref<hidden_in_shares>& sign : find_all_of_type<hidden_in_shares>()) {
            if (!sign->object().is_active()) continue;
            sign->object().set_active(false);
            hidden_.emplace_back(&sign->object());
        }
    }
    SignsHidden(const SignsHidden&) = delete;
    SignsHidden& operator=(const SignsHidden&) = delete;
    ~SignsHidden() {
        for (const Ref<Object>& sign : hidden_)
            if (sign) sign->set_active(true);
    }

private:
    std::vector<Ref<Object>> hidden_;
};

/// Saves the picture of the screen, and tells where each of `subjects` is in it. Nothing when it cannot be saved.
std::optional<std::vector<Rect>> save_screen(const std::string& file, const std::vector<Ref<Object>>& subjects,
                                             const Ref<Object>& centred) {
    const SignsHidden signs;
    const CameraCentred view(centred);
    std::optional<std::vector<Rect>> areas;
    try {
        const auto& capture = Screen::get().capture;
        const Pixmap picture = capture ? capture() : Pixmap();
        if (capture && picture.save_png(file)) {
            const Vec2 size{static_cast<float>(picture.width), static_cast<float>(picture.height)};
            const std::vector<UiItem> ui = list_ui();
            areas.emplace();
            for (const Ref<Object>& subject : subjects)
                areas->push_back(subject ? drawn_area(*subject, ui, size) : nothing_drawn());
        }
    } catch (const Error& error) {
        log::warning(error.what());
    }
    return areas;
}

/// Where a square of `side` pixels starts along a picture's side of `length`, for which `along` gives an area's
/// extent: see `makeScreenShotSquare`.
int square_start(int length, int side, const std::vector<Rect>& keep, float (*along)(Vec2)) {
    int lowest = 0;
    int highest = length - side;
    bool holds_one = false;
    for (const Rect& area : keep) {
        const float room = room_around * static_cast<float>(side);
        const float from = std::max(along(area.min) - room, 0.0f);
        const float to = std::min(along(area.max) + room, static_cast<float>(length));
        if (area.is_empty() || from >= to) continue;
        const int low = std::max(lowest, static_cast<int>(std::ceil(to)) - side);
        const int high = std::min(highest, static_cast<int>(std::floor(from)));
        if (low <= high) {
            lowest = low;
            highest = high;
            holds_one = true;
        } else if (!holds_one) {
            // Larger than the square: as much of it as fits, around its middle.
            return std::clamp(static_cast<int>(std::lround((from + to - static_cast<float>(side)) / 2)), 0,
                              length - side);
        }
    }
    return std::clamp((length - side) / 2, lowest, highest);
}

} // namespace

REGISTER_COMPONENT(ShareScreenshot);
REGISTER_COMPONENT(hidden_in_shares);

std::string ShareScreenshot::fullPathScreenshot() {
    return in_data_folder(ScreenshotName);
}

std::string ShareScreenshot::fullPathScreenshotSquare() {
    return in_data_folder(square_name);
}

void ShareScreenshot::Share(std::string message, vorn_event callback) {
    if (isProcessing) return;
    // No routine begins on a hidden object, and the caller may be waiting to restore its layout.
    if (!is_running()) return callback ? callback() : void();
    run(TakeScreenshotAndShare(std::move(message), std::move(callback)));
}

Routine ShareScreenshot::TakeScreenshotAndShare(std::string message, vorn_event callback) {
    isProcessing = true;
    when_finished_ = std::move(callback);
    co_await end_of_frame();

    const std::optional<std::vector<Rect>> kept_areas =
        save_screen(fullPathScreenshot(), keep_in_square, centre_in_picture);
    bool has_picture = kept_areas.has_value();
    if (has_picture) {
        co_await seconds(pause_between_steps);
        has_picture = makeScreenShotSquare(*kept_areas);
    }
    if (has_picture) {
        co_await seconds(pause_between_steps);
        guarded([&] { shareAndroid_8_And_iOS(message, fullPathScreenshotSquare()); });
    } else {
        log::notice("The picture could not be saved, so nothing was shared.");
    }
    finish();
}

void ShareScreenshot::on_disable() {
    stop_routines();
    finish();
}

void ShareScreenshot::finish() {
    isProcessing = false;
    if (const vorn_event callback = std::exchange(when_finished_, {})) callback();
}

std::optional<Pixmap> ShareScreenshot::LoadPNG(const std::string& filePath) {
    return Pixmap::load_png(filePath);
}

bool ShareScreenshot::makeScreenShotSquare(const std::vector<Rect>& keep) {
    const std::optional<Pixmap> source = LoadPNG(fullPathScreenshot());
    if (!source) return false;
    // Measured on the picture, since the window may have been resized after the capture.
    const int side = std::min(source->width, source->height);
    const int left = source->width > side ? square_start(source->width, side, keep, [](Vec2 at) { return at.x; }) : 0;
    const int top = source->height > side ? square_start(source->height, side, keep, [](Vec2 at) { return at.y; }) : 0;
    return source->cropped(left, top, side, side).save_png(fullPathScreenshotSquare());
}

void ShareScreenshot::shareAndroid_8_And_iOS(const std::string& message, const std::string& screenShotPath) {
    ShareRequest request;
    request.file = screenShotPath;
    if (helper::is_android()) {
        request.subject = App::get().info.product_name;
        request.text = message;
        request.title = "Share via...";
    }
    App::get().share(request);
}

} // namespace game
