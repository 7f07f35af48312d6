#pragma once

#include "core/money_controller.h"
#include "engine/platform/text.h"
#include "engine/ui/text.h"
#include "home/shop_gui.h"
#include "support/game_test.h"

#include <unistd.h>

namespace game {

/// The home screen of a player who is past the tutorial and the welcome gift.
class OffersTest : public GameTest {
protected:
    void enter_home() {
        script(R"(set "tutorial show" int 1
                  set "is_first_bonus aa" int 1
                  wait 1)");
    }

    /// Starts the game again on the same stored settings, with the calendar at `date`.
    void relaunch(const DateTime& date) {
        quit();
        options.now = date;
        enter_home();
    }

    /// Closes the reward popup, and checks the counters once the reward has landed.
    void collect_reward() {
        script("wait 1\ntap receive_GUI/panel/close_btn\nwait 8");
        const shop_GUI& counters = *shop_GUI::Instance;
        EXPECT_EQ(counters.gold_txt->text, shown_fixed(money_controller::balance_HARD(), 0));
        EXPECT_NEAR(counters.coins, money_controller::balance_SOFT(), 1);
        EXPECT_NEAR(counters.exp, money_controller::EXP(), 1);
    }

    void SetUp() override {
        options.game.data_folder = folder_;
        options.game.house_ads = false;
    }
    void TearDown() override {
        quit();
        std::filesystem::remove_all(folder_);
    }

    const std::filesystem::path folder_ =
        std::filesystem::temp_directory_path() / fmt::format("skarrow-offers-{}", getpid());
};

} // namespace game
