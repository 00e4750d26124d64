// The submarine boss over a fixed seed: its cycle above and below half
// health, the charge, the marine waves, the boat's splash and its death.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/KernelFixture.h"
#include "battle/UnitDieData.h"
#include "bosses/BossSubmarine.h"
#include "bosses/BossSubmarineColliderGore.h"
#include "enemies/EnemyMarine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Template.h"
#include "engine/physics/Layers.h"

using namespace engine;

namespace {

// The submarine's base, from which the tests measure the boat and the floor: the default boat at
// kBaseX - 9 stands at x 1.
constexpr float kBaseX = 10, kBaseY = 0;

// Surfaced builds the boat and the boss, FramesUntil runs frames until a condition holds, and
// Actions and Marines read back what the boss has done. The boss is driven only through frames,
// damage and posted events, never told which attack to use.
class BossSubmarineTest : public KernelFixture {
protected:
    // The seed is set before anything is spawned, so each test draws the same random sequence. The
    // listener captures this and appends to deaths, which lets a test check both who died and how
    // often.
    void SetUp() override {
        KernelFixture::SetUp();
        Random::InitState(24);
        camera->SetCameraSize(8);
        auto* floor = GameObject::Create("Water Floor");
        floor->SetLayer(Layers::NameToLayer("Ground"));
        // The box is 1 unit high and centred at -2.2, so its upper face lies at -1.7.
        floor->transform()->SetPosition({0, kBaseY - 1 - 0.7f - 0.5f, 0});
        floor->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Static);
        floor->AddComponent<BoxCollider2D>()->SetSize({80, 1});
        EventDispatcher::Instance()->RegisterListener<UnitDieData>(
            EventID::UnitDie, [this](EventDispatcher::Sender, UnitDieData& d) { deaths.push_back(d.unit); });
    }

    // The boat stand-in far in front, and the submarine surfacing to its base.
    BossSubmarine* Surfaced(float boatX = kBaseX - 9) {
        // Each call replaces boat and boss, so a test that calls Surfaced again must first remove
        // the earlier pair.
        boat = Player({boatX, kBaseY});
        // The boat gets 10 million health so that it outlives the long waits and the boss keeps
        // its target.
        boat->stats.hp = boat->stats.maxHp = 1e7f;
        GameObject* go = Template::Instantiate("Boss/Boss Submarine");
        boss = go->GetComponent<BossSubmarine>();
        boss->basePosition = {kBaseX, kBaseY};
        // The boss starts 3 units under its base. The 245 frames that follow give it time to rise,
        // and the first test checks that it has arrived by then.
        boss->Active(1003, 1, {kBaseX, kBaseY - 3});
        boss->SetTarget(boat);
        controller->AddUnit(go, boss);
        Frames(60 * 4 + 5);
        return boss;
    }

    // "Active ..." lines in the order logged.
    std::vector<std::string> Actions() const {
        // The captured log serves as the record of attacks: "Active rocket" becomes "rocket" once
        // the 7 characters of the prefix are cut off. Lines without that prefix are ignored.
        std::vector<std::string> out;
        for (const auto& e : log.Entries())
            if (e.text.rfind("Active ", 0) == 0) out.push_back(e.text.substr(7));
        return out;
    }

    // The order is that of the boss's own container, and entries whose reference is already empty
    // are skipped. ActiveMarineCount is the boss's own figure and is asked separately.
    std::vector<EnemyMarine*> Marines() const {
        std::vector<EnemyMarine*> out;
        for (auto& [obj, ref] : boss->activeMarines)
            if (ref) out.push_back(ref.get());
        return out;
    }

    // The condition is tested before each frame and once more after the last, so one that already
    // holds costs no frame, and at most `limit` frames are run.
    template <class F>
    static bool FramesUntil(F done, int limit) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            Frames(1);
        }
        return done();
    }

    // Killed at once, also while still appearing (when a marine cannot be hurt).
    void KillMarines(size_t leave) {
        // The loop works on a copied list, since a death may change activeMarines while it runs.
        // The first `leave` marines are spared; with `leave` at or above the count nobody is hurt.
        auto all = Marines();
        for (size_t i = leave; i < all.size(); ++i) {
            all[i]->isImmortal = false;
            all[i]->TakeDamage(1e6f);
        }
    }

    LogCapture log;
    TestUnit* boat = nullptr;
    BossSubmarine* boss = nullptr;
    std::vector<BaseUnit*> deaths;
};

