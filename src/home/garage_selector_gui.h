#pragma once

#include "core/game.h"

namespace game {

class badge_sign;

/// The garage's vehicle cards, and what each vehicle costs.
class garage_selector_GUI final : public Component {
public:
    struct Item {
        Ref<Text> mapPrice;
        /// Its first child holds "unit_img" and "level_img"; its siblings "car" and "car (1)" are the vehicle's
        /// pictures, owned and locked.
        Ref<Image> lockMask;
        Ref<Image> tired;
        float price_usd = 0;
        /// Its place in the list.
        int index_temp = 0;

        static void describe(Schema<Item>& schema);

        int level_required() const { return get_vehicle_level_required(index_temp); }
        /// It is on sale from one level below the required one.
        bool is_show_price() const;
        double price_coin() const;
        bool is_lock() const;
        bool is_available_for_unlock() const;
    };

    static inline Ref<garage_selector_GUI> Instance;

    std::vector<Item> _item;

    static void describe(Schema<garage_selector_GUI>& schema);
    /// The home screen's list, even before the garage has first opened.
    static garage_selector_GUI& of_home();

    static int get_vehicle_level_required(int index);
    /// The factor on the price of that vehicle and of its upgrades.
    static double price_gain(int index);
    /// Some vehicle, or that one, is locked and affordable.
    static bool is_available_for_unlock_all();
    static bool is_available_for_unlock(int index);
    static void destroy_badge_sign(Ref<badge_sign> bs);

    int vehicle_count() const { return static_cast<int>(_item.size()); }
    /// Raises an `Error` when there is no such vehicle.
    const Item& item(int index);
    /// Redraws every card.
    void LoadItemInfor();

private:
    void awake() override { Instance = this; }
    void start() override { LoadItemInfor(); }
};

} // namespace game
