#pragma once

#include "core/game.h"
#include "engine/render/sprite.h"

namespace game {

class badge_sign;
class map_data;
class map_item_GUI;

/// One map of the list.
struct map_data_item {
    /// Its place in the list.
    int level_index = 0;
    std::string name;
    Sprite thumbnail;
    Ref<map_item_GUI> view;

    static void describe(Schema<map_data_item>& schema);

    /// The player level from which it is unlocked for free.
    int level_required() const { return level_index; }
    bool is_lock() const;
    /// Locked, but a tap would unlock it for free.
    bool is_available_for_play() const;
    /// Draws its card.
    void set_data(map_data& md) const;
};

/// The map list: choosing the map of the next race, and unlocking maps.
class map_data final : public Component {
public:
    static inline Ref<map_data> Instance;

    std::vector<map_data_item> list_data;

    static void describe(Schema<map_data>& schema);

    /// The first map that can be unlocked for free, or -1.
    static int first_available_for_unlock();
    static bool is_available_for_unlock() { return first_available_for_unlock() != -1; }
    static void destroy_badge_sign(Ref<badge_sign> bs);

    /// Redraws every card.
    void LoadItemInfor();
    /// Goes on to the garage with an owned map, unlocks one that is free, and offers any other for coins.
    void ChooseItem(int _index);
    void unlock_map_success(int _index);

private:
    void awake() override { Instance = this; }
    void start() override { LoadItemInfor(); }

    void number_items();
    void buy_map(int index, int price);
};

/// The coins that each map costs before it comes free.
class LevelUnlockMoney final : public Component {
public:
    static inline Ref<LevelUnlockMoney> user;

    std::vector<int> levelMoneyList;

    static void describe(Schema<LevelUnlockMoney>& schema);

    /// 999999999 for a map without a price.
    int GetLevelMoney(int index) const;

private:
    void start() override { user = this; }
};

} // namespace game
