/*
 * Keeps a social action's mark in the settings, under a key built from its name, and turns its
 * dollar bonus into coins.
 */
#include "home/social_mark_v2.h"

#include "core/game.h"
#include "core/money_controller.h"

namespace game {

bool social_mark_v2::is_reward() const {
    return settings::get_flag(TAG_NAME_FIELD());
}

void social_mark_v2::set_is_reward(bool done) const {
    settings::set_flag(TAG_NAME_FIELD(), done);
}

double social_mark_v2::bonus_SOFT() const {
    return bonus_usd * money_controller::RATE_usd_SOFT_currency_with_coin_gain();
}

} // namespace game
