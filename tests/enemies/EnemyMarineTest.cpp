// The marine: untouchable from its activation until it reaches the water,
// its close range, and strikes that never overlap.
#include <gtest/gtest.h>

#include <algorithm>

#include "EnemyFixture.h"
#include "enemies/EnemyMarine.h"
#include "engine/core/Template.h"

using namespace engine;

namespace {

class EnemyMarineTest : public EnemyFixture {
protected:
    // Steps frames until done() holds, for at most limit frames. The condition is tested before
    // each step and once more after the last, so a change made by the final frame still counts.
    template <class F>
    static bool FramesUntil(F done, int limit) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            Frames(1);
        }
        return done();
    }
    // isInvisibleWhenActive is set before Active so that the activation already sees it. The
    // target is handed over directly, so the tests do not depend on the marine finding the hero.
    EnemyMarine* Marine(Vector2 at, float waterY, BaseUnit* target) {
        GameObject* go = Template::Instantiate("Enemy/Enemy Marine");
        auto* m = go->GetComponent<EnemyMarine>();
        m->isInvisibleWhenActive = true;
        m->Active(1, at, waterY);
        m->SetTarget(target);
        controller->AddUnit(go, m);
        return m;
    }
};

TEST_F(EnemyMarineTest, ItCannotBeHurtUntilItHasDroppedToTheWater) {
    TestUnit* hero = Hero({-10, 0});
    EnemyMarine* m = Marine({0, 3}, 0, hero);
    const float hp = m->stats.hp;
    // The hits fall at frames 0, 20 and so on up to 100, so the drop from height 3 must still be
    // under way at frame 100. A faster drop would break this loop.
    for (int i = 0; i < 6; ++i) {
        m->TakeDamage(10.0f);
        EXPECT_FLOAT_EQ(m->stats.hp, hp) << "frame " << i * 20;
        Frames(20);
    }
    ASSERT_TRUE(FramesUntil([&] { return m->isAppearDone; }, 60 * 3));
    EXPECT_NEAR(m->transform()->position().y, 0, 0.05f) << "at the water height";
    m->TakeDamage(10.0f);
    EXPECT_FLOAT_EQ(m->stats.hp, hp - 10);
}

TEST_F(EnemyMarineTest, CloseRangeIsBelowOnePointThreeSquared) {
    TestUnit* hero = Hero({-10, 0});
    EnemyMarine* m = Marine({0, 0}, 0, hero);
    const Vector3 c = m->BodyCenterPoint()->position();
    // The limit of 1.3 applies to the squared distance from the body centre. An offset of 1.1
    // gives 1.21 and is close, 1.2 gives 1.44 and is not, and (0.5, 1.2) gives 1.69. The reach is
    // thus about 1.14 units.
    struct Case {
        float dx, dy;
        bool close;
    } cases[] = {{1.1f, 0, true}, {1.2f, 0, false}, {0, 1.1f, true}, {0.5f, 1.2f, false}};
    for (const Case& k : cases) {
        hero->transform()->SetPosition({c.x + k.dx, c.y + k.dy, 0});
        EXPECT_EQ(m->IsTargetInCloseRange(), k.close) << k.dx << "," << k.dy;
    }
}

TEST_F(EnemyMarineTest, StrikesAreAnAttackRateApartAndNeverOverlap) {
    TestUnit* hero = Hero({-10, 0});
    EnemyMarine* m = Marine({0, 0.2f}, 0, hero);
    ASSERT_TRUE(FramesUntil([&] { return m->isAppearDone; }, 60 * 3));
    int strikes = 0;
    bool was = false;
    double last = -1, minGap = 1e9;
    for (int i = 0; i < 60 * 6; ++i) {
        // The target stays at the marine's side, so only the strike timing counts.
        const Vector3 c = m->BodyCenterPoint()->position();
        hero->transform()->SetPosition({c.x + 0.6f, c.y, 0});
        Frames(1);
        // Counts a strike only on the frame where flagAttack goes from false to true, so a strike
        // lasting many frames counts once. The first strike has no predecessor, which last = -1
        // marks.
        if (m->flagAttack && !was) {
            if (last >= 0) minGap = std::min(minGap, Time::time - last);
            last = Time::time;
            ++strikes;
        }
        was = m->flagAttack;
    }
    // With fewer than two strikes minGap would keep its start value of 1e9 and the spacing check
    // would pass with nothing measured.
    EXPECT_GE(strikes, 2);
    EXPECT_GE(minGap + 1e-6, m->stats.AttackRate());
    EXPECT_LT(hero->stats.hp, hero->stats.maxHp) << "the strikes land";
}

}  // namespace
