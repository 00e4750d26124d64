// The survival mode over a headless engine, with the stand-in enemy as the
// one kind of the pools and the test unit as the hero.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "battle/GameController.h"
#include "core/StaticValue.h"
#include "core/TextFormat.h"
#include "data/PlayerDataFixture.h"
#include "data/ProgressTrackers.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Template.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/text/Localization.h"
#include "services/GameServicesLeaderboard.h"
#include "survival/HudSurvivalResult.h"
#include "survival/LocationElevator.h"
#include "survival/LocationGround.h"
#include "survival/LocationHelicopter.h"
#include "survival/LocationHouse.h"
#include "survival/LocationParachutist.h"
#include "survival/MapSurvival.h"
#include "survival/SupportBomb.h"
#include "survival/SupportBooster.h"
#include "survival/SupportGrenades.h"
#include "survival/SupportRestoreHp.h"
#include "survival/SurvivalModeController.h"
#include "survival/UIModeSurvival.h"

namespace {

// Enemy ids by pool, in the order of the weights tested below. No id stands in two pools, so
// PoolOf has one answer for each.
const std::array<std::vector<int>, 5> kPools = {
    std::vector<int>{0, 3}, {1, 2, 7}, {4, 5, 11}, {8, 100, 101}, {102, 103}};

// Searches the pools in order and gives the index of the one that holds the id, or -1 for an id in
// none of them.
int PoolOf(int id) {
    for (int p = 0; p < 5; ++p)
        for (int k : kPools[p])
            if (k == id) return p;
    return -1;
}

}  // namespace

class SurvivalWaveTest : public EngineFixture {};

TEST_F(SurvivalWaveTest, GeneratedWavesForASeedGrowWithTheirNumber) {
    // Unit counts are inclusive bounds, since the seed picks a value inside them, while the two
    // levels must match exactly. At wave 40 both levels are 20.
    const struct {
        int wave, minUnits, maxUnits, minLevel, maxLevel;
    } table[] = {{1, 10, 12, 1, 2}, {5, 14, 17, 2, 3}, {10, 19, 23, 5, 6}, {20, 29, 35, 10, 11}, {40, 49, 59, 20, 20}};
    for (const auto& row : table) {
        // The seed is set again before the second call as well. Without that, the second wave
        // would continue the random sequence and differ from the first.
        engine::Random::InitState(1234);
        SurvivalWaveData wave = SurvivalModeController::GenerateWave(row.wave, kPools);
        engine::Random::InitState(1234);
        SurvivalWaveData again = SurvivalModeController::GenerateWave(row.wave, kPools);
        EXPECT_EQ(wave.waveId, row.wave);
        EXPECT_GE(wave.numberUnits, row.minUnits) << row.wave;
        EXPECT_LE(wave.numberUnits, row.maxUnits) << row.wave;
        EXPECT_EQ(wave.minLevelUnit, row.minLevel) << row.wave;
        EXPECT_EQ(wave.maxLevelUnit, row.maxLevel) << row.wave;
        ASSERT_EQ(static_cast<int>(wave.units.size()), wave.numberUnits);
        for (SurvivalEnemy e : wave.units) EXPECT_GE(PoolOf(static_cast<int>(e)), 0);
        EXPECT_EQ(again.units, wave.units) << "the same seed gives the same wave";
    }
}

TEST_F(SurvivalWaveTest, ThePoolsAreDrawnByTheirWeightsAndAnEmptyPoolFromTheOthers) {
    engine::Random::InitState(99);
    int counts[5] = {0, 0, 0, 0, 0}, total = 0;
    std::set<int> sizes;
    // Wave 20 has 29 to 35 units, so 300 waves give between 8700 and 10500 draws. That is enough
    // for the measured shares to settle well within the 0.02 tolerance below.
    for (int i = 0; i < 300; ++i) {
        SurvivalWaveData wave = SurvivalModeController::GenerateWave(20, kPools);
        sizes.insert(wave.numberUnits);
        for (SurvivalEnemy e : wave.units) ++counts[PoolOf(static_cast<int>(e))], ++total;
    }
    const double shares[5] = {0.50, 0.25, 0.10, 0.10, 0.05};
    for (int p = 0; p < 5; ++p) EXPECT_NEAR(static_cast<double>(counts[p]) / total, shares[p], 0.02) << "pool " << p;
    // The set is sorted, so its ends are the smallest and largest wave seen. Equality here means
    // that both bounds of the range are really reached.
    EXPECT_EQ(*sizes.begin(), 29);
    EXPECT_EQ(*sizes.rbegin(), 35);

    // Only the first pool has a kind: every draw falls back to it.
    std::array<std::vector<int>, 5> one = {std::vector<int>{0}, {}, {}, {}, {}};
    SurvivalWaveData wave = SurvivalModeController::GenerateWave(10, one);
    EXPECT_GE(wave.numberUnits, 19);
    // The only id offered is 0, which is the value of Rifle, so a draw meant for one of the four
    // empty pools must also end up there.
    for (SurvivalEnemy e : wave.units) EXPECT_EQ(e, SurvivalEnemy::Rifle);
}

