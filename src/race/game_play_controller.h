#pragma once

namespace game {

/// What the result screen needs to know of the running race.
struct game_play_controller {
    /// The x of the last flag.
    static inline float map_distance = 0;
    /// The car's x, rounded.
    static inline int distance = 0;
    /// The ending has just stored a new best distance.
    static inline bool is_new_record = false;

    /// 1 for the whole course, and never below 0.
    static float percent_complete();
    static void reset_data(float course_length);
    /// The stored best on that map, read as 0 when it is below nothing, which no run could have left.
    static int best_distance(int map);
    static void save_best_distance();
};

} // namespace game
