#pragma once

#include "core/resources_controller_v1.h"
#include "core/share_gui.h"

namespace game {

/// The one instance of the template at `path` under the overlay root, made on first use and active on return.
template <class Popup>
Popup& overlay_popup(std::string_view path) {
    return *resources_controller_v1::load_prefab_CLONE(path, share_GUI::Instance->object(), false)->get<Popup>();
}

} // namespace game
