/*
 * Checks the item drops and the pools they return to. DropsTest adds the drop controller to the
 * headless floor and records each GetItemDrop notice in picked. Its tests spawn items, let frames
 * pass or put items away, then read activity and pool counts to see where each item went. Spawning
 * drains a pool while putting away or prewarming fills it, so an expected count depends on the
 * steps before it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "KernelFixture.h"
#include "battle/DropContainter.h"
#include "battle/ItemDropCoin.h"
#include "battle/ItemDropController.h"
#include "battle/ItemDropGun.h"
#include "battle/ItemDropHealth.h"
#include "core/EventDispatcherExtension.h"
#include "engine/core/Template.h"
#include "engine/physics/Collision2D.h"

using namespace engine;

namespace {

class DropsTest : public KernelFixture {
protected:
    void SetUp() override {
        KernelFixture::SetUp();
        auto* go = Template::Instantiate("Battle/Item Drop Controller");
        // A fatal failure in SetUp keeps the test body from running, so no test works with a null
        // drops.
        ASSERT_NE(go, nullptr);
        drops = go->GetComponent<ItemDropController>();
        // Each record is copied into picked, so its values can still be read after the item has
        // gone back to its pool.
        EventDispatcher::Instance()->RegisterListener<ItemDropData>(
            EventID::GetItemDrop, [this](Component*, ItemDropData& d) { picked.push_back(d); });
    }
    // The search also returns inactive coins, so those lying in the pool are filtered out here.
    std::vector<ItemDropCoin*> ActiveCoins() {
        std::vector<ItemDropCoin*> all, out;
        World::Get().FindObjectsOfType<ItemDropCoin>(all, true);
        for (auto* c : all)
            if (c->gameObject()->activeSelf()) out.push_back(c);
        return out;
    }
    ItemDropController* drops = nullptr;
    std::vector<ItemDropData> picked;
};

}  // namespace

TEST_F(DropsTest, PoolsStartEmptyAndAnEmptyPoolFallsBackToTheTemplateThenReusesIt) {
    EXPECT_TRUE(pools->IsInitialised());
    EXPECT_EQ(pools->poolItemDropHealth.Count(), 0u);
    EXPECT_EQ(pools->poolBulletUzi.Count(), 0u);
    EXPECT_EQ(pools->poolSpike.Count(), 0u);
    ASSERT_TRUE(pools->groupBullet && pools->groupGrenade && pools->groupEffect && pools->groupText);

    // The three values are type, amount and drop rate.
    ItemDropData health(ItemDropType::Health, 0, 100);
    drops->SpawnHealth(health, {1, 1});
    std::vector<ItemDropHealth*> made;
    World::Get().FindObjectsOfType<ItemDropHealth>(made, true);
    ASSERT_EQ(made.size(), 1u);
    ItemDropHealth* first = made[0];
    EXPECT_TRUE(first->gameObject()->activeSelf());

    first->Deactive();
    first->Deactive();  // a second put-away (two contacts in one step)
    EXPECT_EQ(pools->poolItemDropHealth.Count(), 1u) << "a pool never holds one object twice";

    // One item is stored, so the first spawn takes it and the second finds the pool empty and
    // builds from the template. Had the double put-away stored it twice, both spawns would have
    // received the same object.
    drops->SpawnHealth(health, {2, 2});
    drops->SpawnHealth(health, {3, 3});
    made.clear();
    World::Get().FindObjectsOfType<ItemDropHealth>(made, true);
    ASSERT_EQ(made.size(), 2u) << "the stored one reused, one new";
    EXPECT_NE(made[0], made[1]);
    EXPECT_TRUE(made[0]->gameObject()->activeSelf() && made[1]->gameObject()->activeSelf());
}

TEST(CoinSplit, SplitsIntoTwoToFourCoinsRoundedHalfToEven) {
    // Each row holds the value, the number of coins drawn, and the expected count and worth of
    // each coin. The count cannot exceed the whole coins in the value: 2.7 with 4 drawn gives 2
    // coins, and 2.7 / 2 = 1.35 rounds to 1. Zero and negative values give no coins.
    struct Case {
        float value;
        int drawn, count, worth;
    } cases[] = {
        {10, 2, 2, 5}, {10, 3, 3, 3}, {10, 4, 4, 2},  // 2.5 rounds to 2: four coins sum to 8
        {14, 4, 4, 4},                                // 3.5 rounds to 4
        {1, 3, 1, 1},  {0, 2, 0, 0},  {2.7f, 4, 2, 1}, {-5, 3, 0, 0},
    };
    for (const auto& c : cases) {
        // Starts at -1, so a result that was never written cannot pass for the 0 expected in the
        // empty rows.
        int count = -1, worth = -1;
        ItemDropController::SplitCoins(c.value, c.drawn, count, worth);
        EXPECT_EQ(count, c.count) << "value " << c.value << " drawn " << c.drawn;
        EXPECT_EQ(worth, c.worth) << "value " << c.value << " drawn " << c.drawn;
    }
}

TEST_F(DropsTest, SpawnMakesCoinsHealthAndGunsByModeAndDifficulty) {
    // The coin and the gun must appear although their rates are only 50 and 5: Spawn makes what
    // the list holds and does not roll the rate again.
    std::vector<ItemDropData> list = {{ItemDropType::Coin, 12, 50},
                                      {ItemDropType::Ammo, 1, 100},
                                      {ItemDropType::Health, 0, 10},
                                      {ItemDropType::GunLaser, 0, 5}};
    drops->Spawn(list, {0, 2});
    const auto coins = ActiveCoins();
    ASSERT_GE(coins.size(), 2u);
    ASSERT_LE(coins.size(), 4u);
    for (auto* c : coins) {
        EXPECT_EQ(c->data.type, ItemDropType::Coin);
        EXPECT_EQ(c->data.dropRate, 100);
        // The total is shared without rounding. Two, three or four coins carry 6, 4 or 3 each, all
        // exact in a float, so plain equality works.
        EXPECT_EQ(c->data.value, 12.0f / static_cast<float>(coins.size()));
    }
    std::vector<ItemDropGun*> guns;
    World::Get().FindObjectsOfType<ItemDropGun>(guns, true);
    ASSERT_EQ(guns.size(), 1u) << "Normal campaign stage: the gun drops";
    EXPECT_EQ(ItemDropGun::GunIdOf(guns[0]->data.type), 103);

    // Stores the one gun so that the pool count becomes the gauge: a gun dropped on Hard or Crazy
    // would take it out and leave 0.
    guns[0]->Deactive();
    for (Difficulty d : {Difficulty::Hard, Difficulty::Crazy}) {
        GameData::currentStage = StageData("1.1", d);
        drops->Spawn({{ItemDropType::GunFlame, 0, 100}}, {0, 0});
        EXPECT_EQ(pools->poolItemDropGun.Count(), 1u) << "no gun drop on Hard and Crazy";
    }
    // The stage is still set to Crazy from the loop, so this also shows that survival drops guns
    // whatever the stage difficulty says.
    GameData::mode = GameMode::Survival;
    drops->Spawn({{ItemDropType::GunFlame, 0, 100}}, {0, 0});
    EXPECT_EQ(pools->poolItemDropGun.Count(), 0u) << "survival drops guns, reusing the stored one";
    EventDispatcher::Instance()->PostEvent(EventID::CompleteWave, nullptr);
    EXPECT_EQ(pools->poolItemDropGun.Count(), 1u) << "a completed wave takes the gun away";
}

TEST_F(DropsTest, AnUntakenCoinFlashesFromFourSecondsAndIsGoneAtSeven) {
    // A value of 1 makes a single coin whatever number is drawn, so coins[0] is the only one to
    // follow.
    drops->SpawnCoin({ItemDropType::Coin, 1, 100}, {0, 5});
    auto coins = ActiveCoins();
    ASSERT_EQ(coins.size(), 1u);
    ItemDropCoin* coin = coins[0];
    Frames(60 * 3 + 50);  // 3.8 s
    EXPECT_FALSE(coin->flagFlash);
    EXPECT_EQ(coin->spr->color.a, 1.0f);
    Frames(30);  // 4.3 s
    EXPECT_TRUE(coin->gameObject()->activeSelf());
    EXPECT_TRUE(coin->flagFlash) << "flashing after 4 s";
    // Brings the total to 440 frames, about 7.3 s.
    Frames(60 * 3);
    EXPECT_FALSE(coin->gameObject()->activeSelf()) << "gone at 7 s";
    EXPECT_EQ(pools->poolItemDropCoin.Count(), 1u);
    // Running out of time is not a pickup: the coin returns to its pool without a GetItemDrop
    // notice.
    EXPECT_TRUE(picked.empty());
}

TEST_F(DropsTest, WithTheMagnetACoinFliesToTheHeroAfterTwoSecondsAndIsTakenOnArrival) {
    GameData::isAutoCollectCoin = true;
    TestUnit* hero = Player({6, 20});  // far above: the coin can never land on him
    drops->SpawnCoin({ItemDropType::Coin, 1, 100}, {0, 0});
    auto coins = ActiveCoins();
    ASSERT_EQ(coins.size(), 1u);
    ItemDropCoin* coin = coins[0];
    // 110 frames are about 1.83 s; the next 15 reach 125, about 2.08 s, so the two checks sit on
    // either side of the delay.
    Frames(110);
    EXPECT_FALSE(coin->isAutoMoveToPlayer) << "the magnet waits 2 s";
    Frames(15);
    EXPECT_TRUE(coin->isAutoMoveToPlayer);
    // As a trigger the flying coin passes through colliders instead of being stopped by them.
    EXPECT_TRUE(coin->col->isTrigger());
    // The flight needs about 0.84 s, or 50 frames. The spare frames also give a second notice time
    // to show up, should the arrival be counted twice.
    Frames(90);  // about 21 units at 25 per second
    EXPECT_FALSE(coin->gameObject()->activeSelf());
    ASSERT_EQ(picked.size(), 1u) << "taken once";
    EXPECT_EQ(picked[0].type, ItemDropType::Coin);
    EXPECT_EQ(picked[0].value, 1);
    (void)hero;
}

TEST_F(DropsTest, TheContainerFallsWhenTouchedAndShakesOnlyOnItsFirstLanding) {
    auto* box = Template::Instantiate("Battle/Drop Container");
    ASSERT_NE(box, nullptr);
    auto* container = box->GetComponent<DropContainter>();
    auto* hero = GameObject::Create("Hero");
    hero->SetTag("Player");
    auto* map = GameObject::Create("Map");
    map->SetTag("Map");
    // Contacts are made by hand with only the root filled in, since the root's tag decides the
    // response: "Player" starts the fall and "Map" ends it. No physics step is needed.
    Collision2D touch;
    touch.root = hero;
    container->OnCollisionEnter2D(touch);
    EXPECT_EQ(container->rigid->bodyType(), RigidbodyType2D::Dynamic);
    Collision2D land;
    land.root = map;
    container->OnCollisionEnter2D(land);
    EXPECT_TRUE(container->isGrounded);
    EXPECT_EQ(container->rigid->bodyType(), RigidbodyType2D::Kinematic);
    EXPECT_FLOAT_EQ(camera->shakeAmount, 0.5f);
    // Cleared so that a shake from the second fall could not be mistaken for what the first one
    // left.
    camera->shakeAmount = 0;
    container->OnCollisionEnter2D(touch);
    container->OnCollisionEnter2D(land);
    EXPECT_EQ(camera->shakeAmount, 0) << "only the first landing shakes";
}

TEST_F(DropsTest, AStockedDropSleepsUntilTakenThenWakesAsOneBuiltThenWould) {
    pools->Prewarm(pools->poolItemDropCoin, drops->itemCoinPrefab, 2, nullptr, true);
    ASSERT_EQ(pools->poolItemDropCoin.Count(), 2u);
    std::vector<ItemDropCoin*> stocked;
    World::Get().FindObjectsOfType<ItemDropCoin>(stocked, true);
    ASSERT_EQ(stocked.size(), 2u);
    for (ItemDropCoin* c : stocked) EXPECT_FALSE(c->gameObject()->activeInHierarchy()) << "asleep: no Awake, no body";

    // Created after the stock, so its instance ID lies above those the stocked coins had while
    // asleep. The woken coins must end up above it.
    GameObject* later = GameObject::Create("made after the stock");
    const uint64_t made = World::Get().CreatedCount();
    // A value of 2 allows no more than two coins and the draw is never below two, so exactly the
    // stocked pair is used and nothing has to be created.
    drops->SpawnCoin(ItemDropData(ItemDropType::Coin, 2, 100), {3, 1});
    EXPECT_EQ(World::Get().CreatedCount(), made) << "two coins come from the stock";
    const std::vector<ItemDropCoin*> out = ActiveCoins();
    ASSERT_EQ(out.size(), 2u);
    for (ItemDropCoin* c : out) {
        EXPECT_TRUE(c->gameObject()->activeInHierarchy());
        EXPECT_EQ(c->transform()->parent(), nullptr);
        EXPECT_FLOAT_EQ(c->transform()->position().x, 3.0f);
        // Ordered as if built now: contact pairs and frame hooks follow it.
        EXPECT_GT(c->GetInstanceID(), later->GetInstanceID());
        EXPECT_GT(c->gameObject()->GetInstanceID(), later->GetInstanceID());
    }
    EXPECT_EQ(pools->poolItemDropCoin.Count(), 0u);
    out[0]->Deactive();
    // New hands back the stored coin still inactive; switching it on is left to the caller.
    EXPECT_EQ(pools->poolItemDropCoin.New(), out[0]) << "a used one comes back awake, as before";
    EXPECT_FALSE(out[0]->gameObject()->activeSelf());
}
