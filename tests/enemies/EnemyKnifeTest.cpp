/*
 * Checks the knife soldier's chase and slashes, the movement flags he sets for himself, and the
 * look and shield he takes from the campaign map. Slashes reach their victims through
 * nearbyVictims, which the first test empties by hand to prove it. The other two reuse one soldier
 * over several activations, since what he forces or chooses has to survive being put away.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "SoldierFixture.h"
#include "enemies/EnemyKnife.h"

using namespace engine;

namespace {
class EnemyKnifeTest : public SoldierFixture {};
}  // namespace

TEST_F(EnemyKnifeTest, RunsInSlashesEveryoneInReachOnTheEventAtItsPaceAndHurtsNobodyOutOfReach) {
    TestUnit* hero = Hero({5, 0});
    EnemyKnife* e = Spawn<EnemyKnife>("Enemy/Enemy Knife", {0, 0}, 1, true);
    ASSERT_NE(e, nullptr);
    Seconds(4);
    EXPECT_EQ(e->target.get(), hero);
    EXPECT_GT(X(e), 2.0f) << "it ran at the hero";
    EXPECT_LE(std::fabs(X(hero) - X(e)), e->closeUpRange + 0.6f);
    ASSERT_GT(e->slashes(), 0);
    EXPECT_GT(hero->hitsTaken, 0);
    EXPECT_FLOAT_EQ(hero->lastDamageTaken, e->stats.damage) << "a slash carries the soldier's damage";

    // Pacing: the rate between starts, never two strikes at once.
    const int before = e->slashes();
    const float rate = e->stats.AttackRate();
    const float strike = e->skeletonAnimation->data()->FindAnimation(e->meleeAttack)->duration;
    Seconds(6);
    const int done = e->slashes() - before;
    // The slower of attack rate and animation length sets the pace. With a gap of 1 s, six seconds
    // allow at most 7 slashes; the lower bound adds two frames of delay per slash, 6 / 1.033 = 5,
    // less 2, so at least 3.
    const float gap = std::max(rate, strike);
    EXPECT_LE(done, static_cast<int>(6 / gap) + 1);
    EXPECT_GE(done, static_cast<int>(6 / (gap + 2.0f / 60)) - 2);

    // A victim out of the near circle is not hit by the next slash.
    const int hits = hero->hitsTaken;
    // The hero still stands beside the soldier. Only the list is emptied, so a slash that measured
    // distance instead of reading the list would still hurt him.
    e->nearbyVictims.clear();
    const int slashes = e->slashes();
    for (int i = 0; i < 240 && e->slashes() == slashes; ++i) Frames(1);
    ASSERT_GT(e->slashes(), slashes);
    EXPECT_EQ(hero->hitsTaken, hits);
}

TEST_F(EnemyKnifeTest, AlwaysWalksAndHopsWhateverItsMapRecordSays) {
    EnemyKnife* e = Spawn<EnemyKnife>("Enemy/Enemy Knife", {0, 0});
    ASSERT_NE(e, nullptr);
    e->Deactive();
    auto* again = static_cast<EnemyKnife*>(e->GetFromPool());
    ASSERT_EQ(again, e);
    // Of the four flags only the first is set, so canMove and canJump coming out true must be the
    // soldier's own doing.
    EnemySpawnData record(3, 1, {0, 0}, 1, 1, true, false, false, false, {});
    again->Active(record);
    EXPECT_TRUE(again->canMove);
    EXPECT_TRUE(again->canJump);
    EXPECT_TRUE(again->isMainUnit) << "the rest of the record is kept";
}

TEST_F(EnemyKnifeTest, TheSecondMapMakesAShieldBearerForItsWholeLifeOtherMapsTheirSkin) {
    struct Case {
        const char* stage;
        bool shield;
        const char* skin;
    } cases[] = {{"1.3", false, "map1"}, {"2.5", true, "map2"}, {"3.1", false, "map3"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stage);
        // The stage has to be set before the template is instantiated: skin and shield are already
        // decided when the checks below run, before any activation.
        GameData::currentStage = StageData(c.stage, Difficulty::Normal);
        auto* go = Template::Instantiate("Enemy/Enemy Knife");
        auto* e = go->GetComponent<EnemyKnife>();
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->isShield, c.shield);
        EXPECT_EQ(e->skeletonAnimation->skinName(), c.skin);
        // The second life shows that putting the soldier away does not undo the shield. Comparing
        // with == c.shield tests both directions: bearers use the shield animations and the others
        // do not.
        for (int life = 0; life < 2; ++life) {
            e->Active(0, 1, {life * 3.0f, 0});
            const std::string idle = e->skeletonAnimation->CurrentAnimationName(0);
            EXPECT_EQ(idle == e->idleShield, c.shield) << "life " << life << ": " << idle;
            EXPECT_EQ(e->meleeAttack == e->meleeAttackShield, c.shield);
            EXPECT_EQ(e->dieAnimationNames == e->dieShieldAnimationNames, c.shield);
            e->Deactive();
        }
        GameObject::Destroy(go);
        Frames(1);
    }
}