TEST(SurvivalBatches, ThreeBatchesOfAThirdRoundedAndTheRest) {
    // The first two batches are n / 3 rounded to nearest and the third takes what remains, so the
    // sum stays n. For 11, 3.67 rounds to 4 and leaves 3; for 13, 4.33 rounds to 4 and leaves 5; a
    // single unit waits for the last batch.
    const struct {
        int n, a, b, c;
    } table[] = {{10, 3, 3, 4},    {11, 4, 4, 3}, {12, 4, 4, 4}, {13, 4, 4, 5},
                 {35, 12, 12, 11}, {1, 0, 0, 1},  {0, 0, 0, 0}};
    for (const auto& row : table)
        EXPECT_EQ(SurvivalModeController::SplitBatches(row.n), (std::array<int, 3>{row.a, row.b, row.c})) << row.n;
}

class SurvivalTest : public PlayerDataFixture {
protected:
    GameController* gc = nullptr;
    SurvivalModeController* mode = nullptr;
    // How often each watched event was posted. Reading an event that has not come yet gives 0, so
    // tests can check for absence too.
    std::map<EventID, int> posted;

    void SetUp() override {
        PlayerDataFixture::SetUp();
        engine::Localization::SetCurrentLanguage(engine::Localization::kEnglish);
        GameData::mode = GameMode::Survival;
        // These are globals shared by all tests in the process, so each test gets fresh resources,
        // grenades and tournament data. The checks on exact scores and report counts depend on it.
        GameData::playerResources = std::make_shared<_PlayerResourcesData>();
        GameData::playerGrenades = std::make_shared<_PlayerGrenadeData>();
        GameData::playerTournamentData = {};
        GameServicesLeaderboard::ResetForTests();
        gc = engine::GameObject::Create("GameController")->AddComponent<GameController>();
        mode = engine::GameObject::Create("Survival Mode")->AddComponent<SurvivalModeController>();
        mode->mapPrefabs = {{"Survival/Map 0"}};
        mode->enemyType_1 = {{"Survival/Stand-in Enemy"}};
        mode->standInPlayer = {"Battle/Test Unit"};
        gc->modeController = mode;
        auto* bus = EventDispatcher::Instance();
        // The listeners are in place before Init, so events posted while the mode starts are
        // counted as well.
        for (EventID id : {EventID::CompleteWave, EventID::CompleteSurvivalWave5, EventID::CompleteSurvivalSession,
                           EventID::UseSupportItemHP, EventID::UseSupportItemBomb, EventID::UseSupportItemBooster,
                           EventID::UseSupportItemGrenade, EventID::GameStart})
            bus->RegisterListener(id, [this, id](EventDispatcher::Sender) { ++posted[id]; });
    }
    // The game's own globals are put back first, while the engine still runs; the base class is
    // torn down last. Leaving the mode on Survival would leak into tests that run later in the
    // same process.
    void TearDown() override {
        GameController::Reset();
        GameData::mode = GameMode::Campaign;
        PlayerDataFixture::TearDown();
    }
    // InitMode reads the map and pool fields, so a test that wants other ones must set them before
    // this call. The frame after it lets the new objects start.
    void Init() {
        mode->InitMode();
        Frames(1);
    }
    // A headless frame counts as 1/60 s. Rounding matters because 2.1f * 60 falls just below 126,
    // and cutting off the fraction would lose a frame.
    static void Seconds(float s) { Frames(static_cast<int>(std::lround(s * 60))); }
    // Leaves the mode about 0.1 s into wave 1, because the countdown takes 3 of the 3.1 seconds.
    // The wave times in the tests below start from there.
    void StartRun() {
        EventDispatcher::Instance()->PostEvent(EventID::StartFirstWave, nullptr);
        Seconds(3.1f);  // the countdown
        ASSERT_EQ(mode->numberWave, 1);
    }
    // Copies the pointers out of activeUnits, so that KillWaveUnits does not walk the mode's own
    // map while deaths are being handled. Entries without a unit are left out.
    std::vector<BaseUnit*> WaveUnits() const {
        std::vector<BaseUnit*> out;
        for (auto& [obj, unit] : mode->activeUnits)
            if (unit) out.push_back(unit.get());
        return out;
    }
    // Spares the first `leave` units and returns how many of the others are dead afterwards. Units
    // that are still immortal survive the hit and are not counted, so callers that want a whole
    // wave dead call this again later.
    int KillWaveUnits(int leave = 0) {
        std::vector<BaseUnit*> units = WaveUnits();
        int killed = 0;
        for (size_t i = leave; i < units.size(); ++i) {
            units[i]->TakeDamage(1e6f);  // none while walking in, immortal
            killed += units[i]->isDead ? 1 : 0;
        }
        return killed;
    }
};

