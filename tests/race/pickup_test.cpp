/*
 * Checks how coins and canisters are laid out, picked up and paid for. A test takes a pickup from
 * a running race, brings it to the car's trigger and reads the balance, the tank or the texts on
 * the screen once the effect has arrived. Coins come from a pool held by the GameManager, to which
 * a collected one returns.
 */
#include "race/race_test.h"

#include "engine/physics/physics.h"
#include "engine/render/sprite_renderer.h"
#include "home/vip_controller.h"
#include "race/coin_item.h"
#include "race/fuel_item.h"

namespace game {
namespace {

using TYPE = coin_item::TYPE;

class PickupTest : public RaceTest {
protected:
    // Moves the pickup to the trigger instead of driving there. It is disabled once it is taken,
    // which ends the wait, but its reward may still be on the way.
    void bring_to_car(Pickup& pickup) {
        pickup.object().set_position(find_with_tag("CoinTrigger")->position());
        wait_until([&] { return !pickup.is_enabled(); });
    }
};

TEST_F(PickupTest, GroupsSettleInTheirShapes) {
    const std::pair<TYPE, std::vector<Vec2>> cases[] = {
        {TYPE::LINE_VERTICAL, {{0, 1}, {0, 3.25f}, {0, 5.5f}, {0, 7.75f}}},
        {TYPE::LINE_HORIZONTAL, {{0, 1}, {4, 1}, {8, 1}}},
        {TYPE::LINE_2, {{0, 1}, {0, 3.25f}, {4, 1}, {4, 3.25f}, {8, 1}, {8, 3.25f}}},
        {TYPE::ZIG_ZAG, {{0, 1}, {4, 1}, {2, 3.25f}, {8, 1}, {6, 3.25f}}},
    };
    GameManager& run = race();
    for (const auto& [type, places] : cases) {
        const coin_item::Group group = run.get_list_unuse_coin(static_cast<int>(places.size()));
        // Let go high above the road. The expected places count from x = 100 and upwards from the
        // road below each coin, so the 60 does not appear in them.
        coin_item::spawn_items({100, 60}, group, type);
        play().frame();
        for (std::size_t index = 0; index < group.size(); ++index) {
            const Vec2 place = group[index]->object().position().xy();
            EXPECT_FLOAT_EQ(place.x - 100, places[index].x);
            EXPECT_NEAR(cast_ray(place, {0, -1}, 100).distance, places[index].y, 0.01f);
        }
    }
}

TEST_F(PickupTest, ACoinPaysOnceAndTwiceAsMuchToAVip) {
    for (const int factor : {1, 2}) {
        play();
        VIP_controller::set_is_bought(factor == 2);
        GameManager& run = race();
        const double before = money_controller::balance_SOFT();
        const Ref<coin_item> coin = find_of_type<coin_item>();
        bring_to_car(*coin);
        play().wait(3);
        // A coin is worth 5, or 10 to a VIP, and brings 0.24 experience for each: 1.2 or 2.4.
        EXPECT_EQ(money_controller::balance_SOFT() - before, 5 * factor);
        EXPECT_FLOAT_EQ(money_controller::EXP(), 1.2f * static_cast<float>(factor));
        EXPECT_TRUE(play().shows(std::to_string(5 * factor)));

        const int pool_size = run.object().child_count();
        // The collected coin is free again and comes out first. It is the only free one, so asking
        // for two adds one new child to the pool.
        EXPECT_EQ(run.get_list_unuse_coin(2).front(), coin);
        EXPECT_EQ(run.object().child_count(), pool_size + 1);
        quit();
    }
}

TEST_F(PickupTest, ACanisterFillsALowTank) {
    GameManager& run = race();
    play().wait(5);
    run.TotalFuel = 30;
    play().frame();
    EXPECT_TRUE(play().shows("LOW FUEL!"));

    Object& canister = find_of_type<fuel_item>()->object();
    EXPECT_EQ(canister.position().x, 400);
    bring_to_car(*canister.get<fuel_item>());
    // The canister is taken but has not filled the tank yet; that comes with the message.
    EXPECT_LE(run.TotalFuel, 30);
    wait_until([this] { return play().shows("FULL TANK!"); });
    // Some fuel may already have been burnt again, hence the half unit of slack.
    EXPECT_NEAR(run.TotalFuel, 100, 0.5f);
    EXPECT_FALSE(play().shows("LOW FUEL!"));
}

TEST_F(PickupTest, ASpinningCoinIsNeverASliver) {
    race();
    const Ref<SpriteRenderer> picture = find_of_type<coin_item>()->object().get_all_below<SpriteRenderer>().front();
    float narrowest = 1;
    for (int frame = 0; frame < 200; ++frame) {
        play().frame();
        // Width over height, the lowest over 200 frames. A coin seen edge on would come close to
        // 0, but the spin stops narrowing at one half.
        narrowest = std::min(narrowest, picture->bounds().size().x / picture->bounds().size().y);
    }
    EXPECT_NEAR(narrowest, 0.5f, 0.01f);
}

} // namespace
} // namespace game
