#pragma once

#include "home/drag_selector.h"

namespace game {

/// Starts the map list at the map that was chosen last.
class map_selector final : public drag_selector {
public:
    static int last_show_index();
    static void set_last_show_index(int index);

    void show_item_work(int index);

private:
    void start() override { show_item_work(last_show_index()); }
    void on_drag_end(const Pointer& pointer) override;
};

} // namespace game
