/*
 * Checks how bullets take a side, find the unit they hit and end their flight, and how the poison
 * trap treats what steps into it. Contacts are delivered by calling the trigger methods directly,
 * which fixes their order, while flight, damage ticks and life times advance through Frames.
 * Results are read from the units' hit counters, the objects' active state and the trap pool.
 */
#include <gtest/gtest.h>

#include <vector>

#include "KernelFixture.h"
#include "battle/BaseBullet.h"
#include "battle/ModifierData.h"
#include "battle/PoisonTrap.h"
#include "core/StaticValue.h"
#include "engine/core/Time.h"
#include "engine/physics/CircleCollider2D.h"

using namespace engine;

namespace {

// Counts the slow the trap puts on and takes off.
class SlowProbe : public TestUnit {
public:
    // A running balance: 1 means slowed once, 0 means free, and a negative value would mean the
    // slow was taken off more often than put on.
    int slows = 0;
    // Neither override calls the base class, so the probe counts modifiers without its own speed
    // changing.
    void AddModifier(const ModifierData& m) override {
        if (m.stats == StatsType::MoveSpeed) ++slows;
    }
    void RemoveModifier(const ModifierData& m) override {
        if (m.stats == StatsType::MoveSpeed) --slows;
    }
};

class ProjectileTest : public KernelFixture {
protected:
    // Fires a bullet at speed 5 with 10 damage from a muzzle placed at `at` and turned by
    // `rotation` degrees. Without an attacker it passes a null record.
    BaseBullet* Bullet(BaseUnit* attacker, Vector2 at = {0, 0}, float rotation = 0) {
        auto* go = GameObject::Create("Bullet");
        go->AddComponent<CircleCollider2D>()->SetIsTrigger(true);
        auto* b = go->AddComponent<BaseBullet>();
        auto* release = GameObject::Create("Muzzle");
        release->transform()->SetPosition({at.x, at.y, 0});
        release->transform()->SetRotation(rotation);
        AttackData hit(attacker, 10, 0, false, WeaponType::NormalGun, 0);
        // The record is a local that dies when this helper returns, so the bullet must take what
        // it needs during Active and not keep the pointer.
        b->Active(attacker ? &hit : nullptr, release->transform(), 5, nullptr);
        return b;
    }
};

}  // namespace

TEST_F(ProjectileTest, TagAndLayerComeFromTheAttackersSide) {
    TestUnit* hero = Player();
    TestUnit* enemy = Unit("Enemy", "Enemy", {3, 0});
    TestUnit* crate = Unit("Crate", "Untagged", {6, 0});
    struct Case {
        BaseUnit* attacker;
        const char* tag;
        int layer;
    } cases[] = {{hero, "Bullet Dudod", StaticValue::LAYER_BULLET_DUDOD()},
                 {enemy, "Bullet Enemy", StaticValue::LAYER_BULLET_ENEMY()},
                 {crate, "Untagged", StaticValue::LAYER_DEFAULT()}};
    for (const auto& c : cases) {
        BaseBullet* b = Bullet(c.attacker);
        EXPECT_EQ(b->gameObject()->tag(), c.tag);
        EXPECT_EQ(b->gameObject()->layer(), c.layer);
    }
    // Activated twice: the first call arms it, then the tag is set by hand and the second call,
    // with neither record nor muzzle, must leave that tag alone.
    BaseBullet* bare = Bullet(nullptr);
    bare->gameObject()->SetTag("Bullet Enemy");
    bare->Active(nullptr, nullptr, 1, nullptr);
    EXPECT_EQ(bare->gameObject()->tag(), "Bullet Enemy") << "no record: the template's tag stays";
}

TEST_F(ProjectileTest, HeroShotsFindTheBodyPartsOwnUnitAndEnemyShotsOnlyHurtTheHero) {
    TestUnit* hero = Player({0, 0});
    TestUnit* tank = Unit("Tank", "Enemy", {5, 0});
    // A body part of the tank registered as a unit of its own.
    auto* partObj = GameObject::Create("Turret", tank->transform());
    // The part is found as its own unit through this tag and its registration. The track below has
    // neither, so a hit on it counts for the tank.
    partObj->SetTag("Enemy Body Part");
    auto* partCol = partObj->AddComponent<BoxCollider2D>();
    auto* part = partObj->AddComponent<TestUnit>();
    part->stats.hp = part->stats.maxHp = 50;
    controller->AddUnit(partObj, part);
    auto* tankChild = GameObject::Create("Track", tank->transform());
    auto* trackCol = tankChild->AddComponent<BoxCollider2D>();

    EXPECT_EQ(BaseBullet::FindEnemyUnit(partCol), part);
    EXPECT_EQ(BaseBullet::FindEnemyUnit(trackCol), tank) << "any other collider stands for its root's unit";
    // The hero is not a target for hero shots, so his collider yields no unit.
    EXPECT_EQ(BaseBullet::FindEnemyUnit(hero->GetComponent<BoxCollider2D>()), nullptr);

    BaseBullet* shot = Bullet(hero);
    shot->OnTriggerEnter2D(partCol);
    EXPECT_EQ(part->hitsTaken, 1);
    EXPECT_EQ(tank->hitsTaken, 0);
    EXPECT_FALSE(shot->gameObject()->activeSelf()) << "any contact ends the flight";
    // Stands for a second contact reported in the same step, after the first has already put the
    // shot away.
    shot->OnTriggerEnter2D(trackCol);
    EXPECT_EQ(tank->hitsTaken, 0) << "a put-away shot hits nothing more";

    std::vector<float> hitsOnHero;
    EventDispatcher::Instance()->RegisterListener<AttackData>(
        EventID::EnemyShootHitPlayer, [&](Component*, AttackData& a) { hitsOnHero.push_back(a.damage); });
    BaseBullet* enemyShot = Bullet(tank);
    enemyShot->OnTriggerEnter2D(trackCol);
    EXPECT_EQ(tank->hitsTaken, 0) << "an enemy shot touching an enemy hurts nobody";
    EXPECT_FALSE(enemyShot->gameObject()->activeSelf());
    // The earlier enemy shot ended on the tank, so a fresh one is needed to reach the hero.
    enemyShot = Bullet(tank);
    enemyShot->OnTriggerEnter2D(hero->GetComponent<BoxCollider2D>());
    EXPECT_EQ(hero->hitsTaken, 1);
    EXPECT_EQ(hitsOnHero, std::vector<float>{10});
}

