// The preview stage's loop, made from its shipped template: when shots and
// throws start after each equip, and the two selection faults that must not
// come back (an earlier pending ready call firing the new weapon early, a
// hidden gun firing behind a shown melee weapon).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/EventDispatcher.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "menus/preview/DudodPreview.h"
#include "menus/preview/DummyPreview.h"
#include "tests/support/EngineFixture.h"

namespace {

// The tests count one frame as a sixtieth of a second. Seconds() and the 1.5-frame tolerances both
// rest on this.
constexpr double kFrame = 1.0 / 60.0;

class DudodPreviewTest : public EngineFixture {
protected:
    DudodPreview* figure = nullptr;
    DummyPreview* dummy = nullptr;
    // Engine times at which the shoot and throw animations started, filled by the listener added
    // in SetUp.
    std::vector<double> shots, throws;
    // For every shot: was the gun the one thing in the figure's hands?
    std::vector<bool> shotInView;

    void SetUp() override {
        EngineFixture::SetUp();
        engine::GameObject* stage = engine::Template::Instantiate("UI/Weapon Preview");
        ASSERT_NE(stage, nullptr);
        engine::GameObject* f = engine::GameObject::Find("Weapon Preview/Dudod Preview");
        ASSERT_NE(f, nullptr);
        figure = f->GetComponent<DudodPreview>();
        ASSERT_NE(figure, nullptr);
        dummy = engine::GameObject::Find("Weapon Preview/Dummy Preview")->GetComponent<DummyPreview>();
        ASSERT_NE(dummy, nullptr);
        // The figure needs one frame before its skeletonAnimation is checked, and the listener
        // below can't be added without it.
        Frames(1);
        ASSERT_TRUE(figure->skeletonAnimation);
        // Events are recorded when an animation starts, so the tests time the figure's actions and
        // not the bullets' hits.
        figure->skeletonAnimation->onStart.Add([this](engine::TrackEntry* e) {
            if (e->animationName() == figure->shoot) {
                shots.push_back(engine::Time::time);
                const bool gunShown = figure->gun && figure->gun->gameObject()->activeSelf();
                const bool meleeShown = figure->meleeWeapon && figure->meleeWeapon->gameObject()->activeSelf();
                // A throw that starts in the same frame puts the gun away itself.
                shotInView.push_back((gunShown || figure->flagThrowGrenade) && !meleeShown);
            }
            if (e->animationName() == figure->throwGrenade) throws.push_back(engine::Time::time);
        });
    }

