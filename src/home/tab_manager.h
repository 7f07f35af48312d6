#pragma once

#include "core/game.h"

namespace game {

/// The home screen's tab bar. Each tab has the children "bg" and "bg_active", of which one shows.
class tab_manager final : public Component {
public:
    static inline Ref<tab_manager> Instance;

    Ref<Object> item_map, item_garage, item_rank, item_level, item_shop;
    Ref<Object> current_tab;

    static void describe(Schema<tab_manager>& schema);

    static bool is_map_active() { return Instance && Instance->is_same_tab(Instance->item_map); }
    static bool is_garage_active() { return Instance && Instance->is_same_tab(Instance->item_garage); }
    static bool is_level_active() { return Instance && Instance->is_same_tab(Instance->item_level); }

    /// Highlights a tab, or none. Opens nothing.
    void set_tab_active(Ref<Object> tab_item);
    void clear_tab_active() { set_tab_active({}); }
    bool is_same_tab(Ref<Object> tab_check) const { return current_tab == tab_check; }

private:
    void awake() override { Instance = this; }
    void start() override;

    void bind_tab(Ref<Object> tab, const char* name, vorn_event open);
    void open_level();
};

} // namespace game
