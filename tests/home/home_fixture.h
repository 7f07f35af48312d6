#pragma once

#include "core/money_controller.h"
#include "support/game_test.h"

namespace game {

/// The home screen of a player who has raced before, with no ads.
class HomeTest : public GameTest {
protected:
    HomeTest() { options.game.house_ads = false; }

    /// `setup` holds `set` commands.
    void enter_home(const std::string& setup = "") {
        quit();
        script(R"(set "tutorial show" int 1
                  set "is_first_bonus aa" int 1
                  set is_fist_time_play int 1
                  )" +
               setup + "\nwait 1");
    }

    void enter_garage(const std::string& setup = "") { enter_home(setup + "\ntap garage_tab"); }

    /// The object at that path from the nearest active one of its first name carries a badge's dot.
    static bool has_dot(const std::string& path) {
        const std::size_t slash = path.find('/');
        Ref<Object> holder = find_named(path.substr(0, slash));
        if (slash != std::string::npos) holder = holder->find(path.substr(slash + 1));
        return static_cast<bool>(holder->find("badge_sign(Clone)"));
    }
};

} // namespace game