TEST_F(SurvivalTest, TheBatchesComeAtWaveSeconds1_10_20) {
    Init();
    ASSERT_NE(mode->Map(), nullptr);
    EXPECT_TRUE(gc->IsPaused()) << "waits for the guide's start";
    EventDispatcher::Instance()->PostEvent(EventID::StartFirstWave, nullptr);
    ASSERT_NE(gc->Player(), nullptr);
    EXPECT_FALSE(gc->IsPaused());
    EXPECT_EQ(posted[EventID::GameStart], 1);
    // 2.9 s is just short of the 3 s countdown and the next 0.2 s passes it, which leaves the wave
    // clock at about 0.1 s.
    Seconds(2.9f);
    EXPECT_EQ(mode->numberWave, 0) << "3-2-1 first";
    Seconds(0.2f);
    ASSERT_EQ(mode->numberWave, 1);
    const int n = mode->currentWaveData.numberUnits;
    const auto q = SurvivalModeController::SplitBatches(n);
    EXPECT_EQ(mode->totalEnemiesInWave, n);

    // The waits add up from wave second 0.1, so the checks fall at 0.6, 1.6, 9.6, 10.6, 19.6, 20.6
    // and 30.6, on both sides of the batches at 1, 10 and 20. A wave of 10 units shows 0, 3, 3, 6,
    // 6, 10 and 10 handed out.
    const struct {
        float wait;
        int handed;
    } steps[] = {{0.5f, 0}, {1.0f, q[0]}, {8.0f, q[0]}, {1.0f, q[0] + q[1]}, {9.0f, q[0] + q[1]}, {1.0f, n}, {10, n}};
    for (const auto& s : steps) {
        Seconds(s.wait);
        EXPECT_EQ(mode->HandedOutCount(), s.handed) << "at wave second " << mode->timerPerWave;
    }
    // Every unit is in by now, at the wave's levels.
    EXPECT_EQ(static_cast<int>(mode->activeUnits.size()), n);
    for (BaseUnit* u : WaveUnits()) {
        EXPECT_GE(u->level, 1);
        EXPECT_LE(u->level, 2);
    }
}

TEST_F(SurvivalTest, AWaveCompletesOnceAtItsKillTargetAndTheNextCountsDown) {
    // The HUD holds the wave label, whose clip posts the event that starts the next countdown.
    // Without it the mode would stay in wave 1 after the completion.
    engine::Template::Instantiate("UI/HUD Survival");
    Init();
    StartRun();
    Seconds(25);  // all three batches in
    // A label end during a running wave starts no countdown.
    EventDispatcher::Instance()->PostEvent(EventID::LabelWaveAnimateComplete, nullptr);
    // Longer than a whole countdown, so a countdown wrongly started by the event above would have
    // brought wave 2 by now.
    Seconds(3.5f);
    EXPECT_EQ(mode->numberWave, 1);
    const int target = mode->totalEnemiesInWave;
    ASSERT_EQ(static_cast<int>(mode->activeUnits.size()), target);
    // Posts a combo of 4 by hand, so that the combo score checked after the wave has a known
    // value.
    EventDispatcher::Instance()->PostEvent(EventID::GetComboKill, nullptr, 4);

    KillWaveUnits(1);
    EXPECT_EQ(posted[EventID::CompleteWave], 0) << "one unit is left";
    KillWaveUnits();
    EXPECT_EQ(posted[EventID::CompleteWave], 1);
    EXPECT_TRUE(mode->isPreparingNextWave);
    EXPECT_EQ(mode->enemyKilledInWave, target);
    const int seconds = mode->timerPerWave;
    // Three points for each second left of 60. A wave finished at second 28 earns 3 * 32 = 96, and
    // one finished at 60 or later earns 0.
    EXPECT_EQ(mode->timeScore, 3 * std::clamp(60 - seconds, 0, 60));
    EXPECT_EQ(mode->comboScore, 4);

    // A kill between the completion and the next start scores but completes nothing.
    BaseUnit* extra = mode->TakeEnemy(0);
    ASSERT_NE(extra, nullptr);
    // Activated with id 0 at level 2, the same pair that GetUnitScore is asked about below. The
    // unit was taken from the mode directly and belongs to no batch.
    extra->Active(0, 2, {0, 0});
    const int before = mode->totalScore;
    extra->TakeDamage(1e6f);
    EXPECT_EQ(mode->totalScore, before + mode->GetUnitScore(0, 2));
    EXPECT_EQ(posted[EventID::CompleteWave], 1);

    SurvivalResultData r = mode->ResultData();
    // The sum is taken after the extra kill, so that kill must have gone into one of the parts as
    // well as into the total.
    EXPECT_EQ(r.soldierScore + r.vehicleScore + r.bossScore + r.comboScore + r.timeScore, r.totalScore);

    // The label's clip ends and posts LabelWaveAnimateComplete: 3-2-1 again.
    Seconds(2.1f);
    EXPECT_EQ(mode->numberWave, 1);
    Seconds(3.1f);
    EXPECT_EQ(mode->numberWave, 2);
    EXPECT_FALSE(mode->isPreparingNextWave);
    // The best combo belongs to one wave and starts again from 0 with the next, although 4 was
    // reached in the last one.
    EXPECT_EQ(mode->highestComboKill, 0);
    EXPECT_EQ(posted[EventID::CompleteSurvivalWave5], 0);
}

