/*
 * Runs the Megatron boss against a test hero and checks how its fight starts, how hits reach its
 * health, which skin that health shows and how its attacks follow each other. A test creates the
 * hero first, since the boss is spawned with it, then advances time and reads the boss's own
 * fields. In the campaign the start waits for ShowInfoBossDone; tests that set Survival get it
 * from the landing alone.
 */
#include <gtest/gtest.h>

#include <string>

#include "BossFixture.h"
#include "bosses/BossMegatron.h"
#include "bosses/BossMegatronFoot.h"
#include "engine/core/Random.h"

using namespace engine;

namespace {

class BossMegatronTest : public BossFixture {
protected:
    // Spawns the boss 9 units above its base, so with the default base it starts at y 8.25 and has
    // to drop to -0.75 before the fight can begin.
    BossMegatron* Mech(TestUnit* hero, Vector2 base = {4, -0.75f}) {
        BossMegatron* m = Boss<BossMegatron>("Boss/Boss Megatron", {base.x, base.y + 9}, base, hero);
        EXPECT_NE(m, nullptr);
        return m;
    }
    // Gives null when the boss has no foot object or that object lacks the component, so assert on
    // the result before using it.
    static BossMegatronFoot* FootOf(BossMegatron* m) {
        return m->foot ? m->foot->GetComponent<BossMegatronFoot>() : nullptr;
    }
};

TEST_F(BossMegatronTest, InTheCampaignTheFightWaitsForTheInfoPanelAndOnlyThenItCanBeHit) {
    int panels = 0;
    EventDispatcher::Instance()->RegisterListener(EventID::ShowInfoBossMegatron, [&](Component*) { ++panels; });
    TestUnit* hero = Hero({-3, -0.5f});
    BossMegatron* mech = Mech(hero);
    Seconds(2.2f);
    EXPECT_NEAR(mech->transform()->position().y, -0.75f, 1e-3) << "it dropped onto its base";
    EXPECT_EQ(panels, 1);
    EXPECT_EQ(bossStarts, 0);
    EXPECT_FALSE(mech->head->enabled());
    EXPECT_FALSE(mech->foot->enabled());
    Seconds(3);
    EXPECT_EQ(mech->shots(), 0) << "nothing happens while the panel is up";

    // Posted twice on purpose: the second event must not start the fight again, so bossStarts
    // stays at 1.
    EventDispatcher::Instance()->PostEvent(EventID::ShowInfoBossDone, nullptr);
    EventDispatcher::Instance()->PostEvent(EventID::ShowInfoBossDone, nullptr);
    EXPECT_EQ(bossStarts, 1) << "the panel starts the fight once";
    EXPECT_TRUE(mech->head->enabled());
    EXPECT_TRUE(mech->foot->enabled());
    Seconds(2.5f);
    EXPECT_GE(mech->shots(), 1);
}

TEST_F(BossMegatronTest, InSurvivalTheFightStartsWhenItLands) {
    GameData::mode = GameMode::Survival;
    TestUnit* hero = Hero({-3, -0.5f});
    BossMegatron* mech = Mech(hero);
    Seconds(1.2f);
    EXPECT_EQ(bossStarts, 1);
    EXPECT_TRUE(mech->IsFightStarted());
}

TEST_F(BossMegatronTest, TheFootPassesOnEightyPercentAndLeavesTheShotsRecordWhole) {
    TestUnit* hero = Hero({-3, -0.5f});
    BossMegatron* mech = Mech(hero);
    BossMegatronFoot* foot = FootOf(mech);
    ASSERT_NE(foot, nullptr);
    EXPECT_EQ(controller->FindUnit(foot->gameObject()), foot) << "shots that touch the foot find it";
    EXPECT_TRUE(foot->gameObject()->CompareTag(StaticValue::TAG_ENEMY_BODY_PART));
    const float before = mech->stats.hp;
    // One record serves both hits. Through the foot it costs 100 * 0.8 = 80, then directly 100,
    // 180 in total; a foot that scaled the record itself would leave only 80 for the second hit.
    const AttackData shot(hero, 100, 0, false, WeaponType::NormalGun, 0);
    foot->TakeDamage(shot);
    EXPECT_FLOAT_EQ(before - mech->stats.hp, 80);
    EXPECT_FLOAT_EQ(shot.damage, 100) << "the next victim of the shot gets the whole hit";
    mech->TakeDamage(shot);
    EXPECT_FLOAT_EQ(before - mech->stats.hp, 180);
}

TEST_F(BossMegatronTest, ItsSkinShowsTheDamageBelowHalfAndBelowAQuarter) {
    // The rows at exactly 0.5 and 0.25 pin the limits as strict: the skin changes only below them.
    struct Case {
        float hp;
        const char* skin;
    } cases[] = {{0.9f, "default"}, {0.5f, "default"}, {0.4f, "skin50"}, {0.25f, "skin50"}, {0.2f, "skin25"}};
    TestUnit* hero = Hero({-3, -0.5f});
    BossMegatron* mech = Mech(hero);
    for (const Case& c : cases) {
        // A hit of 0 sets the skin for the health it leaves.
        mech->stats.hp = mech->stats.maxHp * c.hp;
        mech->TakeDamage(AttackData(hero, 0, 0, false, WeaponType::NormalGun, 0));
        EXPECT_EQ(mech->skeletonAnimation->skinName(), c.skin) << c.hp;
    }
}

// Over a few seeds: shots lead to a smash or a jump, smashes to shots or a
// jump, a landing to shots or smashes; never two jumps in a row.
TEST_F(BossMegatronTest, ItsRandomCycleNeverJumpsTwiceInARowAndAlwaysGoesOn) {
    for (uint32_t seed : {1u, 7u, 42u}) {
        Random::InitState(seed);
        TestUnit* hero = Hero({-1, -0.5f});
        BossMegatron* mech = Mech(hero, {3, -0.75f});
        GameData::mode = GameMode::Survival;
        std::string series;
        // Holds isReadyAttack from the previous frame, so an attack adds its letter once, when the
        // flag rises, and not on every frame it stays up.
        bool armed = false;
        for (int i = 0; i < 60 * 50; ++i) {
            Frames(1);
            if (mech->isReadyAttack && !armed) {
                if (mech->flagJump) series += 'J';
                if (mech->flagShoot) series += 'S';
                if (mech->flagSmash) series += 'M';
            }
            armed = mech->isReadyAttack;
        }
        SCOPED_TRACE(series);
        EXPECT_GE(series.size(), 8u) << seed;
        EXPECT_EQ(series.find("JJ"), std::string::npos);
        EXPECT_EQ(series.find("SS"), std::string::npos) << "a shot series is followed by something else";
        EXPECT_EQ(series.find("MM"), std::string::npos);
        // If nothing was recorded, series[0] is the string's terminating null, so this check fails
        // without reading out of bounds.
        EXPECT_EQ(series[0], 'S');
        EXPECT_NE(series.find('J'), std::string::npos);
        EXPECT_NE(series.find('M'), std::string::npos);
        EXPECT_GT(hero->hitsTaken, 0);
        // Restores the mode and removes both units, then runs a frame, so the next seed begins
        // with a new pair.
        GameData::mode = GameMode::Campaign;
        GameObject::Destroy(mech->gameObject());
        GameObject::Destroy(hero->gameObject());
        Frames(1);
    }
}

TEST_F(BossMegatronTest, ASmashWalksUpToAHeroBehindItInsteadOfWalkingAway) {
    GameData::mode = GameMode::Survival;
    TestUnit* hero = Hero({-2, -0.5f});
    BossMegatron* mech = Mech(hero, {2, -0.75f});
    Seconds(1.2f);
    // Called directly, so the test doesn't depend on the random choice of attack.
    mech->ActiveSmash();
    Seconds(1.05f);
    hero->transform()->SetPosition({9, -0.5f, 0});  // slips behind it
    Seconds(6);
    EXPECT_GE(mech->smashes(), 1);
    EXPECT_LT(mech->transform()->position().x, 9.5f);
    // The boss starts at x 2 with the hero on its left at -2. Keeping that direction would take it
    // below 2, so passing 4.5 proves it turned towards 9.
    EXPECT_GT(mech->transform()->position().x, 4.5f) << "it turned and walked to the hero";
}

}  // namespace
