#pragma once

namespace game {

/// Takes `price` coins from the balance and counts the coin counter down. When the coins fall short it plays the
/// refusal, changes nothing and returns false.
bool pay_coins(double price);

} // namespace game
