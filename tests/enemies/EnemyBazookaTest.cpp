/*
 * Checks that the bazooka soldier fires from a fixed spot at his own rate, that a wall stops his
 * rockets, and that a rocket follows a hero who moves after the shot. The tests step frames and
 * watch the gun's shot count, the body animation and the hits the hero takes. Expected times and
 * damage come from the soldier's animation data and stats.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "SoldierFixture.h"
#include "battle/BaseBullet.h"
#include "enemies/EnemyBazooka.h"
#include "weapons/BaseGunEnemy.h"
#include "weapons/BulletBazooka.h"

using namespace engine;

namespace {
class EnemyBazookaTest : public SoldierFixture {};
}  // namespace

TEST_F(EnemyBazookaTest, StandsAndFiresHomingRocketsAtItsRateWithOrWithoutAWallBetween) {
    struct Case {
        const char* what;
        bool wall;
    } cases[] = {{"open", false}, {"wall", true}};
    float x0 = -25;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LookAt(x0 + 3);
        // The wall stands halfway between the soldier at x0 and the hero at x0 + 6.
        if (c.wall) Block("Wall", "Obstacle", {x0 + 3, 0.5f}, {0.4f, 3});
        EnemyBazooka* e = Spawn<EnemyBazooka>("Enemy/Enemy Bazooka", {x0, 0}, 1, true);
        ASSERT_NE(e, nullptr);
        ASSERT_TRUE(e->gun);
        TestUnit* hero = Hero({x0 + 6, 0});
        // Shots are counted as a difference, so a count the gun already carries does not matter.
        const int before = e->gun->shotCount();
        const double start = Time::time;
        double firstShot = -1;
        bool idleAfterShot = false;
        bool sawShoot = false;
        for (int i = 0; i < 60 * 9; ++i) {
            Frames(1);
            if (firstShot < 0 && e->gun->shotCount() > before) firstShot = Time::time;
            const std::string body = e->skeletonAnimation->CurrentAnimationName(0);
            if (body == e->shoot) sawShoot = true;
            // Idle counts only after a shoot animation was seen; otherwise the idle before the
            // first shot would pass.
            if (sawShoot && body == e->idle) idleAfterShot = true;
        }
        EXPECT_EQ(e->target.get(), hero);
        EXPECT_NEAR(X(e), x0, 0.05f) << "he holds his ground";
        ASSERT_GT(firstShot, 0);
        const auto* data = e->skeletonAnimation->data();
        const float ready = data->FindAnimation(e->aim)->duration + 0.5f;
        EXPECT_GE(firstShot - start, ready) << "not before the aim is up and 0.5 s on";
        const float rate = e->stats.AttackRate();
        const int shots = e->gun->shotCount() - before;
        // The rate is in seconds per shot. With ready at 1 s and a rate of 2 s, (9 - 1) / 2 gives
        // 4, and 3 to 5 shots pass.
        EXPECT_GE(shots, static_cast<int>((9 - ready) / rate) - 1);
        EXPECT_LE(shots, static_cast<int>((9 - ready) / rate) + 1);
        EXPECT_TRUE(idleAfterShot) << "back to idle on the body track after a shot";
        if (c.wall) {
            EXPECT_EQ(hero->hitsTaken, 0) << "the rockets meet the wall";
        } else {
            EXPECT_GT(hero->hitsTaken, 0);
            EXPECT_FLOAT_EQ(hero->lastDamageTaken, e->stats.damage);
        }
        hero->transform()->SetPosition({100, 0, 0});
        Frames(3);
        e->Deactive();
        x0 += 30;
    }
}

TEST_F(EnemyBazookaTest, ARocketSteersToTheHerosBodyAfterHeMoves) {
    EnemyBazooka* e = Spawn<EnemyBazooka>("Enemy/Enemy Bazooka", {0, 0});
    TestUnit* hero = Hero({6, 0});
    // The hero may move only once the rocket is on its way, so this waits up to 5 s for the first
    // shot.
    for (int i = 0; i < 60 * 5 && e->gun->shotCount() == 0; ++i) Frames(1);
    ASSERT_EQ(e->gun->shotCount(), 1);
    // The hero steps up onto a ledge; a straight shot would pass under him.
    Block("Ledge", "Ground", {6, 1.3f}, {2, 0.3f});
    hero->transform()->SetPosition({6, 2.2f, 0});
    // The ledge's top is at 1.3 + 0.15 = 1.45; a kinematic body does not fall, so he stays at 2.2
    // while the rocket flies.
    hero->Rigid()->SetBodyType(RigidbodyType2D::Kinematic);
    const int hits = hero->hitsTaken;
    Seconds(2.5f);
    EXPECT_GT(hero->hitsTaken, hits) << "the rocket homed in";
}
