#include <gtest/gtest.h>

#include <vector>

#include "BossFixture.h"
#include "battle/PoisonTrap.h"
#include "bosses/BossVenom.h"
#include "bosses/LaserBossVenom.h"
#include "bosses/TriggerPointBossVenom.h"
#include "data/SO_BossVenomStats.h"
#include "data/StatAssetCache.h"
#include "engine/core/World.h"

using namespace engine;

namespace {

class BossVenomTest : public BossFixture {
protected:
    // Both points lie at height -0.75, the same ground height that the death test expects the boss
    // to fall to. They are 8 units apart, with the boss's own x of 5 beyond the point at 2.
    void SetUp() override {
        BossFixture::SetUp();
        far = GameObject::Create("Laser Far")->transform();
        far->SetPosition({-6, -0.75f, 0});
        near = GameObject::Create("Laser Near")->transform();
        near->SetPosition({2, -0.75f, 0});
    }
    BossVenom* Venom(TestUnit* hero) {
        BossVenom* v = Boss<BossVenom>("Boss/Boss Venom", {5, 3}, {5, 3}, hero);
        // A function that returns a value cannot use ASSERT_NE, so a failed spawn is reported here
        // and the `if` keeps the null pointer from being used.
        EXPECT_NE(v, nullptr);
        if (v) {
            v->FurthestLaserPoint = far;
            v->NearestLaserPoint = near;
        }
        return v;
    }
    // The path is formatted with 1, which selects the set of values the rage test compares the
    // boss against.
    static std::shared_ptr<const SO_BossVenomStats> Asset() {
        return SO_BaseUnitStats::LoadAs<SO_BossVenomStats>(
            StatAssetCache::FormatPath(StaticValue::FORMAT_PATH_BASE_STATS_BOSS_VENOM, {1}));
    }
    Transform* far = nullptr;
    Transform* near = nullptr;
};

// The two readings lie on either side of the one-second mark: after 2 frames the collider is off
// and no start was reported, after a further 1.1 seconds both have changed, and the start was
// reported once.
TEST_F(BossVenomTest, ItsHeadCanBeHitOnlyFromOneSecondAfterItStarts) {
    TestUnit* hero = Hero({0, -0.5f});
    BossVenom* venom = Venom(hero);
    Frames(2);
    EXPECT_FALSE(venom->head->enabled());
    EXPECT_EQ(bossStarts, 0);
    Seconds(1.1f);
    EXPECT_TRUE(venom->head->enabled());
    EXPECT_EQ(bossStarts, 1);
}

// The aim point's goals over one sweep, by where the hero stands and by the
// health when the laser is armed.
TEST_F(BossVenomTest, TheLaserSweepsOneWayOrThereAndBack) {
    struct Case {
        const char* what;
        // hp is a fraction of maximum health, not a number of points.
        float heroX, hp;
        std::vector<float> goals;  // the x the aim point reaches, in order
    } cases[] = {
        {"toward the near point", 0, 1, {2}},
        {"toward the far point", -8, 1, {-6}},
        {"exactly half: one way", 0, 0.5f, {2}},
        {"below half: there and back", 0, 0.4f, {2, -6}},
        {"below half, from the far side", -8, 0.4f, {-6, 2}},
    };
    for (const Case& c : cases) {
        TestUnit* hero = Hero({c.heroX, -0.5f});
        BossVenom* venom = Venom(hero);
        // Health is lowered before the first frame runs, so it is already in place when the laser
        // is armed and the number of passes is chosen.
        venom->stats.hp = venom->stats.maxHp * c.hp;
        std::vector<float> reached;
        int frames = 0;
        bool wasScanning = false;
        // The loop ends as soon as a sweep that was seen running stops, so goals of a second sweep
        // cannot slip into the list. If no sweep begins, it gives up after 480 frames.
        while (frames++ < 60 * 8) {
            Frames(1);
            if (venom->isScanningLaser) {
                wasScanning = true;
                const float x = venom->aimPoint->position().x;
                for (float goal : {-6.0f, 2.0f}) {
                    // A goal is noted once however many frames the aim point rests there, and
                    // again only after the other goal. From hero x 0 at 0.4 health this gives 2,
                    // then -6. A start on one of the points would be noted too, so {2} alone also
                    // proves that -6 was not seen during the sweep.
                    if (std::fabs(x - goal) < 1e-3f && (reached.empty() || reached.back() != goal))
                        reached.push_back(goal);
                }
            } else if (wasScanning) {
                break;
            }
        }
        // Exactly half health gives a single pass, so the laser's test is strictly below half. The
        // volleys and damage turn at half itself, so the two limits must not be merged.
        EXPECT_EQ(reached, c.goals) << c.what;
        EXPECT_EQ(venom->sweeps(), 1) << c.what;
        EXPECT_FALSE(venom->laser->gameObject()->activeSelf()) << c.what << ": the laser is hidden after its sweep";
        GameObject::Destroy(venom->gameObject());
        GameObject::Destroy(hero->gameObject());
        Frames(1);
    }
}

TEST_F(BossVenomTest, TheBeamOnTheGroundLaysPuddlesAndOnTheHeroHurtsHimEveryTick) {
    // The hero stands at the near point, so the sweep ends on him.
    TestUnit* hero = Hero({-3, -0.5f});
    BossVenom* venom = Venom(hero);
    Seconds(5);
    // Without a finished sweep the checks below would say nothing, so the test stops here. They
    // ask for at least one puddle and one tick, as the exact numbers depend on where the beam
    // falls from frame to frame.
    ASSERT_GE(venom->sweeps(), 1);
    EXPECT_GE(venom->puddles(), 1) << "the beam's first ground contact";
    std::vector<PoisonTrap*> traps;
    World::Get().FindObjectsOfType<PoisonTrap>(traps);
    EXPECT_FALSE(traps.empty());
    EXPECT_GT(venom->laser->damageTicks(), 0) << "the sweep passed over the hero";
    EXPECT_GT(hero->hitsTaken, 0);
}

// The event is posted with no sender and long before the boss's own laser could fire, so the one
// puddle can only come from the notice. It is laid inside PostEvent, at the x the event carries.
TEST_F(BossVenomTest, AGroundNoticeAnywhereLaysAPuddleThere) {
    TestUnit* hero = Hero({0, -0.5f});
    BossVenom* venom = Venom(hero);
    Frames(2);
    EventDispatcher::Instance()->PostEvent(EventID::LaserPoisonHitGround, nullptr, Vector2{-2.5f, -0.75f});
    EXPECT_EQ(venom->puddles(), 1);
    std::vector<PoisonTrap*> traps;
    World::Get().FindObjectsOfType<PoisonTrap>(traps);
    ASSERT_EQ(traps.size(), 1u);
    EXPECT_NEAR(traps[0]->transform()->position().x, -2.5f, 1e-4);
    EXPECT_TRUE(traps[0]->isActive);
}

// The pairs 0.6 and 0.5 enclose the change: half health already counts as rage.
TEST_F(BossVenomTest, VolleysAndDamageTurnToTheirRageValuesAtHalfHealth) {
    auto a = Asset();
    ASSERT_TRUE(a);
    struct Case {
        float hp;
        bool rage;
    } cases[] = {{1, false}, {0.6f, false}, {0.5f, true}, {0.2f, true}};
    for (const Case& c : cases) {
        TestUnit* hero = Hero({0, -0.5f});
        BossVenom* venom = Venom(hero);
        venom->stats.hp = venom->stats.maxHp * c.hp;
        // No frame has run since the health was set, so these getters must work from the current
        // health at each call and not from a value stored at spawn.
        EXPECT_FLOAT_EQ(venom->PoisonDamage(), c.rage ? a->RageDamage() : a->Damage()) << c.hp;
        EXPECT_FLOAT_EQ(venom->PoisonSpeed(), c.rage ? a->RageBulletSpeed() : a->BulletSpeed()) << c.hp;
        EXPECT_FLOAT_EQ(venom->LaserDamage(), c.rage ? a->RageLaserDamage() : a->LaserDamage()) << c.hp;
        const int volleys = c.rage ? a->RageShootTimes() : a->ShootTimes();
        // One laser and one poison attack: three shots a volley.
        Seconds(8);
        EXPECT_GE(venom->volleys(), volleys) << c.hp;
        // A remainder would mean that a volley was cut short. The counts are otherwise only lower
        // bounds, because a further attack may begin within the 8 seconds.
        EXPECT_EQ(venom->poisonShots() % 3, 0) << c.hp;
        EXPECT_GE(venom->poisonShots(), 3 * volleys) << c.hp;
        GameObject::Destroy(venom->gameObject());
        GameObject::Destroy(hero->gameObject());
        Frames(1);
    }
}

TEST_F(BossVenomTest, TheArenaFadesItInWithItsLaserPoints) {
    auto* go = GameObject::Create("Arena");
    // The object stays inactive until its fields are filled, so the trigger does not start with
    // empty laser points or no boss path.
    go->SetActive(false);
    go->AddComponent<BoxCollider2D>()->SetIsTrigger(true);
    auto* t = go->AddComponent<TriggerPointBossVenom>();
    t->bossPrefab.path = "Boss/Boss Venom";
    t->furthestLaserPoint = far;
    t->nearestLaserPoint = near;
    go->SetActive(true);
    Hero({0, 0});
    Frames(3);
    EventDispatcher::Instance()->PostEvent(EventID::WarningBossDone, nullptr);
    // The boss is looked up without running a frame: it is spawned while the event is handled and
    // already holds both points. The fade is then caught near its start and again after 2.6
    // seconds, when it must be fully opaque.
    std::vector<BossVenom*> found;
    World::Get().FindObjectsOfType<BossVenom>(found);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0]->FurthestLaserPoint.get(), far);
    EXPECT_EQ(found[0]->NearestLaserPoint.get(), near);
    EXPECT_LT(found[0]->skeletonAnimation->color().a, 0.1f) << "it fades in";
    Seconds(2.6f);
    EXPECT_FLOAT_EQ(found[0]->skeletonAnimation->color().a, 1);
}

