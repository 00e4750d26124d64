/*
 * Tests the guns that work while the fire button is held, and the projectiles of the special guns.
 * Presses travel as events, while a gun that is shown again asks its shooter whether the button is
 * still down, so the tests drive the two separately. Beams, lightning and fire balls do their
 * damage in ticks, and most frame counts here are chosen to land just before or just after one.
 * Guns are built from their templates under a hero who stands still and faces right, and
 * projectiles are often given their contacts by hand.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <vector>

#include "battle/KernelFixture.h"
#include "battle/Shooter.h"
#include "core/EventDispatcher.h"
#include "core/EventDispatcherExtension.h"
#include "data/StaticGunData.h"
#include "engine/core/TemplateRef.h"
#include "engine/physics/Layers.h"
#include "engine/physics/Physics2D.h"
#include "weapons/BombSupportSurvival.h"
#include "weapons/BulletKamePower.h"
#include "weapons/BulletRocketChaser.h"
#include "weapons/FireBall.h"
#include "weapons/Flame.h"
#include "weapons/GunFireBall.h"
#include "weapons/GunFlame.h"
#include "weapons/GunKamePower.h"
#include "weapons/GunLaser.h"
#include "weapons/GunRocketChaser.h"
#include "weapons/GunTesla.h"
#include "weapons/HomingMissile.h"
#include "weapons/LaserByGun.h"
#include "weapons/Tesla.h"
#include "weapons/TeslaSub.h"

using namespace engine;

namespace {

// A unit that holds guns: fixed records and a fire button the test holds.
class TestShooter : public TestUnit, public Shooter {
public:
    // Separate from Press: the event tells a gun that the button changed, this answers one that
    // asks later.
    bool held = false;
    BaseUnit* ShooterUnit() override { return this; }
    // This record has 10 damage and the next one 4, so the damage of a shot shows which of the two
    // a gun has used.
    AttackData GetGunAttackData() override { return AttackData(this, 10, 0, false, WeaponType::SpecialGun, 0); }
    AttackData GetCurentAttackData() override { return AttackData(this, 4, 0, false, WeaponType::None, -1); }
    bool IsUsingVerticalUp() const override { return false; }
    bool IsUsingVerticalDown() const override { return false; }
    bool IsGrounded() const override { return true; }
    bool IsShooterFacingRight() const override { return true; }
    bool IsFireButtonHeld() const override { return held; }
};

class HoldToFireTest : public KernelFixture {
protected:
    // Puts up the gun table, counts OutOfAmmo events and builds the hero. The hero is not made by
    // Unit(), so he is given to the controller by hand, both as a unit and as the player.
    void SetUp() override {
        KernelFixture::SetUp();
        auto guns = std::make_unique<_StaticGunData>();
        for (int id : {101, 103, 105, 106, 107, 108}) {
            StaticGunData g;
            g.id = id;
            g.isSpecialGun = true;
            guns->Set(id, g);
        }
        GameData::staticGunData = std::move(guns);
        EventDispatcher::Instance()->RegisterListener(EventID::OutOfAmmo, [this](Component*) { ++outOfAmmo; });
        auto* go = GameObject::Create("Hero");
        go->SetTag("Player");
        go->SetLayer(Layers::NameToLayer("Player"));
        // A kinematic body is not pulled down by gravity, so the hero stays at the origin while
        // frames run.
        go->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
        go->AddComponent<BoxCollider2D>();
        hero = go->AddComponent<TestShooter>();
        hero->stats.hp = hero->stats.maxHp = 1000;
        controller->AddUnit(go, hero);
        controller->SetPlayer(hero);
    }
    void TearDown() override {
        GameData::staticGunData.reset();
        KernelFixture::TearDown();
    }
    // The gun's template, held by the hero, at level 1 with `ammo`.
    template <class G>
    G* Hold(int id, int ammo) {
        GameObject* go = TemplateRef{"Gun/gun_" + std::to_string(id)}.Instantiate({0.5f, 0, 0}, hero->transform());
        G* gun = go ? go->GetComponent<G>() : nullptr;
        // A missing template or a wrong gun kind gives null, which the tests stop on with
        // ASSERT_NE.
        if (!gun) return nullptr;
        gun->Init(1);
        // Set after Init, so the test's number stands whatever Init leaves there.
        gun->ammo = ammo;
        return gun;
    }
    // An enemy on the layer of enemy bodies, with enough hit points to outlast the ticks of a
    // test.
    TestUnit* Enemy(const std::string& name, Vector2 at, float hp = 10000) {
        TestUnit* u = Unit(name, "Enemy", at, hp);
        u->gameObject()->SetLayer(Layers::NameToLayer("Body Enemy"));
        return u;
    }
    // Posts the button event and nothing else; hero->held stays as it was.
    static void Press(bool down) { EventDispatcher::Instance()->PostEvent(EventID::ClickButtonShoot, nullptr, down); }

    TestShooter* hero = nullptr;
    int outOfAmmo = 0;
};

}  // namespace

TEST_F(HoldToFireTest, BeamLightningAndFlameFollowTheButtonAndResumeOnlyWhileItIsHeld) {
    GunLaser* laser = Hold<GunLaser>(103, 50);
    ASSERT_NE(laser, nullptr);
    ASSERT_TRUE(laser->laser);
    // The beam is there from the start but asleep. Pressing wakes it and does not have to build
    // it.
    EXPECT_FALSE(laser->laser->gameObject()->activeSelf());
    Press(true);
    EXPECT_TRUE(laser->laser->gameObject()->activeSelf());
    ASSERT_TRUE(laser->muzzle);
    EXPECT_TRUE(laser->muzzle->isActive);
    Press(false);
    EXPECT_FALSE(laser->laser->gameObject()->activeSelf());
    EXPECT_FALSE(laser->muzzle->isActive);

    // Switched away mid-hold: off. Shown again with the button still held:
    // back on without a press; shown on auto fire (button up): stays off.
    Press(true);
    // Pressing does not set held, so it is set by hand before the gun is hidden and shown again.
    hero->held = true;
    laser->gameObject()->SetActive(false);
    EXPECT_FALSE(laser->laser->gameObject()->activeSelf());
    laser->gameObject()->SetActive(true);
    EXPECT_TRUE(laser->laser->gameObject()->activeSelf());
    laser->gameObject()->SetActive(false);
    hero->held = false;
    laser->gameObject()->SetActive(true);
    EXPECT_FALSE(laser->laser->gameObject()->activeSelf());
    Press(false);
    // Put away before the next gun is tested, because a press is an event that reaches whoever
    // listens. The flame is put away below for the same reason.
    laser->gameObject()->SetActive(false);

    // Flame: on and off with the button.
    GunFlame* flame = Hold<GunFlame>(108, 50);
    ASSERT_NE(flame, nullptr);
    ASSERT_TRUE(flame->flame);
    Press(true);
    EXPECT_TRUE(flame->flame->isActive);
    Press(false);
    EXPECT_FALSE(flame->flame->isActive);
    EXPECT_FALSE(flame->flame->gameObject()->activeSelf());
    flame->gameObject()->SetActive(false);

    // Tesla pressed with no ammunition: OutOfAmmo, nothing lights up.
    GunTesla* tesla = Hold<GunTesla>(106, 0);
    ASSERT_NE(tesla, nullptr);
    ASSERT_TRUE(tesla->tesla);
    Press(true);
    // The laser and the flame had ammunition and posted nothing, so the one event is the tesla's.
    // Letting go adds no second one.
    EXPECT_EQ(outOfAmmo, 1);
    EXPECT_FALSE(tesla->tesla->gameObject()->activeSelf());
    Press(false);
    EXPECT_EQ(outOfAmmo, 1);
}

TEST_F(HoldToFireTest, ChargedShotFiresAtItsChargeOnlyWhenArmed) {
    GunKamePower* gun = Hold<GunKamePower>(107, 5);
    ASSERT_NE(gun, nullptr);
    ASSERT_NEAR(gun->ChargeTime(), 1.5f, 1e-6f);
    // The charge is the time held over 1.5 s, and never less than one half: 6 frames give 0.1 /
    // 1.5 = 0.07, raised to 0.5, and 68 frames give 1.133 / 1.5 = 0.7555.
    struct Case {
        bool armed;
        int frames;  // held for, at 60 per second
        float percent;
    } cases[] = {{true, 6, 0.5f}, {true, 45, 0.5f}, {true, 68, 0.7555f}, {false, 30, 0}};
    for (const auto& c : cases) {
        // Attack only arms the gun; the empty record passed here is not the one fired. The last
        // case follows armed ones without a new Attack, so it also shows that arming lasts for one
        // shot.
        if (c.armed) gun->Attack(AttackData{});
        const int ammo = gun->ammo;
        Press(true);
        EXPECT_TRUE(gun->isCharging);
        Frames(c.frames);
        Press(false);
        EXPECT_FALSE(gun->isCharging);
        std::vector<BulletKamePower*> balls;
        World::Get().FindObjectsOfType(balls);
        if (!c.armed) {
            EXPECT_TRUE(balls.empty()) << "an unarmed release fires nothing";
            EXPECT_EQ(gun->ammo, ammo);
            continue;
        }
        ASSERT_EQ(balls.size(), 1u) << c.frames;
        EXPECT_NEAR(balls[0]->percentCharge, c.percent, 0.02f) << c.frames;
        // The damage comes from the hero's current record: 4 x 0.7555 is about 3.02.
        EXPECT_NEAR(balls[0]->attackData.damage, 4 * c.percent, 0.1f) << c.frames;
        EXPECT_EQ(gun->ammo, ammo - 1);
        // The search above finds awake balls only, so putting this one away keeps it out of the
        // next case.
        balls[0]->Deactive();
    }
}

TEST_F(HoldToFireTest, TeslaChainsTheNearestEnemiesAheadAndOnScreenOncePerTick) {
    // A, B and C are ahead and in view, in order of distance. D is behind the hero, and E at 9 is
    // outside the view.
    TestUnit* a = Enemy("A", {3, 0});
    TestUnit* b = Enemy("B", {5, 0.5f});
    TestUnit* c = Enemy("C", {7, 0});
    TestUnit* behind = Enemy("D", {-3, 0});
    TestUnit* off = Enemy("E", {9, 0});
    Physics2D::SyncTransforms();
    GunTesla* gun = Hold<GunTesla>(106, 10);
    ASSERT_NE(gun, nullptr);
    Tesla* tesla = gun->tesla.get();
    ASSERT_NE(tesla, nullptr);
    Press(true);
    // One tick is 0.15 s: 12 frames hold exactly one.
    Frames(12);
    // The nearest enemy is the main victim and the sub-bolts take the next ones in order. With
    // three enemies the third sub-bolt has nobody.
    EXPECT_EQ(tesla->victim.get(), a);
    ASSERT_EQ(tesla->subs.size(), 3u);
    EXPECT_EQ(tesla->subs[0]->victim.get(), b);
    EXPECT_EQ(tesla->subs[1]->victim.get(), c);
    EXPECT_FALSE(tesla->subs[2]->victim);
    EXPECT_EQ(a->hitsTaken, 1);
    EXPECT_EQ(b->hitsTaken, 1);
    EXPECT_EQ(c->hitsTaken, 1);
    EXPECT_EQ(behind->hitsTaken, 0);
    EXPECT_EQ(off->hitsTaken, 0);
    EXPECT_EQ(gun->ammo, 9) << "one unit per tick, however many are struck";

    // C walks behind the hero: its bolt goes at the next regeneration.
    c->transform()->SetPosition({-2, 0});
    // 24 frames in all: ticks fall at frames 9 and 18, so A has been hit twice.
    Frames(12);
    EXPECT_EQ(tesla->subs[0]->victim.get(), b);
    EXPECT_FALSE(tesla->subs[1]->victim);
    EXPECT_EQ(c->hitsTaken, 1);
    EXPECT_EQ(a->hitsTaken, 2);

    // A dead main victim with nobody else chained costs nothing.
    b->transform()->SetPosition({-4, 0});
    // With B behind the hero too, no living enemy is left to strike. Ticks would be due at frames
    // 27, 36 and 45, and none may cost ammunition.
    a->isDead = true;
    const int ammo = gun->ammo;
    Frames(24);
    EXPECT_EQ(a->hitsTaken, 2);
    EXPECT_EQ(gun->ammo, ammo);

    // Let go between ticks and press again: the interval restarts.
    a->isDead = false;
    Press(false);
    Press(true);
    // 8 frames are 0.133 s, short of a tick. Had the old interval run on from frame 45, 3 of its 9
    // frames would be gone and the tick would fall on the sixth.
    Frames(8);
    EXPECT_EQ(a->hitsTaken, 2);
    Frames(4);
    EXPECT_EQ(a->hitsTaken, 3);
}

TEST_F(HoldToFireTest, LaserTicksOnItsIntervalHurtsThreeAtMostAndNeverTheHero) {
    std::vector<TestUnit*> row;
    // Four in a row at 2, 3, 4 and 5: one more than the beam may hurt, so the farthest is spared.
    for (int i = 0; i < 4; ++i) row.push_back(Enemy("E" + std::to_string(i), {2.0f + i, 0}));
    Physics2D::SyncTransforms();
    GunLaser* gun = Hold<GunLaser>(103, 10);
    ASSERT_NE(gun, nullptr);
    Press(true);
    // 0.1 s a tick: nothing before it, one hit each on the nearest three.
    Frames(5);
    for (auto* e : row) EXPECT_EQ(e->hitsTaken, 0);
    Frames(1);
    EXPECT_EQ(row[0]->hitsTaken, 1);
    EXPECT_EQ(row[1]->hitsTaken, 1);
    EXPECT_EQ(row[2]->hitsTaken, 1);
    EXPECT_EQ(row[3]->hitsTaken, 0);
    // One unit is spent per tick, not per enemy hit.
    EXPECT_EQ(gun->ammo, 9);

    // A unit of the hero's side on the beam, even on an enemy layer, is
    // never hurt; the hero behind the muzzle neither.
    TestUnit* ally = Unit("Ally", "Player", {1.5f, 0});
    ally->gameObject()->SetLayer(Layers::NameToLayer("Body Enemy"));
    Physics2D::SyncTransforms();
    Frames(6);
    EXPECT_EQ(ally->hitsTaken, 0);
    EXPECT_EQ(hero->hitsTaken, 0);
    // The second hit proves that a tick did run while the ally stood there, so his 0 means
    // something.
    EXPECT_EQ(row[0]->hitsTaken, 2);
    Press(false);
}

TEST_F(HoldToFireTest, HomingMissileTurnsToItsTargetAndSupportBombIsPutAwayBelowTheView) {
    GameObject* go = TemplateRef{"Bullet/HomingMissile"}.Instantiate();
    auto* missile = go ? go->GetComponent<HomingMissile>() : nullptr;
    ASSERT_NE(missile, nullptr);
    // No delay, so the missile is already turning in the first frame.
    missile->delayBeforeChase = 0;
    missile->turnSpeed = 5;
    missile->isDeactiveWhenOutScreen = false;
    // Away from the hero's collider, which would end the flight.
    auto* release = GameObject::Create("Release");
    release->transform()->SetPosition({-5, -3, 0});
    auto* goal = GameObject::Create("Goal");
    // Straight above the start, so a missile that sets off to the right has to turn toward 90
    // degrees.
    goal->transform()->SetPosition({-5, 0, 0});
    AttackData hit(nullptr, 5, 0, false, WeaponType::None, -1);
    missile->Active(&hit, release->transform(), 2, nullptr);
    // Given after Active, so nothing Active does to the target can replace it.
    missile->target = goal->transform();
    Frames(30);
    const Vector3 p = missile->transform()->position();
    ASSERT_TRUE(go->activeSelf());
    const Vector2 toGoal{-5 - p.x, -p.y};
    const Vector2 r = missile->transform()->right();
    // The dot product with a unit vector over the distance is the cosine of the angle between
    // them; 0.95 is about 18 degrees. At speed 2 the missile covers 1 of the 3 units in half a
    // second, so the distance cannot be 0.
    const float cosToGoal = (r.x * toGoal.x + r.y * toGoal.y) / std::hypot(toGoal.x, toGoal.y);
    EXPECT_GT(cosToGoal, 0.95f) << "faces its target";
    EXPECT_GT(missile->transform()->rotation(), 30);

    // A survival bomb dropped above the view falls through it and is put
    // away below the bottom edge.
    GameObject* bgo = TemplateRef{"Bullet/BombSupportSurvival"}.Instantiate();
    auto* bomb = bgo ? bgo->GetComponent<BombSupportSurvival>() : nullptr;
    ASSERT_NE(bomb, nullptr);
    ASSERT_TRUE(camera->top);
    bomb->Active({0, camera->top->position().y + 1.5f}, 60, nullptr);
    Frames(2);
    EXPECT_TRUE(bgo->activeSelf()) << "above the view it is not put away";
    // 400 frames are about 6.7 s, time enough to fall through the whole view.
    Frames(400);
    EXPECT_FALSE(bgo->activeSelf());
    EXPECT_TRUE(pools->poolBombSupportSurvival.Contains(bomb));
}

TEST_F(HoldToFireTest, EverySpecialGunTemplateLoadsItsOwnStatsKind) {
    GunRocketChaser* rocket = Hold<GunRocketChaser>(101, 1);
    ASSERT_NE(rocket, nullptr);
    // StatsAs gives null when the loaded stats are of another kind, so this catches a gun that got
    // the wrong asset.
    EXPECT_NE(rocket->StatsAs<SO_GunRocketChaserStats>(), nullptr);
    EXPECT_TRUE(rocket->rocketReadyPosition);
    GunFireBall* ball = Hold<GunFireBall>(105, 1);
    ASSERT_NE(ball, nullptr);
    EXPECT_NE(ball->StatsAs<SO_GunFireBallStats>(), nullptr);
    GunLaser* laser = Hold<GunLaser>(103, 1);
    ASSERT_NE(laser, nullptr);
    EXPECT_NE(laser->StatsAs<SO_GunLaserStats>(), nullptr);
    GunTesla* tesla = Hold<GunTesla>(106, 1);
    ASSERT_NE(tesla, nullptr);
    EXPECT_NE(tesla->StatsAs<SO_GunTeslaStats>(), nullptr);
    GunKamePower* kame = Hold<GunKamePower>(107, 1);
    ASSERT_NE(kame, nullptr);
    EXPECT_NE(kame->StatsAs<SO_GunKamePowerStats>(), nullptr);
    EXPECT_TRUE(kame->chargeEffect);
    GunFlame* flame = Hold<GunFlame>(108, 1);
    ASSERT_NE(flame, nullptr);
    EXPECT_NE(flame->StatsAs<SO_GunFlameStats>(), nullptr);
    // The fixture's table marks each of these ids as special, so each gun must count its
    // ammunition.
    for (BaseGun* g : std::initializer_list<BaseGun*>{rocket, ball, laser, tesla, kame, flame})
        EXPECT_FALSE(g->isInfinityAmmo) << g->id;
}

TEST_F(HoldToFireTest, FireBallHurtsWhoIsInsideEachTickOnceEachAndStopsAtItsRange) {
    // At 40 the enemy is far beyond the ball, which flies from -3 to 5 at most. Physics makes no
    // contacts of its own, and those below are the only ones.
    TestUnit* e = Enemy("E", {40, 0});
    auto* arm = GameObject::Create("Arm", e->transform());
    arm->AddComponent<BoxCollider2D>();
    GameObject* go = TemplateRef{"Bullet/FireBall"}.Instantiate();
    auto* ball = go ? go->GetComponent<FireBall>() : nullptr;
    ASSERT_NE(ball, nullptr);
    ball->isDeactiveWhenOutScreen = false;
    auto* release = GameObject::Create("Release");
    release->transform()->SetPosition({-3, -3, 0});
    AttackData shot(hero, 7, 0, false, WeaponType::SpecialGun, 105);
    // Speed 6, a tick each 0.25 s, range 8.
    ball->Active(shot, release->transform(), 6, 0.25f, 8, nullptr);
    // Both colliders of one enemy inside: counted once.
    ball->OnTriggerEnter2D(e->GetComponent<BoxCollider2D>());
    ball->OnTriggerEnter2D(arm->GetComponent<BoxCollider2D>());
    ASSERT_EQ(ball->victims.size(), 1u);
    Frames(16);  // 0.27 s: one tick
    EXPECT_EQ(e->hitsTaken, 1);
    EXPECT_FLOAT_EQ(e->lastDamageTaken, 7);
    // The scale grows by 2 / sqrt(3), about 1.155, per second: after 0.267 s it is about 1.31.
    EXPECT_NEAR(go->transform()->localScale().x, 1 + 16 / 60.0f * 2 / std::sqrt(3.0f), 0.01f) << "grows as it flies";
    // One collider leaving drops the enemy.
    ball->OnTriggerExit2D(arm->GetComponent<BoxCollider2D>());
    Frames(16);
    EXPECT_EQ(e->hitsTaken, 1);
    // 8 units at 6 per second: put away after about 1.33 s.
    Frames(60);
    EXPECT_FALSE(go->activeSelf());
    EXPECT_TRUE(pools->poolBulletFireBall.Contains(ball));
    // Growth over the full 1.33 s would reach about 2.54, so 2 is a ceiling.
    EXPECT_FLOAT_EQ(go->transform()->localScale().x, 2);
}

TEST_F(HoldToFireTest, RocketPicksTheNearestEnemyWithinFifteenAndSplashesByEachVictimsDistance) {
    Enemy("Far", {15.1f, 0});
    // Exactly at the limit, which still counts, while the one at 15.1 does not.
    TestUnit* inRange = Enemy("Near", {15.0f, 0});
    GameObject* go = TemplateRef{"Bullet/BulletRocketChaser"}.Instantiate();
    auto* rocket = go ? go->GetComponent<BulletRocketChaser>() : nullptr;
    ASSERT_NE(rocket, nullptr);
    EXPECT_EQ(rocket->GetNearestEnemy(), inRange);
    // Now both enemies are out of reach, and the answer is null instead of the nearer of the two.
    inRange->transform()->SetPosition({30, 0, 0});
    EXPECT_EQ(rocket->GetNearestEnemy(), nullptr);

    // A blast on A with B 0.5 away and C at the radius: 100 %, 100 %, 60 %.
    TestUnit* a = Enemy("A", {-10, 5});
    TestUnit* b = Enemy("B", {-10.5f, 5});
    TestUnit* c = Enemy("C", {-11.5f, 5});
    Physics2D::SyncTransforms();
    auto* release = GameObject::Create("Release");
    release->transform()->SetPosition({-10, 5, 0});
    // The blast radius is 1.5, the distance from A to C. B at 0.5 is still at full damage, and C
    // takes 50 x 0.6 = 30.
    AttackData shot(hero, 50, 1.5f, false, WeaponType::SpecialGun, 101);
    rocket->Active(shot, release->transform(), {-10, 5}, 0, nullptr);
    // The contact with A is given by hand, and the rocket stands on A's position, so the distances
    // are measured from there.
    rocket->OnTriggerEnter2D(a->GetComponent<BoxCollider2D>());
    EXPECT_FLOAT_EQ(a->lastDamageTaken, 50);
    EXPECT_FLOAT_EQ(b->lastDamageTaken, 50);
    EXPECT_NEAR(c->lastDamageTaken, 30, 1e-3f);
    EXPECT_FALSE(go->activeSelf());
}
