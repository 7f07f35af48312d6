#pragma once

#include "core/game.h"
#include "core/stored_keys.h"

namespace engine {
class Toggle;
}

/// What the older screens keep in the stored settings. They share the wallet, the unlock keys and the selection with
/// the live game.
namespace game::legacy_store {

constexpr const char* resolution = "Resolution";
constexpr const char* show_distance = "ShowDistance";
constexpr const char* coin_audio = "CoinAudio";

/// These screens write 3 for on or owned, and take nothing else for it: not the 1 of the live screens either.
bool is_marked(std::string_view key);
void set_marked(std::string_view key, bool marked);
/// Marks `key` as `toggle` stands at the end of the frame.
Routine store_toggle(const char* key, Ref<Toggle> toggle);

/// The keys of one kind of item that can be owned and raced with.
struct Items {
    const char* unlock_prefix;
    const char* selected_key;
    /// Where the carousel stands.
    const char* position_key;

    bool is_owned(int index) const { return is_marked(stored_keys::indexed(unlock_prefix, index)); }
    void unlock(int index) const { set_marked(stored_keys::indexed(unlock_prefix, index), true); }
    int selected() const { return settings::get_int(selected_key); }
    void select(int index) const { settings::set_int(selected_key, index); }
};

inline constexpr Items maps{stored_keys::level_prefix, stored_keys::selected_level, "LevelID"};
inline constexpr Items vehicles{stored_keys::car_prefix, stored_keys::selected_car, "CarID"};

/// Takes the coins and refreshes `counter`. Returns false, and changes nothing, when they are short.
bool pay(int price, Text& counter);
void show_coins(Text& counter);

} // namespace game::legacy_store
