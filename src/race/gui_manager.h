#pragma once

#include "core/game.h"

namespace game {

/// Keeps its first instance, and destroys the object of any later one.
class GUI_manager final : public Component {
public:
    static inline Ref<GUI_manager> Instance;

private:
    void awake() override;
};

} // namespace game
