#pragma once

namespace game {

/// The two ways out of a race scene. Each shows the loading popup, stops the effects and lets time run again.
struct racing_controller {
    static void Home();
    static void Replay();
};

} // namespace game
