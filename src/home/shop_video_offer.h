#pragma once

#include "core/game.h"
#include "engine/platform/ads.h"
#include "engine/render/sprite.h"

namespace game {

class TimeOut;

/// A shop offer that pays for watching a rewarded video, and then rests for its cooldown.
class shop_video_offer final : public Component {
public:
    /// Pays gold rather than coins.
    bool is_HARD_reward = false;
    Ref<TimeOut> cooldown;
    /// Says why there is no video, for as long as this offer is in sight.
    Ref<Text> message_txt;
    /// Shown while the cooldown runs.
    Ref<Object> waiting_view;
    /// Shows `ready_sprite` while a tap would play a video, and `idle_sprite` otherwise.
    Ref<Image> button_image;
    Sprite ready_sprite;
    Sprite idle_sprite;

    static void describe(Schema<shop_video_offer>& schema);

    /// With no video to show, or during the cooldown, it pays nothing and only says why.
    void watch();

private:
    void awake() override { load_video(); }
    void late_update() override;
    void on_disable() override;
    void load_video();
    void pay();
    void refuse(std::string reason);

    Ad video_;
};

} // namespace game
