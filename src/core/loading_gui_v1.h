#pragma once

#include "core/popup_core.h"

namespace game {

/// Covers the screen through a scene change, until the next scene closes it.
class loading_GUI_v1 final : public popup_core {
public:
    static inline Ref<loading_GUI_v1> Instance;

    /// Shown when there is no message.
    Ref<Text> empty_txt;
    Ref<Text> long_txt;
    Ref<Object> close_btn;

    static void describe(Schema<loading_GUI_v1>& schema);
    static void load(std::string_view message = "", bool is_close_btn = false);

private:
    void awake() override { Instance = this; }
};

} // namespace game
