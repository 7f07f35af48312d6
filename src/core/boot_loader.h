#pragma once

#include "core/game.h"

namespace game {

/// Leaves the first scene once its services have started.
class boot_loader final : public Component {
public:
    static inline std::string first_scene = "Home";

private:
    void start() override;
};

} // namespace game
