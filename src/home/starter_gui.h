#pragma once

#include "core/popup_core.h"

namespace game {

/// The popup that offers the starter pack.
class starter_GUI final : public popup_core {
public:
    static inline Ref<starter_GUI> Instance;

    Ref<Button> buy_btn;
    Ref<Text> unit_hard_txt;
    Ref<Text> unit_soft_txt;
    Ref<Text> exp_txt;
    Ref<Text> discount_percent_txt;
    Ref<Text> price_txt;

    static void describe(Schema<starter_GUI>& schema);

    /// Also marks the offer as seen.
    static void load();
    void init();

private:
    void awake() override { Instance = this; }
    void start() override { init(); }
};

} // namespace game
