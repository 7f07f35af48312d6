/*
 * Shows the price of a locked map against the player's balance. SetMess stores the map and
 * refreshes; AdManager refreshes again after each payment, so a rewarded video can complete the
 * unlock without another call from the map list.
 */
#include "core/ask_popup.h"

#include "core/ad_manager.h"
#include "core/money_controller.h"
#include "engine/platform/text.h"
#include "engine/ui/text.h"
#include "home/ad_facebook_game_over.h"
#include "home/map_data.h"

namespace game {

REGISTER_COMPONENT(ask_popup);

void ask_popup::describe(Schema<ask_popup>& schema) {
    schema.field("levelNameText", &ask_popup::levelNameText);
    schema.field("myCointText", &ask_popup::myCointText);
    schema.field("needCointText", &ask_popup::needCointText);
    schema.operation("OnVideoBut", &ask_popup::OnVideoBut);
}

void ask_popup::SetMess(std::string_view lName, int levCoint, int map_index) {
    levelName = lName;
    levelCoint = levCoint;
    index = map_index;
    UpdateInfo();
}

void ask_popup::UpdateInfo() {
    const double coins = money_controller::balance_SOFT();
    levelNameText->text = "UNLOCK  " + levelName;
    myCointText->text = fmt::format("Unlocking cost: {} COINS", levelCoint);
    // The balance may have a fraction, which is dropped before subtracting: with 499.9 coins and a
    // cost of 500 the text asks for 1 more, not 0.
    needCointText->text = fmt::format("You still need {}coins", shown_fixed(levelCoint - std::trunc(coins), 0));
    // Also reached straight from SetMess, so a map that is already affordable is chosen at once.
    if (coins >= levelCoint) map_data::Instance->ChooseItem(index);
}

void ask_popup::OnVideoBut() {
    AdFacebookGameOver::user->OpendFBAdPlane([] { AdManager::user->OnEndVideoForLevel(); });
}

} // namespace game
