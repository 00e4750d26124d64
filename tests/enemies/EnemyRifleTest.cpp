/*
 * Follows the rifle soldier through a whole life: activation from the pool, patrol, targeting,
 * paced shots, damage and debuffs, drops, death and reuse. Soldiers come mostly from the fixture's
 * Soldier helper, which takes them from the pool, activates them and registers them with the
 * controller. The hero is then moved in and out of range to drive the sensors, and the soldier's
 * public state is read after a number of frames. The fixture's listeners collect deaths and kills,
 * so tests can check both how often an event was posted and in what order.
 */
#include <gtest/gtest.h>

#include "hud/UIController.h"

#include <cmath>
#include <map>

#include "EnemyFixture.h"
#include "battle/ItemDropCoin.h"
#include "core/StaticValue.h"
#include "data/StatAssetCache.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Template.h"
#include "weapons/BaseGunEnemy.h"

using namespace engine;

namespace {

class EnemyRifleTest : public EnemyFixture {};

// Reads the expected numbers from the same asset the soldier loads, so retuning the stats does not
// break the tests.
std::shared_ptr<const SO_BaseUnitStats> RifleAsset(int level) {
    return SO_BaseUnitStats::Load(StatAssetCache::FormatPath(EnemyRifle::kStatsPath, {level}));
}

// Returns -1 without a gun, which keeps an unarmed soldier apart from one that has not fired yet.
int Shots(EnemyRifle* e) { return e->gun ? e->gun->shotCount() : -1; }

}  // namespace

TEST_F(EnemyRifleTest, ActivationAtALevelLoadsThatLevelsStatsAlsoOnReuse) {
    EnemyRifle* e = Soldier({0, 0}, 7);
    ASSERT_TRUE(e->gun) << "a rifle soldier carries its map's gun";
    EXPECT_EQ(e->level, 7);
    EXPECT_FLOAT_EQ(e->stats.maxHp, RifleAsset(7)->HP());
    EXPECT_FLOAT_EQ(e->stats.hp, RifleAsset(7)->HP());
    EXPECT_FLOAT_EQ(e->stats.damage, RifleAsset(7)->Damage());
    EXPECT_EQ(e->state, EnemyState::Idle);

    e->Deactive();
    EXPECT_TRUE(pools->poolEnemyRifle.Contains(e));
    EXPECT_EQ(controller->FindUnit(e->gameObject()), nullptr) << "put away = unregistered";
    // The pool holds just the one soldier put away above, so the helper must return him. Going
    // from level 7 down to 3 shows that the stats are loaded anew and not kept from the last life.
    EnemyRifle* again = Soldier({1, 0}, 3);
    EXPECT_EQ(again, e) << "the pool hands the same soldier back";
    EXPECT_FLOAT_EQ(again->stats.maxHp, RifleAsset(3)->HP());
    EXPECT_FLOAT_EQ(again->stats.damage, RifleAsset(3)->Damage());
}

TEST_F(EnemyRifleTest, PatrolTurnsAtAWallAndAtALedge) {
    // A ledge: the soldier stands on a short platform above the pit.
    struct Case {
        const char* what;
        bool wall;
    } cases[] = {{"ledge", false}, {"wall", true}};
    float x = -20;
    for (const Case& c : cases) {
        // The platform spans x - 1.5 to x + 1.5 with its top at 2.25, and the wall's near face is
        // at x + 1.05. These edges are the limits for maxX below. The ground's top is at -0.75, so
        // a soldier that walked off would end far under the height of 2 checked at the end.
        Block("Platform", "Ground", {x, 2}, {3, 0.5f});
        if (c.wall) Block("Wall", "Obstacle", {x + 1.2f, 3}, {0.3f, 1.5f});
        EnemyRifle* e = Soldier({x, 3}, 1, true);
        // Short walks and waits fit many changes of direction into the twelve seconds; the test
        // needs at least two.
        e->minTimeMove = e->maxTimeMove = 0.2f;
        e->timeChangePatrolPoint = 0.2f;
        int turns = 0;
        bool facing = e->IsFacingRight();
        float minX = 1e9f, maxX = -1e9f;
        for (int i = 0; i < 60 * 12; ++i) {
            Frames(1);
            const float px = e->transform()->position().x;
            minX = std::min(minX, px);
            maxX = std::max(maxX, px);
            if (e->IsFacingRight() != facing) {
                facing = e->IsFacingRight();
                ++turns;
            }
        }
        EXPECT_GT(turns, 1) << c.what;
        EXPECT_GT(e->transform()->position().y, 2.0f) << c.what << ": never walked off the platform";
        EXPECT_LT(maxX, x + (c.wall ? 1.05f : 1.5f)) << c.what;
        EXPECT_GT(maxX - minX, 0.3f) << c.what << ": it did patrol";
        x += 10;
    }
}