// Reaching two marines is not enough to go on: the wave must also have finished, or the kill would
// test the case of a marine lost during release instead.
TEST_F(BossSubmarineTest, AboveHalfHealthItCyclesRocketsMarinesAndBackToRocketsAtTheLastMarine) {
    Surfaced();
    EXPECT_NEAR(boss->transform()->position().y, kBaseY, 1e-3) << "surfaced at its base";
    EXPECT_TRUE(boss->bodyCollider->gameObject()->activeSelf()) << "hittable once surfaced";
    ASSERT_TRUE(FramesUntil([&] { return boss->ActiveMarineCount() == 2 && !boss->isSpawningMarines; }, 60 * 20));
    EXPECT_EQ(Actions(), (std::vector<std::string>{"rocket", "marine"}));

    KillMarines(1);  // down to the last one: the next cycle starts
    Frames(2);
    EXPECT_EQ(Actions(), (std::vector<std::string>{"rocket", "marine", "rocket"}));
    EXPECT_EQ(boss->ActiveMarineCount(), 1u) << "the last marine fights on";
}

// Health is set to exactly half, so this also fixes the boundary: half already counts as low and
// adds the torpedoes between rockets and marines.
TEST_F(BossSubmarineTest, AtHalfHealthTheRocketsAreFollowedByTorpedoesThenMarines) {
    Surfaced();
    boss->stats.hp = boss->stats.maxHp * 0.5f;
    ASSERT_TRUE(FramesUntil([&] { return Actions().size() >= 3; }, 60 * 30));
    EXPECT_EQ(Actions(), (std::vector<std::string>{"rocket", "torpedo", "marine"}));
}

// Here no marine dies after the wave is complete, so the next cycle cannot depend on a death as
// its signal. The boss has to look at the count when the release ends.
TEST_F(BossSubmarineTest, AWaveLeftWithOneMarineOrNoneGoesOnInsteadOfWaiting) {
    Surfaced();
    // The first marine dies while the wave is still being released.
    ASSERT_TRUE(FramesUntil([&] { return boss->ActiveMarineCount() == 1; }, 60 * 20));
    // This makes sure the kill falls inside the release. Without it a faster wave would let the
    // test pass for the wrong reason.
    ASSERT_TRUE(boss->isSpawningMarines);
    KillMarines(0);
    ASSERT_TRUE(FramesUntil([&] { return !boss->isSpawningMarines; }, 60 * 5));
    Frames(2);
    EXPECT_EQ(Actions(), (std::vector<std::string>{"rocket", "marine", "rocket"}));
}

