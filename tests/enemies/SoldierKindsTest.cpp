/*
 * Plays out the parachutist's descent and ground fight, and the ape's approach and blows, against
 * a hero on the floor. The tests activate their unit through MachineFixture, let time run, and
 * read body type, position, shot count, hits taken and the state of the arm collider. Tests that
 * loop over cases reuse one spot, so a pass ends by deactivating the unit, moving the hero far off
 * and switching him off, then running one more frame; otherwise the next case could pick up the
 * old hero.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "MachineFixture.h"
#include "enemies/EnemyMonkey.h"
#include "enemies/EnemyParachutist.h"
#include "weapons/BaseGunEnemy.h"

using namespace engine;

namespace {
class SoldierKindsTest : public MachineFixture {};

// Returns -1 without a gun, so a missing gun cannot pass the check for zero shots.
int Shots(EnemyParachutist* e) { return e->gun ? e->gun->shotCount() : -1; }
}  // namespace

// Ground top is at y = -0.75; a soldier standing on it has its root near 0.
TEST_F(SoldierKindsTest, AParachutistSinksAtOneUnitASecondShootsOnTheWayLandsAndFightsOnFoot) {
    struct Case {
        const char* what;
        float startY;
        bool heroInReach;
    } cases[] = {
        {"from high up, hero in reach", 6, true},
        {"from high up, nobody around", 6, false},
        {"probe already on the ground", 0.05f, true},
    };
    const float x = -3;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // With x at -3 the hero stands at 0.5 when in reach and at 12 when not.
        TestUnit* hero = Hero({c.heroInReach ? x + 3.5f : x + 15, -0.8f});
        auto* p = Make<EnemyParachutist>("Enemy/Enemy Parachutist", {x, c.startY});
        ASSERT_NE(p, nullptr);
        ASSERT_TRUE(p->gun);
        EXPECT_TRUE(p->isParachuting);
        EXPECT_EQ(p->Rigid()->bodyType(), RigidbodyType2D::Kinematic);
        // The low start at 0.05 lands at once and leaves no descent to measure.
        if (c.startY > 1) {
            const float y0 = p->transform()->position().y;
            // Two seconds at one unit a second bring it from 6 to about 4, so it must still be in
            // the air afterwards.
            Seconds(2);
            EXPECT_NEAR(y0 - p->transform()->position().y, 2.0f, 0.1f) << "one unit a second, straight down";
            EXPECT_NEAR(p->transform()->position().x, x, 1e-3f);
            EXPECT_TRUE(p->isParachuting);
            if (c.heroInReach) {
                EXPECT_EQ(p->target.get(), hero);
                EXPECT_GT(Shots(p), 0) << "it shoots on the way down";
            } else {
                EXPECT_EQ(Shots(p), 0);
            }
        } else {
            Frames(1);
            EXPECT_FALSE(p->isParachuting) << "lands on its first frame";
        }
        // From a height of about 4 the landing takes roughly four more seconds; six leave some to
        // spare.
        Seconds(6);
        EXPECT_FALSE(p->isParachuting);
        EXPECT_EQ(p->Rigid()->bodyType(), RigidbodyType2D::Dynamic);
        EXPECT_LT(p->transform()->position().y, 0.5f);
        if (c.heroInReach) {
            // New baselines, so that shots and hits from the descent do not count as fighting on
            // foot.
            const int before = Shots(p);
            const int hitsBefore = hero->hitsTaken;
            Seconds(4);
            EXPECT_GT(Shots(p), before) << "fights on foot";
            EXPECT_GT(hero->hitsTaken, hitsBefore);
        }
        p->Deactive();
        hero->transform()->SetPosition({-200, 0, 0});
        hero->gameObject()->SetActive(false);
        Frames(1);
    }
}

TEST_F(SoldierKindsTest, AParachutistKilledInTheAirFalls) {
    // The hero is far away, so no fight mixes with the fall.
    TestUnit* hero = Hero({-50, 0});
    auto* p = Make<EnemyParachutist>("Enemy/Enemy Parachutist", {0, 5});
    Frames(2);
    p->TakeDamage(AttackData(hero, p->stats.hp + 1, 0, false, WeaponType::NormalGun, -1));
    // Read before another frame runs: the body must turn dynamic within TakeDamage itself.
    EXPECT_EQ(p->Rigid()->bodyType(), RigidbodyType2D::Dynamic);
    const float y = p->transform()->position().y;
    Seconds(0.5f);
    // At the parachute's pace half a second covers 0.5, so a longer drop shows that the slow
    // sinking has ended.
    EXPECT_LT(p->transform()->position().y, y - 0.5f) << "falls faster than it sank";
}

TEST_F(SoldierKindsTest, TheApeWalksUpAndLandsItsBlowOnlyWhileAStrikePlays) {
    struct Case {
        const char* what;
        bool layoutCanMove, layoutCanJump;
    } cases[] = {{"free", true, true}, {"layout says it stands", false, false}};
    const float x = -3;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestUnit* hero = Hero({x + 4, -0.8f});
        auto* ape = Make<EnemyMonkey>("Enemy/Enemy Monkey", {x, 0}, 2);
        ASSERT_NE(ape, nullptr);
        EnemySpawnData spawn;
        spawn.id = 8;
        spawn.position = {x, 0};
        spawn.isCanMove = c.layoutCanMove;
        spawn.isCanJump = c.layoutCanJump;
        // This second activation goes through the spawn data. Both flags must come out true even
        // when the layout sets them to false, as in the second case.
        ape->Active(spawn);
        EXPECT_TRUE(ape->canMove);
        EXPECT_TRUE(ape->canJump);
        EXPECT_GE(ape->closeUpRange, EnemyMonkey::kMinReach);
        EXPECT_LE(ape->closeUpRange, EnemyMonkey::kMaxReach);
        bool armLiveOutsideStrike = false;
        int hitsOutsideStrike = 0;
        int lastHits = hero->hitsTaken;
        // Steps 480 single frames and looks after each one, because one long run would show only
        // the end state and miss an arm that was live between strikes.
        for (int i = 0; i < 60 * 8; ++i) {
            Frames(1);
            if (ape->colliderArm->enabled() && !ape->flagAttack) armLiveOutsideStrike = true;
            // A changed total means a hit landed in this frame, so lastHits is updated only after
            // the comparison.
            if (hero->hitsTaken != lastHits && !ape->flagAttack) ++hitsOutsideStrike;
            lastHits = hero->hitsTaken;
        }
        // The ape starts at -3 with the hero at 1, so it has to get past -1.5.
        EXPECT_GT(ape->transform()->position().x, x + 1.5f) << "it walked up";
        EXPECT_GT(hero->hitsTaken, 0);
        EXPECT_FLOAT_EQ(hero->lastDamageTaken, ape->stats.damage);
        EXPECT_FALSE(armLiveOutsideStrike);
        EXPECT_EQ(hitsOutsideStrike, 0);
        ape->Deactive();
        hero->transform()->SetPosition({-200, 0, 0});
        hero->gameObject()->SetActive(false);
        Frames(1);
    }
}

// Wherever in its reach the ape stops, its arm gets to the hero.
TEST_F(SoldierKindsTest, TheApesBlowLandsFromEitherEndOfItsReach) {
    const float reaches[] = {EnemyMonkey::kMinReach, EnemyMonkey::kMaxReach};
    const float x = -3;
    for (float reach : reaches) {
        SCOPED_TRACE(reach);
        TestUnit* hero = Hero({x + 4, -0.8f});
        auto* ape = Make<EnemyMonkey>("Enemy/Enemy Monkey", {x, 0});
        ASSERT_NE(ape, nullptr);
        // Set after Make, because activation draws a reach of its own. The sensor radius has to
        // change along with it, as the two are kept equal.
        ape->closeUpRange = reach;
        ape->nearSensor->SetRadius(reach);
        Seconds(8);
        EXPECT_GT(hero->hitsTaken, 0);
        ape->Deactive();
        hero->transform()->SetPosition({-200, 0, 0});
        hero->gameObject()->SetActive(false);
        Frames(1);
    }
}

TEST_F(SoldierKindsTest, TheApesReachIsDrawnAnewEachLifeAndItsBarFollowsItsFacing) {
    TestUnit* hero = Hero({-50, 0});
    auto* ape = Make<EnemyMonkey>("Enemy/Enemy Monkey", {0, 0});
    // A set drops equal values, so its size is the number of different reaches seen.
    std::set<float> reaches;
    for (int i = 0; i < 6; ++i) {
        reaches.insert(ape->closeUpRange);
        EXPECT_FLOAT_EQ(ape->nearSensor->Radius(), ape->closeUpRange);
        ape->Deactive();
        // Takes whatever copy the pool hands back, so later lines must use this pointer and not an
        // older one.
        ape = Again(ape, {0, 0});
    }
    // Six lives are recorded, and two different reaches among them are enough.
    EXPECT_GT(reaches.size(), 1u);
    Transform* bar = ape->healthBar->transform()->parent();
    ape->skeletonAnimation->SetFlipX(false);
    // No frame runs in between, so the points are updated by hand after the flip.
    ape->UpdateTransformPoints();
    // Copied as a number because bar is a live transform that moves with the next update.
    const float right = bar->position().x;
    ape->skeletonAnimation->SetFlipX(true);
    ape->UpdateTransformPoints();
    EXPECT_NE(bar->position().x, right);
    EXPECT_FLOAT_EQ(bar->position().x, ape->healthBarLeft->position().x);
    (void)hero;
}
