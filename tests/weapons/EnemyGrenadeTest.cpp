/*
 * Checks two pieces of arithmetic in the enemy grenade: how damage falls with distance, and which
 * launch velocity Active gives the body. No frame is run, so the velocity is read just as Active
 * left it. The throws include directions for which the arc formula has no answer, and these must
 * still give finite numbers.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "battle/KernelFixture.h"
#include "engine/physics/CircleCollider2D.h"
#include "weapons/BaseGrenadeEnemy.h"

using namespace engine;

namespace {

class EnemyGrenadeTest : public KernelFixture {
protected:
    BaseGrenadeEnemy* Grenade() {
        auto* go = GameObject::Create("Grenade");
        go->AddComponent<Rigidbody2D>()->SetGravityScale(0);
        go->AddComponent<CircleCollider2D>();
        return go->AddComponent<BaseGrenadeEnemy>();
    }
};

}  // namespace

// The factor is 1 up to 0.5, then falls in a line to 0.6 at the radius: 1 - 0.4 x (1.75 - 0.5) /
// (3 - 0.5) = 0.8. A radius of 0.5 or less leaves no slope, and the factor stays 1.
TEST_F(EnemyGrenadeTest, DamageFallsToSixtyPercentAtTheRadius) {
    struct Case {
        float d, radius, factor;
    } cases[] = {{0.4f, 3, 1}, {0.5f, 3, 1}, {1.75f, 3, 0.8f}, {3, 3, 0.6f}, {5, 3, 0.6f}, {2, 0.5f, 1}, {1, 0, 1}};
    for (const Case& c : cases)
        EXPECT_NEAR(BaseGrenadeEnemy::DamageFactor(c.d, c.radius), c.factor, 1e-5f) << c.d << " of " << c.radius;
}

TEST_F(EnemyGrenadeTest, ThrowsWithoutAnArcStillGetAFiniteVelocity) {
    TestUnit* thrower = Unit("Thrower", "Enemy", {0, 0});
    AttackData record(thrower, 10, 2, false, WeaponType::Grenade, -1);
    // An arc needs v^2 = g dx^2 / (2 cos^2 a (dx tan a - dy)). Flat at equal height makes the
    // bracket 0, and straight up makes cos a 0.
    struct Case {
        const char* what;
        Vector3 end;
        Vector2 dir;
        bool moves;
    } cases[] = {{"at 45 degrees", {4, 0, 0}, {0.7071f, 0.7071f}, true},
                 {"flat", {4, 0, 0}, {1, 0}, true},
                 {"straight up", {4, 0, 0}, {0, 1}, true},
                 {"straight below", {0, -3, 0}, {0.7071f, 0.7071f}, false},
                 {"no direction", {-4, 0, 0}, {0, 0}, true}};
    for (const Case& c : cases) {
        BaseGrenadeEnemy* g = Grenade();
        g->Active(record, {0, 0, 0}, c.end, c.dir, nullptr);
        const Vector2 v = g->rigid->velocity();
        EXPECT_TRUE(std::isfinite(v.x) && std::isfinite(v.y)) << c.what;
        EXPECT_EQ(std::hypot(v.x, v.y) > 0, c.moves) << c.what;
        if (c.moves) {
            // The point straight below has x = 0 and no side to compare, so it is left out by its
            // moves flag.
            EXPECT_EQ(v.x > 0, c.end.x > 0) << c.what << ": toward the point";
        }
    }
    // The 45-degree throw lands on a point at the same height: v^2 = d g.
    BaseGrenadeEnemy* g = Grenade();
    g->Active(record, {0, 0, 0}, {4, 0, 0}, {0.70710678f, 0.70710678f}, nullptr);
    const Vector2 v = g->rigid->velocity();
    EXPECT_NEAR(v.x * v.x + v.y * v.y, 4 * 9.81f, 0.05f);
}
