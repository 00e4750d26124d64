// The preview's gun, bullet and grenade kinds on the shipped stage: the
// spread gun's fan, what a contact with the dummy does for each bullet kind
// (end, fly on, split), the fire ball's tick and growth, the energy gun's own
// clock, the laser beam shown by the first tick, and when a grenade blows.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/EventDispatcher.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "menus/preview/BulletPreviewFireball.h"
#include "menus/preview/BulletPreviewSplit.h"
#include "menus/preview/DudodPreview.h"
#include "menus/preview/GunPreviewKamePower.h"
#include "menus/preview/GunPreviewLaser.h"
#include "menus/preview/PoolingPreviewController.h"
#include "tests/support/EngineFixture.h"

namespace {

class PreviewWeaponKindsTest : public EngineFixture {
protected:
    DudodPreview* figure = nullptr;
    engine::Collider2D* dummy = nullptr;
    int posts = 0;

    void SetUp() override {
        EngineFixture::SetUp();
        ASSERT_NE(engine::Template::Instantiate("UI/Weapon Preview"), nullptr);
        figure = engine::GameObject::Find("Weapon Preview/Dudod Preview")->GetComponent<DudodPreview>();
        ASSERT_NE(figure, nullptr);
        dummy = engine::GameObject::Find("Weapon Preview/Dummy Preview")->GetComponent<engine::Collider2D>();
        ASSERT_NE(dummy, nullptr);
        EventDispatcher::Instance()->RegisterListener(EventID::PreviewDummyTakeDamage,
                                                      [this](EventDispatcher::Sender) { ++posts; });
        Frames(1);
    }
    // The shown bullets of one kind under the pool group.
    template <class T>
    static std::vector<T*> Flying() {
        std::vector<T*> out;
        for (engine::Transform* t : PoolingPreviewController::Instance()->Group()->children())
            if (T* b = t->gameObject()->GetComponent<T>(); b && t->gameObject()->activeSelf()) out.push_back(b);
        return out;
    }
    // The gun of `id`, shot once by hand; the figure's own loop is left
    // without a gun, so no other shot comes in between.
    BaseBulletPreview* ShootOnce(int id) {
        figure->EquipGun(id);
        BaseGunPreview* gun = figure->gun.get();
        figure->gun = nullptr;
        return gun ? gun->Shoot() : nullptr;
    }
    static float Relative(float degrees, float base) {
        float d = std::fmod(degrees - base + 540.0f, 360.0f) - 180.0f;
        return std::fabs(d) < 1e-3f ? 0.0f : d;
    }
};

// On the shipped stage every gun's shots are seen to land on the dummy.
TEST_F(PreviewWeaponKindsTest, EveryGunReachesTheDummyOnTheStage) {
    for (int id : {0, 1, 2, 3, 4, 5, 6, 7, 8, 100, 101, 102, 103, 104, 105, 106, 107, 108}) {
        SCOPED_TRACE(id);
        figure->EquipGun(id);
        ASSERT_TRUE(figure->gun);
        Frames(60);  // shots of the gun before have landed
        posts = 0;
        Frames(60 * 4);
        EXPECT_GT(posts, 0);
    }
}

TEST_F(PreviewWeaponKindsTest, SpreadShotFansFiveBulletsTenDegreesApart) {
    figure->EquipGun(100);
    ASSERT_TRUE(figure->gun);
    figure->gun->Fire();
    const auto bullets = Flying<BaseBulletPreview>();
    ASSERT_EQ(bullets.size(), 5u);
    const float base = figure->gun->firePoint->rotation();
    std::vector<float> angles;
    for (auto* b : bullets) angles.push_back(Relative(b->transform()->rotation(), base));
    std::sort(angles.begin(), angles.end());
    const float want[] = {-20, -10, 0, 10, 20};
    for (size_t i = 0; i < 5; ++i) EXPECT_NEAR(angles[i], want[i], 1e-3f) << i;
}

TEST_F(PreviewWeaponKindsTest, ContactWithTheDummyByBulletKind) {
    struct Case {
        int gun;
        int posts;     // at the contact itself
        bool fliesOn;  // the bullet is still out after it
    };
    for (Case c : {Case{0, 1, false}, Case{3, 1, false}, Case{4, 1, true}, Case{105, 0, true}, Case{101, 1, false}}) {
        SCOPED_TRACE(c.gun);
        posts = 0;
        BaseBulletPreview* b = ShootOnce(c.gun);
        ASSERT_NE(b, nullptr);
        b->OnTriggerEnter2D(dummy);
        EXPECT_EQ(posts, c.posts);
        EXPECT_EQ(b->gameObject()->activeSelf(), c.fliesOn);
        if (!c.fliesOn) {  // back in its pool for the next shot
            EXPECT_EQ(ShootOnce(c.gun), b);
        }
        b->Deactive();
    }
}

TEST_F(PreviewWeaponKindsTest, SplitParentBurstsIntoFiveChildrenThatNeverSplitAgain) {
    auto* parent = dynamic_cast<BulletPreviewSplit*>(ShootOnce(104));
    ASSERT_NE(parent, nullptr);
    EXPECT_TRUE(parent->isSplit);
    ASSERT_TRUE(parent->splitPoint);
    const float heading = parent->splitPoint->rotation();
    parent->OnTriggerEnter2D(dummy);
    EXPECT_EQ(posts, 1);
    EXPECT_FALSE(parent->gameObject()->activeSelf());
    const auto children = Flying<BulletPreviewSplit>();
    ASSERT_EQ(children.size(), 5u);
    std::vector<float> angles;
    for (auto* ch : children) {
        EXPECT_FALSE(ch->isSplit);
        angles.push_back(Relative(ch->transform()->rotation(), heading));
    }
    std::sort(angles.begin(), angles.end());
    const float want[] = {-90, -45, 0, 45, 90};
    for (size_t i = 0; i < 5; ++i) EXPECT_NEAR(angles[i], want[i], 1e-3f) << i;
    // A child on the dummy tells it and ends, with no new bullets.
    posts = 0;
    children[0]->OnTriggerEnter2D(dummy);
    EXPECT_EQ(posts, 1);
    EXPECT_EQ(Flying<BulletPreviewSplit>().size(), 4u);
}

TEST_F(PreviewWeaponKindsTest, FireballInsideTheDummyTicksAndGrowsToTwoInAboutPointEightSevenSeconds) {
    auto* ball = dynamic_cast<BulletPreviewFireball*>(ShootOnce(105));
    ASSERT_NE(ball, nullptr);
    ball->moveSpeed = 0;  // stays inside the dummy
    ball->OnTriggerEnter2D(dummy);
    ball->OnTriggerEnter2D(dummy);  // the same dummy counts once
    ASSERT_EQ(ball->victims.size(), 1u);
    const double t0 = engine::Time::time;
    double grown = -1;
    while (engine::Time::time - t0 < 2.0) {
        Frames(1);
        if (grown < 0 && ball->transform()->localScale().x >= 2.0f) grown = engine::Time::time - t0;
    }
    EXPECT_NEAR(grown, std::sqrt(3.0) / 2, 2.0 / 60);
    EXPECT_NEAR(posts, static_cast<int>(2.0 / ball->timeApplyDamage), 1);
    ball->OnTriggerExit2D(dummy);
    const int after = posts;
    Frames(60);
    EXPECT_EQ(posts, after);
}

TEST_F(PreviewWeaponKindsTest, EnergyGunShootsByItsOwnClockWhateverTheStageRate) {
    figure->EquipGun(107);
    auto* gun = dynamic_cast<GunPreviewKamePower*>(figure->gun.get());
    ASSERT_NE(gun, nullptr);
    ASSERT_GT(gun->chargeTime, 0);
    gun->baseStats = SO_GunStats::FromJson(Json{{"_attackTimePerSecond", 8}, {"_bulletSpeed", 0}});
    size_t shots = 0;
    const int frames = static_cast<int>(gun->chargeTime * 3 * 60 + 10);
    std::vector<BaseBulletPreview*> seen;
    for (int i = 0; i < frames; ++i) {
        Frames(1);
        for (auto* b : Flying<BaseBulletPreview>())
            if (std::find(seen.begin(), seen.end(), b) == seen.end()) seen.push_back(b);
    }
    shots = seen.size();
    EXPECT_EQ(shots, 3u);
}

TEST_F(PreviewWeaponKindsTest, LaserBeamWaitsForTheFirstTickThenStaysShown) {
    figure->EquipGun(103);
    auto* gun = dynamic_cast<GunPreviewLaser*>(figure->gun.get());
    ASSERT_NE(gun, nullptr);
    ASSERT_TRUE(gun->laser);
    EXPECT_FALSE(gun->laser->gameObject()->activeSelf());
    gun->baseStats = SO_GunStats::FromJson(Json{{"_attackTimePerSecond", 1}, {"_bulletSpeed", 0}});
    Frames(60 * 2);
    EXPECT_TRUE(gun->laser->gameObject()->activeSelf());
    Frames(60);
    EXPECT_GT(posts, 0);  // the dummy stands in the beam
}

TEST_F(PreviewWeaponKindsTest, GrenadeBlowsOnTheDummyAtOnceOnTheGroundASecondLaterNeverOnTheFigure) {
    figure->EquipGrenade(501);
    ASSERT_TRUE(figure->grenade);
    BaseGrenadePreview* g = figure->grenade.get();
    struct Case {
        const char* what;
        double after;  // seconds to the blast; < 0: none
    };
    for (Case c : {Case{"Weapon Preview/Dummy Preview", 0}, Case{"Weapon Preview/Ground", 1},
                   Case{"Weapon Preview/Dudod Preview", -1}}) {
        SCOPED_TRACE(c.what);
        // Within the blast's reach of the dummy but not touching it.
        const engine::Vector3 at = dummy->transform()->position();
        g->Active({at.x - 1.0f, at.y + 0.3f, 0}, {0, 0}, figure->transform());
        if (g->rigid) g->rigid->SetVelocity({0, 0});
        if (g->rigid) g->rigid->SetGravityScale(0);
        posts = 0;
        engine::Collision2D hit;
        hit.gameObject = engine::GameObject::Find(c.what);
        ASSERT_NE(hit.gameObject, nullptr);
        g->OnCollisionEnter2D(hit);
        if (c.after == 0) {
            EXPECT_EQ(posts, 1);
            EXPECT_FALSE(g->gameObject()->activeSelf());
            continue;
        }
        Frames(50);
        EXPECT_EQ(posts, 0);
        EXPECT_TRUE(g->gameObject()->activeSelf());
        Frames(20);
        if (c.after > 0) {
            EXPECT_EQ(posts, 1);
            EXPECT_FALSE(g->gameObject()->activeSelf());
        } else {
            EXPECT_EQ(posts, 0);
            g->Deactive();
        }
    }
}

}  // namespace
