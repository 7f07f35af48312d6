/*
 * Covers small scripts that serve development: the login, the probes that change their object as
 * they start, and the test of whether an object is shown. Each test builds its objects in a bare
 * engine, without a running game.
 */
#include "core/development_scripts.h"
#include "core/fb.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/clock.h"
#include "home/designer_aids.h"
#include "home/shop_gui.h"
#include "support/engine_test.h"

namespace game {
namespace {

using DevelopmentScriptsTest = EngineTest;

TEST_F(DevelopmentScriptsTest, TheLoginKeepsItsStoredUserAndOnlyStopsTheClockWhileHidden) {
    EXPECT_TRUE(fb::is_need_login());
    fb::set_user_id("4711");
    EXPECT_EQ(settings::get_string("FB_USER_ID"), "4711");
    EXPECT_FALSE(fb::is_need_login());

    // The argument is remembered in a static flag, so the second call has to clear what the first
    // one set.
    fb::login(true);
    EXPECT_TRUE(fb::is_restore_purchase);
    fb::login(false);
    EXPECT_FALSE(fb::is_restore_purchase);

    fb& login = create_object("login").add<fb>();
    // Hiding the game stops the clock and showing it again lets it run; the login itself is not
    // involved.
    login.on_game_shown(false);
    EXPECT_EQ(time_scale(), 0);
    login.on_game_shown(true);
    EXPECT_EQ(time_scale(), 1);
}

TEST_F(DevelopmentScriptsTest, ProbesChangeOnlyTheirOwnObjectAsTheyStart) {
    // Both bodies start at mass 2 with automatic mass off, so a change to either can only come
    // from the probe.
    Object& heavy = build("test_3: {}\nchildren:\n  - {name: body, RigidBody: {mass: 2, auto_mass: false}}\n  - {name: "
                          "other, RigidBody: {mass: 2, auto_mass: false}}");
    // The counters need the first canvas.
    build("Canvas: {}");
    Object& counters = build("shop_GUI: {}\ntest_2: {}");
    // Has the same shop component without the probe, to show that only the probe's own object
    // loses it.
    Object& spare = build("shop_GUI: {}");
    frames(1);
    EXPECT_EQ(heavy.child(0).get<RigidBody>()->mass(), 30);
    EXPECT_EQ(heavy.child(1).get<RigidBody>()->mass(), 2);
    EXPECT_FALSE(counters.get<shop_GUI>());
    EXPECT_TRUE(spare.get<shop_GUI>());
}

TEST_F(DevelopmentScriptsTest, AnObjectCountsAsShownWhenAllItsAncestorsAreWhateverItsOwnFlag) {
    Object& top = create_object("top");
    Object& middle = create_object("middle", top);
    Object& leaf = create_object("leaf", middle);
    // The leaf's own flag is off throughout, so the results below depend on its ancestors alone.
    leaf.set_active(false);
    EXPECT_TRUE(game::Test::isAct(leaf));
    EXPECT_TRUE(game::Test::isAct(top));
    middle.set_active(false);
    EXPECT_FALSE(game::Test::isAct(leaf));
    middle.set_active(true);
    top.set_active(false);
    EXPECT_FALSE(game::Test::isAct(leaf));
}

} // namespace
} // namespace game
