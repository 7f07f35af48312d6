#pragma once

#include "core/popup_core.h"

namespace game {

/// The welcome gift, offered at every home start until it has been collected.
class first_bonus_GUI final : public popup_core {
public:
    static void describe(Schema<first_bonus_GUI>& schema);

    /// The gift has been collected.
    static bool is_first_bonus();
    static void set_is_first_bonus(bool collected);

    static void load();
    void get_bonus();
};

} // namespace game