TEST_F(EnemyRifleTest, FarCircleStartsCombatClosingInStopsAtTheNearCircleThenShotsArePaced) {
    TestUnit* hero = Hero({30, 0});
    EnemyRifle* e = Soldier({0, 0}, 1, true);
    e->SetDestinationMove({0, 0});
    Seconds(0.5f);
    EXPECT_EQ(e->state, EnemyState::Idle);
    EXPECT_FALSE(e->target);

    // At 5.5 units the hero is inside the far circle but outside the near one, the only band in
    // which a mobile soldier has to close in before he stands and shoots.
    hero->transform()->SetPosition({5.5f, 0, 0});
    Seconds(0.1f);
    EXPECT_EQ(e->target.get(), hero);
    EXPECT_EQ(e->state, EnemyState::Attack);
    EXPECT_TRUE(e->flagGetCloseToTarget) << "beyond the near radius it closes in";

    Seconds(4);
    EXPECT_GT(e->transform()->position().x, 1.0f) << "it ran toward the hero";
    EXPECT_FALSE(e->flagGetCloseToTarget) << "inside its near circle it stands";
    const float gap = hero->transform()->position().x - e->transform()->position().x;
    EXPECT_LE(gap, e->closeUpRange + 0.9f);

    // Pacing: shots never closer than the attack rate.
    const int before = Shots(e);
    const float rate = e->stats.AttackRate();
    Seconds(6);
    const int fired = Shots(e) - before;
    // Allows for shots cut off at either end of the window. With a rate of 1.5 s, six seconds
    // should bring 4 shots, and 2 to 5 are accepted.
    EXPECT_GE(fired, static_cast<int>(6 / rate) - 2);
    EXPECT_LE(fired, static_cast<int>(6 / rate) + 1);
    EXPECT_GT(hero->hitsTaken, 0) << "the rounds reach the hero";

    // Leaving the far circle: aim lowered, then a 5-unit run on.
    hero->transform()->SetPosition({60, 0, 0});
    // By 0.7 s the aim has been lowered and the run has begun but not ended, so Patrol and
    // isRunning hold together.
    Seconds(0.7f);
    EXPECT_FALSE(e->isReadyAttack);
    EXPECT_FALSE(e->target);
    EXPECT_EQ(e->state, EnemyState::Patrol);
    EXPECT_TRUE(e->isRunning);
}

TEST_F(EnemyRifleTest, FirstShotComesAfterTheAimHalfASecondAndTheShotEvent) {
    EnemyRifle* e = Soldier({0, 0});
    Frames(2);
    TestUnit* hero = Hero({1.2f, 0});  // inside the near circle: no closing in
    double targetedAt = -1, shotAt = -1;
    for (int i = 0; i < 180 && shotAt < 0; ++i) {
        Frames(1);
        if (targetedAt < 0 && e->target) targetedAt = Time::time;
        if (Shots(e) > 0) shotAt = Time::time;
    }
    ASSERT_EQ(e->target.get(), hero);
    ASSERT_GT(shotAt, 0);
    const auto* data = e->skeletonAnimation->data();
    const float aim = data->FindAnimation("aim")->duration;
    const float event = data->FindAnimation("shoot")->events.front().time;
    // The delay is a sum of three parts: the aim animation, a fixed half second, and the time of
    // the shot event inside the shoot animation. With 0.3 s of aim and an event at 0.1 s it would
    // be 0.9 s. Both moments are read after whole frames, hence the two frames of tolerance.
    EXPECT_NEAR(shotAt - targetedAt, aim + 0.5f + event, 2.0 / 60);
}

