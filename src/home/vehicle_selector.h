#pragma once

#include "home/drag_selector.h"
#include "home/garage_selector_gui.h"

namespace game {

/// The garage's carousel. The card in the middle is the vehicle of the next race. Slot s holds vehicle s - 1, between
/// a spacer at each end.
class vehicle_selector final : public drag_selector {
public:
    /// A drag goes on to a neighbour once this share of it is in sight.
    static constexpr float PERCENT_SHOW_ITEM = 0.8f;

    struct visible_item {
        Ref<Object> item;
        int index = 0;
        float percent_visible = 0;
    };

    Ref<Object> upgrade_panel;
    Ref<Image> tired;
    Ref<Object> unlock_btn;

    static void describe(Schema<vehicle_selector>& schema);

    static int selected_vehicle();
    static void set_selected_vehicle(int index);
    /// The slot in the middle.
    static int last_show_index();
    static void set_last_show_index(int index);
    static bool is_lock(int real_index);

    /// Brings a slot to the middle and selects its vehicle. A slot without a vehicle counts as the nearest with one.
    void show_item_work(int index);
    /// A tap on a card.
    void show_item(int index);
    /// The upgrade panel for an owned vehicle, and the unlock button for one on sale.
    void show_top_modules(int real_index);
    /// On the upgrade panel's tyre button.
    void show_tyre_of(int real_index);
    void show_upgrade_panel_with_effect();
    void show_unlock_btn_with_effect();
    const garage_selector_GUI::Item& select_vehicle(int real_index) const;
    void buy_vehicle_action(int real_index);

    /// The slot nearest the middle between its two neighbours, or nothing when the carousel is dragged past an end.
    std::vector<visible_item> get_list_visible() const;
    /// The leftmost child whose centre is in sight, or 0.
    static int get_min_index(const Object& container);

private:
    void on_enable() override { show_item_work(last_show_index()); }
    void start() override;
    /// Shrinks the cards as they leave the middle.
    void late_update() override;
    void on_drag_begin(const Pointer& pointer) override;
    void on_drag_end(const Pointer& pointer) override;

    int nearest_vehicle_slot(int slot) const;
    int snap_target() const;
    /// `show_item_work`, with the cards sliding into place.
    void glide_to(int slot);
};

} // namespace game
