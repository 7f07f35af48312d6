#pragma once

#include "core/popup_core.h"

namespace game {

class ShareScreenshot;

/// Celebrates an unlock with a large copy of the selected map's or vehicle's card, and offers to share it.
class social_share_GUI final : public popup_core {
public:
    Ref<Text> message_txt;
    Ref<Button> share_btn;
    Ref<Object> content_container;
    Ref<Object> close_btn;
    Ref<ShareScreenshot> shareScreenShot;
    /// Shown while the picture is being made.
    Ref<Object> busy_mark;

    static void describe(Schema<social_share_GUI>& schema);

    static void load(bool is_map, bool is_sound);
    void init(bool is_map);
    Routine show_close_btn_delay();

    /// The text that goes with a shared picture.
    static std::string GetMessage();
    /// A call to action, picked at random.
    static std::string getCTA();

private:
    void update() override;
    void show_map_card();
    void show_vehicle_card();
    Object& show_copy(Object& card, Vec3 position);
};

} // namespace game
