/*
 * Keeps one day's gift in the settings under two keys that begin with the day number, so day must
 * be set before either call.
 */
#include "home/gift_day_data.h"

#include "engine/platform/text.h"
#include "home/gift_gui.h"

namespace game {
namespace {

std::string amount_key(int day) {
    return fmt::format("{}gift_day_data data", day);
}

std::string kind_key(int day) {
    return fmt::format("{}gift_day_data is_hard", day);
}

} // namespace

void gift_day_data::save() {
    data *= gift_GUI::reward_factor();
    settings::set_string(amount_key(day), fixed_text(data, 0));
    settings::set_flag(kind_key(day), is_hard);
}

void gift_day_data::load() {
    // Text that does not parse as a number loads as 0.
    data = parse_number(settings::get_string(amount_key(day))).value_or(0);
    is_hard = settings::get_flag(kind_key(day));
}

} // namespace game
