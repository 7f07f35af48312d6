/*
 * Reads and writes the older screens' marks and coins without keeping a copy, so each call works
 * on the current state.
 */
#include "home/legacy/legacy_store.h"

#include "core/money_controller.h"
#include "engine/platform/text.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace game::legacy_store {
namespace {

constexpr int mark = 3;

} // namespace

bool is_marked(std::string_view key) {
    return settings::get_int(key) == mark;
}

void set_marked(std::string_view key, bool marked) {
    settings::set_int(key, marked ? mark : 0);
}

Routine store_toggle(const char* key, Ref<Toggle> toggle) {
    // The wait lets a change made later in the same frame still count.
    co_await end_of_frame();
    set_marked(key, toggle->is_on());
}

bool pay(int price, Text& counter) {
    const double balance = money_controller::balance_SOFT();
    // A price equal to the balance passes: 500 coins buy an item at 500 and leave 0.
    if (price > balance) return false;
    money_controller::set_balance_SOFT(balance - price);
    show_coins(counter);
    return true;
}

void show_coins(Text& counter) {
    counter.text = shown_general(money_controller::balance_SOFT());
}

} // namespace game::legacy_store