TEST_F(SurvivalTest, TheScoreBoxShowsZeroAtTheStartAndTheScoreAfterEachKill) {
    engine::Template::Instantiate("UI/HUD Survival");
    Init();
    UIModeSurvival* panel = engine::World::Get().FindObjectOfType<UIModeSurvival>(true);
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->textScore);
    panel->Init();  // as the HUD does when the battle starts
    EXPECT_EQ(panel->textScore->text, "0");
    StartRun();
    Seconds(25);
    // Two kills follow, and each needs a unit of its own.
    ASSERT_GE(WaveUnits().size(), 2u);
    WaveUnits().front()->TakeDamage(1e6f);
    ASSERT_GT(mode->totalScore, 0);
    EXPECT_EQ(panel->textScore->text, TextFormat::N0(mode->totalScore));
    const int first = mode->totalScore;
    // The list is built anew here, so its front is expected to be another living unit and not the
    // one just killed.
    WaveUnits().front()->TakeDamage(1e6f);
    EXPECT_GT(mode->totalScore, first);
    EXPECT_EQ(panel->textScore->text, TextFormat::N0(mode->totalScore));
}

TEST_F(SurvivalTest, TheHerosDeathEndsTheRunWithCoinsEqualToTheScore) {
    engine::Template::Instantiate("UI/HUD Survival");
    Init();
    StartRun();
    Seconds(8);  // the first batch has walked in
    ASSERT_GT(KillWaveUnits(), 0);
    const int total = mode->totalScore;
    ASSERT_GT(total, 0);
    // A season score other than zero shows that the run's score is added to it and does not
    // replace it.
    GameData::playerTournamentData.score = 100;
    const int coins = GameData::playerResources->coin;

    // The end is announced twice, by this call and by the event after it. The checks below want
    // one payment, one report and one session event, so the second announcement must change
    // nothing.
    ASSERT_TRUE(gc->PostGameEnd(false));  // as the hero's death does
    EventDispatcher::Instance()->PostEvent(EventID::GameEnd, nullptr, false);
    EXPECT_EQ(posted[EventID::CompleteSurvivalSession], 1);
    EXPECT_TRUE(gc->IsPaused());
    EXPECT_EQ(GameData::playerResources->coin, coins + total);
    EXPECT_EQ(GameData::playerTournamentData.score, 100 + total);
    EXPECT_EQ(GameServicesLeaderboard::ReportCount(), 1);
    EXPECT_EQ(GameServicesLeaderboard::LastScore(), total);

    auto* result = engine::World::Get().FindObjectOfType<HudSurvivalResult>(true);
    ASSERT_NE(result, nullptr);
    EXPECT_TRUE(result->IsOpen());
    EXPECT_EQ(result->coinReward->text, TextFormat::N0(total));
    EXPECT_EQ(result->seasonScore->text, TextFormat::N0(100 + total));

    const int handed = mode->HandedOutCount();
    // The run ended around wave second 8, so 20 more seconds would take the clock past the batches
    // at 10 and 20 if it still ran.
    Seconds(20);
    EXPECT_EQ(mode->HandedOutCount(), handed) << "no batch after the end";
    EXPECT_EQ(posted[EventID::CompleteSurvivalSession], 1);
}

TEST_F(SurvivalTest, ARunWithoutScoreStillEndsOnTheResultAndPaysNothing) {
    Init();
    // Wave 1 has begun but nobody has been killed, so the score is still 0 when the run ends.
    StartRun();
    const int coins = GameData::playerResources->coin;
    gc->PostGameEnd(false);
    EXPECT_EQ(posted[EventID::CompleteSurvivalSession], 1);
    EXPECT_EQ(GameData::playerResources->coin, coins);
    EXPECT_EQ(GameData::playerTournamentData.score, 0);
    EXPECT_EQ(GameServicesLeaderboard::LastScore(), 0);
}

namespace {

// Registered for its lifetime, as the real trackers are for theirs.
struct CountingTracker : IProgressTracker {
    // Number of Save calls on this tracker.
    int saves = 0;
    CountingTracker() { ProgressTrackers::Register(this); }
    ~CountingTracker() override { ProgressTrackers::Unregister(this); }
    // The registry is given the object's address. A copy would not register itself, yet its
    // destructor would unregister, so copying is ruled out.
    CountingTracker(const CountingTracker&) = delete;
    CountingTracker& operator=(const CountingTracker&) = delete;
    void Save() override { ++saves; }
};

}  // namespace

// The quests and achievements counted during the run reach the store at its
// end, once, however the end is announced again.
TEST_F(SurvivalTest, TheRunsEndSavesTheProgressTrackersOnce) {
    // Two trackers show that the save reaches each registered one. As locals they unregister when
    // the test body ends, before TearDown.
    CountingTracker quests, achievements;
    Init();
    StartRun();
    Seconds(5);
    EXPECT_EQ(quests.saves, 0) << "nothing saved while the run goes on";
    gc->PostGameEnd(false);
    // Announces the same end a second time; the counts below must stay at 1.
    EventDispatcher::Instance()->PostEvent(EventID::GameEnd, nullptr, false);
    Seconds(1);
    EXPECT_EQ(quests.saves, 1);
    EXPECT_EQ(achievements.saves, 1);
}

TEST_F(SurvivalTest, KillScoresByKindAndLevel) {
    Init();
    // The score depends on the id and the level together: id 0 gives 2 at level 1 and 8 at level
    // 3. Id 6, which is in none of kPools, gives 0.
    const struct { int id, level, score; } table[] = {{0, 1, 2}, {0, 3, 8}, {102, 2, 25}, {1000, 1, 75}, {6, 1, 0}};
    for (const auto& row : table) EXPECT_EQ(mode->GetUnitScore(row.id, row.level), row.score) << row.id;
}