    // Gives the current gun a rate of `perSecond` shots.
    void SetRate(float perSecond) {
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_TRUE(figure->gun);
        // The stats go on the gun now in hand, so call this after EquipGun, and again when another
        // gun is chosen.
        figure->gun->baseStats = SO_GunStats::FromJson(Json{{"_attackTimePerSecond", perSecond}, {"_bulletSpeed", 8}});
        ASSERT_TRUE(figure->gun->baseStats);
    }
    // Adding 0.5 rounds to the nearest whole frame: 0.3 s becomes 18 frames and 3.1 s becomes 186.
    static void Seconds(double s) { Frames(static_cast<int>(s / kFrame + 0.5)); }
    static void ExpectNear(const std::vector<double>& got, const std::vector<double>& want, double from) {
        // Extra events are allowed here and stay unchecked; a caller that needs an exact count
        // must test the size itself. The check also keeps the loop from reading past the end of
        // got.
        ASSERT_GE(got.size(), want.size());
        for (size_t i = 0; i < want.size(); ++i) EXPECT_NEAR(got[i] - from, want[i], 1.5 * kFrame) << "event " << i;
    }
};

TEST_F(DudodPreviewTest, GunFiresOneSecondAfterEquipThenAtItsRate) {
    const double t0 = engine::Time::time;
    figure->EquipGun(0);
    SetRate(2);
    // Stopping at 3.1 s takes in the shot due at 3.0 and ends well before the one due at 3.5, so
    // the count of five is exact.
    Seconds(3.1);
    ASSERT_EQ(shots.size(), 5u);
    ExpectNear(shots, {1.0, 1.5, 2.0, 2.5, 3.0}, t0);
    EXPECT_EQ(throws.size(), 0u);
}

TEST_F(DudodPreviewTest, GrenadeThrowsOneSecondAfterEquipThenEveryThreeWhileTheGunFiresBetween) {
    figure->EquipGun(0);
    SetRate(2);
    Seconds(2);
    // Throws are timed from the grenade's selection, not from the gun's, so the clock is read
    // again here.
    const double t0 = engine::Time::time;
    const size_t shotsBefore = shots.size();
    figure->EquipGrenade(500);
    Seconds(7.2);
    ExpectNear(throws, {1.0, 4.0, 7.0}, t0);
    ASSERT_EQ(throws.size(), 3u);
    // The gun goes on between the throws, never during one.
    int between = 0;
    for (size_t i = shotsBefore; i < shots.size(); ++i)
        if (shots[i] > throws[0] && shots[i] < throws[1]) ++between;
    // Throws are three seconds apart and the rate is two shots a second. The low bound leaves room
    // for the time the throw itself takes.
    EXPECT_GE(between, 2);
    // Choosing a gun again ends the throws.
    const size_t thrown = throws.size();
    figure->EquipGun(1);
    // Four seconds is longer than the three between throws, so a throw still pending would be
    // seen.
    Seconds(4);
    EXPECT_EQ(throws.size(), thrown);
}

TEST_F(DudodPreviewTest, QuickReselectionNeverFiresTheNewWeaponEarly) {
    struct Case {
        const char* name;
        bool viaMelee;
    };
    for (Case c : {Case{"gun then gun", false}, Case{"melee then gun", true}}) {
        SCOPED_TRACE(c.name);
        figure->EquipGun(0);
        Seconds(2);
        shots.clear();
        if (c.viaMelee)
            figure->EquipMeleeWeapon(600);
        else
            figure->EquipGun(1);
        // This wait is shorter than the one-second ready delay, so the middle weapon's call is
        // still pending when gun 2 is chosen. If that call survived, the first shot would come
        // about 0.7 s after t0 instead of 1.0.
        Seconds(0.3);
        const double t0 = engine::Time::time;
        figure->EquipGun(2);
        SetRate(2);
        Seconds(1.6);
        ASSERT_FALSE(shots.empty());
        EXPECT_NEAR(shots.front() - t0, 1.0, 1.5 * kFrame);
    }
}

TEST_F(DudodPreviewTest, GrenadeTabAfterMeleeLeavesNoHiddenGunFiring) {
    figure->EquipGun(0);
    SetRate(4);
    Seconds(1.5);
    figure->EquipMeleeWeapon(601);
    Seconds(1.5);
    const size_t before = shots.size();
    figure->EquipGrenade(500);
    // The first throw is due after one second, so at 0.7 s the gun must already be back in view
    // and the melee weapon hidden.
    Seconds(0.7);
    EXPECT_FALSE(figure->meleeWeapon->gameObject()->activeSelf());
    EXPECT_TRUE(figure->gun->gameObject()->activeSelf());
    // This takes the test to 5.7 s after the grenade was chosen, past the throws due at 1 and 4 s
    // and the shots between them.
    Seconds(5);
    ASSERT_GT(shots.size(), before);
    for (size_t i = 0; i < shotInView.size(); ++i) EXPECT_TRUE(shotInView[i]) << "shot " << i;
}

TEST_F(DudodPreviewTest, MeleeSwingsAtMostAtItsRate) {
    figure->EquipMeleeWeapon(600);
    ASSERT_TRUE(figure->meleeWeapon);
    std::vector<double> swings;
    figure->skeletonAnimation->onStart.Add([&](engine::TrackEntry* e) {
        if (e->animationName() == figure->knife) swings.push_back(engine::Time::time);
    });
    Seconds(4);
    ASSERT_GE(swings.size(), 2u);
    const float rate = figure->meleeWeapon->AttackTimePerSecond();
    ASSERT_GT(rate, 0);
    // Only the shortest gap is held: at rate r, two swings are at least 1 / r seconds apart, and
    // slower swings pass. The small term allows for rounding.
    for (size_t i = 1; i < swings.size(); ++i) EXPECT_GT(swings[i] - swings[i - 1], 1.0 / rate - 1e-6);
    EXPECT_TRUE(shots.empty());
}

TEST_F(DudodPreviewTest, SecondSelectionReusesTheObjectAndAMissingTemplateShowsNothingAndLogsOnce) {
    figure->EquipGun(3);
    BaseGunPreview* first = figure->gun.get();
    figure->EquipGun(4);
    figure->EquipGun(3);
    EXPECT_EQ(figure->gun.get(), first);
    // Three selections of two different ids leave two entries, since the map keeps one object for
    // each id.
    EXPECT_EQ(figure->guns.size(), 2u);

    engine::LogCapture log;
    figure->EquipGun(42);
    figure->EquipGun(42);
    // Two seconds outlasts the ready delay, so a gun kept from the earlier selections would have
    // fired by now.
    Seconds(2);
    EXPECT_FALSE(figure->gun);
    for (auto& [id, g] : figure->guns) EXPECT_FALSE(g->gameObject()->activeSelf()) << id;
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
    EXPECT_TRUE(shots.empty());
}

TEST_F(DudodPreviewTest, DummyFlashesOnceForTwoQuickHitsButShowsTwoTexts) {
    EventDispatcher::Instance()->PostEvent(EventID::PreviewDummyTakeDamage, nullptr);
    Frames(2);
    ASSERT_TRUE(dummy->sprite);
    EXPECT_TRUE(dummy->isFlashing);
    // The flash lowers green and leaves red at full, which tints the sprite towards red.
    EXPECT_LT(dummy->sprite->color.g, 1.0f);
    EXPECT_FLOAT_EQ(dummy->sprite->color.r, 1.0f);
    // This event arrives while isFlashing is still set. It must add to the hits without starting a
    // second flash, so the colour is back to full 0.3 s later.
    EventDispatcher::Instance()->PostEvent(EventID::PreviewDummyTakeDamage, nullptr);
    EXPECT_EQ(dummy->hits, 2);
    Seconds(0.3);
    EXPECT_FALSE(dummy->isFlashing);
    EXPECT_FLOAT_EQ(dummy->sprite->color.g, 1.0f);
    EXPECT_FLOAT_EQ(dummy->sprite->color.b, 1.0f);
    engine::GameObject* group = engine::GameObject::Find("Weapon Preview/Pooling Preview/Group");
    ASSERT_NE(group, nullptr);
    // Each hit's text is a child of the pool group, so two hits must leave two children even
    // though the dummy flashed once.
    EXPECT_EQ(group->transform()->childCount(), 2);
}

}  // namespace
