// The weapons on a small test stage: the hero, made from his shipped
// template, fires every gun, throws both grenades and strikes with each melee
// weapon, all built from their shipped templates and stat assets, at a row of
// test enemies; each hit must deal what the weapon's stats say.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "battle/TestUnit.h"
#include "data/GameResourcesUtils.h"
#include "data/StaticGunData.h"
#include "engine/anim/BoneFollower.h"
#include "engine/platform/Platform.h"
#include "tests/player/HeroFixture.h"
#include "weapons/BaseGrenade.h"
#include "weapons/BaseGun.h"
#include "weapons/BaseMeleeWeapon.h"
#include "weapons/WeaponDataCheck.h"

namespace {

constexpr int kRow = 4;            // test enemies in a row ahead of the hero
constexpr float kRowStart = 2.0f;  // clear of the melee sensor, within the flame's reach
constexpr float kRowStep = 1.2f;
constexpr float kToughness = 1e5f;  // nobody dies, and the health keeps its fractions

class WeaponStageTest : public HeroFixture {
protected:
    void SetUp() override {
        HeroFixture::SetUp();
        if (HasFatalFailure()) return;
        // The gun table marks the special guns (they count ammunition).
        auto guns = std::make_unique<_StaticGunData>();
        for (int id : {0, 1, 2, 3, 4, 5, 6, 7, 8, 100, 101, 102, 103, 104, 105, 106, 107, 108}) {
            StaticGunData g;
            g.id = id;
            g.isSpecialGun = id >= 100;
            guns->Set(id, g);
        }
        GameData::staticGunData = std::move(guns);
        for (int i = 0; i < kRow; ++i) {
            engine::GameObject* go = engine::TemplateRef{"Survival/Stand-in Enemy"}.Instantiate();
            ASSERT_NE(go, nullptr);
            auto* unit = go->GetComponent<TestUnit>();
            unit->Active(0, 1, {kRowStart + kRowStep * static_cast<float>(i), 0.8f});
            unit->stats.maxHp = unit->stats.hp = kToughness;
            if (auto* body = unit->Rigid()) body->SetSimulated(true);
            controller->AddUnit(go, unit);
            row.push_back(unit);
        }
        Frames(20);
    }
    void TearDown() override {
        GameData::staticGunData.reset();
        HeroFixture::TearDown();
    }

    // Counts from zero for the next weapon.
    void ResetRow() {
        for (TestUnit* u : row) {
            u->hitsTaken = 0;
            u->lastDamageTaken = 0;
            u->lastDamageBy = {};
            u->hitsBy = {};
            u->stats.hp = kToughness;
        }
    }
    // The gun of that id from its template, in its slot and in hand, as the
    // hero's own equipping does.
    BaseGun* Equip(int id) {
        engine::GameObject* obj = GameResourcesUtils::GetGunPrefab(id).Instantiate();
        BaseGun* gun = obj ? obj->GetComponent<BaseGun>() : nullptr;
        if (!gun) return nullptr;
        obj->transform()->SetParent(hero->groupWeapon.get(), false);
        obj->AddComponent<engine::BoneFollower>()->Set(hero->skeletonAnimation.get(), hero->equipGunBoneName);
        gun->Init(1);
        gun->ammo = 1000;
        const bool special = id >= 100;
        BaseGun* old = (special ? hero->specialGun : hero->normalGun).get();
        if (old) old->gameObject()->SetActive(false);
        (special ? hero->specialGun : hero->normalGun) = gun;
        hero->currentWeaponType = WeaponType::None;
        hero->SwitchWeapon(special ? WeaponType::SpecialGun : WeaponType::NormalGun);
        hero->stats.criticalRate = 0;  // plain hits only
        return gun;
    }
    void HoldFire(int frames) {
        EventDispatcher::Instance()->PostEvent(EventID::ClickButtonShoot, nullptr, true);
        Frames(frames);
        EventDispatcher::Instance()->PostEvent(EventID::ClickButtonShoot, nullptr, false);
        Frames(60);  // the last shots land
    }

    std::vector<TestUnit*> row;
};

// How a gun's hit on the first enemy relates to the attack the hero hands it.
enum class Hit {
    Full,    // every bullet the whole attack
    Scaled,  // a share set by the gun's own numbers (charge, growth, ticks): above 0, at most the attack
};

struct GunCase {
    int id;
    Hit hit;
};

}  // namespace