namespace {

// Places the object before the component is added, so the location already stands at its position
// when it is created.
template <class T>
T* MakeLocation(const char* name, engine::Vector2 at) {
    auto* go = engine::GameObject::Create(name);
    go->transform()->SetPosition({at.x, at.y, 0});
    return go->AddComponent<T>();
}

// Makes a marker object as a child of the owner and returns its transform, for the start, door and
// edge points of a location.
engine::Transform* Point(engine::Component* owner, const char* name, engine::Vector2 at) {
    auto* go = engine::GameObject::Create(name, owner->transform());
    go->transform()->SetPosition({at.x, at.y, 0});
    return go->transform();
}

}  // namespace

TEST_F(SurvivalTest, LocationsQueueTheirUnitsAndStayBusyForTheirTime) {
    // With no map prefab, Init brings up the mode without a map, and the test can hand over its
    // own through SetMap.
    mode->mapPrefabs.clear();
    Init();
    auto* map = engine::GameObject::Create("Map")->AddComponent<MapSurvival>();
    auto* ground = MakeLocation<LocationGround>("Ground", {10, 0});
    ground->startPosition = Point(ground, "Start", {6, 0});
    ground->noSpawnTypes = {SurvivalEnemy::Helicopter, SurvivalEnemy::Bomber};
    auto* house = MakeLocation<LocationHouse>("House", {-10, 0});
    house->door = Point(house, "Door", {-10, 0.75f});
    house->noSpawnTypes = {SurvivalEnemy::Helicopter, SurvivalEnemy::Bomber, SurvivalEnemy::Tank};
    auto* para = MakeLocation<LocationParachutist>("Parachutist", {0, 8});
    para->mostLeftPoint = Point(para, "Left", {-5, 8});
    para->mostRightPoint = Point(para, "Right", {5, 8});
    auto* elevator = MakeLocation<LocationElevator>("Elevator", {3, 6});
    auto* heli = MakeLocation<LocationHelicopter>("Helicopter", {20, 5});
    heli->noSpawnTypes = {SurvivalEnemy::Rifle, SurvivalEnemy::Tank};
    for (BaseSpawnLocation* l : std::initializer_list<BaseSpawnLocation*>{ground, house, para, elevator, heli}) {
        // The same wrong id for all five, so the check after Init shows that the map numbers its
        // locations by their place in the list.
        l->id = 7;
        map->locations.emplace_back(l);
    }
    map->Init();
    mode->SetMap(map);
    Frames(1);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(map->locations[i]->id, i);
    // The elevator's ride ends 7.5 below where it stands: from 6 down to -1.5.
    EXPECT_EQ(elevator->endPosition.y, 6 - 7.5f);

    // A location is offered when it is free and does not list the kind in noSpawnTypes. Rifle is
    // barred only from the helicopter (4), Tank from the house (1) and the helicopter, and
    // Helicopter from the ground (0) and the house.
    EXPECT_EQ(map->GetLocationCanSpawnUnit(SurvivalEnemy::Rifle), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(map->GetLocationCanSpawnUnit(SurvivalEnemy::Tank), (std::vector<int>{0, 2, 3}));
    EXPECT_EQ(map->GetLocationCanSpawnUnit(SurvivalEnemy::Helicopter), (std::vector<int>{2, 3, 4}));

    // One queue per location, in hand-out order; the last level range wins.
    map->AddUnitToSpawnLocation(SurvivalEnemy::Rifle, 0, 1, 2);
    map->AddUnitToSpawnLocation(SurvivalEnemy::Rifle, 0, 1, 2);
    map->AddUnitToSpawnLocation(SurvivalEnemy::Rifle, 0, 3, 4);
    // With these four the queues hold 3 on the ground, 4 in the house, 2 for the parachutists and
    // 1 on the elevator, 10 in all. The final unit count relies on that sum.
    for (int i = 0; i < 4; ++i) map->AddUnitToSpawnLocation(SurvivalEnemy::Rifle, 1, 1, 1);
    map->AddUnitToSpawnLocation(SurvivalEnemy::Rifle, 2, 1, 1);
    map->AddUnitToSpawnLocation(SurvivalEnemy::Rifle, 2, 1, 1);
    map->AddUnitToSpawnLocation(SurvivalEnemy::Rifle, 3, 1, 1);
    EXPECT_EQ(ground->spawnUnits.size(), 3u);
    EXPECT_EQ(ground->minLevelUnit, 3);
    EXPECT_EQ(ground->maxLevelUnit, 4);
    const size_t registered = gc->UnitCount();
    map->Spawn();
    EXPECT_EQ(gc->UnitCount(), registered + 4) << "both parachutists at once, one from the ground, one on the elevator";
    EXPECT_TRUE(para->spawnUnits.empty());
    EXPECT_FALSE(para->isSpawning);
    // The parachutists emptied their queue in one go and are free again, while the ground, house
    // and elevator are still working.
    EXPECT_EQ(map->GetLocationCanSpawnUnit(SurvivalEnemy::Rifle), (std::vector<int>{2})) << "busy ones are not offered";
    ASSERT_EQ(elevator->units.size(), 1u);
    EXPECT_TRUE(elevator->units[0]->isImmortal);

    // Times are seconds since Spawn and must rise from row to row, because the loop waits only for
    // the difference. The pairs close in on the moment each location becomes free: between 2.15
    // and 2.35 for the ground, 5.85 and 6.15 for the house, 6.9 and 7.1 for the elevator.
    const struct {
        float at;
        BaseSpawnLocation* location;
        bool busy;
    } checks[] = {{2.15f, ground, true}, {2.35f, ground, false}, {5.85f, house, true},
                  {6.15f, house, false}, {6.9f, elevator, true}, {7.1f, elevator, false}};
    float now = 0;
    for (const auto& c : checks) {
        Seconds(c.at - now);
        now = c.at;
        EXPECT_EQ(c.location->isSpawning, c.busy) << c.location->name() << " at " << c.at;
    }
    EXPECT_EQ(gc->UnitCount(), registered + 10);
    EXPECT_TRUE(ground->spawnUnits.empty());
    for (auto& [obj, unit] : mode->activeUnits) {
        // The other locations stand at x = 5 or less, so this picks the ground's units. All three
        // must have levels 3 to 4, including the two queued with 1 to 2, because the last range
        // given holds for the whole queue.
        if (unit->transform()->position().x > 8) {  // the ground's
            EXPECT_GE(unit->level, 3);
            EXPECT_LE(unit->level, 4);
        }
        // This includes the elevator's unit, which was immortal during its ride and must be
        // vulnerable once that is over.
        EXPECT_FALSE(unit->isImmortal);
    }
}

TEST_F(SurvivalTest, UnitsFindingEveryLocationBusyComeLaterAndTheWaveStillCompletes) {
    mode->mapPrefabs.clear();
    Init();
    auto* map = engine::GameObject::Create("Map")->AddComponent<MapSurvival>();
    auto* ground = MakeLocation<LocationGround>("Ground", {10, 0});
    // Wave 1 has at least 10 units, so its first batch has at least 3, and 3 * 4 s keeps the only
    // location busy past the second batch at wave second 10.
    ground->delaySpawn = 4;  // busy 12 s or more with the first batch
    ground->noSpawnTypes = {SurvivalEnemy::Helicopter, SurvivalEnemy::Bomber};
    map->locations.emplace_back(ground);
    map->Init();
    mode->SetMap(map);
    EXPECT_FALSE(map->HasLocationFor(SurvivalEnemy::Helicopter));
    StartRun();

    // Brings the wave clock to about 10.6, just after the second batch was due.
    Seconds(10.5f);
    EXPECT_GT(mode->PendingUnitCount(), 0u) << "the second batch waits for the ground";
    int killed = 0;
    // Units arrive in small groups, so each second kills those that are in. The limit of 120 s
    // turns a stalled wave into a failed check and not an endless loop.
    for (int s = 0; s < 120 && !mode->isPreparingNextWave; ++s) {
        Seconds(1);
        killed += KillWaveUnits();
    }
    EXPECT_EQ(posted[EventID::CompleteWave], 1);
    // Equality means that the units put off earlier all came in the end and none was lost or
    // counted twice.
    EXPECT_EQ(killed, mode->currentWaveData.numberUnits);

    // A kind no location takes leaves the kill target; a bomber never was on it.
    EventDispatcher::Instance()->PostEvent(EventID::LabelWaveAnimateComplete, nullptr);
    // This test has no HUD to post the label's event, so it was posted by hand above; the
    // countdown then runs as usual.
    Seconds(3.1f);
    ASSERT_EQ(mode->numberWave, 2);
    const int target = mode->totalEnemiesInWave;
    mode->DropFromWave(SurvivalEnemy::Helicopter);
    mode->DropFromWave(SurvivalEnemy::Bomber);
    // Two kinds are dropped but the target falls by one, since only the helicopter counted towards
    // it.
    EXPECT_EQ(mode->totalEnemiesInWave, target - 1);
}

namespace {

// The survival mode's settings in the shipped scene.
const nlohmann::ordered_json* SceneMode(const nlohmann::ordered_json& j) {
    // Searches depth first and returns the first match as a pointer into the given document, which
    // must outlive the result. An object without a type reads as an empty string and the search
    // goes on into its members.
    if (j.is_object()) {
        if (j.value("type", "") == "SurvivalModeController") return &j;
        for (const auto& [key, v] : j.items())
            if (const auto* found = SceneMode(v)) return found;
    } else if (j.is_array()) {
        for (const auto& v : j)
            if (const auto* found = SceneMode(v)) return found;
    }
    // Reached for plain values and for branches that hold no match, so the caller continues with
    // the next sibling.
    return nullptr;
}

}  // namespace

// Every kind a wave may hold is in exactly one pool, by the template its
// maker ships; bosses, the spider and the marine are in none.
TEST(SurvivalContent, TheScenesPoolsHoldEverySurvivalKindOnce) {
    // Has to stay alive through the test, since the settings found below point into it.
    const auto scene = engine::Resources::LoadJson("Scenes/GamePlay");
    ASSERT_TRUE(scene);
    const nlohmann::ordered_json* mode = SceneMode(*scene);
    ASSERT_NE(mode, nullptr);
    std::map<std::string, int> pools;  // template -> times listed
    for (int p = 1; p <= 5; ++p) {
        const auto& list = (*mode)["enemyType_" + std::to_string(p)];
        ASSERT_TRUE(list.is_array()) << p;
        EXPECT_FALSE(list.empty()) << "pool " << p;
        // Counts across all five lists, so a template listed twice gives 2 whether the repeat is
        // in the same pool or in another.
        for (const auto& t : list) ++pools[t.get<std::string>()];
    }
    const char* kinds[] = {"Enemy Rifle",  "Enemy General",    "Enemy Grenade",    "Enemy Knife",       "Enemy Sniper",
                           "Enemy Fire",   "Enemy Monkey",     "Enemy Bazooka",    "Enemy Parachutist", "Enemy Tank",
                           "Enemy Bomber", "Enemy Helicopter", "Enemy Tank Cannon"};
    // Looking up a kind that is absent adds it with 0, which fails this check. The size check
    // after the loop therefore finds only names beyond the 13 listed.
    for (const char* kind : kinds) EXPECT_EQ(pools[std::string("Enemy/") + kind], 1) << kind;
    EXPECT_EQ(pools.size(), std::size(kinds)) << "nothing else: no boss, spider or marine";
}

// Pools name kinds by template while some kinds are still being made: an
// entry whose template is missing or a template that makes no unit must not
// stall a wave.
struct PoolCase {
    // Becomes the name of the test instance, so it may hold only letters and digits.
    const char* what;
    // Put into the mode's first two pools before Init loads them; the other three stay empty.
    std::vector<engine::TemplateRef> pool1, pool2;
    std::vector<int> ids1, ids2;  // what the pools hold after loading
};

// Reuses the whole survival setup and takes the pools for each run from a PoolCase.
class SurvivalPoolTest : public SurvivalTest, public ::testing::WithParamInterface<PoolCase> {};

TEST_P(SurvivalPoolTest, EntriesThatCannotMakeAUnitAreSkippedAndTheWaveCompletes) {
    const PoolCase& row = GetParam();
    mode->enemyType_1 = row.pool1;
    mode->enemyType_2 = row.pool2;
    Init();
    // The two kinds of bad entry differ here. A missing template leaves no id in its pool, while a
    // template that has an id but makes no unit is still listed and has to be dropped when the
    // wave tries to use it.
    const auto ids = mode->PoolIds();
    EXPECT_EQ(ids[0], row.ids1);
    EXPECT_EQ(ids[1], row.ids2);
    StartRun();
    // At most 90 s, so a wave held up by units that cannot be made fails the check below and does
    // not hang the test.
    for (int s = 0; s < 90 && !mode->isPreparingNextWave; ++s) {
        Seconds(1);
        KillWaveUnits();
    }
    EXPECT_EQ(posted[EventID::CompleteWave], 1) << "after " << mode->timerPerWave << " s";
    // Nothing may still be waiting for a location, or the wave was closed with units left over.
    EXPECT_EQ(mode->PendingUnitCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Pools, SurvivalPoolTest,
    ::testing::Values(
        PoolCase{
            "MissingTemplate", {{"Enemy/No Such Kind"}, {"Survival/Stand-in Enemy"}}, {{"Enemy/Nor This"}}, {0}, {}},
        // Carries an id but no unit: loaded, then every unit of it leaves the wave.
        PoolCase{"TemplateWithoutAUnit", {{"Survival/Stand-in Enemy"}}, {{"Gun/gun_4"}}, {0}, {4}}),
    [](const ::testing::TestParamInfo<PoolCase>& p) { return std::string(p.param.what); });

TEST_F(SurvivalTest, TheBombRunCrossesTheViewOneUnitApart) {
    Init();
    std::vector<engine::Vector2> bombs;
    // Takes the place of a real bomb drop and records where each one would fall. It captures
    // locals by reference, so it is of use only within this test.
    mode->releaseBomb = [&](engine::Vector2 p, float damage) {
        bombs.push_back(p);
        EXPECT_GE(damage, 50);
        EXPECT_LE(damage, 80);
    };
    float left = 0, right = 0, bottom = 0, top = 0;
    auto* cam = engine::GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    cam->AddComponent<engine::Camera>()->orthographicSize = 4.5f;
    // Fills in the edges from which the expected positions are computed, so the camera has to
    // exist by now.
    ASSERT_TRUE(gc->GetViewEdges(left, right, bottom, top));
    EventDispatcher::Instance()->PostEvent(EventID::UseSupportItemBomb, nullptr);
    Seconds(5);
    // One bomb per started unit of width. A view 15.2 wide gets 16, at left + 0 up to left + 15,
    // so the last one still falls inside the view.
    ASSERT_EQ(static_cast<int>(bombs.size()), static_cast<int>(std::ceil(right - left)));
    for (size_t i = 0; i < bombs.size(); ++i) {
        EXPECT_FLOAT_EQ(bombs[i].x, left + static_cast<float>(i));
        EXPECT_FLOAT_EQ(bombs[i].y, top + 1.5f);
    }
}

// ---------------------------------------------------------------- support items

namespace {

// Builds a support item with the child objects it shows. They are set before Init, which already
// writes the price text.
template <class T>
T* MakeItem(const char* name) {
    auto* go = engine::GameObject::Create(name);
    T* item = go->AddComponent<T>();
    item->groupFree = engine::GameObject::Create("Free", go->transform());
    item->groupPrice = engine::GameObject::Create("Price", go->transform());
    item->textPrice = engine::GameObject::Create("Amount", go->transform())->AddComponent<engine::Text>();
    item->Init();
    return item;
}

}  // namespace

TEST_F(SurvivalTest, HealAndBombAreFreeOnceThenCostGemsWhenThereAreEnough) {
    // Enough for one paid heal at 40 but not for a bomb at 20 after it, so one balance covers both
    // outcomes.
    GameData::playerResources->gem = 50;
    auto* heal = MakeItem<SupportRestoreHp>("Heal");
    heal->Consume();
    EXPECT_EQ(posted[EventID::UseSupportItemHP], 1);
    EXPECT_EQ(GameData::playerResources->gem, 50);
    EXPECT_EQ(heal->priceUse, 40);
    EXPECT_EQ(heal->textPrice->text, "40");
    EXPECT_EQ(heal->textPrice->color, BaseSupportItem::kAffordable);
    EXPECT_TRUE(heal->groupPrice->activeSelf());
    heal->Consume();
    EXPECT_EQ(posted[EventID::UseSupportItemHP], 2);
    EXPECT_EQ(GameData::playerResources->gem, 10);
    // The free use and the paid one are all there is, so the item switches off whatever the
    // balance.
    EXPECT_FALSE(heal->IsActive());
    EXPECT_FALSE(heal->groupPrice->activeSelf());

    auto* bomb = MakeItem<SupportBomb>("Bomb");
    bomb->Consume();
    EXPECT_EQ(posted[EventID::UseSupportItemBomb], 1);
    EXPECT_EQ(bomb->textPrice->color, StaticValue::colorNotEnoughMoney) << "20 gems, 10 held";
    bomb->Consume();
    EXPECT_EQ(posted[EventID::UseSupportItemBomb], 1) << "not enough gems: nothing";
    EXPECT_EQ(GameData::playerResources->gem, 10);
    // A refusal for lack of gems does not use the item up, so it stays active.
    EXPECT_TRUE(bomb->IsActive());
}

TEST_F(SurvivalTest, OneBoosterPerWaveFreeThenTwentyGemsAndFiveInAll) {
    GameData::playerResources->gem = 200;
    auto* booster = MakeItem<SupportBooster>("Booster");
    BoosterType got = BoosterType::None;
    // The event carries the booster's type by reference; it is copied out so that it can be
    // compared after the call.
    EventDispatcher::Instance()->RegisterListener<BoosterType>(
        EventID::UseSupportItemBooster, [&](EventDispatcher::Sender, BoosterType& t) { got = t; });
    booster->Consume();
    booster->Consume();
    EXPECT_EQ(posted[EventID::UseSupportItemBooster], 1) << "one per wave";
    EXPECT_EQ(got, booster->type);
    EXPECT_EQ(GameData::playerResources->gem, 200);
    EXPECT_EQ(booster->priceUse, 20);
    // Each completed wave allows one more use. Five attempts follow the free one, but the last is
    // over the limit of five in all, so four are paid for: 200 - 4 * 20 = 120.
    for (int wave = 2; wave <= 6; ++wave) {
        EventDispatcher::Instance()->PostEvent(EventID::CompleteWave, nullptr);
        booster->Consume();
    }
    EXPECT_EQ(posted[EventID::UseSupportItemBooster], 5);
    EXPECT_EQ(GameData::playerResources->gem, 200 - 4 * 20);
    EXPECT_FALSE(booster->IsActive());
}

TEST_F(SurvivalTest, GrenadesGoToTheEquippedGrenadesStock) {
    ProfileManager::UserProfile()->grenadeId.Set(501);
    // The last number is the quantity held: 3 of grenade 500 and 2 of the equipped 501. Only the
    // latter may grow, from 2 to 12.
    GameData::playerGrenades->Set(500, {500, 1, 3});
    GameData::playerGrenades->Set(501, {501, 1, 2});
    // Enough for four purchases at 5000, so the third attempt below is refused by the limit of two
    // per battle and not for want of coins.
    GameData::playerResources->coin = 22000;
    int quantity = 0;
    EventDispatcher::Instance()->RegisterListener<int>(EventID::UseSupportItemGrenade,
                                                       [&](EventDispatcher::Sender, int& q) { quantity = q; });
    auto* grenades = MakeItem<SupportGrenades>("Grenades");
    EXPECT_EQ(grenades->textPrice->text, "5000");
    grenades->Consume();
    EXPECT_EQ(quantity, 10);
    EXPECT_EQ(GameData::playerResources->coin, 17000);
    EXPECT_EQ(GameData::playerGrenades->GetQuantityHave(501), 12);
    EXPECT_EQ(GameData::playerGrenades->GetQuantityHave(500), 3);
    // The 17000 coins left still cover the next purchase at 5000.
    EXPECT_EQ(grenades->textPrice->color, BaseSupportItem::kAffordable);
    grenades->Consume();
    grenades->Consume();
    EXPECT_EQ(posted[EventID::UseSupportItemGrenade], 2) << "two per battle";
    EXPECT_EQ(GameData::playerResources->coin, 12000);
    EXPECT_FALSE(grenades->IsActive());
}
