/*
 * Launches two bosses' rockets through a BaseBullet pointer and checks that each still flies and
 * reports in its own way. Each rocket comes from its template, gets its release point from a bare
 * transform and then runs frame by frame. The tank's rocket is judged by its events and its return
 * to the pool, the submarine's by the path it takes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "BossFixture.h"
#include "bosses/RocketBossMegatank.h"
#include "bosses/RocketBossSubmarine.h"

using namespace engine;

namespace {

// The bosses' rockets launched by code that knows only BaseBullet: the
// rocket's own launch runs, not the plain bullet's.
class RocketThroughBaseTest : public BossFixture {
protected:
    // A missing template gives null instead of a crash, so callers assert on the result before
    // using it.
    template <class T>
    T* Rocket(const char* path) {
        GameObject* go = Template::Instantiate(path);
        return go ? go->GetComponent<T>() : nullptr;
    }
    static Transform* Point(Vector2 at, float degrees) {
        auto* go = GameObject::Create("Release");
        go->transform()->SetPosition({at.x, at.y, 0});
        go->transform()->SetRotation(degrees);
        return go->transform();
    }
};

// Released at x 40, the rocket leaves play without touching the hero. One miss, no hit and a place
// in the pool must all follow within 3 frames.
TEST_F(RocketThroughBaseTest, TheTanksRocketReportsItsFlightOnce) {
    int misses = 0, hits = 0;
    EventDispatcher::Instance()->RegisterListener(EventID::RocketMegatankMissPlayer, [&](Component*) { ++misses; });
    EventDispatcher::Instance()->RegisterListener(EventID::RocketMegatankHitPlayer, [&](Component*) { ++hits; });
    TestUnit* hero = Hero({-4, -0.5f});
    auto* rocket = Rocket<RocketBossMegatank>("Bullet/RocketBossMegatank");
    ASSERT_NE(rocket, nullptr);
    BaseBullet* bullet = rocket;
    const AttackData data(hero, 10, 0, false, WeaponType::NormalGun, -1);
    bullet->Active(&data, Point({40, 3}, 120), 5, nullptr);  // far off screen
    EXPECT_EQ(bullet->attackData.damage, 10);
    Frames(3);
    EXPECT_FALSE(rocket->gameObject()->activeSelf());
    EXPECT_EQ(misses, 1) << "the tank's cycle waits for this report";
    EXPECT_EQ(hits, 0);
    EXPECT_TRUE(pools->poolRocketBossMegatank.Contains(rocket));
}

// Both flights start at (0, 1) with rotation 0. Straight on passes (4, 1), so (4, 5) can only be
// reached by turning.
TEST_F(RocketThroughBaseTest, TheSubmarinesRocketSteersToTheTargetOrFliesStraightOn) {
    Hero({-4, -0.5f});
    struct Case {
        const char* name;
        bool withTarget;
        Vector2 expected;  // a point the flight passes close by
    } cases[] = {
        {"toward the target", true, {4, 5}},
        {"straight on", false, {4, 1}},
    };
    for (const Case& c : cases) {
        auto* rocket = Rocket<RocketBossSubmarine>("Bullet/RocketBossSubmarine");
        ASSERT_NE(rocket, nullptr);
        // The target is set before the launch, and null is a valid choice that means no steering.
        rocket->SetTarget(c.withTarget ? Point(c.expected, 0) : nullptr);
        BaseBullet* bullet = rocket;
        bullet->Active(nullptr, Point({0, 1}, 0), 4, nullptr);
        // The nearest approach is kept, because the rocket may fly on past the point.
        float closest = 1e9f;
        for (int i = 0; i < 120 && rocket->gameObject()->activeSelf(); ++i) {
            Frames(1);
            const Vector3 p = rocket->transform()->position();
            closest = std::min(closest, std::hypot(p.x - c.expected.x, p.y - c.expected.y));
        }
        EXPECT_LT(closest, 0.5f) << c.name;
        rocket->Deactive();
    }
}

}  // namespace