TEST_F(EnemyRifleTest, ATargetThatDiesOrIsDroppedDuringTheShootAnimationGetsNoShot) {
    for (int variant = 0; variant < 2; ++variant) {
        EnemyRifle* e = Soldier({variant * 20.0f, 0});
        TestUnit* hero = Hero({variant * 20.0f + 1.2f, 0});
        bool caught = false;
        for (int i = 0; i < 240 && !caught; ++i) {
            Frames(1);
            // The shoot animation may run on either track, so both are watched. The target has to
            // be lost while it plays, before its event releases the shot.
            caught = e->skeletonAnimation->CurrentAnimationName(0) == "shoot" ||
                     e->skeletonAnimation->CurrentAnimationName(1) == "shoot";
        }
        ASSERT_TRUE(caught);
        const int shots = Shots(e);
        // Two ways to lose a target: he is still referenced but dead, or the reference itself is
        // gone. Setting isDead by hand leaves out the rest of a death, so the soldier has only the
        // flag to go by.
        if (variant == 0)
            hero->isDead = true;
        else
            e->target = nullptr;
        Frames(20);
        EXPECT_EQ(Shots(e), shots) << (variant == 0 ? "dead target" : "dropped target");
        hero->isDead = false;
        hero->transform()->SetPosition({-100, 0, 0});
        e->Deactive();
    }
}

TEST_F(EnemyRifleTest, OneSharedShotWithAHighHealthDebuffHurtsEachVictimByItsOwnCopy) {
    TestUnit* hero = Hero({-30, 0});
    EnemyRifle* a = Soldier({0, 0});
    EnemyRifle* b = Soldier({5, 0});
    EnemyRifle* c = Soldier({10, 0});
    c->isFinalBoss = true;  // reflects: its own copy drops to 0
    AttackData shot(hero, 10, 0, false, WeaponType::NormalGun, 0,
                    {DebuffData(DebuffType::TakeMoreDamageWhenHighHP, 0, 50), DebuffData(DebuffType::Reflect, 0, 0)});
    const float full = a->stats.maxHp;
    // The order matters. The reflecting boss is hit first, so if he zeroed the shared record, a
    // and b would lose nothing. If a's bonus were written back, b would take 22.5 instead of 15.
    for (EnemyRifle* v : {c, a, b}) v->TakeDamage(shot);
    EXPECT_FLOAT_EQ(a->stats.hp, full - 15);
    EXPECT_FLOAT_EQ(b->stats.hp, full - 15) << "the first victim's debuff does not compound";
    EXPECT_FLOAT_EQ(c->stats.hp, full);
    EXPECT_FLOAT_EQ(shot.damage, 10) << "the shared record is untouched";

    // At exactly half health the extra damage still applies; below it not.
    a->stats.hp = full * 0.5f;
    // At exactly half health the 50 % bonus turns 2 into 3. That hit takes the soldier below half,
    // so the same blow afterwards costs a plain 2.
    a->TakeDamage(AttackData(hero, 2, 0, false, WeaponType::NormalGun, 0,
                             {DebuffData(DebuffType::TakeMoreDamageWhenHighHP, 0, 50)}));
    EXPECT_FLOAT_EQ(a->stats.hp, full * 0.5f - 3);
    const float below = a->stats.hp;
    a->TakeDamage(AttackData(hero, 2, 0, false, WeaponType::NormalGun, 0,
                             {DebuffData(DebuffType::TakeMoreDamageWhenHighHP, 0, 50)}));
    EXPECT_FLOAT_EQ(a->stats.hp, below - 2);
}

TEST_F(EnemyRifleTest, HitsFromADeadAttackerCountOnlyForAnObstaclesBlast) {
    TestUnit* barrel = Unit("Barrel", "Destructible Obstacle", {-10, 0});
    barrel->isDead = true;
    EnemyRifle* e = Soldier({0, 0});
    const float full = e->stats.hp;
    AttackData stray(barrel, 5, 2, false, WeaponType::None, -1);
    e->TakeDamage(stray);
    EXPECT_FLOAT_EQ(e->stats.hp, full);
    // The same record is sent again with only this flag changed, so the flag alone decides whether
    // a dead attacker's damage of 5 counts.
    stray.isObstacleBlast = true;
    e->TakeDamage(stray);
    EXPECT_FLOAT_EQ(e->stats.hp, full - 5);
}