TEST_F(ProjectileTest, FliesAlongItsRightAxisAndLeavesByThreeEdgesOnly) {
    TestUnit* hero = Player({50, 50});  // clear of every shot
    // Without a target the camera stays at the origin, so the screen edges used below do not move
    // towards the distant hero.
    camera->target = nullptr;
    BaseBullet* up = Bullet(hero, {0, 0}, 90);
    // 54 frames at 5 / 60 units each make 4.5, still below the limit of 4.7. Three more give 4.75,
    // just past it.
    Frames(54);
    EXPECT_NEAR(up->transform()->position().y, 4.5f, 1e-3f) << "5 units a second along its facing";
    EXPECT_NEAR(up->transform()->position().x, 0.0f, 1e-3f);
    EXPECT_TRUE(up->gameObject()->activeSelf());
    Frames(3);  // past the top marker (4) + 0.7
    EXPECT_FALSE(up->gameObject()->activeSelf());

    BaseBullet* down = Bullet(hero, {0, 0}, -90);
    // Ten units downwards, far below the view, and the shot must still be flying.
    Frames(120);
    EXPECT_TRUE(down->gameObject()->activeSelf()) << "the bottom edge is not tested";
    // Starts just inside the 0.7 margin; one frame adds about 0.083, giving 0.773, which is
    // outside.
    BaseBullet* right = Bullet(hero, {camera->horzExtent + 0.69f, 0}, 0);
    Frames(1);
    EXPECT_FALSE(right->gameObject()->activeSelf());

    // Life time applies in survival only.
    up = Bullet(hero, {0, -3}, 180);
    up->isTrackingLifeTime = true;
    // With the screen check off, only the life time can end this shot, however far it flies.
    up->isDeactiveWhenOutScreen = false;
    Frames(150);
    EXPECT_TRUE(up->gameObject()->activeSelf()) << "campaign: no life time";
    GameData::mode = GameMode::Survival;
    // A little over two seconds, enough for the life time to run out once the mode is survival.
    Frames(121);
    EXPECT_FALSE(up->gameObject()->activeSelf());
    // Back at zero, so the next use of this bullet starts with a full life time.
    EXPECT_EQ(up->timerLifeTime, 0);
}

TEST_F(ProjectileTest, PoisonTrapTicksAndSlowsTheHeroOnceAndLetsGoWhenItExpires) {
    auto* heroObj = GameObject::Create("Hero");
    heroObj->SetTag("Player");
    heroObj->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
    auto* feet = heroObj->AddComponent<BoxCollider2D>();
    // A second collider under the same root. The trap must count units, not colliders, or the hero
    // would be slowed twice.
    auto* head = GameObject::Create("Head", heroObj->transform())->AddComponent<BoxCollider2D>();
    auto* hero = heroObj->AddComponent<SlowProbe>();
    hero->stats.hp = hero->stats.maxHp = 100;
    controller->AddUnit(heroObj, hero);
    TestUnit* enemy = Unit("Enemy", "Enemy", {0, 0});

    auto* trapObj = GameObject::Create("Poison");
    auto* trap = trapObj->AddComponent<PoisonTrap>();
    Frames(1);
    trap->Active(0, 0);
    trap->OnTriggerEnter2D(feet);
    trap->OnTriggerEnter2D(head);  // a second collider of the same hero
    trap->OnTriggerEnter2D(enemy->GetComponent<BoxCollider2D>());
    EXPECT_EQ(trap->VictimCount(), 1u) << "only the hero";
    EXPECT_EQ(hero->slows, 1) << "slowed once";
    // Only the head leaves and the feet are still inside, so the slow must stay until the last
    // collider is out.
    trap->OnTriggerExit2D(head);
    EXPECT_EQ(hero->slows, 1) << "still standing in it";

    // Later hits are measured from here, so damage dealt on entering does not count as a tick.
    const int before = hero->hitsTaken;
    // Two or three hits are accepted in these three seconds, because a tick may fall just on
    // either side of the window's edge.
    Frames(60 * 3);
    EXPECT_GE(hero->hitsTaken - before, 2);
    EXPECT_LE(hero->hitsTaken - before, 3);
    EXPECT_EQ(hero->lastDamageTaken, 5);
    EXPECT_EQ(enemy->hitsTaken, 0);
    // Brings the total to 305 frames, about 5.08 s, just past the trap's life.
    Frames(60 * 2 + 5);
    EXPECT_FALSE(trapObj->activeSelf()) << "gone after 5 s";
    EXPECT_EQ(hero->slows, 0) << "the speed comes back";
    EXPECT_EQ(pools->poolPoisonTrap.Count(), 1u);
    // The trap has already released the hero and gone to its pool, so removing the slow again
    // would take the balance to -1.
    trap->OnTriggerExit2D(feet);
    EXPECT_EQ(hero->slows, 0) << "a late exit takes nothing off twice";
}
