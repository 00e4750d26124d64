/*
 * Exercises the battle's unit registry, the freeze of all units, the end-of-battle events, the
 * application pause and the choice of mode. Units come from the fixture's MakeUnit or are built by
 * hand when a test needs its own unit class, and are then added to the controller under their game
 * object. Frames moves the engine on, so routines and delayed destruction show their results only
 * after it. What the controller did is read back through its return values, the bus events, the
 * log or the engine's time scale.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "BattleFixture.h"
#include "battle/BaseModeController.h"
#include "battle/BattleTimeScale.h"
#include "core/StaticValue.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

using engine::LogCapture;
using engine::LogLevel;

class GameControllerTest : public BattleFixture {};

TEST_F(GameControllerTest, AUnitIsFoundThroughTheRootOfATouchedChildCollider) {
    TestUnit* u = MakeUnit("Rifle");
    // The collider sits on a child object named Body, while the registry knows the unit by its
    // root object.
    auto* collider = u->GetComponentInChildren<engine::BoxCollider2D>();
    ASSERT_NE(collider, nullptr);
    EXPECT_EQ(controller->GetUnit(collider->transform()->root()->gameObject()), u);

    // Asking with the child itself is an ordinary miss: null comes back with an Info line and no
    // error.
    LogCapture log;
    EXPECT_EQ(controller->GetUnit(collider->gameObject()), nullptr);
    EXPECT_TRUE(log.Has(LogLevel::Info, "[GET UNIT] Not found: Body"));
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

TEST_F(GameControllerTest, RegistryMisuseIsLoggedAndSurvived) {
    TestUnit* first = MakeUnit("A");
    // The last argument keeps B out of the registry, so A is the single entry when the misuse
    // starts.
    TestUnit* second = MakeUnit("B", "Enemy", false);
    LogCapture log;
    // The key A is taken, which logs an error, yet the new unit replaces the old one under it. The
    // count therefore stays at 1.
    controller->AddUnit(first->gameObject(), second);
    EXPECT_TRUE(log.Has(LogLevel::Error, "[ADD UNIT] Key already exist: A"));
    EXPECT_EQ(controller->FindUnit(first->gameObject()), second);
    EXPECT_EQ(controller->UnitCount(), 1u);

    controller->RemoveUnit(second->gameObject());
    EXPECT_TRUE(log.Has(LogLevel::Error, "[REMOVE UNIT] Not found: B"));
    // Removal goes by the key object, so A's object takes out the entry although it now holds B's
    // unit.
    controller->RemoveUnit(first->gameObject());
    EXPECT_EQ(controller->UnitCount(), 0u);
}

// Walks over the units go in the order they were added, not by address: a
// battle must not depend on where the heap put its objects.
TEST_F(GameControllerTest, UnitsAreWalkedInTheOrderTheyWereAdded) {
    std::vector<TestUnit*> made;
    for (int i = 0; i < 12; ++i) made.push_back(MakeUnit("U" + std::to_string(i), "Enemy", false));
    // An order that is neither the addresses' nor their reverse.
    std::vector<TestUnit*> order = made;
    // Numbering the twelve units by address, the sort gives 0 to 11, the rotation 5 6 7 8 9 10 11
    // 0 1 2 3 4, and the swap 5 1 7 8 9 10 11 0 6 2 3 4. A registry sorted by address in either
    // direction would fail against this.
    std::sort(order.begin(), order.end());
    std::rotate(order.begin(), order.begin() + 5, order.end());
    std::swap(order[1], order[8]);
    for (TestUnit* u : order) controller->AddUnit(u->gameObject(), u);
    controller->RemoveUnit(order[3]->gameObject());
    controller->AddUnit(order[3]->gameObject(), order[3]);  // back in, now the latest
    // The expected list follows the removal and return: the unit at index 3 moves to the end and
    // the later ones close up.
    std::rotate(order.begin() + 3, order.begin() + 4, order.end());

    std::vector<engine::Ref<BaseUnit>> walked;
    controller->CopyUnits(walked);
    ASSERT_EQ(walked.size(), order.size());
    for (size_t i = 0; i < order.size(); ++i) EXPECT_EQ(walked[i].get(), order[i]) << "at " << i;
}

// A unit kind that leaves the registry when put away, like the enemies.
class SelfRemovingUnit : public TestUnit {
public:
    // The unit leaves the registry inside this call, so code that puts units away while walking
    // the registry has to cope with it shrinking on the way.
    void Deactive() override {
        TestUnit::Deactive();
        GameController::Instance()->RemoveUnit(gameObject());
        gameObject()->SetActive(false);
    }
};

TEST_F(GameControllerTest, DeactiveEnemiesPutsAwayEveryEnemyAndKeepsTheHero) {
    TestUnit* hero = MakeUnit("Hero", "Player");
    for (int i = 0; i < 5; ++i) {
        auto* go = engine::GameObject::Create("Enemy" + std::to_string(i));
        go->SetTag("Enemy");
        auto* e = go->AddComponent<SelfRemovingUnit>();
        e->Active(1, 1, {0, 0});
        controller->AddUnit(go, e);
    }
    // One hero and five enemies; only the hero may be left after the call.
    ASSERT_EQ(controller->UnitCount(), 6u);
    controller->DeactiveEnemies();
    EXPECT_EQ(controller->UnitCount(), 1u);
    EXPECT_EQ(controller->FindUnit(hero->gameObject()), hero);
}

// Counts its per-frame work.
class FrameCountingUnit : public TestUnit {
public:
    int frames = 0;
    bool keepRunning = false;
    // Each instance chooses for itself whether the freeze applies, so one class serves as both the
    // hero and the boat.
    bool KeepsRunningWhenUnitsFreeze() const override { return keepRunning; }

protected:
    void UnitUpdate() override { ++frames; }
};

TEST_F(GameControllerTest, FreezingUnitsStopsFrameWorkButNotRoutines) {
    auto* go = engine::GameObject::Create("Hero");
    auto* hero = go->AddComponent<FrameCountingUnit>();
    hero->Active(0, 1, {0, 0});
    controller->AddUnit(go, hero);
    auto* boatGo = engine::GameObject::Create("Boat");
    auto* boat = boatGo->AddComponent<FrameCountingUnit>();
    boat->keepRunning = true;
    boat->Active(100, 1, {0, 0});
    controller->AddUnit(boatGo, boat);

    // A grenade cool-down started before the hero dies.
    int cooldownsDone = 0;
    // The wait has 2 + 20 + 60 = 82 frames to run out, and 20 of them pass while the hero is
    // frozen and dead.
    hero->StartCoroutine(hero->DelayAction([&] { ++cooldownsDone; }, StaticValue::waitOneSec));
    Frames(2);
    // Taken after some running frames and before the freeze, so an equal count later means that no
    // frame work slipped through.
    const int before = hero->frames;

    // Death: every unit freezes, the hero dies; then a revive.
    controller->SetActiveAllUnits(false);
    hero->Die();
    Frames(20);
    EXPECT_EQ(hero->frames, before);
    EXPECT_GT(boat->frames, before);  // the boat keeps moving
    // The death flag is cleared before the units are switched on again, so the hero is alive when
    // its frame work resumes.
    hero->isDead = false;
    controller->SetActiveAllUnits(true);
    Frames(60);
    // Exactly one: the freeze and the death neither dropped the wait nor started it a second time.
    EXPECT_EQ(cooldownsDone, 1);
    EXPECT_GT(hero->frames, before);
}

TEST_F(GameControllerTest, AWonStageEndsOnceAfterTheWaitOnAFrozenHero) {
    TestUnit* hero = MakeUnit("Hero", "Player");
    int wins = 0, losses = 0, finishes = 0;
    auto* bus = EventDispatcher::Instance();
    bus->RegisterListener<bool>(EventID::GameEnd, [&](auto, bool& isWin) { (isWin ? wins : losses)++; });
    bus->RegisterListener<float>(EventID::FinishStage, [&](auto, float&) { ++finishes; });

    // The final zone's slow motion and a boss's both end in FinishStage.
    EXPECT_TRUE(controller->PostFinishStage(0.5f));
    // The controller accepts the first finish and refuses the second, so listeners hear a single
    // FinishStage.
    EXPECT_FALSE(controller->PostFinishStage(0.5f));
    // The victory: the hero is frozen, then waits half a second.
    controller->SetActiveAllUnits(false);
    // Two routines end after the same wait and both ask for the win, but only one GameEnd may
    // reach the bus.
    hero->StartCoroutine(hero->DelayAction([&] { controller->PostGameEnd(true); }, StaticValue::waitHalfSec));
    hero->StartCoroutine(hero->DelayAction([&] { controller->PostGameEnd(true); }, StaticValue::waitHalfSec));
    Frames(60);
    EXPECT_EQ(finishes, 1);
    EXPECT_EQ(wins, 1);
    // A hero killed during the boss's slow motion cannot turn it into a loss.
    EXPECT_FALSE(controller->PostGameEnd(false));
    EXPECT_EQ(losses, 0);
}

TEST_F(GameControllerTest, ALostBattleTakesNoLateFinishStage) {
    int finishes = 0;
    EventDispatcher::Instance()->RegisterListener<float>(EventID::FinishStage, [&](auto, float&) { ++finishes; });
    // The order is the reverse of the previous test: once the battle's end is posted, a finish is
    // refused, whereas a finish posted first still lets the win through.
    EXPECT_TRUE(controller->PostGameEnd(false));
    EXPECT_FALSE(controller->PostFinishStage(0.5f));
    EXPECT_EQ(finishes, 0);
}

// A mode without a popup: the application pause pauses it directly.
class PlainMode : public BaseModeController {
public:
    int popups = 0;
    void InitMode() override {}
    void StartGame() override {}
    void QuitGame() override {}
    void EndGame(bool) override {}
    void ReplayGame() override {}
    void OnPlayerRevive() override {}
    void OnPlayerDie() override {}
    BaseEnemy* GetEnemyPrefab(int) override { return nullptr; }
    // Stands in for a real popup: the counter shows how often the controller asked for it, and
    // PauseGame does the stopping that ResumeGame later undoes.
    void OpenPausePopup() override {
        ++popups;
        PauseGame();
    }
};

TEST_F(GameControllerTest, ApplicationPauseDuringSlowMotionStopsTheBattleAndResumeSlowsItAgain) {
    auto* mode = engine::GameObject::Create("Mode")->AddComponent<PlainMode>();
    controller->modeController = mode;
    // Kept from before the slow motion, because the physics step is scaled along with time: a step
    // of 0.02 would become 0.004.
    const float step = engine::Time::fixedDeltaTime;

    // Before the battle starts nothing happens.
    controller->OnApplicationPause(true);
    EXPECT_EQ(mode->popups, 0);

    // The same pause call that was ignored above takes effect once these two flags are set.
    controller->SetIsPaused(false);
    controller->SetIsGameStarted(true);
    BattleTimeScale::BeginSlowMotion();
    EXPECT_FLOAT_EQ(engine::Time::timeScale, 0.2f);
    EXPECT_FLOAT_EQ(engine::Time::fixedDeltaTime, step * 0.2f);

    controller->OnApplicationPause(true);
    EXPECT_EQ(mode->popups, 1);
    EXPECT_FLOAT_EQ(engine::Time::timeScale, 0);
    mode->ResumeGame();
    // The pause lies over the slow motion without ending it, so resuming returns to 0.2 and not to
    // 1.
    EXPECT_FLOAT_EQ(engine::Time::timeScale, 0.2f);

    // The slow motion ends behind the popup: the resume runs at full speed.
    mode->PauseGame();
    BattleTimeScale::EndSlowMotion();
    // Ending the slow motion must not set time going behind the popup; it only changes the speed
    // the resume will pick.
    EXPECT_FLOAT_EQ(engine::Time::timeScale, 0);
    mode->ResumeGame();
    EXPECT_FLOAT_EQ(engine::Time::timeScale, 1);
    EXPECT_FLOAT_EQ(engine::Time::fixedDeltaTime, step);
}

TEST_F(GameControllerTest, TheModeOfGameDataIsKeptAndTheOtherDestroyed) {
    for (GameMode m : {GameMode::Campaign, GameMode::Survival}) {
        GameData::mode = m;
        // The Refs turn false once their object is destroyed, which lets the test ask which mode
        // survived without touching a dead pointer.
        engine::Ref<PlainMode> c = engine::GameObject::Create("C")->AddComponent<PlainMode>();
        engine::Ref<PlainMode> s = engine::GameObject::Create("S")->AddComponent<PlainMode>();
        auto* root = engine::GameObject::Create("Root");
        // The root stays inactive until both modes are assigned, because the controller makes its
        // choice when it becomes active.
        root->SetActive(false);
        auto* gc = root->AddComponent<GameController>();
        gc->modeControllerWrapper.campaignModeController = c.get();
        gc->modeControllerWrapper.survivalModeController = s.get();
        root->SetActive(true);
        const bool campaign = m == GameMode::Campaign;
        EXPECT_EQ(gc->modeController.get(), campaign ? c.get() : s.get());
        // The mode not chosen is checked for destruction only after a frame has passed.
        Frames(1);
        EXPECT_EQ(static_cast<bool>(c), campaign);
        EXPECT_EQ(static_cast<bool>(s), !campaign);
        engine::GameObject::Destroy(root);
        if (c) engine::GameObject::Destroy(c->gameObject());
        if (s) engine::GameObject::Destroy(s->gameObject());
        Frames(1);
    }
}