TEST_F(EnemyRifleTest, StunStopsTheUnitForItsTimeAndASecondStunDoesNotExtendIt) {
    TestUnit* hero = Hero({-30, 0});
    EnemyRifle* e = Soldier({0, 0});
    e->TakeDamage(AttackData(hero, 1, 0, false, WeaponType::MeleeWeapon, 0, {DebuffData(DebuffType::Stun, 1, 0)}));
    EXPECT_TRUE(e->isStun);
    EXPECT_FALSE(e->IsBehaviourActive());
    EXPECT_TRUE(e->effectStun->activeSelf());
    Seconds(0.5f);
    // Comes at 0.5 s into a stun of 1 s. The checks at 1.1 s find the soldier free again; had the
    // new stun replaced or lengthened the old one, he would be held for about five seconds more.
    e->GetStun(5);
    Seconds(0.6f);
    EXPECT_FALSE(e->isStun);
    EXPECT_TRUE(e->IsBehaviourActive());
    EXPECT_FALSE(e->effectStun->activeSelf());
}

TEST_F(EnemyRifleTest, DropRollFrequenciesFollowTheRatesAndTheBountyAlwaysDrops) {
    EnemyRifle* e = Soldier({0, 0});
    // The rates of the first list add up to 100, so each roll must give exactly one item. The next
    // two leave a share of rolls with no drop, and the empty list shows a bounty falling without
    // any listed item.
    struct Case {
        std::vector<ItemDropData> list;
        int bounty;
        std::map<ItemDropType, double> expected;  // share of rolls that drop it
        int maxItems;
    } cases[] = {
        {{{ItemDropType::Health, 10, 30}, {ItemDropType::Coin, 20, 70}},
         0,
         {{ItemDropType::Health, 0.30}, {ItemDropType::Coin, 0.70}},
         1},
        {{{ItemDropType::GunSpread, 1, 10}}, 0, {{ItemDropType::GunSpread, 0.10}}, 1},
        {{{ItemDropType::Health, 10, 20}, {ItemDropType::GunTesla, 1, 5}},
         0,
         {{ItemDropType::Health, 0.20}, {ItemDropType::GunTesla, 0.05}},
         1},
        {{}, 5, {{ItemDropType::Coin, 1.0}}, 1},
    };
    // A fixed seed gives the same rolls on every run, so the shares below cannot fail by chance
    // now and then.
    Random::InitState(1234);
    constexpr int kRolls = 20000;
    for (const Case& c : cases) {
        e->itemDropList = c.list;
        e->bounty = c.bounty;
        std::map<ItemDropType, int> seen;
        for (int i = 0; i < kRolls; ++i) {
            const auto drop = e->GetItemDrop();
            ASSERT_LE(static_cast<int>(drop.size()), c.maxItems + (c.bounty > 0 ? 0 : 0));
            for (const auto& d : drop) ++seen[d.type];
            if (c.list.size() == 2 && c.list[0].dropRate + c.list[1].dropRate == 100) {
                ASSERT_EQ(drop.size(), 1u);
            }
        }
        // For a share of 0.70 the standard deviation over 20000 rolls is about 0.0032, so 0.015
        // leaves more than four of them as room.
        for (const auto& [type, share] : c.expected)
            EXPECT_NEAR(seen[type] / double(kRolls), share, 0.015) << "type " << static_cast<int>(type);
    }
    // The chance rounds half to even: a lone rate of 2.5 drops 2 % of the time, 0.5 never, 1.5 2 %.
    for (const auto& [rate, share] : {std::pair{2.5f, 0.02}, std::pair{0.5f, 0.0}, std::pair{1.5f, 0.02}}) {
        e->itemDropList = {{ItemDropType::Health, 10, rate}};
        e->bounty = 0;
        int dropped = 0;
        for (int i = 0; i < kRolls; ++i) dropped += static_cast<int>(e->GetItemDrop().size());
        // The tolerance has to stay under 0.005, or an unrounded rate of 2.5 % would pass as 2 %.
        EXPECT_NEAR(dropped / double(kRolls), share, 0.004) << "rate " << rate;
        // A share of zero is checked exactly as well, because the tolerance alone would let up to
        // 80 drops in 20000 rolls through.
        if (share == 0.0) {
            EXPECT_EQ(dropped, 0) << "rate " << rate;
        }
    }
    // A bounty is added beside a listed item.
    e->itemDropList = {{ItemDropType::Health, 10, 100}};
    // The listed item has a rate of 100 and is certain to drop, which leaves only the bounty to
    // check: it comes second, as a coin entry worth 5.
    e->bounty = 5;
    const auto both = e->GetItemDrop();
    ASSERT_EQ(both.size(), 2u);
    EXPECT_EQ(both[1], ItemDropData(ItemDropType::Coin, 5, 100));
}

