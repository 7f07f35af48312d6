#include "home/share_screenshot.h"

#include "core/helper.h"
#include "engine/base/error.h"
#include "engine/platform/app.h"
#include "engine/render/screen.h"

#include <algorithm>
#include <filesystem>
#include <utility>

namespace game {
namespace {

constexpr const char* square_name = "screenshotSquare.png";
constexpr double pause_between_steps = 1;

std::string in_data_folder(const char* file_name) {
    return (std::filesystem::path(App::get().info.data_folder) / file_name).string();
}

bool save_screen(const std::string& file) {
    const Ref<Object> banner = find_with_tag("AdBanner");
    if (banner) banner->set_active(false);
    bool is_saved = false;
    try {
        const auto& capture = Screen::get().capture;
        is_saved = capture && capture().save_png(file);
    } catch (const Error& error) {
        log::warning(error.what());
    }
    if (banner) banner->set_active(true);
    return is_saved;
}

} // namespace

REGISTER_COMPONENT(ShareScreenshot);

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

    bool has_picture = save_screen(fullPathScreenshot());
    if (has_picture) {
        co_await seconds(pause_between_steps);
        has_picture = makeScreenShotSquare();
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

bool ShareScreenshot::makeScreenShotSquare() {
    const std::optional<Pixmap> source = LoadPNG(fullPathScreenshot());
    if (!source) return false;
    // Measured on the picture, since the window may have been resized after the capture.
    const int side = std::min(source->width, source->height);
    return source->cropped((source->width - side) / 2, (source->height - side) / 2, side, side)
        .save_png(fullPathScreenshotSquare());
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
