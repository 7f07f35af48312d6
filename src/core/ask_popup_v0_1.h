#pragma once

#include "core/popup_core.h"

namespace game {

struct social_mark_v2;

/// Asks a question. Accepting runs the latest caller's callback and closes the popup.
class ask_popup_v0_1 final : public popup_core {
public:
    Ref<Button> accept_btn;
    Ref<Text> title_txt;
    Ref<Text> message_txt;
    Ref<Text> reward_txt;
    Ref<Text> price_txt;

    static void describe(Schema<ask_popup_v0_1>& schema);

    void show_message(std::string_view message, int price, vorn_event ce);
    /// The reward line shows only while the action still pays.
    void show_social_ask(const social_mark_v2& sm, std::string_view title, std::string_view question,
                         std::string_view reward_str, vorn_event ce);

private:
    void ask(vorn_event on_accept);
};

} // namespace game