TEST_F(EnemyRifleTest, AKillPostsItsEventsOnceDropsAndPutsTheSoldierAwayAfterTheDieAnimation) {
    TestUnit* hero = Hero({-30, 0});
    EnemyRifle* e = Soldier({0, 0});
    e->bounty = 8;
    const AttackData kill(hero, 1e6f, 0, false, WeaponType::NormalGun, 0);
    e->TakeDamage(kill);
    // The soldier is already dead for this hit and the next, one through each form of TakeDamage.
    // Neither may post the death again, or one soldier would count as several kills.
    e->TakeDamage(kill);
    e->TakeDamage(50.0f);
    ASSERT_EQ(deaths.size(), 1u);
    EXPECT_EQ(deaths[0], e);
    EXPECT_EQ(rifleKills, 1);
    // The fixture stores how many deaths were known when the kill event arrived. A single 0
    // therefore means one kill event, posted ahead of UnitDie.
    EXPECT_EQ(killsBeforeDeathNotice, std::vector<int>{0}) << "the kind's kill event comes before UnitDie";
    EXPECT_EQ(e->state, EnemyState::Die);
    // The body gives up its enemy layer and its sensor at once, while the die animation still
    // plays. A new activation has to restore both, which the reuse test below checks.
    EXPECT_EQ(e->bodyCollider->gameObject()->layer(), StaticValue::LAYER_DEFAULT());
    EXPECT_FALSE(e->farSensor->gameObject()->activeSelf());

    std::vector<ItemDropCoin*> coins;
    World::Get().FindObjectsOfType<ItemDropCoin>(coins);
    EXPECT_GE(coins.size(), 2u) << "the bounty falls as coins";

    Seconds(1.5f);
    EXPECT_FALSE(e->gameObject()->activeSelf()) << "put away when the die animation completes";
    EXPECT_TRUE(pools->poolEnemyRifle.Contains(e));
    // A hit on the stored soldier does nothing and posts nothing.
    e->isDead = false;  // even with stale flags the put-away object is not hit
    e->TakeDamage(kill);
    EXPECT_EQ(deaths.size(), 1u);
    // Putting him away a second time must not add another entry. A soldier stored twice could be
    // handed to two spawns at once.
    e->Deactive();
    EXPECT_EQ(pools->poolEnemyRifle.Count(), 1u) << "stored once";
}