TEST_F(WeaponStageTest, EveryGunHitsTheRowForTheDamageOfItsStats) {
    const GunCase guns[] = {
        {0, Hit::Full},   {1, Hit::Full},     {2, Hit::Full},     {3, Hit::Full},   {4, Hit::Full},
        {5, Hit::Full},   {6, Hit::Full},     {7, Hit::Full},     {8, Hit::Full},   {100, Hit::Full},
        {101, Hit::Full}, {102, Hit::Full},   {103, Hit::Scaled}, {104, Hit::Full}, {105, Hit::Scaled},
        {106, Hit::Full}, {107, Hit::Scaled}, {108, Hit::Scaled},
    };
    for (const GunCase& c : guns) {
        SCOPED_TRACE("gun " + std::to_string(c.id));
        ResetRow();
        BaseGun* gun = Equip(c.id);
        ASSERT_NE(gun, nullptr) << "no template";
        ASSERT_TRUE(gun->baseStats);
        // The hero's attack: his asset's damage plus the gun's.
        const float attack = hero->stats.damage;
        EXPECT_GT(attack, gun->baseStats->Damage() - 1e-3f);
        HoldFire(150);
        TestUnit* first = row[0];
        ASSERT_GT(first->hitsTaken, 0);
        if (c.hit == Hit::Full) {
            EXPECT_NEAR(first->lastDamageTaken, attack, attack * 1e-4f);
        } else {
            EXPECT_GT(first->lastDamageTaken, 0);
            EXPECT_LE(first->lastDamageTaken, attack * (1 + 1e-4f));
        }
        EXPECT_NEAR(kToughness - first->stats.hp, first->hitsTaken * attack,
                    c.hit == Hit::Full ? attack * 1e-3f * first->hitsTaken : first->hitsTaken * attack)
            << "the health lost is the hits' sum";
    }
}

TEST_F(WeaponStageTest, BothGrenadesBlastTheRowWithTheirDamageFallingOffWithDistance) {
    for (int id : {500, 501}) {
        SCOPED_TRACE("grenade " + std::to_string(id));
        ResetRow();
        hero->grenadePrefab = GameResourcesUtils::GetGrenadePrefab(id);
        hero->numberOfGrenade = 1;
        hero->isCooldownGrenade = false;
        // The stats the throw loads.
        BaseGrenade* probe = BaseGrenade::Create(hero->grenadePrefab);
        ASSERT_NE(probe, nullptr);
        probe->Init(hero->grenadeLevel);
        ASSERT_TRUE(probe->baseStats);
        const float damage = probe->baseStats->Damage();
        const float radius = probe->baseStats->Radius();
        probe->gameObject()->SetActive(false);

        EventDispatcher::Instance()->PostEvent(EventID::ClickButtonThrowGrenade, nullptr);
        Frames(60 * 4);
        float strongest = 0;
        int hit = 0;
        for (TestUnit* u : row) {
            if (u->hitsTaken == 0) continue;
            ++hit;
            EXPECT_EQ(u->hitsTaken, 1) << "one blast, one hit";
            // Full at the centre, 60 % at the edge of the radius.
            EXPECT_LE(u->lastDamageTaken, damage * (1 + 1e-4f));
            EXPECT_GE(u->lastDamageTaken, damage * 0.6f * (1 - 1e-4f));
            strongest = std::max(strongest, u->lastDamageTaken);
        }
        // It goes off on touching an enemy: that one is within a body's reach.
        EXPECT_GE(strongest, damage * WeaponDataCheck::SplashFactor(1.0f, radius) * (1 - 1e-4f));
        EXPECT_GT(hit, 0);
    }
}

