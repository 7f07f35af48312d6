#pragma once

#include "core/popup_core.h"

namespace game {

/// The help popup, which offers to replay the tutorial.
class help_GUI final : public popup_core {
public:
    static void describe(Schema<help_GUI>& schema);

    static void load();
    void tutorial_event();
};

} // namespace game
