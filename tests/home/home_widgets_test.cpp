/*
 * Puts single components on small objects made by the test itself and checks what they do to those
 * objects or their neighbours. The home screen is entered first to provide a running scene and its
 * selected vehicle.
 */
#include "core/helper.h"
#include "core/popup_core.h"
#include "engine/ui/button.h"
#include "home/back_android.h"
#include "home/car_preview.h"
#include "home/close_btn.h"
#include "home/home_fixture.h"
#include "home/map_item_gui.h"

namespace game {
namespace {

using HomeWidgets = HomeTest;

// One press reaches both objects. A Ref turns false once its object is destroyed, which is how the
// plain object is judged, while the popup still exists and is merely inactive.
TEST_F(HomeWidgets, TheBackKeyClosesAPopupAndDestroysAnythingElse) {
    enter_home();
    const Ref<Object> plain = create_object("plain");
    const Ref<Object> popup = create_object("popup");
    plain->add<back_android>();
    popup->add<popup_core>();
    popup->add<back_android>();
    play().key("escape");
    EXPECT_FALSE(plain);
    EXPECT_FALSE(popup->is_active());
}

TEST_F(HomeWidgets, ACloseButtonDestroysItsParent) {
    enter_home();
    const Ref<Object> notice = create_object("notice", helper::GUI());
    Object& cross = create_object("cross", notice);
    cross.layout.size = {100, 100};
    cross.add<Button>();
    cross.add<close_btn>();
    script("wait 0.1\ntap cross");
    EXPECT_FALSE(notice);
}

TEST_F(HomeWidgets, APreviewShowsOnlyTheSelectedVehicle) {
    enter_home("set SelectedCar int 1");
    Object& preview = create_object("preview");
    for (int vehicle = 0; vehicle < 3; ++vehicle) create_object("vehicle", preview);
    // The children are made first because the component picks among them as it is added: no frame
    // runs before they are read.
    preview.add<car_preview>();
    for (int vehicle = 0; vehicle < 3; ++vehicle) EXPECT_EQ(preview.child(vehicle).is_active(), vehicle == 1);
}

TEST_F(HomeWidgets, OnlyTheCardInTheMiddleGrows) {
    enter_home();
    const Ref<Object> meadow = find_named("meadow");
    const Ref<Object> desert = find_named("desert");
    // Desert starts enlarged, so ending at 1 proves that a card away from the middle shrinks back.
    desert->set_local_scale(1.2f);
    create_object("zoom").add<MapItemChange>().itemList = {desert, meadow};
    play().wait(1);
    EXPECT_EQ(meadow->local_scale().x, 1.4f);
    EXPECT_EQ(desert->local_scale().x, 1);
}

} // namespace
} // namespace game
