/*
 * Checks how a hit record turns into damage and what a death reports. A shooter and its victims
 * come from the fixture, an AttackData carries damage, weapon and debuffs into TakeDamage, and the
 * result is read from the victim's health or from the UnitDie event. The last test needs no battle
 * and tries the fixed-size debuff list alone.
 */
#include <gtest/gtest.h>

#include "BattleFixture.h"
#include "battle/UnitDieData.h"

class HitRecordTest : public BattleFixture {};

TEST_F(HitRecordTest, APierceShotsDebuffNeverCompoundsOntoTheNextVictim) {
    TestUnit* shooter = MakeUnit("Hero", "Player");
    TestUnit* victims[] = {MakeUnit("A"), MakeUnit("B"), MakeUnit("C")};
    for (TestUnit* v : victims) v->stats.hp = v->stats.maxHp = 1000;

    // One record for the whole shot, as the bullet carries it.
    AttackData shot(shooter, 10, 0, false, WeaponType::NormalGun, 3,
                    {DebuffData(DebuffType::TakeMoreDamageWhenHighHP, 0, 50)});
    for (TestUnit* v : victims) v->TakeDamage(shot);
    // 10 plus 50 percent is 15 for each victim. Were the raised value written back to the shared
    // record, the second would take 22.5.
    for (TestUnit* v : victims) EXPECT_FLOAT_EQ(v->lastDamageTaken, 15);
    EXPECT_FLOAT_EQ(shot.damage, 10);

    // The bullet's own pierce reduction between victims stays as written.
    AttackData pierce(shooter, 10, 0, false, WeaponType::NormalGun, 3);
    // Each value is 0.8 of the one before, since the loop itself lowers the record after every
    // hit.
    const float expected[] = {10, 8, 6.4f};
    for (int i = 0; i < 3; ++i) {
        victims[i]->TakeDamage(pierce);
        EXPECT_FLOAT_EQ(victims[i]->lastDamageTaken, expected[i]);
        pierce.damage *= 0.8f;
    }
}

TEST_F(HitRecordTest, HighHealthDebuffCountsFromHalfHealth) {
    TestUnit* shooter = MakeUnit("Hero", "Player");
    TestUnit* v = MakeUnit("V");
    AttackData hit(shooter, 10, 0, false, WeaponType::SpecialGun, 100,
                   {DebuffData(DebuffType::TakeMoreDamageWhenHighHP, 0, 50)});
    const struct {
        float fraction;
        float taken;
    } cases[] = {{0.5f, 15}, {0.49f, 10}};
    // 500 of 1000 still counts as high health and gives 15, while 490 gives the plain 10. Health
    // is set anew each turn because the previous hit lowered it.
    for (const auto& c : cases) {
        v->stats.maxHp = 1000;
        v->stats.hp = 1000 * c.fraction;
        v->TakeDamage(hit);
        EXPECT_FLOAT_EQ(v->lastDamageTaken, c.taken) << c.fraction;
    }
}

TEST_F(HitRecordTest, DeathsReportTheirHitOrNone) {
    TestUnit* shooter = MakeUnit("Hero", "Player");
    TestUnit* a = MakeUnit("A");
    TestUnit* b = MakeUnit("B");
    std::vector<UnitDieData> deaths;
    EventDispatcher::Instance()->RegisterListener<UnitDieData>(EventID::UnitDie,
                                                               [&](auto, UnitDieData& d) { deaths.push_back(d); });
    // The record is a temporary, so the listener stores copies that can be read after the call.
    a->TakeDamage(AttackData(shooter, 1e6f, 0, false, WeaponType::Grenade, 500));
    b->TakeDamage(1e6f);  // a poison tick
    ASSERT_EQ(deaths.size(), 2u);
    EXPECT_EQ(deaths[0].unit, a);
    ASSERT_TRUE(deaths[0].attackData.has_value());
    EXPECT_EQ(deaths[0].attackData->weaponId, 500);
    EXPECT_EQ(deaths[1].unit, b);
    EXPECT_FALSE(deaths[1].attackData.has_value());
}

TEST_F(HitRecordTest, AHitFromADeadAttackerDoesNothing) {
    TestUnit* shooter = MakeUnit("Hero", "Player");
    TestUnit* v = MakeUnit("V");
    AttackData hit(shooter, 10, 0, false, WeaponType::NormalGun, 0);
    // The shooter dies after the record is made, so its state must be looked at when the hit
    // lands.
    shooter->Die();
    const float hp = v->stats.hp;
    v->TakeDamage(hit);
    EXPECT_FLOAT_EQ(v->stats.hp, hp);
}

TEST(DebuffList, HoldsAFewAndRefusesMore) {
    DebuffList list;
    for (size_t i = 0; i < DebuffList::kCapacity; ++i) EXPECT_TRUE(list.Add(DebuffData(DebuffType::Stun, 1, 0)));
    // Equal debuffs each take a slot, and a refused one leaves the size unchanged.
    EXPECT_FALSE(list.Add(DebuffData(DebuffType::Reflect, 0, 0)));
    EXPECT_EQ(list.size(), DebuffList::kCapacity);
    EXPECT_FALSE(list.Contains(DebuffType::Reflect));
}
