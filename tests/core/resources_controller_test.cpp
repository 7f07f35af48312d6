/*
 * Checks how prefabs are cloned into the scene and how other resources are looked up by path. The
 * fixture first adds the loader to the scene, and the tests then reach it through static calls,
 * asking for clones under two parents to see when an earlier one is handed out again.
 */
#include "core/resources_controller_v1.h"

#include "support/engine_test.h"

namespace game {
namespace {

class ResourcesTest : public EngineTest {
protected:
    ResourcesTest() { create_object("loader").add<resources_controller_v1>(); }

    static Ref<Object> card(Object& parent, bool is_new = false) {
        return resources_controller_v1::load_prefab_CLONE("ui/card", parent, is_new);
    }

    Object& first = create_object("first");
    Object& second = create_object("second");
};

TEST_F(ResourcesTest, AnInstanceIsReusedForAsLongAsItLives) {
    const Ref<Object> made = card(first);
    made->set_active(false);
    EXPECT_NE(card(second, true), made);
    // Without `is_new` the first clone comes back, switched on again. It stays under `first`,
    // although `second` was passed as the parent.
    EXPECT_EQ(card(second), made);
    EXPECT_EQ(made->path(), "first/[2]card");
    EXPECT_TRUE(made->is_active());

    // The clone goes with its parent, so the next request cannot return it and yields one under
    // `second`.
    destroy(first);
    EXPECT_EQ(card(second)->path(), "second/[1]card");
}

TEST_F(ResourcesTest, AMissingPathIsAnErrorOnlyForAnInstance) {
    EXPECT_THROW(resources_controller_v1::load_prefab_CLONE("nowhere", first, false), Error);
    EXPECT_FALSE(resources_controller_v1::load_prefab("nowhere"));
    EXPECT_FALSE(resources_controller_v1::load_sprite("nowhere"));
    EXPECT_TRUE(resources_controller_v1::load_sprite("ui/logo"));
    EXPECT_EQ(resources_controller_v1::load_sound("beep").name(), "beep");
}

} // namespace

} // namespace game
