#include <gtest/gtest.h>

#include <cmath>

#include "MachineFixture.h"
#include "data/StatAssetCache.h"
#include "enemies/EnemySpider.h"
#include "enemies/EnemyTank.h"
#include "enemies/EnemyTankCannon.h"
#include "engine/core/World.h"
#include "engine/physics/Layers.h"
#include "weapons/BulletTankCannon.h"

using namespace engine;

namespace {
class GroundMachinesTest : public MachineFixture {};

float AssetDamage(const char* path, int level) {
    return SO_BaseUnitStats::Load(StatAssetCache::FormatPath(path, {level}))->Damage();
}
}  // namespace

// What each kind fires at the hero, with and without a wall at its height in
// between: the spider and the tank need a free line, the cannon lobs over.
TEST_F(GroundMachinesTest, EachKindHitsTheHeroAtItsDamageAndOnlyTheCannonFiresOverAWall) {
    struct Case {
        const char* what;
        const char* path;
        const char* stats;
        bool wall;
        bool expectHits;
        bool splash;  // the blast weakens with the distance from its centre
    } cases[] = {
        {"spider", "Enemy/Enemy Spider", EnemySpider::kStatsPath, false, true, false},
        {"spider behind a wall", "Enemy/Enemy Spider", EnemySpider::kStatsPath, true, false, false},
        {"tank", "Enemy/Enemy Tank", EnemyTank::kStatsPath, false, true, false},
        {"tank behind a wall", "Enemy/Enemy Tank", EnemyTank::kStatsPath, true, false, false},
        {"cannon", "Enemy/Enemy Tank Cannon", EnemyTankCannon::kStatsPath, false, true, true},
        {"cannon behind a wall", "Enemy/Enemy Tank Cannon", EnemyTankCannon::kStatsPath, true, true, true},
    };
    // Every case on the same spot in view; each cleans up after itself.
    const float x = -3;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestUnit* hero = Hero({x + 4.5f, -0.8f});
        GameObject* wall = c.wall ? Block("Wall", "Obstacle", {x + 2.5f, 0}, {0.3f, 2}) : nullptr;
        BaseEnemy* e = Make<BaseEnemy>(c.path, {x, 0}, 3, false);
        ASSERT_NE(e, nullptr);
        Seconds(8);
        EXPECT_EQ(e->target.get(), hero);
        if (!c.expectHits) {
            EXPECT_EQ(hero->hitsTaken, 0);
        } else {
            EXPECT_GT(hero->hitsTaken, 0);
            const float full = AssetDamage(c.stats, 3);
            if (c.splash) {
                EXPECT_GT(hero->lastDamageTaken, 0.0f);
                EXPECT_LE(hero->lastDamageTaken, full);
            } else {
                EXPECT_FLOAT_EQ(hero->lastDamageTaken, full);
            }
            // Paced by the attack rate: never more than one hit per interval.
            EXPECT_LE(hero->hitsTaken, static_cast<int>(8 / e->stats.AttackRate()) + 1);
        }
        e->Deactive();
        hero->transform()->SetPosition({-200, 0, 0});
        hero->gameObject()->SetActive(false);
        if (wall) GameObject::Destroy(wall);
        Frames(1);
    }
}

TEST_F(GroundMachinesTest, TanksAreVehiclesNeverStunnedThatExplodeAndPostTheirKills) {
    std::vector<std::string> order;
    EventDispatcher::Instance()->RegisterListener(EventID::KillEnemyTank,
                                                  [&](Component*) { order.emplace_back("tank"); });
    EventDispatcher::Instance()->RegisterListener(EventID::KillTankByGrenade,
                                                  [&](Component*) { order.emplace_back("grenade"); });
    EventDispatcher::Instance()->RegisterListener<UnitDieData>(
        EventID::UnitDie, [&](Component*, UnitDieData&) { order.emplace_back("die"); });
    struct Case {
        const char* path;
        WeaponType weapon;
        std::vector<std::string> expected;
    } cases[] = {
        {"Enemy/Enemy Tank", WeaponType::Grenade, {"tank", "die", "grenade"}},
        {"Enemy/Enemy Tank", WeaponType::NormalGun, {"tank", "die"}},
        {"Enemy/Enemy Tank Cannon", WeaponType::Grenade, {"tank", "die", "grenade"}},
    };
    TestUnit* hero = Hero({-40, 0});
    float x = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        order.clear();
        auto* tank = Make<EnemyTank>(c.path, {x, 0});
        ASSERT_NE(tank, nullptr);
        Frames(2);
        EXPECT_EQ(tank->bodyCollider->gameObject()->layer(), Layers::NameToLayer("Vehicle Enemy"));
        EXPECT_FALSE(tank->IsEffectMeleeWeapon());
        tank->GetStun(2);
        EXPECT_FALSE(tank->isStun);
        tank->TakeDamage(AttackData(hero, tank->stats.hp + 1, 0, false, c.weapon, -1));
        EXPECT_EQ(order, c.expected);
        // A second blow on the wreck posts nothing more.
        tank->TakeDamage(AttackData(hero, 10, 0, false, c.weapon, -1));
        EXPECT_EQ(order, c.expected);
        Seconds(2);
        EXPECT_FALSE(tank->gameObject()->activeSelf()) << "put away after its die animation";
        x += 10;
    }
}

TEST_F(GroundMachinesTest, TheCannonShellLandsWhereTheHeroStoodWhenItFired) {
    TestUnit* hero = Hero({5, -0.8f});
    auto* cannon = Make<EnemyTankCannon>("Enemy/Enemy Tank Cannon", {0, 0}, 1, false);
    ASSERT_NE(cannon, nullptr);
    // Wait for the first shot, then step the hero away at once.
    for (int i = 0; i < 600 && cannon->releasedAttacks() == 0; ++i) Frames(1);
    ASSERT_EQ(cannon->releasedAttacks(), 1);
    hero->transform()->SetPosition({12, -0.8f, 0});
    // The shell's last place in flight is where it burst.
    bool seen = false;
    float lastX = 0;
    for (int i = 0; i < 300; ++i) {
        std::vector<BulletTankCannon*> shells;
        World::Get().FindObjectsOfType(shells);
        if (shells.empty() && seen) break;
        if (!shells.empty()) {
            seen = true;
            lastX = shells.front()->transform()->position().x;
        }
        Frames(1);
    }
    ASSERT_TRUE(seen);
    const float landedX = lastX;
    // Launch and landing count as level, so the shell from the raised tube
    // comes down a little beyond the hero's feet.
    EXPECT_NEAR(landedX, 5, 1.5f);
}

TEST_F(GroundMachinesTest, TheSpiderStopsAtItsTemplatesNearCircleEveryLife) {
    TestUnit* hero = Hero({-50, 0});
    auto* spider = Make<EnemySpider>("Enemy/Enemy Spider", {0, 0});
    ASSERT_NE(spider, nullptr);
    const float range = spider->closeUpRange;
    EXPECT_FLOAT_EQ(range, spider->nearRadiusTemplate);
    spider->Deactive();
    EnemySpider* again = Again(spider, {2, 0});
    EXPECT_EQ(again, spider);
    EXPECT_FLOAT_EQ(again->closeUpRange, range);
    EXPECT_EQ(again->id, EnemySpider::kUnitId);
    (void)hero;
}
