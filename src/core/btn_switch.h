#pragma once

#include "core/game.h"

namespace game {

/// Shows one of two objects.
class btn_switch final : public Component {
public:
    Ref<Object> btn_on;
    Ref<Object> btn_off;

    static void describe(Schema<btn_switch>& schema);

    void on() { show(true); }
    void off() { show(false); }

private:
    void show(bool is_on);
};

} // namespace game
