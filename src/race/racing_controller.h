#pragma once

namespace game {

/// The two ways out of a race scene. Each shows the loading popup, stops the effects and lets time run again.
struct racing_controller {
    static void Home();
    static void Replay();

    /// The same two, for a caller that logs an event of its own.
    static void leave_for_home();
    static void restart();
};

} // namespace game
