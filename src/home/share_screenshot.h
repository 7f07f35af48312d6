#pragma once

#include "core/game.h"
#include "engine/render/pixmap.h"

namespace game {

/// Hands a square picture of the screen to the share sheet.
class ShareScreenshot final : public Component {
public:
    static constexpr const char* ScreenshotName = "screenshot.png";

    /// Kept from an earlier version of the result screen; nothing reads it.
    static inline int last_game_over_ID = -1;

    bool isProcessing = false;

    static std::string fullPathScreenshot();
    static std::string fullPathScreenshotSquare();

    /// Ignored while a share is running. Otherwise `callback` runs once, however the share ends: done, failed, or cut
    /// short because this object was hidden.
    void Share(std::string message, vorn_event callback);
    Routine TakeScreenshotAndShare(std::string message, vorn_event callback);

    static std::optional<Pixmap> LoadPNG(const std::string& filePath);
    /// Cuts the largest centred square out of the saved screenshot. False when that cannot be read or written.
    static bool makeScreenShotSquare();
    static void shareAndroid_8_And_iOS(const std::string& message, const std::string& screenShotPath);

private:
    void on_disable() override;
    void finish();

    vorn_event when_finished_;
};

} // namespace game