// The charge needs the boat in front and nearer than 5 units: a gap of 4 brings it, while gaps of
// exactly 5 and 0 bring the marines instead.
TEST_F(BossSubmarineTest, ABoatCloseInFrontIsChargedAndAMissLeavesNoLiveHitBox) {
    struct Case {
        const char* what;
        float boatX;
        bool charged;
    } cases[] = {{"4 units in front", kBaseX - 4, true},
                 {"exactly 5 in front", kBaseX - 5, false},
                 {"level with it", kBaseX, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clearing the log makes Actions()[1] the second attack of this case's boss and not of an
        // earlier one.
        log.Clear();
        Surfaced(c.boatX);
        ASSERT_TRUE(FramesUntil([&] { return Actions().size() >= 2; }, 60 * 20));
        EXPECT_EQ(Actions()[1], c.charged ? "gore" : "marine");
        if (c.charged) {
            // A boat that moved away: the charge touches nothing.
            boat->transform()->SetPosition({kBaseX - 12, kBaseY, 0});
            Frames(75);
            EXPECT_TRUE(boss->colliderGore->gameObject()->activeSelf()) << "live during the charge";
            Frames(60 * 3);
            EXPECT_FALSE(boss->colliderGore->gameObject()->activeSelf()) << "hidden once the charge is over";
        }
        // Both units leave the controller before they are destroyed, so it keeps no entry for a
        // destroyed object when the next case spawns its own pair.
        controller->RemoveUnit(boss->gameObject());
        GameObject::Destroy(boss->gameObject());
        controller->RemoveUnit(boat->gameObject());
        GameObject::Destroy(boat->gameObject());
        Frames(1);
    }
}

// The cases close in on the reach from both sides: sideways it ends between 1.2 and 1.3, up and
// down between 1.3 and 1.4.
TEST_F(BossSubmarineTest, TheSplashHurtsOnlyMarinesNearIt) {
    Surfaced();
    ASSERT_TRUE(FramesUntil(
        [&] { return boss->ActiveMarineCount() == 2 && Marines()[0]->isAppearDone && Marines()[1]->isAppearDone; },
        60 * 20));
    EnemyMarine* m = Marines()[0];
    // At x -30 the second marine is out of reach of every splash, so it shows that a hit is not
    // passed on to the whole wave.
    Marines()[1]->transform()->SetPosition({-30, kBaseY - 1, 0});
    struct Case {
        const char* what;
        float dx, dy;  // splash minus marine
        bool hurts;
    } cases[] = {{"1.2 beside", 1.2f, 0, true},  {"1.3 above", 0, 1.3f, true}, {"1.3 below", 0, -1.3f, true},
                 {"1.3 beside", 1.3f, 0, false}, {"far below", 0, -5, false},  {"1.4 above", 0, 1.4f, false}};
    for (const Case& c : cases) {
        // Health is refilled for each case, so the loss comes from one splash alone and the marine
        // survives it. It is read without running a frame, because the event is handled inside
        // PostEvent.
        m->stats.hp = m->stats.maxHp = 1e6f;
        const Vector3 p = m->transform()->position();
        Vector3 splash{p.x + c.dx, p.y + c.dy, 0};
        EventDispatcher::Instance()->PostEvent(EventID::BoatTriggerWater, nullptr, splash);
        const float lost = 1e6f - m->stats.hp;
        if (c.hurts) {
            EXPECT_GE(lost, 100) << c.what;
            EXPECT_LT(lost, 150) << c.what;
        } else {
            EXPECT_EQ(lost, 0) << c.what;
        }
        EXPECT_EQ(Marines()[1]->stats.hp, Marines()[1]->stats.maxHp) << "the far marine is untouched";
    }
}

TEST_F(BossSubmarineTest, ItsDeathPutsTheMarinesAwayWithoutDeathsAndLaterSplashesHurtNobody) {
    Surfaced();
    ASSERT_TRUE(FramesUntil([&] { return boss->ActiveMarineCount() == 2 && !boss->isSpawningMarines; }, 60 * 20));
    // The pointers are collected before the kill, because the boss's own list is empty afterwards.
    auto marines = Marines();
    boss->TakeDamage(1e9f);
    // No frame runs between the blow and these checks: the death and the clearing of the marines
    // both happen within TakeDamage.
    ASSERT_TRUE(boss->isDead);
    EXPECT_EQ(boss->ActiveMarineCount(), 0u) << "no hidden marine stays listed";
    for (EnemyMarine* m : marines) EXPECT_FALSE(m->gameObject()->activeSelf());
    EXPECT_EQ(deaths, (std::vector<BaseUnit*>{boss})) << "only the boss died";
    // Each splash lands exactly on a hidden marine, well within reach, so only the boss's death
    // can be what keeps it from counting.
    for (EnemyMarine* m : marines) {
        const Vector3 p = m->transform()->position();
        Vector3 splash = p;
        EventDispatcher::Instance()->PostEvent(EventID::BoatTriggerWater, nullptr, splash);
    }
    EXPECT_EQ(deaths, (std::vector<BaseUnit*>{boss})) << "a splash in the slow motion posts no false death";
}

}  // namespace