TEST_F(BossVenomTest, ItsDeathDropsItExplodesAndEndsTheStageOnce) {
    TestUnit* hero = Hero({0, -0.5f});
    BossVenom* venom = Venom(hero);
    // The head cannot be hit during the first second, so the shot has to wait until after it.
    Seconds(1.5f);
    Shoot(venom, hero, 500, 100);
    ASSERT_TRUE(venom->isDead);
    EXPECT_FALSE(venom->laser->gameObject()->activeSelf());
    // The die animation plays in the boss's slow motion, then it drops.
    float lowest = venom->transform()->position().y;
    // The lowest height is followed frame by frame because the boss is hidden at the end of its
    // fall. The loop stops at that moment, or after 720 frames if it never comes.
    for (int i = 0; i < 60 * 12 && venom->gameObject()->activeSelf(); ++i) {
        Frames(1);
        lowest = std::min(lowest, venom->transform()->position().y);
    }
    // Ground at -0.75 plus 0.8 puts the lowest point at about 0.05.
    EXPECT_NEAR(lowest, -0.75f + 0.8f, 0.05f) << "it fell onto the ground";
    EXPECT_FALSE(venom->gameObject()->activeSelf());
    EXPECT_EQ(finishes, 1);
    ASSERT_EQ(bossDeaths.size(), 1u);
    EXPECT_EQ(bossDeaths[0], StaticValue::ID_BOSS_VENOM);
}

}  // namespace
