/*
 * Flies bombers and helicopters frame by frame and checks their path, their weapons and what
 * follows their deaths. An aircraft is made from its template, placed with Active and handed to
 * the controller with AddUnit before frames are stepped. Listeners set up by the fixture record
 * flying kills and the moment the stage finishes, and the tests read those records afterwards. The
 * camera supplies the spawn points, the view's edges and the patrol points, so expected positions
 * are taken from it and not written as numbers.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "MachineFixture.h"
#include "enemies/EnemyBomber.h"
#include "enemies/EnemyHelicopter.h"
#include "engine/core/World.h"
#include "weapons/Bomb.h"
#include "weapons/HomingMissile.h"

using namespace engine;

namespace {
class AircraftTest : public MachineFixture {
protected:
    void SetUp() override {
        MachineFixture::SetUp();
        EventDispatcher::Instance()->RegisterListener(EventID::KillEnemyFlying, [this](Component*) { ++flyingKills; });
        // Stamped with unscaled time, so a slowed or paused game clock does not change the
        // measured delay.
        EventDispatcher::Instance()->RegisterListener<float>(
            EventID::FinishStage, [this](Component*, float&) { finishedAt = Time::unscaledTime; });
    }

    // Three patrol points over the floor, riding with the camera.
    void PatrolPoints() {
        // The order matters: index 0 is at x -4, index 1 at 0 and index 2 at 4, and the helicopter
        // test checks indexMove against it. Local z 10 brings the points to z 0 when the camera
        // stands at z -10.
        for (float px : {-4.0f, 0.0f, 4.0f}) {
            auto* p = GameObject::Create("Patrol", camera->transform());
            p->transform()->SetLocalPosition({px, 3, 10});
            camera->patrolPoints.push_back(p->transform());
        }
    }

    float ViewLeft() const { return camera->left->position().x; }
    float ViewRight() const { return camera->right->position().x; }

    int flyingKills = 0;
    // Below zero means the stage has not finished; a real time stamp is never negative.
    double finishedAt = -1;
};
}  // namespace

TEST_F(AircraftTest, ABomberCrossesFromEitherSideItsBombsLandInsideTheViewAndItLeaves) {
    struct Case {
        bool fromLeft;
    } cases[] = {{true}, {false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fromLeft ? "from the left" : "from the right");
        TestUnit* hero = Hero({0, -0.8f});
        Transform* spawn = c.fromLeft ? camera->pointAirSpawnLeft.get() : camera->pointAirSpawnRight.get();
        auto* go = Template::Instantiate("Enemy/Enemy Bomber");
        auto* plane = go->GetComponent<EnemyBomber>();
        ASSERT_NE(plane, nullptr);
        // The side is set before Active, and the facing is checked below before a single frame has
        // run.
        plane->isFromLeft = c.fromLeft;
        const Vector3 at = spawn->position();
        plane->Active(plane->id, 1, {at.x, at.y});
        controller->AddUnit(go, plane);
        EXPECT_EQ(plane->IsFacingRight(), c.fromLeft);

        // A landing is inferred: a bomb in this map that is missing from the current frame's live
        // list has landed, and its last seen x is kept. One seen at x 1.8 and gone a frame later
        // adds 1.8 to landed. The pointers serve only as keys once a bomb is gone, and are not
        // dereferenced.
        std::map<Bomb*, float> lastX;  // where each bomb was last seen in flight
        std::vector<float> landed;
        float prevX = plane->transform()->position().x;
        bool movedRightWay = true;
        // Up to 720 frames, 12 s at 60 a second, ending early once the plane is put away.
        for (int i = 0; i < 60 * 12 && go->activeSelf(); ++i) {
            Frames(1);
            const float px = plane->transform()->position().x;
            // Direction is judged only while the plane is active, so a move made as it is put away
            // does not count. A frame without movement passes.
            if (go->activeSelf() && (c.fromLeft ? px < prevX : px > prevX)) movedRightWay = false;
            prevX = px;
            std::vector<Bomb*> live;
            World::Get().FindObjectsOfType(live);
            for (auto it = lastX.begin(); it != lastX.end();) {
                if (std::find(live.begin(), live.end(), it->first) == live.end()) {
                    landed.push_back(it->second);
                    // Erase returns the next entry, so the iterator is advanced by hand only when
                    // nothing was removed.
                    it = lastX.erase(it);
                } else {
                    ++it;
                }
            }
            // Recorded after the scan, so a new bomb enters the map now and can count as landed
            // from the next frame on.
            for (Bomb* b : live) lastX[b] = b->transform()->position().x;
        }
        EXPECT_TRUE(movedRightWay);
        EXPECT_FALSE(go->activeSelf()) << "put away once off screen";
        EXPECT_TRUE(pools->poolEnemyBomber.Contains(plane));
        EXPECT_GE(plane->droppedBombs(), 3);
        EXPECT_GE(landed.size(), 3u);
        for (float bx : landed) {
            EXPECT_GE(bx, ViewLeft() - 0.5f);
            EXPECT_LE(bx, ViewRight() + 0.5f);
        }
        EXPECT_GT(hero->hitsTaken + static_cast<int>(landed.size()), 0);
        // This hero is not destroyed, so he is moved far away before the next case places its own.
        hero->transform()->SetPosition({-200, 0, 0});
    }
}

TEST_F(AircraftTest, ABomberShotDownPostsOneFlyingKillTumblesAndIsPutAwayOnTheGround) {
    TestUnit* hero = Hero({-40, 0});
    auto* go = Template::Instantiate("Enemy/Enemy Bomber");
    auto* plane = go->GetComponent<EnemyBomber>();
    plane->isFromLeft = true;
    plane->Active(plane->id, 1, {0, 2});
    controller->AddUnit(go, plane);
    Frames(2);
    // One point more than the full hp kills in a single hit. The second hit strikes the wreck and
    // must post neither another flying kill nor another death.
    plane->TakeDamage(AttackData(hero, plane->stats.hp + 1, 0, false, WeaponType::NormalGun, -1));
    plane->TakeDamage(AttackData(hero, 10, 0, false, WeaponType::NormalGun, -1));
    EXPECT_EQ(flyingKills, 1);
    EXPECT_EQ(deaths.size(), 1u);
    Seconds(1);
    EXPECT_EQ(plane->Rigid()->bodyType(), RigidbodyType2D::Dynamic) << "the wreck tumbles";
    for (int i = 0; i < 60 * 7 && go->activeSelf(); ++i) Frames(1);
    EXPECT_FALSE(go->activeSelf());
    EXPECT_LT(plane->transform()->position().y, 1.0f) << "it came down to the ground";
    // Checked again after the fall, so a kill posted on landing or on being put away would show.
    EXPECT_EQ(flyingKills, 1);
}

TEST_F(AircraftTest, AHelicopterFliesToTheNextPatrolPointHoversFiresFansAndMovesOn) {
    PatrolPoints();
    TestUnit* hero = Hero({-6, -0.8f});
    auto* go = Template::Instantiate("Enemy/Enemy Helicopter");
    auto* heli = go->GetComponent<EnemyHelicopter>();
    ASSERT_NE(heli, nullptr);
    const Vector3 at = camera->pointAirSpawnRight->position();
    heli->Active(heli->id, 1, {at.x, at.y});
    // Called after the patrol points exist, as it picks the first destination from them.
    heli->GetNextDestination();
    heli->SetTarget(hero);
    controller->AddUnit(go, heli);
    EXPECT_EQ(heli->indexMove, 1) << "the first flight goes to the second point";
    EXPECT_FALSE(heli->IsEffectMeleeWeapon());
    EXPECT_GE(heli->timeIdle, EnemyHelicopter::kMinHover);
    EXPECT_LE(heli->timeIdle, EnemyHelicopter::kMaxHover);

    for (int i = 0; i < 60 * 20 && heli->isMovingToDestination; ++i) Frames(1);
    // An ASSERT, because the hover and volley checks below mean nothing unless it has arrived.
    ASSERT_FALSE(heli->isMovingToDestination);
    const Vector3 point = camera->patrolPoints[1]->position();
    EXPECT_NEAR(heli->transform()->position().x, point.x, 0.06f);
    EXPECT_EQ(heli->firedMissiles(), 0);
    // The extra 0.1 s leaves six frames of room over the one-second wait.
    Seconds(1.1f);
    EXPECT_TRUE(heli->isReadyAttack) << "ready a second after levelling out";

    // The first volley fans out: -45, 0, +45 degrees from the release point.
    std::vector<HomingMissile*> missiles;
    for (int i = 0; i < 60 * 4 && missiles.size() < 3; ++i) {
        Frames(1);
        // Emptied before each search, so the count is of missiles alive in this frame and not a
        // sum over frames.
        missiles.clear();
        World::Get().FindObjectsOfType(missiles);
    }
    ASSERT_EQ(heli->firedMissiles(), 3);
    EXPECT_EQ(heli->indexRotate, -1) << "the fan goes on across volleys";

    for (int i = 0; i < 60 * 10 && !heli->isMovingToDestination; ++i) Frames(1);
    EXPECT_TRUE(heli->isMovingToDestination) << "moves on after its hover";
    EXPECT_EQ(heli->indexMove, 2);
    // Only the size of the tilt is compared, not the way it leans.
    EXPECT_NEAR(std::fabs(heli->skeletonAnimation->transform()->localRotation()), EnemyHelicopter::kTilt, 1e-3f);
    Seconds(6);
    EXPECT_GT(hero->hitsTaken, 0) << "the missiles reach the hero";

    // With the hero dead it holds still where it is.
    hero->isDead = true;
    const Vector3 held = heli->transform()->position();
    Seconds(2);
    EXPECT_NEAR(heli->transform()->position().x, held.x, 1e-4f);
}

TEST_F(AircraftTest, AMarkedHelicoptersDeathEndsTheStageThreeAndAHalfRealSecondsLater) {
    struct Case {
        bool marked;
    } cases[] = {{false}, {true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.marked ? "marked" : "plain");
        // Both cases share this member, so a time left by one must not be read by the other.
        finishedAt = -1;
        TestUnit* hero = Hero({-40, 0});
        auto* go = Template::Instantiate("Enemy/Enemy Helicopter");
        auto* heli = go->GetComponent<EnemyHelicopter>();
        heli->Active(heli->id, 1, {0, 2});
        heli->isMiniBoss = c.marked;
        controller->AddUnit(go, heli);
        Frames(2);
        heli->TakeDamage(AttackData(hero, heli->stats.hp + 1, 0, false, WeaponType::NormalGun, -1));
        // Read straight after the killing hit with no frame between, so the delay is measured from
        // the death itself.
        const double diedAt = Time::unscaledTime;
        // Six seconds cover the 3.5 s delay with room left, and give the plain case time to show
        // that no finish comes.
        Seconds(6);
        if (c.marked) {
            ASSERT_GE(finishedAt, 0);
            // Two frames of tolerance, about 0.033 s, accept delays from roughly 3.467 to 3.533 s.
            EXPECT_NEAR(finishedAt - diedAt, 3.5, 2.0 / 60);
        } else {
            EXPECT_LT(finishedAt, 0);
        }
        EXPECT_FALSE(go->activeSelf()) << "the wreck is put away on the ground or in time";
        hero->transform()->SetPosition({-200, 0, 0});
    }
}
