/*
 * Declares a popup that registers itself in `Instance` on waking and fills its texts on start.
 */
#pragma once

#include "core/popup_core.h"

namespace game {

/// The popup that offers the VIP membership.
class vip_GUI final : public popup_core {
public:
    // Follows the popup that woke last.
    static inline Ref<vip_GUI> Instance;

    // `init` uses this and the three texts unchecked, so all four must be assigned.
    Ref<Button> buy_btn;
    Ref<Text> daily_gift_soft_txt;
    Ref<Text> daily_gift_hard_txt;
    Ref<Text> price_txt;

    static void describe(Schema<vip_GUI>& schema);

    static void load(bool is_open_from_gift);
    void init();
    void privacy_policy();
    void tearms_of_service();

private:
    void awake() override { Instance = this; }
    void start() override { init(); }
};

} // namespace game
