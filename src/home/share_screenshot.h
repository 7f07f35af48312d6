#pragma once

#include "core/game.h"
#include "engine/render/pixmap.h"

namespace game {

/// Marks what no shared picture shows, such as the ad banner and the video sign: they are hidden while it is taken.
class hidden_in_shares final : public Component {};

/// Hands a square picture of the screen to the share sheet.
class ShareScreenshot final : public Component {
public:
    static constexpr const char* ScreenshotName = "screenshot.png";

    /// Kept from an earlier version of the result screen; nothing reads it.
    static inline int last_game_over_ID = -1;

    bool isProcessing = false;
    /// Objects of the world or of the UI that the square shows whole, however far from the middle they are: the first,
    /// and then each of the others that fits in with it. The result screen names the car and the record mark here.
    std::vector<Ref<Object>> keep_in_square;
    /// An object of the world that the picture shows in its middle: for the picture alone, the camera moves along x to
    /// bring it there. None leaves the camera where it is.
    Ref<Object> centre_in_picture;

    static std::string fullPathScreenshot();
    static std::string fullPathScreenshotSquare();

    /// Ignored while a share is running. Otherwise `callback` runs once, however the share ends: done, failed, or cut
    /// short because this object was hidden.
    void Share(std::string message, vorn_event callback);
    Routine TakeScreenshotAndShare(std::string message, vorn_event callback);

    static std::optional<Pixmap> LoadPNG(const std::string& filePath);
    /// Cuts the largest square out of the saved screenshot: from the middle, or moved as little as it takes to hold
    /// the first of `keep` and then each of the others that fits in with it. These are areas of the screenshot, in its
    /// pixels from the top left corner. False when the picture cannot be read or written.
    static bool makeScreenShotSquare(const std::vector<Rect>& keep = {});
    static void shareAndroid_8_And_iOS(const std::string& message, const std::string& screenShotPath);

private:
    void on_disable() override;
    void finish();

    vorn_event when_finished_;
};

} // namespace game