TEST_F(WeaponStageTest, EachMeleeWeaponStrikesTheEnemyAtHandForItsStats) {
    // One enemy within reach; the rest stay out of it.
    row[0]->meleeReaches = true;
    row[0]->transform()->SetPosition({0.9f, 0.8f, 0});
    Frames(5);
    for (int id : {600, 601, 602}) {
        SCOPED_TRACE("melee " + std::to_string(id));
        engine::GameObject* obj = GameResourcesUtils::GetMeleeWeaponPrefab(id).Instantiate();
        auto* melee = obj ? obj->GetComponent<BaseMeleeWeapon>() : nullptr;
        ASSERT_NE(melee, nullptr) << "no template";
        obj->transform()->SetParent(hero->groupWeapon.get(), false);
        melee->Init(1);
        melee->InitEffect(hero->skeletonAnimation.get(), hero->effectWindBoneName);
        obj->SetActive(false);
        if (hero->meleeWeapon) hero->meleeWeapon->gameObject()->SetActive(false);
        hero->meleeWeapon = melee;
        hero->meleeAttackRate = melee->AttackInterval();
        hero->currentWeaponType = WeaponType::None;
        hero->SwitchWeapon(WeaponType::MeleeWeapon);
        const float attack = hero->stats.damage;
        EXPECT_GT(attack, melee->baseStats->Damage() - 1e-3f);
        ResetRow();

        HoldFire(120);
        // Between strikes the gun fires too: only the strikes are weighed.
        const auto strike = static_cast<size_t>(WeaponType::MeleeWeapon);
        ASSERT_GT(row[0]->hitsBy[strike], 0) << "the enemy at hand";
        // The swing reloads the hero's stats, critical rate included: a
        // strike is plain or critical by the weapon's bonus, nothing else.
        const float dealt = row[0]->lastDamageBy[strike];
        const float critical = attack * (1 + melee->baseStats->CriticalDamageBonus() / 100);
        EXPECT_TRUE(std::fabs(dealt - attack) < attack * 1e-4f || std::fabs(dealt - critical) < critical * 1e-4f)
            << dealt << " is neither " << attack << " nor " << critical;
        for (int i = 1; i < kRow; ++i) EXPECT_EQ(row[i]->hitsBy[strike], 0) << "out of reach";
    }
}

namespace {

// Pictures of the weapons at work for a person to look at: the spread gun's
// volley, the laser's beam and a grenade's blast. Written when GAME_SHOT_DIR
// names a folder and a display is there (xvfb-run); skipped otherwise.
class WeaponPictureTest : public WeaponStageTest {
protected:
    WeaponPictureTest() {
        const char* dir = std::getenv("GAME_SHOT_DIR");
        windowed = dir && *dir && engine::DisplayAvailable();
        if (!windowed) return;
        folder = dir;
        // The folder is made when it is not there yet (README's command names a new one).
        std::error_code error;
        std::filesystem::create_directories(folder, error);
        if (error) ADD_FAILURE() << "cannot make " << folder << ": " << error.message();
    }
    // The next frame as `name` in the folder; true when it was written.
    bool Shot(const std::string& name) {
        const std::string path = folder + "/" + name;
        std::filesystem::remove(path);
        engine::Engine::RequestScreenshot(path);
        Frames(1);
        return std::filesystem::exists(path);
    }
    // Gun `id` fired at the row moved to `rowStart`, pictured `frames` into
    // the hold as `name`.
    bool FireAndShoot(int id, float rowStart, int frames, const std::string& name) {
        for (size_t i = 0; i < row.size(); ++i)
            row[i]->transform()->SetPosition({rowStart + kRowStep * static_cast<float>(i), 0.8f, 0});
        if (!Equip(id)) return false;
        EventDispatcher::Instance()->PostEvent(EventID::ClickButtonShoot, nullptr, true);
        Frames(frames);
        const bool written = Shot(name);
        EventDispatcher::Instance()->PostEvent(EventID::ClickButtonShoot, nullptr, false);
        Frames(60);
        return written;
    }
    std::string folder;
};

}  // namespace

TEST_F(WeaponPictureTest, AVolleyABeamAndABlast) {
    if (!windowed) GTEST_SKIP() << "set GAME_SHOT_DIR and run under a display";
    // The volley in flight, before it reaches the row further off.
    EXPECT_TRUE(FireAndShoot(100, 6.0f, 8, "weapons-volley.png"));
    EXPECT_TRUE(FireAndShoot(103, kRowStart, 40, "weapons-beam.png"));

    ResetRow();
    hero->grenadePrefab = GameResourcesUtils::GetGrenadePrefab(500);
    hero->numberOfGrenade = 1;
    hero->isCooldownGrenade = false;
    EventDispatcher::Instance()->PostEvent(EventID::ClickButtonThrowGrenade, nullptr);
    // The blast is drawn from the frame its damage lands.
    ASSERT_TRUE(FramesUntil([&] { return row[0]->hitsTaken > 0 || row[1]->hitsTaken > 0; }, 60 * 4));
    Frames(3);
    EXPECT_TRUE(Shot("weapons-blast.png"));
}
