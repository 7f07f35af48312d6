/*
 * Binds five tabs to what they open and highlights the current one. A tap on the current tab is
 * only logged for developers; on another tab the opener runs and then the choice goes to
 * analytics. `bind_tab` does not move the highlight itself; `open_level` does so through
 * `set_tab_active`.
 */
#include "home/tab_manager.h"

#include "core/analytics_v3.h"
#include "core/game_controller.h"
#include "core/helper.h"
#include "engine/ui/button.h"
#include "home/badge_sign.h"
#include "home/home_gui.h"
#include "home/home_manager.h"
#include "home/level_gui.h"

namespace game {

REGISTER_COMPONENT(tab_manager);

void tab_manager::describe(Schema<tab_manager>& schema) {
    schema.field("item_map", &tab_manager::item_map);
    schema.field("item_garage", &tab_manager::item_garage);
    schema.field("item_rank", &tab_manager::item_rank);
    schema.field("item_level", &tab_manager::item_level);
    schema.field("item_shop", &tab_manager::item_shop);
}

void tab_manager::start() {
    bind_tab(item_map, "map", [] { HomeManager::Instance()->OpenMapPanel(); });
    bind_tab(item_garage, "garage", [] { HomeManager::Instance()->OpenVehiclePanel(); });
    bind_tab(item_level, "level", [this] { open_level(); });
    bind_tab(item_rank, "rank", [] { HomeManager::Instance()->OpenRank_panel(); });
    bind_tab(item_shop, "shop", [] { home_GUI::Instance->show_popup_gift(); });
    // The rank tab is bound like the rest but starts hidden.
    item_rank->set_active(false);
}

void tab_manager::bind_tab(Ref<Object> tab, const char* name, vorn_event open) {
    // The handler takes over `open`, since the parameter is gone once this call returns.
    tab->get<Button>()->on_click.set(*this, [this, tab, name, open = std::move(open)] {
        if (is_same_tab(tab)) return helper::LOG_EDITOR("same tab, no work");
        open();
        analytics_v3::log("select_tab", name);
    });
}

void tab_manager::open_level() {
    set_tab_active(item_level);
    game_controller::Instance->close_all_GUI();
    level_GUI::load();
    ui_helper::Instance()->change_background(false);
    // Back from the level list leads to the map.
    ui_helper::Instance()->show_back_btn(ui_helper::PLACE::MAP);
}

void tab_manager::set_tab_active(Ref<Object> tab_item) {
    // Must be set before the loop, because `is_same_tab` compares against it. An empty reference
    // matches no assigned tab, so each of them shows its plain "bg".
    current_tab = tab_item;
    for (const Ref<Object>& tab : {item_map, item_garage, item_rank, item_level, item_shop}) {
        tab->find("bg_active")->set_active(is_same_tab(tab));
        tab->find("bg")->set_active(!is_same_tab(tab));
    }
    badge_sign_manager::refresh_sign(badge_sign::TYPE::ALL);
}

} // namespace game
