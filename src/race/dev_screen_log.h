#pragma once

#include "core/game.h"

namespace game {

/// The developer's overlay: flight, car and pool figures on its object's label.
class dev_screen_log final : public Component {
public:
    static inline Ref<dev_screen_log> Instance;

    /// Players never see it.
    static void load();

private:
    void awake() override;
    void update() override;
};

} // namespace game
