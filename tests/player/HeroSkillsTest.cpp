/*
 * Checks the hero's skill tree by giving a skill a value with Learn, firing it through the event
 * bus or a hit, and comparing his stats and ready flags with worked figures. An activation takes
 * effect inside PostEvent, while durations, cool-downs and regeneration ticks advance with Frames,
 * 60 to the second. A used skill clears its ready flag, and until that returns another press does
 * nothing. An unlearned skill has level 0 and value -1, and the tests put that pair back to switch
 * one off. Percentages are stored as whole numbers, so 20 means a factor of 1.2 or a share of 0.2.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "player/S_CreateReflectShield.h"
#include "tests/player/HeroFixture.h"

namespace {

class HeroSkillsTest : public HeroFixture {
protected:
    TestUnit* Enemy() {
        auto* e = engine::GameObject::Create("Enemy");
        e->SetTag("Enemy");
        TestUnit* u = e->AddComponent<TestUnit>();
        // A thousand points are plenty for a reflected hit and make the loss easy to read: 1000 -
        // 15.
        u->stats.hp = u->stats.maxHp = 1000;
        return u;
    }
    AttackData HitFrom(BaseUnit* attacker, float damage) {
        return AttackData(attacker, damage, 0, false, WeaponType::NormalGun, -1);
    }
    SkillTreeDudod_0* tree() { return hero->Skills(); }
};

TEST_F(HeroSkillsTest, BombRainCountIsOnePerPointThreeRoundedUp) {
    struct Case {
        float value;
        int bombs;
    };
    // One bomb for each started 0.3: 0.31 / 0.3 is just over 1 and gives 2, 1 / 0.3 is 3.33 and
    // gives 4. The exact multiples 0.9, 3 and 6 must not gain a bomb through float rounding, and
    // -1, the value of an unlearned skill, gives none.
    const Case cases[] = {{0, 0}, {-1, 0}, {0.3f, 1}, {0.31f, 2}, {0.9f, 3}, {1, 4}, {3, 10}, {6, 20}};
    for (const Case& c : cases) EXPECT_EQ(Dudod_0::BombCount(c.value), c.bombs) << c.value;

    Learn(tree()->activeBomb.get(), 3);
    // The event carries no skill; it fires whatever activeSkill points to, so the choice has to be
    // made before posting.
    tree()->activeSkill = tree()->activeBomb.get();
    EventDispatcher::Instance()->PostEvent(EventID::DudodActiveSkill, nullptr);
    EXPECT_FALSE(hero->isReadyBomb);
    Frames(60);
    // The value 3 gives ten bombs, all out within a second. The counter keeps its total, so it
    // stays at 10 after the refused press and reads 20 after the second rain.
    EXPECT_EQ(hero->bombsReleased(), 10);
    // Pressed again during the cool-down: nothing.
    EventDispatcher::Instance()->PostEvent(EventID::DudodActiveSkill, nullptr);
    Frames(60);
    EXPECT_EQ(hero->bombsReleased(), 10);
    EXPECT_TRUE(FramesUntil([&] { return hero->isReadyBomb; }, 60 * 61));
    EventDispatcher::Instance()->PostEvent(EventID::DudodActiveSkill, nullptr);
    Frames(60);
    EXPECT_EQ(hero->bombsReleased(), 20);
}

TEST_F(HeroSkillsTest, RageRaisesThreeStatsForFifteenSecondsAndCoolsDownForSixty) {
    // Reloading first makes the copy below a freshly computed set of stats, the baseline for the
    // factor of 1.2 and for the return to normal.
    hero->ReloadStats();
    const UnitStats plain = hero->stats;
    Learn(tree()->rage.get(), 20);
    EventDispatcher::Instance()->PostEvent(EventID::ActiveRage, nullptr);
    EXPECT_TRUE(hero->isRage);
    EXPECT_EQ(hero->skeletonAnimation->skinName(), "rage");
    EXPECT_FLOAT_EQ(hero->stats.damage, plain.damage * 1.2f);
    EXPECT_FLOAT_EQ(hero->stats.attackTimePerSecond, plain.attackTimePerSecond * 1.2f);
    EXPECT_FLOAT_EQ(hero->stats.criticalRate, plain.criticalRate * 1.2f);
    // Fifteen seconds are bracketed: still raging after 14, over after 16.
    Frames(60 * 14);
    EXPECT_TRUE(hero->isRage);
    Frames(60 * 2);
    EXPECT_FALSE(hero->isRage);
    EXPECT_EQ(hero->skeletonAnimation->skinName(), "default");
    EXPECT_FLOAT_EQ(hero->stats.damage, plain.damage);
    EXPECT_TRUE(hero->listModifier.empty());
    EXPECT_FALSE(hero->isReadyRage);
    // Sixteen of the sixty seconds are gone, so about 44 remain; the limit of 46 leaves a little
    // slack. The cool-down therefore counts from the activation and not from the end of the rage.
    EXPECT_TRUE(FramesUntil([&] { return hero->isReadyRage; }, 60 * 46));
}

TEST_F(HeroSkillsTest, RageCooldownRunsOnThroughADeathAndARevive) {
    Learn(tree()->rage.get(), 20);
    EventDispatcher::Instance()->PostEvent(EventID::ActiveRage, nullptr);
    KillAndWaitForDeathEnd();
    EXPECT_FALSE(hero->isRage);  // ends at the first count after the death
    ReviveByGem();
    EXPECT_TRUE(hero->listModifier.empty());
    // Reviving clears the modifiers but does not hand the skill back early.
    EXPECT_FALSE(hero->isReadyRage);
    EXPECT_TRUE(FramesUntil([&] { return hero->isReadyRage; }, 60 * 60));
}

TEST_F(HeroSkillsTest, ReflectShieldBlocksAndReturnsFifteenPercent) {
    // The fraction is dropped: 3.7 gives three seconds. The check at 185 frames, about 3.08
    // seconds, would still find a shield that lasted the full 3.7.
    Learn(tree()->createReflectShield.get(), 3.7f);
    EventDispatcher::Instance()->PostEvent(EventID::ActiveReflectShield, nullptr);
    ASSERT_TRUE(hero->isReflect);
    TestUnit* enemy = Enemy();
    const float hp = hero->stats.hp;
    hero->TakeDamage(HitFrom(enemy, 100));
    EXPECT_FLOAT_EQ(hero->stats.hp, hp);
    // The whole hit of 100 is blocked, and 15 % of it goes back to the attacker named in the
    // AttackData.
    EXPECT_FLOAT_EQ(enemy->stats.hp, 1000 - 15);
    // Three whole seconds, then the shield drops; the cool-down goes on.
    Frames(60 * 3 + 5);
    EXPECT_FALSE(hero->isReflect);
    EXPECT_FALSE(hero->isImmortal);
    EXPECT_FALSE(hero->isReadyReflect);
    EventDispatcher::Instance()->PostEvent(EventID::ActiveReflectShield, nullptr);
    EXPECT_FALSE(hero->isReflect);
    EXPECT_TRUE(FramesUntil([&] { return hero->isReadyReflect; }, 60 * 58));
}

TEST_F(HeroSkillsTest, RegenerationStartsAtTwentyPercentOrLess) {
    Learn(tree()->recoverAtLowHP.get(), 10);
    TestUnit* enemy = Enemy();
    const float maxHp = hero->stats.maxHp;
    hero->TakeDamage(HitFrom(enemy, maxHp * 0.8f));  // exactly 20 % left
    // Read after the hit and the first tick, when health is already back at 30 %.
    EXPECT_FALSE(hero->IsLowHpAlarmOn());
    EXPECT_FALSE(hero->isReadyRegen);
    EXPECT_FLOAT_EQ(hero->stats.hp, maxHp * 0.3f);  // the first tick at once
    Frames(60 * 5);
    // The ticks fall at 0, 1, 2, 3 and 4 seconds, each worth 10 % of maxHp: 0.2 + 5 * 0.1 = 0.7. A
    // sixth at the fifth second would show 0.8.
    EXPECT_FLOAT_EQ(hero->stats.hp, maxHp * 0.7f);  // five ticks
    EXPECT_FALSE(hero->isReadyRegen);
    EXPECT_TRUE(FramesUntil([&] { return hero->isReadyRegen; }, 60 * 61));
}

TEST_F(HeroSkillsTest, EvadeAndReduction) {
    TestUnit* enemy = Enemy();
    // A chance of 100 leaves nothing to luck, so both overloads of TakeDamage, with and without an
    // attacker, can be checked with one hit each.
    Learn(tree()->evade.get(), 100);
    const float hp = hero->stats.hp;
    hero->TakeDamage(HitFrom(enemy, 100));
    hero->TakeDamage(100.0f);
    EXPECT_FLOAT_EQ(hero->stats.hp, hp);

    // Evade goes back to its unlearned pair, otherwise no hit would land and the reduction could
    // not be seen.
    tree()->evade->level = 0;
    tree()->evade->value = -1;
    Learn(tree()->reduceDamageTaken.get(), 25);
    hero->TakeDamage(HitFrom(enemy, 100));
    EXPECT_FLOAT_EQ(hero->stats.hp, hp - 75);
    hero->TakeDamage(100.0f);
    EXPECT_FLOAT_EQ(hero->stats.hp, hp - 150);
}

TEST_F(HeroSkillsTest, PassiveStatSkillsAndTheReviveImmortality) {
    hero->ReloadStats();
    const UnitStats plain = hero->stats;
    Learn(tree()->increaseHP.get(), 10);
    Learn(tree()->increaseSpeed.get(), 20);
    hero->ReloadStats();
    // The bonus is a share of the base stat added on top, not a factor on the total, so it does
    // not grow with other bonuses.
    EXPECT_FLOAT_EQ(hero->stats.maxHp, plain.maxHp + hero->baseStats->HP() * 0.1f);
    EXPECT_FLOAT_EQ(hero->stats.moveSpeed, plain.moveSpeed + hero->baseStats->MoveSpeed() * 0.2f);
    EXPECT_FLOAT_EQ(hero->GetReviveImmortalDuration(), 3);
    Learn(tree()->increaseImmortalDuration.get(), 5);
    // The learned value replaces the default of 3 seconds; added to it, the result would be 8.
    EXPECT_FLOAT_EQ(hero->GetReviveImmortalDuration(), 5);

    // Health drops heal more.
    Learn(tree()->bonusItemHealthValue.get(), 50);
    hero->stats.hp = 100;
    hero->RestoreHP(0, true);
    // The drop restores half of the missing health, at least 500, and the skill then multiplies
    // that by 1.5. With a maxHp of 1000, half of 900 is 450, raised to 500, then 750, ending at
    // 850. The 0 passed in adds nothing.
    EXPECT_FLOAT_EQ(hero->stats.hp, 100 + std::max((hero->stats.maxHp - 100) * 0.5f, 500.0f) * 1.5f);
}

TEST_F(HeroSkillsTest, TheTreeReadsLearnedLevelsAndRefusesLevelsBeyondTheTable) {
    auto table = std::make_unique<_StaticDudodSkillData>();
    for (int id = 0; id < SkillTreeDudod_0::kSkillCount; ++id) {
        StaticDudodSkillData d;
        d.id = id;
        // Levels count from 1, so level 2 reads the second value, 20, and level 4 lies past the
        // end.
        d.values = {10, 20, 30};
        table->push_back(d);
    }
    GameData::staticDudodSkillData = std::move(table);
    auto skills = std::make_shared<_PlayerDudodSkillData>();
    PlayerDudodSkillData& mine = skills->Set(0, PlayerDudodSkillData{});
    // Every skill gets an entry at level 0 first; the three below then overwrite theirs.
    for (int id = 0; id < SkillTreeDudod_0::kSkillCount; ++id) mine.Set(id, 0);
    mine.Set(1, 2);   // normal gun +20 %
    mine.Set(11, 1);  // reflect shield, the first active in the tree's order
    mine.Set(17, 4);  // rage at a level the table does not reach
    GameData::playerDudodSkills = skills;

    // The capture must exist before Init, which writes the line about the level as it reads the
    // records.
    engine::LogCapture log;
    tree()->Init(0);
    EXPECT_EQ(tree()->skills.size(), static_cast<size_t>(SkillTreeDudod_0::kSkillCount));
    // A skill's place in the list equals its id, whatever order the members have.
    for (int i = 0; i < SkillTreeDudod_0::kSkillCount; ++i) EXPECT_EQ(tree()->skills[i]->id, i);
    EXPECT_FLOAT_EQ(tree()->increaseNormalGunDamage->value, 20);
    // Both the shield, 11, and rage, 17, have a level; the earlier one becomes the chosen skill.
    EXPECT_EQ(tree()->activeSkill.get(), tree()->createReflectShield.get());
    EXPECT_EQ(tree()->rage->level, 4);
    // The level stays as recorded, but the value falls back to that of an unlearned skill, and
    // this is what keeps rage from starting below.
    EXPECT_FLOAT_EQ(tree()->rage->value, -1);
    EXPECT_TRUE(log.Contains("beyond its table"));
    EXPECT_EQ(tree()->increaseMeleeWeaponDamage->level, 0);
    EXPECT_FLOAT_EQ(tree()->increaseMeleeWeaponDamage->value, -1);

    // The faulty level has no effect at all.
    hero->ReloadStats();
    const float damage = hero->stats.damage;
    EventDispatcher::Instance()->PostEvent(EventID::ActiveRage, nullptr);
    EXPECT_FALSE(hero->isRage);
    EXPECT_FLOAT_EQ(hero->stats.damage, damage);
    EXPECT_TRUE(hero->isReadyRage);

    // The HUD's button fires the chosen active skill.
    EventDispatcher::Instance()->PostEvent(EventID::DudodActiveSkill, nullptr);
    EXPECT_TRUE(hero->isReflect);
}

TEST_F(HeroSkillsTest, WonStageBonuses) {
    Learn(tree()->bonusCoin.get(), 15);
    float coinBonus = 0;
    EventDispatcher::Instance()->RegisterListener<float>(EventID::BonusCoinCollected,
                                                         [&](EventDispatcher::Sender, float& v) { coinBonus = v; });
    // The finish is posted half a second later, or 30 frames; running 40 gets past it. The
    // listener writes to a local variable, so the event has to arrive before the test returns.
    controller->PostFinishStage(0.5f);
    Frames(40);
    // The event carries the skill's percentage, not an amount of coins.
    EXPECT_FLOAT_EQ(coinBonus, 15);
}

}  // namespace