TEST_F(EnemyRifleTest, ARenewedPooledSoldierStartsLikeAFreshOne) {
    TestUnit* hero = Hero({2, 0});
    EnemyRifle* e = Soldier({0, 0}, 5, true);
    Seconds(2);
    ASSERT_EQ(e->target.get(), hero);
    // Leaves as many traces as possible on the first life, namely a blocked advance, a bounty, a
    // drop list, a target and a fatal hit, so that each field the activation fails to reset shows
    // up below.
    e->isNotAllowMoveForward = true;
    e->bounty = 3;
    e->itemDropList = {{ItemDropType::Health, 1, 50}};
    e->TakeDamage(AttackData(hero, 1e6f, 0, false, WeaponType::NormalGun, 0));
    Seconds(1.5f);
    // The hero is taken out of range first; otherwise the sensors could give the renewed soldier a
    // target for a good reason and blur the check that the old one is forgotten.
    hero->transform()->SetPosition({-100, 0, 0});
    ASSERT_TRUE(pools->poolEnemyRifle.Contains(e));

    EnemyRifle* again = Soldier({30, 0}, 2);
    ASSERT_EQ(again, e);
    EXPECT_FALSE(e->isDead);
    EXPECT_EQ(e->state, EnemyState::Idle);
    EXPECT_FALSE(e->target);
    EXPECT_FALSE(e->isNotAllowMoveForward);
    EXPECT_FALSE(e->isReadyAttack);
    EXPECT_EQ(e->bounty, 0);
    EXPECT_TRUE(e->itemDropList.empty());
    EXPECT_TRUE(e->nearbyVictims.empty());
    EXPECT_FLOAT_EQ(e->stats.hp, RifleAsset(2)->HP());
    EXPECT_EQ(e->bodyCollider->gameObject()->layer(), StaticValue::LAYER_BODY_ENEMY());
    EXPECT_TRUE(e->farSensor->gameObject()->activeSelf());
    EXPECT_TRUE(e->nearSensor->gameObject()->activeSelf());
    EXPECT_FALSE(e->healthBar->transform()->parent()->gameObject()->activeSelf());
    EXPECT_EQ(e->skeletonAnimation->color(), Color::White());
    EXPECT_EQ(controller->FindUnit(e->gameObject()), e);

    // The close range is drawn from the template's radius every time: many
    // reuses do not narrow it toward its floor.
    float widest = 0;
    // Each pass is a full round through the pool. One wide draw in thirty is enough for the check
    // on widest, while the bounds of 1.5 and the template's radius must hold for each single draw.
    for (int i = 0; i < 30; ++i) {
        e->Deactive();
        e = Soldier({30, 0});
        widest = std::max(widest, e->closeUpRange);
        EXPECT_GE(e->closeUpRange, 1.5f);
        EXPECT_LE(e->closeUpRange, e->nearRadiusTemplate);
    }
    EXPECT_GT(widest, 3.0f);
}

TEST_F(EnemyRifleTest, SkinAndGunFollowTheCampaignMap) {
    struct Case {
        const char* stage;
        const char* skin;
        int gun;
    } cases[] = {{"1.3", "map1", 0}, {"2.4", "map2", 1}, {"3.1", "map3", 2}, {"bad", "default", 0}};
    for (const Case& c : cases) {
        // Set before instantiating, because the skin is read below without any activation. The
        // stage "bad" names no map and must fall back to the default skin and gun 0.
        GameData::currentStage = StageData(c.stage, Difficulty::Normal);
        auto* go = Template::Instantiate("Enemy/Enemy Rifle");
        auto* e = go->GetComponent<EnemyRifle>();
        EXPECT_EQ(e->skeletonAnimation->skinName(), c.skin) << c.stage;
        EXPECT_EQ(e->GunIndex(), c.gun) << c.stage;
        // Shortens the list to two guns, so index 2 of the third map no longer exists. GunIndex
        // works out its answer on each call and falls back to 0 instead of reading past the end.
        e->gunPrefabs.resize(2);
        if (std::string(c.stage) == "3.1") {
            EXPECT_EQ(e->GunIndex(), 0) << "past the last gun: gun 0";
        }
    }
}

TEST_F(EnemyRifleTest, SpawnFromTheMapsEnemyFileTakesTheStagesLevelOnlyInCampaign) {
    EnemySpawnData record(0, 9, {4, 0}, 2, 3, true, true, false, true, {{ItemDropType::Coin, 5, 40}});
    record.bounty = 6;
    // This call also creates the prototype used two lines down. The soldier is put away again
    // because the helper activates with an explicit level, while the test needs the activation
    // from a map record.
    EnemyRifle* e = Soldier({0, 0});
    e->Deactive();
    e = static_cast<EnemyRifle*>(prototype->GetFromPool());
    e->Active(record);
    EXPECT_NE(e->level, 9) << "the record's level is not used";
    EXPECT_EQ(e->zoneId, 2);
    EXPECT_EQ(e->packId, 3);
    EXPECT_TRUE(e->isMainUnit);
    EXPECT_TRUE(e->isRunPassArea);
    EXPECT_TRUE(e->canMove);
    EXPECT_EQ(e->bounty, 6);
    EXPECT_EQ(e->itemDropList, record.items);

    GameData::mode = GameMode::Survival;
    LogCapture log;
    // The capture is already running, so the message of the refused activation is caught. Outside
    // the campaign the soldier comes out of the pool but must stay inactive.
    e->Deactive();
    e = static_cast<EnemyRifle*>(prototype->GetFromPool());
    e->Active(record);
    EXPECT_TRUE(log.Contains("Current mode is not CAMPAIGN"));
    EXPECT_FALSE(e->gameObject()->activeSelf());
}

