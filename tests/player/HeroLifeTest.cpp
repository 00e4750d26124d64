/*
 * Follows the hero through damage, death, revival, victory, healing, boosters and combo kills.
 * Most tests change his health or post a bus event, step enough frames for the timed parts to
 * finish, and then compare his state with the results collected in gameEnds. That list is central:
 * a battle must report exactly one result, so several tests go on stepping after the first one to
 * catch a second. Immortality is the other shared thread, since a revive and a win both grant it
 * and the end of one must not cancel the other. The fixture starts in campaign mode, and the
 * survival tests switch the mode themselves after SetUp.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "battle/ICampaignMap.h"

#include "battle/UnitDieData.h"
#include "data/PlayerSelectingBooster.h"
#include "tests/player/HeroFixture.h"

namespace {

class HeroLifeTest : public HeroFixture {
protected:
    // Full health is set by hand because this unit is not loaded from a template. It serves as the
    // attacker or the victim named in a record and does not have to act.
    TestUnit* Enemy() {
        auto* e = engine::GameObject::Create("Enemy");
        e->SetTag("Enemy");
        TestUnit* u = e->AddComponent<TestUnit>();
        u->stats.hp = u->stats.maxHp = 100;
        return u;
    }
    // Builds a hit that names its attacker, unlike the plain number TakeDamage also accepts. The
    // hero can then judge the hit by who dealt it, as with the dead attacker below.
    AttackData HitFrom(BaseUnit* attacker, float damage) {
        return AttackData(attacker, damage, 0, false, WeaponType::NormalGun, -1);
    }
};

// A map from x -10 (the spawn point) to 30 (its end).
class StraightMap : public ICampaignMap {
public:
    int GetCurrentZoneId() const override { return 0; }
    // The zone methods do nothing, as the test using this map reads only the stage progress.
    void SetDefaultMapMargin() override {}
    void LockCurrentZone() override {}
    void AddMainUnitToCurrentZone(BaseUnit*) override {}
    float GetMarginTopY() const override { return 1000; }
    // Maps x from -10..30 to 0..1 and clamps outside it: x 0 gives 10 / 40 = 0.25, and x 50 gives
    // 1 rather than 1.5.
    float GetStageProgress(float x) const override { return std::clamp((x + 10) / 40, 0.0f, 1.0f); }
};

TEST_F(HeroLifeTest, TheSaveMeScreenShowsHowFarTheHeroGot) {
    StraightMap map;
    controller->SetCampaignMap(&map);
    KillAndWaitForDeathEnd();  // he stands at x 0
    ASSERT_EQ(hero->saveMeOffers(), 1);
    EXPECT_NEAR(hero->saveMeProgress(), 0.25f, 0.01f);
    // The map is a local of this test while the controller lives on until TearDown, so the pointer
    // is taken back before the map goes out of scope.
    controller->SetCampaignMap(nullptr);
}

TEST_F(HeroLifeTest, DeathSaveMeReviveDeathLoseWithOneResult) {
    KillAndWaitForDeathEnd();
    EXPECT_EQ(hero->state, PlayerState::Die);
    EXPECT_TRUE(controller->IsPaused());
    EXPECT_FALSE(hero->IsBehaviourActive());
    EXPECT_EQ(hero->saveMeOffers(), 1);
    // In a campaign the first death only pauses the battle and makes the offer. The result stays
    // open until the player revives or loses.
    EXPECT_TRUE(gameEnds.empty());

    // Copied before the revive, so the position check below does not depend on what happens to the
    // field afterwards.
    const engine::Vector2 diedAt = hero->lastDiePosition;
    ReviveByGem();
    EXPECT_FALSE(hero->isDead);
    EXPECT_EQ(hero->countRevive, 1);
    EXPECT_TRUE(GameData::isUseRevive);
    EXPECT_FALSE(controller->IsPaused());
    EXPECT_FLOAT_EQ(hero->stats.hp, hero->stats.maxHp * 0.5f);
    EXPECT_NEAR(hero->transform()->position().x, diedAt.x, 1e-4f);
    EXPECT_EQ(hero->state, PlayerState::Idle);

    // Three seconds of blinking immortality.
    EXPECT_TRUE(hero->isImmortal);
    TestUnit* enemy = Enemy();
    hero->TakeDamage(HitFrom(enemy, 10));
    EXPECT_FLOAT_EQ(hero->stats.hp, hero->stats.maxHp * 0.5f);
    // The immortality has to run out first, otherwise the second kill would have no effect. The
    // limit of 240 frames leaves a second beyond the three it lasts.
    EXPECT_TRUE(FramesUntil([&] { return !hero->isImmortal; }, 60 * 4));

    // The second death of a campaign battle loses at the end of the animation.
    KillAndWaitForDeathEnd();
    // Still the one offer from the first death: a hero who has already been revived gets no second
    // one.
    EXPECT_EQ(hero->saveMeOffers(), 1);
    ASSERT_EQ(gameEnds.size(), 1u);
    EXPECT_FALSE(gameEnds[0]);
    // Two more seconds, in which a repeated result would show up.
    Frames(120);
    EXPECT_EQ(gameEnds.size(), 1u);
}

TEST_F(HeroLifeTest, AHeroFallingIntoAGapDiesBelowTheMapAndComesBackOnTheLastGround) {
    // The height at which a fall kills is measured from this camera margin, so setting it fixes
    // where the hero has to die.
    camera->marginBottom = -2;
    ASSERT_TRUE(hero->isGrounded);
    const float groundX = hero->transform()->position().x;
    // Past the end of the ground, with nothing below.
    auto fallIntoTheGap = [&] {
        // The ground is 80 wide and centred on x 0, so it ends at x 40 and x 50 has nothing under
        // it.
        hero->transform()->SetPosition({50, 0, 0});
        Frames(10);
        EXPECT_FALSE(hero->isDead) << "still above the map's lowest edge";
        ASSERT_TRUE(FramesUntil([&] { return hero->isDead; }, 60 * 5)) << "y=" << hero->transform()->position().y;
        const float diedAt = hero->transform()->position().y;
        EXPECT_LT(diedAt, camera->marginBottom);
        // Half a unit of slack, because he moves a whole frame's fall between two checks and can
        // overshoot the limit a little.
        EXPECT_GT(diedAt, camera->marginBottom - Dudod::kFallOutDepth - 0.5f) << "dies as soon as he is that far down";
        // The recorded position is the last ground he stood on, not the place in the gap where he
        // died. The revive needs this, or he would come back over the gap and fall again.
        EXPECT_NEAR(hero->lastDiePosition.x, groundX, 0.1f);
        Frames(60 * 8);
        EXPECT_NEAR(hero->transform()->position().y, diedAt, 0.01f) << "the body stays where he fell";
    };
    fallIntoTheGap();
    EXPECT_EQ(hero->saveMeOffers(), 1) << "the fall is a death like any other";
    EXPECT_TRUE(gameEnds.empty());

    ReviveByGem();
    Frames(30);
    EXPECT_FALSE(hero->isDead) << "back on solid ground, not in the gap";
    EXPECT_NEAR(hero->transform()->position().x, groundX, 0.1f);
    // The top of the ground is at y 0, so a hero above -0.5 is standing on it and not sinking past
    // it.
    EXPECT_GT(hero->transform()->position().y, -0.5f);

    // The revive's immortality does not hold him up either; the second death loses.
    ASSERT_TRUE(hero->isImmortal);
    fallIntoTheGap();
    ASSERT_EQ(gameEnds.size(), 1u);
    EXPECT_FALSE(gameEnds[0]);
}

TEST_F(HeroLifeTest, AFallingHeroLivesWhileAboveTheMapsLowestEdge) {
    // With the edge this far down, one second of falling stays above it. Falling alone must not
    // kill, however far below the ground he is.
    camera->marginBottom = -40;
    hero->transform()->SetPosition({50, 0, 0});
    Frames(60);
    EXPECT_LT(hero->transform()->position().y, -3.0f) << "he falls";
    EXPECT_FALSE(hero->isDead);
}

TEST_F(HeroLifeTest, ReviveByAdsGivesThirtyPercentAndTheAlarmFollowsTheHealth) {
    KillAndWaitForDeathEnd();
    EventDispatcher::Instance()->PostEvent(EventID::ReviveByAds, nullptr);
    // The ReviveByGem helper posts the other event, so its second step, letting the units move
    // again, is repeated here.
    controller->SetActiveAllUnits(true);
    EXPECT_FLOAT_EQ(hero->stats.hp, hero->stats.maxHp * 0.3f);
    EXPECT_FALSE(hero->IsLowHpAlarmOn());
    // The hits below would be ignored while the revive still protects him.
    ASSERT_TRUE(FramesUntil([&] { return !hero->isImmortal; }, 60 * 4));

    // Exactly 20 % left: no alarm; below it: the alarm.
    TestUnit* enemy = Enemy();
    // The revive left 30 % of the health, so this hit takes 10 %. With a maximum of 1000 he goes
    // from 300 to 200, and the next hit of 10 leaves 190 and sets off the alarm.
    hero->TakeDamage(HitFrom(enemy, hero->stats.hp - hero->stats.maxHp * 0.2f));
    EXPECT_FALSE(hero->IsLowHpAlarmOn());
    hero->TakeDamage(HitFrom(enemy, hero->stats.maxHp * 0.01f));
    EXPECT_TRUE(hero->IsLowHpAlarmOn());
    // A hit from a dead attacker is ignored.
    enemy->isDead = true;
    const float hp = hero->stats.hp;
    hero->TakeDamage(HitFrom(enemy, 50));
    EXPECT_FLOAT_EQ(hero->stats.hp, hp);
}

TEST_F(HeroLifeTest, SurvivalDeathEndsTheBattleAtOnce) {
    GameData::mode = GameMode::Survival;
    KillAndWaitForDeathEnd();
    // Survival makes no save-me offer, so the first death is already the loss.
    EXPECT_EQ(hero->saveMeOffers(), 0);
    ASSERT_EQ(gameEnds.size(), 1u);
    EXPECT_FALSE(gameEnds[0]);
}

TEST_F(HeroLifeTest, AWonStageEndsOnceAfterTheVictoryAndStaysImmortal) {
    ASSERT_TRUE(controller->PostFinishStage(0.5f));
    EXPECT_TRUE(hero->isImmortal);
    // Just past the half second given to PostFinishStage, which is 30 frames.
    Frames(40);
    EXPECT_TRUE(hero->IsVictoryShown());
    EXPECT_FALSE(hero->IsBehaviourActive());  // no input, firing or movement
    EXPECT_TRUE(gameEnds.empty());
    // The victory loop (1.2 s) completes once, then 0.5 s more.
    EXPECT_TRUE(FramesUntil([&] { return !gameEnds.empty(); }, 120));
    ASSERT_EQ(gameEnds.size(), 1u);
    EXPECT_TRUE(gameEnds[0]);
    Frames(240);
    EXPECT_EQ(gameEnds.size(), 1u);
    EXPECT_TRUE(hero->isImmortal);
}

TEST_F(HeroLifeTest, AVictoryDuringTheReflectShieldStaysImmortal) {
    Learn(hero->Skills()->createReflectShield.get(), 2);
    EventDispatcher::Instance()->PostEvent(EventID::ActiveReflectShield, nullptr);
    EXPECT_TRUE(hero->isReflect);
    // The shield is still up when the win arrives, and five seconds is long enough for it to end
    // before the victory starts. Its end must not take away the immortality that the win gave.
    controller->PostFinishStage(5);
    Frames(60 * 3);  // the shield has ended
    EXPECT_FALSE(hero->isReflect);
    EXPECT_TRUE(hero->isImmortal);
    const float hp = hero->stats.hp;
    hero->TakeDamage(HitFrom(Enemy(), 5000));
    // Both forms of TakeDamage are tried, as a hit record and a plain number are separate ways in.
    hero->TakeDamage(5000.0f);
    EXPECT_FLOAT_EQ(hero->stats.hp, hp);
    EXPECT_FALSE(hero->isDead);
    EXPECT_TRUE(FramesUntil([&] { return !gameEnds.empty(); }, 60 * 6));
    ASSERT_EQ(gameEnds.size(), 1u);
    EXPECT_TRUE(gameEnds[0]);
}

TEST_F(HeroLifeTest, TheReviveBlinkEndingAfterAWinKeepsTheHeroImmortal) {
    KillAndWaitForDeathEnd();
    ReviveByGem();
    // Four seconds outlast the three seconds of blinking, so the blink ends between the win and
    // the victory. If its end simply cleared the flag, the check below would fail.
    controller->PostFinishStage(4);
    ASSERT_TRUE(FramesUntil([&] { return hero->IsVictoryShown(); }, 60 * 5));
    EXPECT_TRUE(hero->isImmortal);
    hero->TakeDamage(99999.0f);
    EXPECT_FALSE(hero->isDead);
}

TEST_F(HeroLifeTest, TheHeroDiesAndTheStageIsWonDuringHisSlowMotion) {
    // Hit directly instead of through KillAndWaitForDeathEnd, which would step past the death
    // animation before the win could be posted.
    hero->TakeDamage(hero->stats.hp + 1);
    ASSERT_TRUE(hero->isDead);
    Frames(30);
    // The last main unit falls while the hero's death slows the battle.
    ASSERT_TRUE(controller->PostFinishStage(0.5f));
    Frames(60 * 10);
    EXPECT_EQ(hero->saveMeOffers(), 0);  // no save-me for a won stage
    // Both the death and the win are pending at this point, and the win has to be the only result.
    ASSERT_EQ(gameEnds.size(), 1u);
    EXPECT_TRUE(gameEnds[0]);
}

TEST_F(HeroLifeTest, TheStageIsWonAndTheHeroCannotDieAfterwards) {
    ASSERT_TRUE(controller->PostFinishStage(3));
    // The victory is still three seconds away, so the protection has to start with the call that
    // finishes the stage.
    hero->TakeDamage(99999.0f);
    hero->TakeDamage(HitFrom(Enemy(), 99999));
    EXPECT_FALSE(hero->isDead);
    Frames(60 * 6);
    ASSERT_EQ(gameEnds.size(), 1u);
    EXPECT_TRUE(gameEnds[0]);
}

TEST_F(HeroLifeTest, HealingAndDrops) {
    // A gap smaller than the 500 healed is what makes the cap visible.
    hero->stats.hp = hero->stats.maxHp - 300;
    ItemDropData drop(ItemDropType::Health, 0, 100);
    EventDispatcher::Instance()->PostEvent(EventID::GetItemDrop, nullptr, drop);
    EXPECT_FLOAT_EQ(hero->stats.hp, hero->stats.maxHp);  // 500 healed, capped

    // Low enough that 40 % does not reach the cap: with a maximum of 1000 he goes from 100 to 500.
    hero->stats.hp = 100;
    EventDispatcher::Instance()->PostEvent(EventID::UseBoosterHP, nullptr);
    EXPECT_FLOAT_EQ(hero->stats.hp, 100 + hero->stats.maxHp * 0.4f);
    EventDispatcher::Instance()->PostEvent(EventID::UseSupportItemHP, nullptr);
    EXPECT_FLOAT_EQ(hero->stats.hp, hero->stats.maxHp);

    // A gun drop becomes a GetGunDrop with the gun's id.
    int gunId = -1;
    EventDispatcher::Instance()->RegisterListener<int>(EventID::GetGunDrop,
                                                       [&](EventDispatcher::Sender, int& id) { gunId = id; });
    EventDispatcher::Instance()->PostEvent(EventID::GetItemDrop, nullptr, ItemDropData(ItemDropType::GunTesla, 0, 100));
    EXPECT_EQ(gunId, 106);

    hero->numberOfGrenade = 0;
    EventDispatcher::Instance()->PostEvent(EventID::UseSupportItemGrenade, nullptr, 3);
    EXPECT_EQ(hero->numberOfGrenade, 3);
}

TEST_F(HeroLifeTest, CampaignBoostersApplyAtEveryReload) {
    // Reloaded before the copy, so both sides of the comparisons come from the same calculation.
    hero->ReloadStats();
    const UnitStats plain = hero->stats;
    GameData::selectingBoosters = std::make_shared<_PlayerSelectingBooster>(_PlayerSelectingBooster{
        BoosterType::Damage, BoosterType::Speed, BoosterType::Critical, BoosterType::CoinMagnet});
    hero->ReloadStats();
    EXPECT_FLOAT_EQ(hero->stats.damage, plain.damage * 1.1f);
    // Speed gains a tenth of the asset's base speed, not of the current speed, while damage and
    // critical rate are multiplied as they stand.
    EXPECT_FLOAT_EQ(hero->stats.moveSpeed, plain.moveSpeed + 0.1f * hero->baseStats->MoveSpeed());
    EXPECT_FLOAT_EQ(hero->stats.criticalRate, plain.criticalRate * 1.1f);
    EXPECT_TRUE(hero->isDamageBuffed && hero->isSpeedBuffed && hero->isCriticalBuffed);
    EXPECT_TRUE(GameData::isAutoCollectCoin);
    GameData::selectingBoosters.reset();
    hero->ReloadStats();
    // A reload rebuilds the stats from their sources, so dropping the boosters removes their bonus
    // instead of leaving it built in.
    EXPECT_FLOAT_EQ(hero->stats.damage, plain.damage);
    // The fixture's own TearDown does not name this static flag, so it is cleared here to keep it
    // from the next test.
    GameData::isAutoCollectCoin = false;
}

TEST_F(HeroLifeTest, SurvivalBoostersLastUntilTheWaveEnds) {
    GameData::mode = GameMode::Survival;
    hero->ReloadStats();
    const UnitStats plain = hero->stats;
    struct Case {
        BoosterType type;
        StatsType stat;
        float expected;
    };
    const Case cases[] = {
        {BoosterType::Damage, StatsType::Damage, plain.damage * 1.15f},
        {BoosterType::Critical, StatsType::CriticalRate, plain.criticalRate * 1.1f},
        {BoosterType::Speed, StatsType::MoveSpeed, plain.moveSpeed + 0.2f * hero->baseStats->MoveSpeed()},
    };
    for (const Case& c : cases) {
        // The event alone has to update the stats, as no ReloadStats is called in this loop.
        // CompleteWave then undoes it, so each case starts from the plain values.
        EventDispatcher::Instance()->PostEvent(EventID::UseSupportItemBooster, nullptr, c.type);
        EXPECT_EQ(GameData::survivalUsingBooster, c.type);
        EXPECT_FLOAT_EQ(hero->stats.Get(c.stat), c.expected);
        EventDispatcher::Instance()->PostEvent(EventID::CompleteWave, nullptr);
        EXPECT_FLOAT_EQ(hero->stats.Get(c.stat), plain.Get(c.stat));
        EXPECT_EQ(GameData::survivalUsingBooster, BoosterType::None);
        EXPECT_TRUE(hero->listModifier.empty());
    }
}

TEST_F(HeroLifeTest, ModifiersCompoundOnDamageAndReferToTheAssetForSpeed) {
    hero->ReloadStats();
    const float damage = hero->stats.damage;
    const ModifierData tenPercent(StatsType::Damage, ModifierType::AddPercentBase, 0.1f);
    hero->AddModifier(tenPercent);
    hero->AddModifier(tenPercent);
    hero->ReloadStats();
    // Two equal modifiers are both kept and multiply: 100 becomes 110 and then 121, not 120.
    EXPECT_FLOAT_EQ(hero->stats.damage, damage * 1.21f);
    // Takes out one of the two equal entries, so 121 falls back to 110. The removal after it
    // matches no entry and must leave the list alone.
    hero->RemoveModifier(tenPercent);
    hero->RemoveModifier(ModifierData(StatsType::Damage, ModifierType::AddPercentBase, 0.2f));  // never added
    hero->ReloadStats();
    EXPECT_FLOAT_EQ(hero->stats.damage, damage * 1.1f);
    EXPECT_EQ(hero->listModifier.size(), 1u);

    hero->listModifier.clear();
    // Minus 100 % of the asset's speed would leave him standing still or moving backwards, so the
    // result is held at the minimum speed.
    hero->AddModifier(ModifierData(StatsType::MoveSpeed, ModifierType::AddPercentBase, -1));
    hero->AddModifier(ModifierData(StatsType::Hp, ModifierType::AddPoint, -99999));  // skipped
    hero->ReloadStats();
    EXPECT_FLOAT_EQ(hero->stats.moveSpeed, UnitStats::kMinMoveSpeed);
    EXPECT_GT(hero->stats.hp, 0);
}

TEST_F(HeroLifeTest, ComboKills) {
    int combo = 0, specialCombo = 0;
    auto* bus = EventDispatcher::Instance();
    bus->RegisterListener<int>(EventID::GetComboKill, [&](EventDispatcher::Sender, int& n) { combo = n; });
    bus->RegisterListener<int>(EventID::GetComboKillBySpecialGun,
                               [&](EventDispatcher::Sender, int& n) { specialCombo = n; });
    TestUnit* enemy = Enemy();
    // The same enemy serves for every kill and does not really die: the hero counts UnitDie events
    // with a record, not different victims.
    auto kill = [&](WeaponType weapon) {
        bus->PostEvent(
            EventID::UnitDie, nullptr,
            UnitDieData(enemy, AttackData(hero, 1, 0, false, weapon, weapon == WeaponType::MeleeWeapon ? 600 : 0)));
    };
    kill(WeaponType::SpecialGun);
    kill(WeaponType::SpecialGun);
    EXPECT_EQ(combo, 2);
    EXPECT_EQ(specialCombo, 2);
    kill(WeaponType::NormalGun);
    EXPECT_EQ(hero->countComboKill, 3);
    // A kill with another weapon breaks the special-gun streak but continues the general one.
    EXPECT_EQ(hero->countComboKillBySpecialGun, 0);
    bus->PostEvent(EventID::UnitDie, nullptr, UnitDieData(enemy, std::nullopt));  // no record: no combo
    EXPECT_EQ(hero->countComboKill, 3);
    bus->PostEvent(EventID::TimeOutComboKill, nullptr);
    EXPECT_EQ(hero->countComboKill, 0);
}

}  // namespace
