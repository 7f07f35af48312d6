#pragma once

#include "core/game.h"

namespace game {

/// Leaves the first scene once its services have started.
class boot_loader final : public Component {
public:
    static constexpr const char* home_scene = "Home";
    static inline std::string first_scene = home_scene;

private:
    void start() override;
};

} // namespace game