TEST_F(EnemyRifleTest, ATemplateWithoutGunsOrDieAnimationsIsLoggedAndStillPlaysItsPart) {
    // Works on a copy of the template's JSON, so emptying the two lists does not spoil the loaded
    // template for other tests.
    nlohmann::ordered_json j = *Template::Load("Enemy/Enemy Rifle");
    for (auto& c : j["components"])
        if (c["type"] == "EnemyRifle") {
            c["gunPrefabs"] = nlohmann::ordered_json::array();
            c["dieAnimationNames"] = nlohmann::ordered_json::array();
        }
    // Has to exist before the soldier is instantiated, since both messages are expected before he
    // is ever activated.
    LogCapture log;
    auto* go = Template::InstantiateJson(j, "broken rifle");
    auto* e = go->GetComponent<EnemyRifle>();
    EXPECT_TRUE(log.Contains("Gun prefabs length = 0"));
    EXPECT_TRUE(log.Contains("No die animation"));
    TestUnit* hero = Hero({1.2f, 0});
    e->Active(0, 1, {0, 0});
    controller->AddUnit(go, e);
    Seconds(3);
    EXPECT_EQ(e->target.get(), hero);
    EXPECT_FALSE(e->gun);
    EXPECT_GT(e->releasedAttacks(), 0) << "the shots come on their events and simply carry nothing";
    e->TakeDamage(AttackData(hero, 1e6f, 0, false, WeaponType::NormalGun, 0));
    // Two frames are enough here, where the ordinary kill test waits 1.5 s for the die animation.
    // Waiting for the end of an animation that never starts would leave the dead soldier standing
    // for good.
    Frames(2);
    EXPECT_FALSE(go->activeSelf()) << "with no die animation to wait for, put away at once";
    EXPECT_TRUE(pools->poolEnemyRifle.Contains(e));
}

TEST_F(EnemyRifleTest, AHitFlashesOnceAndTheHealthBarHidesTwoSecondsAfterTheLastHit) {
    TestUnit* hero = Hero({-30, 0});
    EnemyRifle* e = Soldier({0, 0});
    GameObject* bar = e->healthBar->transform()->parent()->gameObject();
    const AttackData hit(hero, 1, 0, false, WeaponType::NormalGun, 0);
    e->TakeDamage(hit);
    Frames(2);
    EXPECT_LT(e->skeletonAnimation->color().g, 1.0f) << "turns red";
    // Lands while the first flash is still running and must not leave the colour stuck on red: 0.2
    // s later it is back to white.
    e->TakeDamage(hit);
    EXPECT_TRUE(e->isBlinkingEffect);
    Seconds(0.2f);
    EXPECT_EQ(e->skeletonAnimation->color(), Color::White());
    EXPECT_TRUE(bar->activeSelf());
    EXPECT_LT(e->healthBar->transform()->localScale().x, e->healthBarSizeX);
    Seconds(1.0f);
    // The second hit is 1.2 s old by now. At the next check it is 2.7 s old, yet the bar still
    // shows because this hit is only 1.5 s old. At 2.2 s after this hit it is gone.
    e->TakeDamage(hit);  // re-arms the hiding
    Seconds(1.5f);
    EXPECT_TRUE(bar->activeSelf());
    Seconds(0.7f);
    EXPECT_FALSE(bar->activeSelf());
}

