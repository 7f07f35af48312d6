#include "home/coin_purchase.h"

#include "core/money_controller.h"
#include "core/sound_manager.h"
#include "home/shop_gui.h"

namespace game {

bool pay_coins(double price) {
    const double balance = money_controller::balance_SOFT();
    if (balance < price) {
        // The only sign of a refusal, so it sounds even with the effects switched off.
        SoundManager::Instance->queda->play();
        return false;
    }
    money_controller::set_balance_SOFT(balance - price);
    // The balance is stored in whole coins, and the counter has to end on it.
    shop_GUI::Instance->set_money_text(0, money_controller::balance_SOFT() - balance, 0);
    return true;
}

} // namespace game
