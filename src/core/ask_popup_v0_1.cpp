/*
 * Fills in the texts of a shared question popup and shows it. Both public methods end in ask,
 * which binds the accept button to the caller's callback before the popup appears.
 */
#include "core/ask_popup_v0_1.h"

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "home/social_mark_v2.h"

namespace game {

REGISTER_COMPONENT(ask_popup_v0_1);

void ask_popup_v0_1::describe(Schema<ask_popup_v0_1>& schema) {
    popup_core::describe(schema);
    schema.field("accept_btn", &ask_popup_v0_1::accept_btn);
    schema.field("title_txt", &ask_popup_v0_1::title_txt);
    schema.field("message_txt", &ask_popup_v0_1::message_txt);
    schema.field("reward_txt", &ask_popup_v0_1::reward_txt);
    schema.field("price_txt", &ask_popup_v0_1::price_txt);
}

void ask_popup_v0_1::show_message(std::string_view message, int price, vorn_event ce) {
    message_txt->text = message;
    price_txt->text = std::to_string(price);
    ask(std::move(ce));
}

void ask_popup_v0_1::show_social_ask(const social_mark_v2& sm, std::string_view title, std::string_view question,
                                     std::string_view reward_str, vorn_event ce) {
    title_txt->text = title;
    message_txt->text = question;
    reward_txt->text = reward_str;
    // Hidden if either test holds, so the line needs both to be false.
    reward_txt->object().set_active(!sm.is_non_incentive() && !sm.is_reward());
    ask(std::move(ce));
}

void ask_popup_v0_1::ask(vorn_event on_accept) {
    // Setting replaces the handler of the previous question, so one click does not run an earlier
    // caller's callback as well. The callback is moved into the handler, which keeps it alive
    // until the click.
    accept_btn->on_click.set(*this, [this, on_accept = std::move(on_accept)] {
        // An empty callback is allowed; accepting then just closes the popup.
        if (on_accept) on_accept();
        close();
    });
    show(true);
}

} // namespace game