TEST_F(EnemyRifleTest, AFinalBossDeathPostsItsNoticeAtOnceAndFinishesTheStageAfterTheSlowMotion) {
    TestUnit* hero = Hero({-30, 0});
    EnemyRifle* e = Soldier({0, 0});
    e->isFinalBoss = true;
    e->id = 42;
    std::vector<int> order;  // 1 FinalBossDie, 2 kind's kill, 3 UnitDie, 4 FinishStage
    // Each listener appends its own number, so one comparison checks the order and that nothing
    // was posted twice.
    EventDispatcher::Instance()->RegisterListener<int>(EventID::FinalBossDie, [&](Component*, int& id) {
        EXPECT_EQ(id, 42);
        order.push_back(1);
    });
    EventDispatcher::Instance()->RegisterListener(EventID::KillEnemyRifle, [&](Component*) { order.push_back(2); });
    EventDispatcher::Instance()->RegisterListener(EventID::UnitDie, [&](Component*) { order.push_back(3); });
    EventDispatcher::Instance()->RegisterListener(EventID::FinishStage, [&](Component*) { order.push_back(4); });
    // The scene's HUD, which nothing has asked for yet.
    auto* hud = engine::GameObject::Create("HUD");
    UIController* ui = hud->AddComponent<UIController>();
    ui->panelIngameUI = engine::GameObject::Create("Ingame UI", hud->transform());
    UIController::Reset();
    e->TakeDamage(AttackData(hero, 1e6f, 0, false, WeaponType::NormalGun, 0));
    // No frame has passed since the hit, so the three notices must be posted inside TakeDamage
    // itself. FinishStage must still be missing.
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(slow->IsShowing());
    EXPECT_FALSE(ui->panelIngameUI->activeSelf()) << "the controls stay usable in the slow motion";
    // Brackets the end of the stage between 3.3 and 3.7 s after the death.
    Seconds(3.3f);
    EXPECT_EQ(order.size(), 3u);
    Seconds(0.4f);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 4}));
}

TEST_F(EnemyRifleTest, SensorsTargetDropAndPickTheHeroUpAgain) {
    // Immobile: targets and idles in place; leaving drops the target at once.
    TestUnit* hero = Hero({40, 0});
    EnemyRifle* still = Soldier({0, 0});
    hero->transform()->SetPosition({5, 0, 0});
    Frames(3);
    EXPECT_EQ(still->target.get(), hero);
    // A soldier that cannot move must not be told to close in, or he would wait for a distance he
    // can never reach.
    EXPECT_FALSE(still->flagGetCloseToTarget);
    hero->transform()->SetPosition({40, 0, 0});
    Frames(3);
    EXPECT_FALSE(still->target);
    EXPECT_EQ(still->state, EnemyState::Idle);
    still->Deactive();

    // Mobile, entered already inside the near radius: no closing in; a second
    // "Player" collider of the same hero is one victim.
    auto* part = GameObject::Create("Hero Arm", hero->transform());
    part->SetLayer(Layers::NameToLayer("Player"));
    part->AddComponent<BoxCollider2D>()->SetSize({0.3f, 0.3f});
    EnemyRifle* e = Soldier({20, 0}, 1, true);
    hero->transform()->SetPosition({21, 0, 0});
    Frames(3);
    EXPECT_EQ(e->target.get(), hero);
    EXPECT_FALSE(e->flagGetCloseToTarget);
    EXPECT_EQ(e->nearbyVictims.size(), 1u);

    // Leaves the far circle and comes back within 0.5 s: targeted again when
    // the sensor shows again.
    hero->transform()->SetPosition({60, 0, 0});
    // Six frames are 0.1 s, long enough for the exit to be noticed and well short of the half
    // second after which the sensor shows again.
    Frames(6);
    EXPECT_TRUE(e->nearbyVictims.empty());
    // Placed relative to the soldier, who may have moved since, so that the hero is surely back
    // inside the far circle.
    hero->transform()->SetPosition({e->transform()->position().x + 4, 0, 0});
    Seconds(0.6f);
    EXPECT_EQ(e->target.get(), hero);
    EXPECT_EQ(e->state, EnemyState::Attack);
}

TEST_F(EnemyRifleTest, TheBaseKindHasNoPool) {
    auto* go = GameObject::Create("Plain");
    auto* plain = go->AddComponent<BaseEnemy>();
    LogCapture log;
    // The base class has no pool to choose from: it answers null and logs, so a new kind that
    // forgets to provide its own pool is noticed.
    EXPECT_EQ(plain->GetFromPool(), nullptr);
    EXPECT_TRUE(log.Contains("has no pool"));
}
