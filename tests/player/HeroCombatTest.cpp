/*
 * Checks how the hero fires, switches weapons, throws grenades and fills in the records of his
 * hits. The tests drive him through bus events, the virtual stick or direct calls, then step
 * frames and read his state. GiveNormalGun puts a gun with a known id and pace in his hand, and
 * ShotFrames turns his running shot count into the frame numbers that the firing tests compare.
 * Some of the state, such as the auto-fire flag in GameData, is static and outlives a hero, so the
 * fixture puts it back between tests.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "tests/player/HeroFixture.h"
#include "weapons/BaseGun.h"
#include "weapons/GunM4.h"

namespace {

class HeroCombatTest : public HeroFixture {
protected:
    // An M4 put in the normal-gun slot, as InitWeapons would.
    GunM4* GiveNormalGun() {
        auto* go = engine::GameObject::Create("M4", hero->groupWeapon.get());
        GunM4* gun = go->AddComponent<GunM4>();
        gun->id = 0;
        gun->firePoint = engine::GameObject::Create("Fire Point", go->transform())->transform();
        gun->Init(1);
        hero->normalGun = gun;
        // Starting from None makes the switch below a change from empty hands, whatever weapon
        // SetUp left selected.
        hero->currentWeaponType = WeaponType::None;
        hero->SwitchWeapon(WeaponType::NormalGun);
        return gun;
    }
    // Frames (from 0) on which a shot went off, over `frames` frames.
    std::vector<int> ShotFrames(int frames) {
        std::vector<int> at;
        // The hero's count runs on across calls, so a shot shows only as a change against the last
        // value read. Two shots within one frame would give a single entry.
        int last = hero->shotCount();
        for (int i = 0; i < frames; ++i) {
            Frames(1);
            if (hero->shotCount() != last) at.push_back(i);
            last = hero->shotCount();
        }
        return at;
    }
};

TEST_F(HeroCombatTest, FiresAtTheGunsPaceWhileTheButtonIsHeld) {
    GunM4* gun = GiveNormalGun();
    ASSERT_EQ(hero->CurrentWeapon(), gun);
    // The gun lends its rate: hero asset + gun asset attacks per second.
    EXPECT_NEAR(hero->stats.attackTimePerSecond, 0.1f + 6.5f, 1e-4f);
    const float rate = hero->stats.AttackRate();

    EXPECT_TRUE(ShotFrames(30).empty());  // nothing without the button
    EventDispatcher::Instance()->PostEvent(EventID::ClickButtonShoot, nullptr, true);
    const std::vector<int> shots = ShotFrames(180);
    // Guards the loop below, which would pass without checking anything on a list of one shot or
    // none.
    ASSERT_GE(shots.size(), 10u);
    for (size_t i = 1; i < shots.size(); ++i) {
        // Shots can only fall on whole frames, so a gap may exceed the rate by up to one frame. At
        // 6.6 attacks per second the pause is about 0.152 s or 9.1 frames: 10 frames (0.167 s)
        // pass, 9 (0.150 s) are too short and 11 (0.183 s) too long.
        const float gap = (shots[i] - shots[i - 1]) / 60.0f;
        EXPECT_GT(gap, rate - 1e-4f);
        EXPECT_LE(gap, rate + 1 / 60.0f + 1e-4f);
    }
    EventDispatcher::Instance()->PostEvent(EventID::ClickButtonShoot, nullptr, false);
    EXPECT_TRUE(ShotFrames(30).empty());
}

TEST_F(HeroCombatTest, AutoFireDrivesOnlyTheNormalGun) {
    GiveNormalGun();
    EventDispatcher::Instance()->PostEvent(EventID::ToggleAutoFire, nullptr);
    EXPECT_TRUE(hero->isAutoFire);
    EXPECT_TRUE(GameData::isAutoFire);
    // The shoot button is not pressed in this test, so these shots come from the auto fire alone.
    EXPECT_FALSE(ShotFrames(60).empty());

    // A picked-up gun in hand: the auto fire does not pull its trigger.
    auto* go = engine::GameObject::Create("Drop", hero->groupWeapon.get());
    GunM4* drop = go->AddComponent<GunM4>();
    drop->id = 3;
    drop->Init(1);
    hero->dropGun = drop;
    hero->SwitchWeapon(WeaponType::DropGun);
    // The switch itself has to end the firing: auto fire is still on here and is turned off only
    // by the second toggle below.
    EXPECT_FALSE(hero->isFiring);
    EXPECT_TRUE(ShotFrames(60).empty());

    EventDispatcher::Instance()->PostEvent(EventID::ToggleAutoFire, nullptr);
    EXPECT_FALSE(hero->isAutoFire);
    EXPECT_FALSE(GameData::isAutoFire);
}

TEST_F(HeroCombatTest, AMissingWeaponSlotKeepsTheWeaponInHand) {
    GunM4* gun = GiveNormalGun();
    hero->meleeWeapon.reset();
    // Has to exist before the two switches, or their messages would not be captured.
    engine::LogCapture log;
    hero->SwitchWeapon(WeaponType::MeleeWeapon);  // no melee weapon
    hero->SwitchWeapon(WeaponType::SpecialGun);   // nor a special gun
    EXPECT_EQ(hero->CurrentWeapon(), gun);
    EXPECT_EQ(hero->currentWeaponType, WeaponType::NormalGun);
    EXPECT_TRUE(log.Contains("No weapon in slot"));
    // With enemies close and no melee weapon the gun keeps firing.
    TestUnit* enemy = nullptr;
    {
        auto* e = engine::GameObject::Create("Enemy");
        e->SetTag("Enemy");
        enemy = e->AddComponent<TestUnit>();
    }
    hero->OnEnemyEnterNearby(enemy);
    // The same enemy entering twice is listed once, so the single exit at the end is enough to
    // empty the list.
    hero->OnEnemyEnterNearby(enemy);
    EXPECT_EQ(hero->nearbyEnemies.size(), 1u);
    hero->TryAttack(true);
    EXPECT_FALSE(ShotFrames(30).empty());
    EXPECT_EQ(hero->currentWeaponType, WeaponType::NormalGun);
    hero->OnEnemyExitNearby(enemy);
    EXPECT_TRUE(hero->nearbyEnemies.empty());
}

TEST_F(HeroCombatTest, GrenadeCooldownSurvivesADeathAndARevive) {
    hero->numberOfGrenade = 3;
    // Started directly, so the cooldown runs without a throw and all three grenades are still
    // there for the later count.
    hero->StartCoroutine(hero->CoroutineCooldownGrenade(8));
    EXPECT_TRUE(hero->isCooldownGrenade);
    hero->TryThrowGrenade();
    EXPECT_FALSE(hero->flagThrowGrenade);  // refused while cooling down

    KillAndWaitForDeathEnd();
    EXPECT_EQ(hero->saveMeOffers(), 1);
    EXPECT_TRUE(hero->isCooldownGrenade);  // still counting while dead
    ReviveByGem();
    EXPECT_FALSE(hero->isDead);
    EXPECT_TRUE(hero->isCooldownGrenade);
    EXPECT_TRUE(FramesUntil([&] { return !hero->isCooldownGrenade; }, 60 * 10));

    hero->TryThrowGrenade();
    EXPECT_TRUE(hero->flagThrowGrenade);
    // The throw animation's event releases the grenade, its end frees track 1.
    EXPECT_TRUE(FramesUntil([&] { return !hero->flagThrowGrenade; }, 60));
    EXPECT_EQ(hero->grenadesThrown(), 1);
    EXPECT_EQ(hero->numberOfGrenade, 2);
}

TEST_F(HeroCombatTest, TheLastGrenadeStartsNoCooldown) {
    hero->numberOfGrenade = 1;
    hero->TryThrowGrenade();
    ASSERT_TRUE(hero->flagThrowGrenade);
    Frames(40);
    EXPECT_EQ(hero->numberOfGrenade, 0);
    EXPECT_FALSE(hero->isCooldownGrenade);
    // No cooldown is running now, so this refusal comes from the empty stock.
    hero->TryThrowGrenade();
    EXPECT_FALSE(hero->flagThrowGrenade);
}

TEST_F(HeroCombatTest, HitRecordsCarryTheWeaponAndSkillBonuses) {
    GiveNormalGun();
    // A rate of 0 rules out a critical hit and 100 further down forces one, which keeps the
    // expected damage exact.
    hero->stats.criticalRate = 0;
    AttackData shot = hero->GetGunAttackData();
    EXPECT_EQ(shot.weapon, WeaponType::NormalGun);
    EXPECT_EQ(shot.weaponId, 0);
    EXPECT_FALSE(shot.isCritical);
    EXPECT_FLOAT_EQ(shot.damage, hero->stats.damage);
    EXPECT_EQ(shot.attacker.get(), hero);

    SkillTreeDudod_0* tree = hero->Skills();
    Learn(tree->increaseNormalGunDamage.get(), 20);
    Learn(tree->increaseDamageUnitMuchHP.get(), 30);
    shot = hero->GetGunAttackData();
    // Only the 20 % skill multiplies the damage. The value 30 of the other skill travels in a
    // debuff instead, so 100 base damage gives 120 here, not 156.
    EXPECT_FLOAT_EQ(shot.damage, hero->stats.damage * 1.2f);
    ASSERT_EQ(shot.debuffs.size(), 1u);
    EXPECT_EQ(shot.debuffs[0].type, DebuffType::TakeMoreDamageWhenHighHP);
    EXPECT_FLOAT_EQ(shot.debuffs[0].damage, 30);

    hero->stats.criticalRate = 100;
    shot = hero->GetGunAttackData();
    EXPECT_TRUE(shot.isCritical);
    // The critical bonus and the skill bonus multiply: 100 base damage gives 100 * 1.55 * 1.2 =
    // 186.
    EXPECT_FLOAT_EQ(shot.damage, hero->stats.damage * (1 + 55 / 100.0f) * 1.2f);

    Learn(tree->grenadeStun.get(), 2);
    hero->isDamageBuffed = true;
    const AttackData grenade = hero->GetGrenadeAttackData(nullptr);
    EXPECT_EQ(grenade.weapon, WeaponType::Grenade);
    EXPECT_EQ(grenade.weaponId, -1);
    // The high-health skill is still learned, so a single debuff shows that it stays off the
    // grenade's record.
    ASSERT_EQ(grenade.debuffs.size(), 1u);
    EXPECT_EQ(grenade.debuffs[0].type, DebuffType::Stun);
    EXPECT_FLOAT_EQ(grenade.debuffs[0].duration, 2);
}

}  // namespace

TEST_F(HeroCombatTest, TheGunPointsWhereTheHeroLooks) {
    // Uses the gun the hero already carries after SetUp, not one from GiveNormalGun, so the aim is
    // tested on his own rig.
    BaseGun* gun = hero->normalGun.get();
    ASSERT_NE(gun, nullptr);
    ASSERT_TRUE(gun->firePoint);
    struct Case {
        float v;
        bool faceRight;
        float minY, maxY;  // of the fire point's forward axis
    } cases[] = {
        {0, true, -0.1f, 0.1f},
        {1, true, 0.6f, 1.0f},
        {1, false, 0.6f, 1.0f},
        {0, false, -0.1f, 0.1f},
    };
    // The cases run on from each other without a reset, so the hero turns from right to left while
    // looking up and then lowers the gun.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.v > 0 ? "up" : "straight") + (c.faceRight ? ", right" : ", left"));
        Stick(c.faceRight ? 0.3f : -0.3f, c.v);
        Frames(20);
        EXPECT_EQ(hero->IsFacingRight(), c.faceRight);
        const engine::Vector2 ahead = gun->firePoint->right();
        // For an axis of length 1, a y of 0.6 is about 37 degrees above level. The strict upper
        // limit of 1.0 rules out a gun pointing straight up.
        EXPECT_GT(ahead.y, c.minY);
        EXPECT_LT(ahead.y, c.maxY);
        EXPECT_EQ(ahead.x > 0, c.faceRight) << "forward is the way he faces";
    }
    Stick(0, 0);
}
