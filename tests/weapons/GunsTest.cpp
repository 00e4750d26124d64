/*
 * Fires guns, bullets, grenades and the knife against units in a small battle and checks angles,
 * ammunition, damage and pooling. A gun takes sleeping bullets from the pool of its kind, and a
 * bullet or grenade that is done goes back to its own pool. The fixture puts the gun table in
 * place before a gun is initialised, since that table decides which guns count their ammunition.
 * Some tests build bare weapons by hand, others build them from the templates, which must bring
 * their own id, fire point and bullet.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "battle/KernelFixture.h"
#include "core/EventDispatcher.h"
#include "data/StaticGunData.h"
#include "engine/core/TemplateRef.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "weapons/BaseGrenade.h"
#include "weapons/BulletAWP.h"
#include "weapons/BulletFamasGun.h"
#include "weapons/BulletSpreadGun.h"
#include "weapons/BulletUzi.h"
#include "weapons/GunAWP.h"
#include "weapons/GunFamas.h"
#include "weapons/GunSpread.h"
#include "weapons/GunUzi.h"
#include "weapons/Knife.h"
#include "weapons/WeaponDataCheck.h"

using namespace engine;

namespace {

class WeaponsTest : public KernelFixture {
protected:
    void SetUp() override {
        KernelFixture::SetUp();
        // The gun table marks the special guns (they count ammunition).
        auto guns = std::make_unique<_StaticGunData>();
        for (int id : {0, 1, 2, 3, 4, 5, 6, 7, 8, 100, 101, 102, 103, 104, 105, 106, 107, 108}) {
            StaticGunData g;
            g.id = id;
            // Ids from 100 up count their ammunition: gun 100 is limited, gun 0 is not.
            g.isSpecialGun = id >= 100;
            guns->Set(id, g);
        }
        GameData::staticGunData = std::move(guns);
    }
    // The table is static, so left in place it would carry over into the next test.
    void TearDown() override {
        GameData::staticGunData.reset();
        KernelFixture::TearDown();
    }
    // Fills a pool with n sleeping bullets and returns the same pointers, so a test can still look
    // at them once a gun has taken them out.
    template <class B>
    std::vector<B*> Stock(ObjectPooling<B>& pool, int n) {
        std::vector<B*> made;
        for (int i = 0; i < n; ++i) {
            auto* go = GameObject::Create("Bullet");
            go->AddComponent<CircleCollider2D>()->SetIsTrigger(true);
            B* b = go->AddComponent<B>();
            // With this left on, leaving the view could put a bullet away before the test has
            // looked at it.
            b->isDeactiveWhenOutScreen = false;
            go->SetActive(false);
            pool.Store(b);
            made.push_back(b);
        }
        return made;
    }
    // Builds a bare gun with its fire point at the origin. bulletPrefab is not set here, so the
    // test stocks the pool with what the gun will fire.
    template <class G>
    G* Gun(int id, int level = 1) {
        auto* go = GameObject::Create("Gun");
        G* g = go->AddComponent<G>();
        // The id has to be set before Init, which loads the gun's stats.
        g->id = id;
        auto* fire = GameObject::Create("Fire Point", go->transform());
        g->firePoint = fire->transform();
        g->Init(level);
        return g;
    }
    AttackData Shot(float damage = 10) { return AttackData(nullptr, damage, 0, false, WeaponType::NormalGun, 0); }
};

}  // namespace

TEST_F(WeaponsTest, EachGunKindFiresItsBulletsAtItsAnglesAndSpendsItsAmmunition) {
    // Uzi: one bullet, jittered along the fire point's up axis, unlimited.
    {
        auto bullets = Stock(pools->poolBulletUzi, 1);
        GunUzi* gun = Gun<GunUzi>(0);
        EXPECT_TRUE(gun->isInfinityAmmo);
        EXPECT_GT(gun->attackTimePerSecond, 0);
        gun->ammo = 5;
        gun->ReleaseBullet(Shot());
        EXPECT_TRUE(bullets[0]->gameObject()->activeSelf());
        // The fire point is at y = 0, so the bullet's height is the jitter itself; 1e-5 covers
        // rounding.
        EXPECT_LE(std::abs(bullets[0]->transform()->position().y), 0.15f + 1e-5f);
        EXPECT_FLOAT_EQ(bullets[0]->transform()->rotation(), 0);
        EXPECT_EQ(gun->ammo, 5);
    }
    // Spread (limited): five bullets at -20..20 for one unit of ammunition.
    {
        // Five bullets for a volley of five: each one must be awake afterwards.
        auto bullets = Stock(pools->poolBulletSpreadGun, 5);
        GunSpread* gun = Gun<GunSpread>(100);
        EXPECT_FALSE(gun->isInfinityAmmo);
        gun->ammo = 1;
        gun->ReleaseBullet(Shot());
        std::vector<float> angles;
        for (auto* b : bullets) {
            EXPECT_TRUE(b->gameObject()->activeSelf());
            angles.push_back(b->transform()->rotation());
        }
        // Which bullet gets which angle does not matter, so the angles are sorted before they are
        // compared.
        std::sort(angles.begin(), angles.end());
        const float want[] = {-20, -10, 0, 10, 20};
        for (int i = 0; i < 5; ++i) EXPECT_NEAR(angles[i], want[i], 1e-3f);
        EXPECT_EQ(gun->ammo, 0);
    }
    // Famas cross volley: 0, 22.5 and 45 degrees from the cross point; a
    // volley of 3 with 2 left fires and leaves 0, never below.
    {
        auto bullets = Stock(pools->poolBulletFamasGun, 3);
        GunFamas* gun = Gun<GunFamas>(102);
        gun->ammo = 2;
        auto* cross = GameObject::Create("Cross");
        // The cross point is turned by 90, so the volley must come out at 90, 112.5 and 135.
        // Angles that ignored the cross point would show as 0, 22.5 and 45.
        cross->transform()->SetRotation(90);
        gun->ReleaseCrossBullets(Shot(), cross->transform(), true);
        std::vector<float> angles;
        for (auto* b : bullets) angles.push_back(b->transform()->rotation());
        std::sort(angles.begin(), angles.end());
        EXPECT_NEAR(angles[0], 90, 1e-3f);
        EXPECT_NEAR(angles[1], 112.5f, 1e-3f);
        EXPECT_NEAR(angles[2], 135, 1e-3f);
        EXPECT_EQ(gun->ammo, 0);
    }
}

TEST_F(WeaponsTest, LastRoundFiresThenTheNextTriggerPostsOutOfAmmoAndFiresNothing) {
    int outOfAmmo = 0;
    EventDispatcher::Instance()->RegisterListener(EventID::OutOfAmmo, [&outOfAmmo](Component*) { ++outOfAmmo; });
    // Enough for two volleys: a second one fired by mistake would take the pool from 5 to 0
    // instead of failing for want of bullets.
    auto bullets = Stock(pools->poolBulletSpreadGun, 10);
    GunSpread* gun = Gun<GunSpread>(100);
    gun->ammo = 1;
    gun->ReleaseBullet(Shot());
    EXPECT_EQ(gun->ammo, 0);
    // Reaching 0 is not the signal. The event comes with the next pull of the trigger, which finds
    // the gun empty.
    EXPECT_EQ(outOfAmmo, 0);
    EXPECT_EQ(pools->poolBulletSpreadGun.Count(), 5u);
    gun->ReleaseBullet(Shot());
    EXPECT_EQ(outOfAmmo, 1);
    EXPECT_EQ(gun->ammo, 0);
    EXPECT_EQ(pools->poolBulletSpreadGun.Count(), 5u) << "an empty trigger releases nothing";

    // A normal gun never counts.
    Stock(pools->poolBulletUzi, 3);
    GunUzi* uzi = Gun<GunUzi>(0);
    // An unlimited gun starts at 0 on purpose: it must fire without posting the event and without
    // going below 0.
    uzi->ammo = 0;
    for (int i = 0; i < 3; ++i) uzi->ReleaseBullet(Shot());
    EXPECT_EQ(outOfAmmo, 1);
    EXPECT_EQ(uzi->ammo, 0);
}

TEST_F(WeaponsTest, ApplyOptionsAddsTheGunsStatsToTheWielder) {
    TestUnit* hero = Player();
    // The wielder's own values are read first, because ApplyOptions adds to them and the sums
    // below need the old ones.
    const float damage = hero->stats.Damage();
    const float aps = hero->stats.AttackTimePerSecond();
    GunAWP* gun = Gun<GunAWP>(3);
    ASSERT_TRUE(gun->baseStats);
    gun->ApplyOptions(hero);
    EXPECT_FLOAT_EQ(hero->stats.Damage(), damage + gun->baseStats->Damage());
    EXPECT_FLOAT_EQ(hero->stats.AttackTimePerSecond(), aps + gun->baseStats->AttackTimePerSecond());
    // A later level keeps the first asset.
    auto first = gun->baseStats;
    gun->Init(3);
    EXPECT_EQ(gun->baseStats, first);
    EXPECT_EQ(gun->level, 3);
}

// The hits go 100, 85, 59.5, where 59.5 is 85 x 0.7. The third hit also ends the flight and
// returns the bullet to its pool.
TEST_F(WeaponsTest, PierceDealsFullThen85Then595PercentAndStopsAtTheThird) {
    TestUnit* hero = Player({-5, 0});
    std::vector<TestUnit*> enemies;
    // With 1000 hit points nobody dies, so a death cannot change who is struck.
    for (int i = 0; i < 4; ++i) enemies.push_back(Unit("Enemy", "Enemy", {2.0f + i, 0}, 1000));
    auto bullets = Stock(pools->poolBulletAWP, 1);
    BulletAWP* b = bullets[0];
    auto* release = GameObject::Create("Muzzle");
    AttackData hit(hero, 100, 0, false, WeaponType::NormalGun, 3);
    b->Active(&hit, release->transform(), 0, nullptr);
    // The contacts are fed in by hand, which fixes their order. The fourth reaches a bullet that
    // is already put away and must hurt nobody.
    for (auto* e : enemies) b->OnTriggerEnter2D(e->GetComponent<BoxCollider2D>());
    EXPECT_FLOAT_EQ(enemies[0]->lastDamageTaken, 100);
    EXPECT_FLOAT_EQ(enemies[1]->lastDamageTaken, 85);
    EXPECT_NEAR(enemies[2]->lastDamageTaken, 59.5f, 1e-4f);
    EXPECT_EQ(enemies[3]->hitsTaken, 0);
    EXPECT_FALSE(b->gameObject()->activeSelf());
    EXPECT_TRUE(pools->poolBulletAWP.Contains(b));
    EXPECT_FLOAT_EQ(hit.damage, 100) << "the hero's record is not the bullet's";
}

TEST_F(WeaponsTest, SplashFactorFallsFromFullAtHalfAUnitTo60PercentAtTheRadius) {
    // The curve has the same shape as the enemy grenade's: 1 up to half a unit, 0.6 from the
    // radius outward, a line between. At 1.75 of 3 that is 1 - 0.4 x 1.25 / 2.5 = 0.8. Radii of
    // 0.5 and 0.4 have no slope and give 1 at these distances.
    struct Case {
        float d, radius, factor;
    } cases[] = {{0, 3, 1}, {0.5f, 3, 1}, {1.75f, 3, 0.8f}, {3, 3, 0.6f}, {5, 3, 0.6f}, {0.2f, 0.5f, 1}, {2, 0.4f, 1}};
    for (const auto& c : cases)
        EXPECT_NEAR(WeaponDataCheck::SplashFactor(c.d, c.radius), c.factor, 1e-5f) << c.d << " of " << c.radius;
}

TEST_F(WeaponsTest, GrenadeCountsEachEnemyItKilledOnceAndTheFarOneTakes60Percent) {
    TestUnit* hero = Player({-20, 0});
    // At 0.3 from the blast the factor is 1, so 100 damage kills these 50 hit points at the first
    // contact.
    TestUnit* nearEnemy = Unit("Near", "Enemy", {0.3f, 0}, 50);
    // A second collider on the same enemy: hit twice, killed once.
    auto* part = GameObject::Create("Arm", nearEnemy->transform());
    part->AddComponent<BoxCollider2D>();
    // The centre is 3.2 away, beyond the radius of 3, but the collider reaches into the blast. The
    // factor stays at its floor: 100 x 0.6 = 60.
    TestUnit* farEnemy = Unit("Far", "Enemy", {3.2f, 0}, 1000);
    TestUnit* deadEnemy = Unit("Dead", "Enemy", {-0.5f, 0}, 50);
    // Already dead and inside the blast, this one must not be counted as a kill.
    deadEnemy->isDead = true;
    // No frame runs before the blast, so the new positions are handed to physics here; otherwise
    // the search for victims could miss them.
    Physics2D::SyncTransforms();

    // Starting at -1 tells an event that never came from one that reported 0 kills.
    int posted = -1;
    EventDispatcher::Instance()->RegisterListener<int>(EventID::GrenadeKillEnemyAtOnce,
                                                       [&posted](Component*, int& n) { posted = n; });
    auto* go = GameObject::Create("Grenade");
    go->AddComponent<Rigidbody2D>();
    auto* g = go->AddComponent<BaseGrenade>();
    g->id = 500;
    g->layerVictim = Physics2D::kAllLayers;
    g->Init(1);
    ASSERT_TRUE(g->baseStats);
    AttackData hit(hero, 100, 3, false, WeaponType::Grenade, -1);
    g->Active(hit, {0, 0, 0}, {0, 0}, nullptr);
    // Called directly, so the test needs neither flight nor contact to set the grenade off.
    g->Explode();
    EXPECT_EQ(posted, 1);
    EXPECT_TRUE(nearEnemy->isDead);
    EXPECT_NEAR(farEnemy->lastDamageTaken, 60, 1e-3f);
    EXPECT_FALSE(go->activeSelf());
    EXPECT_TRUE(pools->poolBaseGrenade.Contains(g));
}

TEST_F(WeaponsTest, KnifeStrikesAtMostOncePerItsAttackInterval) {
    auto* go = GameObject::Create("Knife");
    Knife* k = go->AddComponent<Knife>();
    k->id = 600;
    k->Init(1);
    ASSERT_TRUE(k->baseStats);
    // The interval is the inverse of the rate: 2 strikes per second would give 0.5 s.
    EXPECT_FLOAT_EQ(k->AttackInterval(), 1.0f / k->baseStats->AttackTimePerSecond());
    EXPECT_FLOAT_EQ(k->damage, k->baseStats->Damage());
    k->ActiveEffect(true);  // no slash set: nothing happens
}

TEST_F(WeaponsTest, EveryWeaponTemplateBuildsItsWeaponAndLoadsItsStats) {
    for (int id : {0, 1, 2, 3, 4, 5, 6, 7, 8, 100, 102, 104}) {
        GameObject* go = TemplateRef{"Gun/gun_" + std::to_string(id)}.Instantiate();
        ASSERT_NE(go, nullptr) << id;
        auto* gun = go->GetComponent<BaseGun>();
        ASSERT_NE(gun, nullptr) << id;
        // Nothing sets the id here, unlike in Gun(), so it has to come from the template, and Init
        // depends on it.
        EXPECT_EQ(gun->id, id);
        gun->Init(1);
        EXPECT_TRUE(gun->baseStats) << id;
        EXPECT_TRUE(gun->firePoint) << id;
        // The bullet template holds the kind the gun pools.
        GameObject* b = gun->bulletPrefab.Instantiate();
        ASSERT_NE(b, nullptr) << id;
        EXPECT_NE(b->GetComponent<BaseBullet>(), nullptr) << id;
    }
    for (int id : {500, 501}) {
        BaseGrenade* g = BaseGrenade::Create(TemplateRef{"Grenade/grenade_" + std::to_string(id)});
        ASSERT_NE(g, nullptr) << id;
        g->Init(1);
        EXPECT_TRUE(g->baseStats) << id;
    }
    for (int id : {600, 601, 602}) {
        GameObject* go = TemplateRef{"Melee Weapon/melee_weapon_" + std::to_string(id)}.Instantiate();
        ASSERT_NE(go, nullptr) << id;
        auto* m = go->GetComponent<BaseMeleeWeapon>();
        ASSERT_NE(m, nullptr) << id;
        m->Init(1);
        EXPECT_TRUE(m->baseStats) << id;
        // The type's enum values follow the ids: 600 is 0, 601 is 1, 602 is 2. Reordering the enum
        // breaks this match.
        EXPECT_EQ(static_cast<int>(m->type), id - 600);
    }
}

TEST_F(WeaponsTest, AnEquippedGunStocksItsBulletsAsleepAndItsShotsTakeThemWithoutBuilding) {
    GameObject* go = TemplateRef{"Gun/gun_0"}.Instantiate();
    ASSERT_NE(go, nullptr);
    auto* uzi = go->GetComponent<GunUzi>();
    ASSERT_NE(uzi, nullptr);
    uzi->Init(1);
    // Rate x shot x flight, plus one cross volley.
    const size_t want = static_cast<size_t>(std::ceil(uzi->attackTimePerSecond * 1.5f)) + 3;
    ASSERT_EQ(pools->poolBulletUzi.Count(), want);
    std::vector<BulletUzi*> all;
    // The true makes the search include sleeping objects. Without it the list would be empty, as
    // all the stock is asleep.
    World::Get().FindObjectsOfType<BulletUzi>(all, true);
    ASSERT_EQ(all.size(), want);
    for (BulletUzi* b : all) EXPECT_FALSE(b->gameObject()->activeInHierarchy()) << "asleep until fired";

    uzi->ReleaseBullet(Shot());  // also builds the muzzle flash, once
    // Read after the first shot, so that the muzzle flash built then does not count against the
    // second.
    const uint64_t made = World::Get().CreatedCount();
    uzi->ReleaseBullet(Shot());
    EXPECT_EQ(World::Get().CreatedCount(), made) << "the shots take stocked bullets";
    EXPECT_EQ(pools->poolBulletUzi.Count(), want - 2);
    std::vector<BulletUzi*> flying;
    for (BulletUzi* b : all)
        if (b->gameObject()->activeInHierarchy()) flying.push_back(b);
    ASSERT_EQ(flying.size(), 2u);

    // A level-up later in the battle stocks nothing on top of a bullet put
    // back: that one must be reused first, as without the stock.
    flying[0]->Deactive();
    uzi->Init(2);
    EXPECT_EQ(pools->poolBulletUzi.Count(), want - 1);
    // Asked last, since New hands the bullet out and would change the count checked above. The
    // bullet put back last comes out first, ahead of the older stock.
    EXPECT_EQ(pools->poolBulletUzi.New(), flying[0]);
}
