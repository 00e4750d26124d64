/*
 * Runs a survival battle from arena setup to the final result. InitMode loads the data and
 * subscribes to the events that drive the rest: the start event creates the hero, a countdown
 * starts each wave, and WaveRoutine hands out its units in three batches. Deaths add score and
 * lead to CheckWaveComplete, which closes the wave so that the next countdown may run. The flags
 * runOver_ and isPreparingNextWave keep late events from ending a run or a wave twice.
 */
#include "survival/SurvivalModeController.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "battle/CameraFollow.h"
#include "battle/GameController.h"
#include "core/DebugCustom.h"
#include "core/EventDispatcher.h"
#include "core/SoundManager.h"
#include "core/StaticValue.h"
#include "core/TextFormat.h"
#include "data/GameData.h"
#include "data/PlayerData.h"
#include "data/ProfileManager.h"
#include "data/UserProfile.h"
#include "engine/anim/TemplatePrewarm.h"
#include "engine/core/GameObject.h"
#include "engine/core/JsonLimits.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/text/Localization.h"
#include "hud/UIController.h"
#include "survival/HudSurvivalResult.h"
#include "survival/SurvivalUnitBridge.h"
#include "survival/UIModeSurvival.h"
#include "ui/BattleFlow.h"

REGISTER_COMPONENT(SurvivalModeController)

namespace {

// Single precision, a half to the even neighbour.
int RoundHalfEven(float v) { return static_cast<int>(std::nearbyint(v)); }

// Looked up again at each use; callers skip the display update when it is missing, so the waves
// run without a panel.
UIModeSurvival* Panel() { return engine::World::Get().FindObjectOfType<UIModeSurvival>(true); }

UIController* Hud() { return engine::World::Get().FindObjectOfType<UIController>(true); }

}  // namespace

void SurvivalModeController::DeclareFields(engine::Fields<SurvivalModeController>& f) {
    f.Add("mapPrefabs", &SurvivalModeController::mapPrefabs)
        .Add("enemyType_1", &SurvivalModeController::enemyType_1)
        .Add("enemyType_2", &SurvivalModeController::enemyType_2)
        .Add("enemyType_3", &SurvivalModeController::enemyType_3)
        .Add("enemyType_4", &SurvivalModeController::enemyType_4)
        .Add("enemyType_5", &SurvivalModeController::enemyType_5)
        .Add("bombPrefab", &SurvivalModeController::bombPrefab)
        .Add("bombInterval", &SurvivalModeController::bombInterval)
        .Add("standInPlayer", &SurvivalModeController::standInPlayer)
        .Add("standInEnemy", &SurvivalModeController::standInEnemy);
}

// ---------------------------------------------------------------- start

void SurvivalModeController::InitMode() {
    tally_.Begin(this);
    auto* bus = EventDispatcher::Instance();
    // The start is a chain: StartFirstWave creates the hero, OnStartPlay posts GameStart, and
    // StartGame begins the countdown to wave 1.
    bus->RegisterListener(
        EventID::StartFirstWave, [this](EventDispatcher::Sender) { OnStartPlay(); }, this);
    bus->RegisterListener(
        EventID::GameStart, [this](EventDispatcher::Sender) { StartGame(); }, this);
    bus->RegisterListener<bool>(
        EventID::GameEnd, [this](EventDispatcher::Sender, bool& w) { EndGame(w); }, this);
    bus->RegisterListener(
        EventID::LabelWaveAnimateComplete, [this](EventDispatcher::Sender) { CountDownNextWave(); }, this);
    bus->RegisterListener<UnitDieData>(
        EventID::UnitDie, [this](EventDispatcher::Sender, UnitDieData& d) { OnUnitDie(d); }, this);
    bus->RegisterListener<int>(
        EventID::GetComboKill, [this](EventDispatcher::Sender, int& c) { OnComboKill(c); }, this);
    bus->RegisterListener(
        EventID::UseSupportItemBomb, [this](EventDispatcher::Sender) { StartCoroutine(BombRun()); }, this);
    bus->RegisterListener(
        EventID::QuitSurvivalSession, [this](EventDispatcher::Sender) { OnQuitSurvivalSession(); }, this);

    LoadUnitScores();
    LoadPools();
    // The waves' kinds are read from disk now, not at their first spawn.
    for (const auto& pool : pools_)
        for (const PoolEntry& e : pool) engine::TemplatePrewarm::Load(e.tpl.path);
    // The arena comes after the pools are filled; without one, HandOut drops the units from the
    // wave.
    CreateMap();
    if (SoundManager* sound = SoundManager::Instance())
        sound->PlayMusicFromBeginning(StaticValue::SOUND_MUSIC_SURVIVAL);
}

// Fills the table of base scores by unit id. When the text is missing or unreadable the table
// stays empty, and GetUnitScore then gives 0 for each kill.
void SurvivalModeController::LoadUnitScores() {
    unitScoreData.clear();
    auto text = engine::Resources::TryLoadText(StaticValue::PATH_JSON_SURVIVAL_UNIT_SCORE_DATA);
    if (!text) {
        DebugCustom::LogError(std::string("[Survival] Missing unit score table=") +
                              StaticValue::PATH_JSON_SURVIVAL_UNIT_SCORE_DATA);
        return;
    }
    const bool bounded = engine::JsonLimits::Check(*text).empty();
    // The limits are checked before parsing, and a parse error gives a discarded value instead of
    // an exception. Both failures end in the object test below.
    auto j = bounded ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
    if (!j.is_object()) {
        DebugCustom::LogError("[Survival] Unreadable unit score table");
        return;
    }
    for (auto it = j.begin(); it != j.end(); ++it) {
        char* end = nullptr;
        long id = std::strtol(it.key().c_str(), &end, 10);
        // The whole key must be a number: an empty key or "12x" is refused, and so is a score such
        // as 1.5. One bad entry is skipped and the rest still load.
        if (end == it.key().c_str() || *end != '\0' || !it.value().is_number_integer()) {
            DebugCustom::LogError("[Survival] Bad unit score entry=" + it.key());
            continue;
        }
        unitScoreData[static_cast<int>(id)] = it.value().get<int>();
    }
}

// Sorts the usable enemy templates into the five pools that GenerateWave draws from. A pool may
// end up empty, since a draw that lands on it is then made from all the pools together.
void SurvivalModeController::LoadPools() {
    const std::vector<engine::TemplateRef>* lists[kPoolCount] = {&enemyType_1, &enemyType_2, &enemyType_3, &enemyType_4,
                                                                 &enemyType_5};
    bool any = false;
    for (int p = 0; p < kPoolCount; ++p) {
        pools_[p].clear();
        for (const engine::TemplateRef& tpl : *lists[p]) {
            int id = SurvivalUnitBridge::TemplateUnitId(tpl);
            if (id < 0) {
                DebugCustom::LogWarning("[Survival] Enemy kind not in the game, its draws go to the others=" +
                                        tpl.path);
                continue;
            }
            if (survival_enemy::IsBoss(id)) {
                // A boss has no pool and no spawn location: never in a generated wave.
                DebugCustom::LogWarning("[Survival] Boss left out of the pools=" + tpl.path);
                continue;
            }
            pools_[p].push_back({tpl, id});
            any = true;
        }
    }
    if (!any) {
        int id = SurvivalUnitBridge::TemplateUnitId(standInEnemy);
        if (id >= 0) {
            DebugCustom::LogWarning("[Survival] No enemy kind exists; waves use the stand-in=" + standInEnemy.path);
            pools_[0].push_back({standInEnemy, id});
        } else {
            DebugCustom::LogError("[Survival] No enemy kind exists for the waves");
        }
    }
}

void SurvivalModeController::CreateMap() {
    if (mapPrefabs.empty()) {
        DebugCustom::LogError("Map prefabs empty");
        return;
    }
    // The upper bound is included, hence the minus one.
    const engine::TemplateRef& tpl = mapPrefabs[engine::Random::Range(0, static_cast<int>(mapPrefabs.size()) - 1)];
    engine::GameObject* go = tpl.Instantiate();
    MapSurvival* map = go ? go->GetComponent<MapSurvival>() : nullptr;
    if (!map) {
        DebugCustom::LogError("[Survival] No arena in template=" + tpl.path);
        return;
    }
    map_ = map;
    DebugCustom::Log("[Survival] Arena=" + tpl.path);
    map->Init();
    if (CameraFollow* camera = CameraFollow::Find()) {
        camera->SetCameraSize(kCameraSize);
        camera->SetInitialPoint(map->cameraInitialPoint.get());
    }
}

// Creates the hero at the arena's entry point, or at the origin when there is none. A repeated
// start event returns at once, so a second hero is never made.
void SurvivalModeController::OnStartPlay() {
    GameController* gc = GameController::Instance();
    if (gc->IsGameStarted()) return;
    gc->SetIsPaused(false);
    engine::Vector2 at{0, 0};
    if (map_ && map_->playerSpawnPoint) {
        engine::Vector3 p = map_->playerSpawnPoint->position();
        at = {p.x, p.y};
    }
    BaseUnit* hero = gc->CreatePlayer(at, nullptr);
    if (!hero && !standInPlayer.empty()) {
        // Until the hero is in the game.
        if (engine::GameObject* go = standInPlayer.Instantiate({at.x, at.y, 0}))
            if ((hero = go->GetComponent<BaseUnit>())) {
                // This path does its own registration: the unit is activated, made the player,
                // added to the controller's units and followed by the camera.
                hero->Active(0, 1, at);
                if (auto* body = hero->Rigid()) body->SetSimulated(true);
                gc->SetPlayer(hero);
                gc->AddUnit(go, hero);
                if (CameraFollow* camera = CameraFollow::Find()) camera->target = hero->transform();
            }
    }
    // This must be set before GameStart is posted, because CountDownNextWave refuses to run until
    // the game has started.
    gc->SetIsGameStarted(true);
    EventDispatcher::Instance()->PostEvent(EventID::GameStart, this);
}

void SurvivalModeController::StartGame() {
    if (BaseUnit* hero = GameController::Instance()->Player()) hero->SetEnabled(true);
    CountDownNextWave();
}

// Applies the result of a run that the player leaves. It shares runOver_ with EndGame, so
// whichever comes first is the only one to apply a result.
void SurvivalModeController::QuitGame() {
    if (runOver_) return;
    runOver_ = true;
    BattleFlow::Apply(MakeResult(BattleOutcome::Quit));
}
void SurvivalModeController::ReplayGame() { DebugCustom::LogError("[Survival] ReplayGame is not supported"); }
void SurvivalModeController::OnPlayerRevive() { DebugCustom::LogError("[Survival] OnPlayerRevive is not supported"); }
void SurvivalModeController::OnPlayerDie() { DebugCustom::LogError("[Survival] OnPlayerDie is not supported"); }

BaseEnemy* SurvivalModeController::GetEnemyPrefab(int id) {
    GetEnemyTemplate(id);
    return nullptr;
}

// ---------------------------------------------------------------- waves

void SurvivalModeController::CountDownNextWave() {
    // Only before the first wave and after a completed one: a stray label
    // end never cuts a running wave short.
    if (runOver_ || !GameController::Instance()->IsGameStarted()) return;
    if (numberWave > 0 && !isPreparingNextWave) return;
    // A repeated request restarts the count at 3 instead of running two countdowns, which would
    // start two waves.
    if (countdown_) StopCoroutine(countdown_);
    countdown_ = StartCoroutine(CountDown());
}

// Shows 3, 2 and 1 for one second each, then starts the wave. The number is lowered before the
// wait, so the test after it sees 2, 1 and 0.
engine::Coroutine SurvivalModeController::CountDown() {
    int remainingTime = 3;
    while (true) {
        std::string notice =
            TextFormat::Format(engine::Localization::GetTranslation("GamePlay.NextWave.Title"), remainingTime);
        if (UIModeSurvival* panel = Panel()) panel->ShowNotice(notice);
        --remainingTime;
        co_await StaticValue::waitOneSec;
        if (remainingTime <= 0) {
            // The handle is cleared before the wave starts, so that later code doesn't try to stop
            // a routine that has finished.
            countdown_ = {};
            StartNextWave();
            if (UIModeSurvival* panel = Panel()) {
                panel->SetTextWave(numberWave);
                panel->HideNotice();
            }
            co_return;
        }
    }
}

// Splits a wave into two equal batches and a remainder. For 10 units the third is 3.33, giving 3,
// 3 and 4; for 11 it is 3.67, giving 4, 4 and 3. The clamp to half of n keeps the last batch from
// going negative.
std::array<int, 3> SurvivalModeController::SplitBatches(int n) {
    int q = RoundHalfEven(static_cast<float>(n) / 3.0f);
    q = std::clamp(q, 0, n / 2);
    return {q, q, n - 2 * q};
}

// Draws the wave's size, level range and units. Wave 1 has 10 to 12 units at levels 1 to 2; wave
// 10 has 19 to 23 at levels 5 to 6. From wave 40 on both levels stay at 20.
SurvivalWaveData SurvivalModeController::GenerateWave(int n, const std::array<std::vector<int>, kPoolCount>& poolIds) {
    SurvivalWaveData wave;
    wave.waveId = n;
    int high = RoundHalfEven(1.2f * static_cast<float>(n + 9));
    wave.numberUnits = engine::Random::Range(n + 9, high);
    wave.minLevelUnit = std::clamp(n / 2, 1, 20);
    wave.maxLevelUnit = std::clamp(wave.minLevelUnit + 1, 1, 20);

    std::vector<int> all;
    // A kind listed in two pools appears twice here, so it is drawn twice as often from the
    // combined list.
    for (const auto& pool : poolIds) all.insert(all.end(), pool.begin(), pool.end());
    int drawn[kPoolCount] = {0, 0, 0, 0, 0};
    if (all.empty()) {
        DebugCustom::LogError("[Survival] No enemy kind to draw the wave from");
        // With no units the kill target is 0 as well, and the wave completes once its last batch
        // time has passed.
        wave.numberUnits = 0;
    }
    for (int i = 0; i < wave.numberUnits; ++i) {
        int r = engine::Random::Range(1, 1000);
        // The roll from 1 to 1000 picks the pools with chances of 50, 25, 10, 10 and 5 percent. A
        // roll of 750 still gives the second pool, 751 the third.
        int p = r <= 500 ? 0 : r <= 750 ? 1 : r <= 850 ? 2 : r <= 950 ? 3 : 4;
        const std::vector<int>& pool = poolIds[p].empty() ? all : poolIds[p];
        // Counts the pool that was rolled, even when it was empty and the unit came from the
        // combined list.
        ++drawn[p];
        wave.units.push_back(
            static_cast<SurvivalEnemy>(pool[engine::Random::Range(0, static_cast<int>(pool.size()) - 1)]));
    }
    DebugCustom::Log(TextFormat::Format("type1={0},type2={1},type3={2},type4={3},type5={4}", drawn[0], drawn[1],
                                        drawn[2], drawn[3], drawn[4]));
    DebugCustom::Log(TextFormat::Format("Start new wave {0}", n));
    return wave;
}

std::array<std::vector<int>, SurvivalModeController::kPoolCount> SurvivalModeController::PoolIds() const {
    std::array<std::vector<int>, kPoolCount> ids;
    for (int p = 0; p < kPoolCount; ++p)
        for (const PoolEntry& e : pools_[p]) ids[p].push_back(e.id);
    return ids;
}

// Resets the wave's state and launches it. The units must be generated before CalculateWaveUnits
// counts them, and the counters must be ready before WaveRoutine starts handing units out.
void SurvivalModeController::StartNextWave() {
    // The combo record is kept per wave, because CompleteWave pays it out as that wave's bonus.
    highestComboKill = 0;
    isPreparingNextWave = false;
    ++numberWave;
    timerPerWave = 0;
    currentWaveData = GenerateWave(numberWave, PoolIds());
    CalculateWaveUnits();
    if (waveRoutine_) StopCoroutine(waveRoutine_);
    waveRoutine_ = StartCoroutine(WaveRoutine());
}

void SurvivalModeController::CalculateWaveUnits() {
    activeUnits.clear();
    pending_.clear();
    batchesDone_ = false;
    handedOut_ = 0;
    enemyKilledInWave = 0;
    // The target leaves out bombers: 12 units with 2 bombers among them need 10 kills.
    totalEnemiesInWave =
        static_cast<int>(std::count_if(currentWaveData.units.begin(), currentWaveData.units.end(), [](SurvivalEnemy e) {
            return survival_enemy::CountsTowardKillTarget(static_cast<int>(e));
        }));
    DebugCustom::Log(TextFormat::Format("Wave {0} has {1} enemies", numberWave, totalEnemiesInWave));
}

// Ticks once a second while the wave runs: it advances the clock, retries waiting units, hands out
// the batches that are due and starts the spawn locations. It stops by itself once the wave is
// complete.
engine::Coroutine SurvivalModeController::WaveRoutine() {
    const int n = currentWaveData.numberUnits;
    const std::array<int, 3> sizes = SplitBatches(n);
    DebugCustom::Log(TextFormat::Format("Total units={0}, split 3 waves={1},{2},{3}", n, sizes[0], sizes[1], sizes[2]));
    // Index of each batch's first unit in the wave's list: sizes 3, 3 and 4 start at 0, 3 and 6.
    const int starts[3] = {0, sizes[0], sizes[0] + sizes[1]};
    int batchesHanded = 0;
    bool first = true;
    while (true) {
        // The first pass is second 0, so the clock only moves from the second pass on.
        if (!first) {
            ++timerPerWave;
            if (UIController* hud = Hud()) hud->UpdateGameTime(timerPerWave / 60, timerPerWave % 60);
        }
        first = false;
        if (GameController::Instance()->IsPaused() || isPreparingNextWave) break;

        // Must be read before HandOutPending, which empties the list as it places the units.
        // Waiting units go ahead of a new batch, so they get the first choice of free locations.
        bool handed = !pending_.empty();
        HandOutPending();
        for (int b = 0; b < 3; ++b) {
            if (batchesHanded >= 3 || timerPerWave != kBatchSeconds[b]) continue;
            DebugCustom::Log(TextFormat::Format("Time={0}, Spawn {1} units", timerPerWave, sizes[b]));
            for (int i = starts[b]; i < starts[b] + sizes[b] && i < static_cast<int>(currentWaveData.units.size()); ++i)
                HandOut(currentWaveData.units[i]);
            handedOut_ += sizes[b];
            ++batchesHanded;
            handed = true;
            if (batchesHanded == 3) batchesDone_ = true;
        }
        // Locations start only after all of this second's units are queued. One that is already
        // spawning is left out of the draw, so starting them earlier could turn away the rest of
        // the batch.
        if (handed && map_) map_->Spawn();
        // Needed for a wave with a target of 0, where there may be no death to trigger the check.
        if (batchesDone_) CheckWaveComplete();
        co_await StaticValue::waitOneSec;
    }
    waveRoutine_ = {};
}

// Places one unit on a random free location that accepts it. If those that accept it are all busy,
// the unit waits in pending_ for the next second; if none accepts it, it is dropped from the wave.
void SurvivalModeController::HandOut(SurvivalEnemy kind) {
    if (!map_) {
        DropFromWave(kind);
        return;
    }
    std::vector<int> ids = map_->GetLocationCanSpawnUnit(kind);
    if (ids.empty()) {
        if (map_->HasLocationFor(kind)) {
            pending_.push_back(kind);
            return;
        }
        DebugCustom::LogError(TextFormat::Format("[Survival] No location accepts unit={0}", static_cast<int>(kind)));
        DropFromWave(kind);
        return;
    }
    int location = ids[engine::Random::Range(0, static_cast<int>(ids.size()) - 1)];
    map_->AddUnitToSpawnLocation(kind, location, currentWaveData.minLevelUnit, currentWaveData.maxLevelUnit);
}

void SurvivalModeController::HandOutPending() {
    if (pending_.empty()) return;
    std::vector<SurvivalEnemy> waiting;
    // HandOut may put a unit back into pending_, so the loop runs over a separate list. Each
    // waiting unit is thus tried once per second.
    waiting.swap(pending_);
    for (SurvivalEnemy kind : waiting) HandOut(kind);
}

// Lowers the kill target for a unit that can't be placed; otherwise the wave would wait for a kill
// that never comes. Bombers were never in the target, so they change nothing.
void SurvivalModeController::DropFromWave(SurvivalEnemy kind) {
    if (!survival_enemy::CountsTowardKillTarget(static_cast<int>(kind))) return;
    if (totalEnemiesInWave > 0) --totalEnemiesInWave;
    DebugCustom::LogWarning(TextFormat::Format("[Survival] Unit={0} left out of wave {1}, {2} to kill",
                                               static_cast<int>(kind), numberWave, totalEnemiesInWave));
    // The dropped unit may have been the last one outstanding.
    CheckWaveComplete();
}

// Returns the first match in pool order. The pointer leads into pools_, so it is valid only until
// LoadPools rebuilds them.
const engine::TemplateRef* SurvivalModeController::GetEnemyTemplate(int id) const {
    for (const auto& pool : pools_)
        for (const PoolEntry& e : pool)
            if (e.id == id) return &e.tpl;
    DebugCustom::LogError("Enemy id not in list prefabs=" + std::to_string(id));
    return nullptr;
}

// Gives null for an id that is in no pool.
BaseUnit* SurvivalModeController::TakeEnemy(int id) {
    const engine::TemplateRef* tpl = GetEnemyTemplate(id);
    return tpl ? SurvivalUnitBridge::Take(*tpl) : nullptr;
}

void SurvivalModeController::AddUnit(BaseUnit* unit) {
    if (!unit) return;
    // Adding the same game object again has no effect.
    activeUnits.try_emplace(unit->gameObject(), unit);
}

void SurvivalModeController::RemoveUnit(BaseUnit* unit) {
    if (!unit) return;
    auto it = activeUnits.find(unit->gameObject());
    // Only a unit that is still listed counts as a kill, so a second removal can't raise the
    // count.
    if (it == activeUnits.end()) return;
    activeUnits.erase(it);
    ++enemyKilledInWave;
}

// ---------------------------------------------------------------- score

int SurvivalModeController::GetUnitScore(int id, int level) const {
    auto it = unitScoreData.find(id);
    if (it == unitScoreData.end()) {
        DebugCustom::LogError("[GetUnitScore] Key not found=" + std::to_string(id));
        return 0;
    }
    // Half the base score per level, with halves going to the even number: base 5 gives 2 at level
    // 1 (2.5) and 8 at level 3 (7.5).
    return RoundHalfEven(static_cast<float>(level) * 0.5f * static_cast<float>(it->second));
}

void SurvivalModeController::OnComboKill(int combo) { highestComboKill = std::max(highestComboKill, combo); }

// Scores a dead enemy under its class and removes it from the wave. The score is added first and
// the unit removed before the check, because CheckWaveComplete may close the wave at once and add
// its bonuses to the total.
void SurvivalModeController::OnUnitDie(UnitDieData& data) {
    BaseUnit* unit = data.unit;
    if (!unit || !SurvivalUnitBridge::IsEnemy(unit)) return;
    int score = GetUnitScore(unit->id, unit->level);
    totalScore += score;
    if (survival_enemy::IsSoldier(unit->id)) {
        ++soldierKill;
        soldierScore += score;
    } else if (survival_enemy::IsVehicle(unit->id)) {
        ++vehicleKill;
        vehicleScore += score;
    } else {
        ++bossKill;
        bossScore += score;
    }
    if (UIModeSurvival* panel = Panel()) panel->SetScoreText(totalScore);
    RemoveUnit(unit);
    CheckWaveComplete();
}

void SurvivalModeController::CheckWaveComplete() {
    // A wave completes once: kills between its completion and the next
    // start change nothing.
    if (runOver_ || isPreparingNextWave || numberWave == 0) return;
    // All three must hold: no unit alive, none waiting for a location, and the target reached. An
    // empty field between two batches is therefore not enough.
    if (!activeUnits.empty() || !pending_.empty() || enemyKilledInWave < totalEnemiesInWave) return;
    // A target of 0 (a wave of bombers) waits for the last batch.
    if (totalEnemiesInWave == 0 && !batchesDone_) return;
    CompleteWave();
}

void SurvivalModeController::CompleteWave() {
    // Three points for each second under a minute: a wave finished at 45 seconds earns 45, one at
    // 60 or later earns 0.
    int timeBonus = 3 * std::clamp(60 - timerPerWave, 0, 60);
    int comboBonus = highestComboKill;
    DebugCustom::Log(
        TextFormat::Format("Complete wave {0}, scoreComboKill={1}, scoreTime={2}", numberWave, comboBonus, timeBonus));
    timeScore += timeBonus;
    comboScore += comboBonus;
    totalScore += comboBonus + timeBonus;
    if (UIModeSurvival* panel = Panel()) {
        panel->SetScoreText(totalScore);
        panel->ShowComplete();
    }
    // Set before the events go out, so that a listener leading back to CheckWaveComplete can't
    // complete the wave again. It also allows the next countdown.
    isPreparingNextWave = true;
    auto* bus = EventDispatcher::Instance();
    bus->PostEvent(EventID::CompleteWave, this);
    if (numberWave == 5) bus->PostEvent(EventID::CompleteSurvivalWave5, this);
}

// ---------------------------------------------------------------- bombs

engine::Coroutine SurvivalModeController::BombRun() {
    float left = 0, right = 0, bottom = 0, top = 0;
    if (!GameController::Instance()->GetViewEdges(left, right, bottom, top)) co_return;
    engine::Vector2 point{left, top + 1.5f};
    while (point.x < right) {
        ReleaseBombAt(point, engine::Random::Range(50.0f, 80.0f));
        point.x += 1;
        co_await engine::WaitForSeconds{bombInterval};
    }
}

void SurvivalModeController::ReleaseBombAt(engine::Vector2 position, float damage) {
    // A releaseBomb callback, when set, replaces the bridge's bomb entirely.
    if (releaseBomb)
        releaseBomb(position, damage);
    else
        SurvivalUnitBridge::ReleaseBomb(bombPrefab, position, damage);
}

// ---------------------------------------------------------------- end

SurvivalResultData SurvivalModeController::ResultData() const {
    return SurvivalResultData(numberWave, soldierKill, soldierScore, vehicleKill, vehicleScore, bossKill, bossScore,
                              timeScore, highestComboKill, totalScore, comboScore);
}

// Closes a run that was fought to its end. The flag is ignored, and the outcome is reported as
// Lost either way.
void SurvivalModeController::EndGame(bool) {
    if (runOver_) return;
    // Set before the enemies are deactivated, so that nothing this triggers can complete a wave or
    // start a countdown.
    runOver_ = true;
    GameController* gc = GameController::Instance();
    // The pause also makes WaveRoutine leave its loop at its next tick.
    gc->SetIsPaused(true);
    if (countdown_) StopCoroutine(countdown_);
    countdown_ = {};
    gc->DeactiveEnemies();
    if (UIController* hud = Hud()) {
        hud->ActiveIngameUI(false);
        if (hud->alarmRedScreen) hud->alarmRedScreen->SetActive(false);
    }
    // The trackers' counts, the tournament score and the coins: one commit.
    BattleFlow::Apply(MakeResult(BattleOutcome::Lost));
    SurvivalResultData result = ResultData();
    // If the scene has no result screen, the result is still reported.
    if (HudSurvivalResult* screen = engine::World::Get().FindObjectOfType<HudSurvivalResult>(true))
        screen->Open(result);
    else
        HudSurvivalResult::Report(result);
    if (!sessionPosted_) {
        sessionPosted_ = true;
        EventDispatcher::Instance()->PostEvent(EventID::CompleteSurvivalSession, this);
    }
}

// Collects the run's totals for BattleFlow. It changes no state here, and both the quit and the
// lost path use it, with the outcome deciding the coins.
BattleResult SurvivalModeController::MakeResult(BattleOutcome outcome) const {
    BattleResult result;
    result.mode = GameMode::Survival;
    result.stage = GameData::currentStage;
    result.outcome = outcome;
    // A run that ends pays its score as coins; one left from the pause screen pays none.
    result.coins = outcome == BattleOutcome::Quit ? 0 : totalScore;
    tally_.Fill(result);
    if (GameData::survivalUsingBooster != BoosterType::None) result.boostersUsed = {GameData::survivalUsingBooster};
    result.reviveUsed = GameData::isUseRevive;
    if (GameController* controller = GameController::Instance()) result.playSeconds = controller->PlayTime();
    result.survivalWaves = numberWave;
    result.survivalScore = totalScore;
    return result;
}

void SurvivalModeController::OnQuitSurvivalSession() {
    // The result is applied before the battle is left. If the run is already over this does
    // nothing, and the menu still opens.
    QuitGame();
    if (UIController* hud = Hud()) hud->BackToMainMenu();
}

// Adds one use to the equipped gun, saves the counts and returns the id with the highest count. It
// is not a plain read: each call with a profile raises the stored count.
int SurvivalModeController::GetMostUsedGunId() {
    ::UserProfile* profile = ProfileManager::UserProfile();
    if (!profile) return 0;
    int equipped = static_cast<int>(profile->gunNormalId);
    nlohmann::ordered_json counts = nlohmann::ordered_json::object();
    std::string text = profile->tournamentGunProfile.ToString();
    // Empty, oversized or unreadable text starts a new set of counts.
    if (!text.empty() && engine::JsonLimits::Check(text).empty()) {
        counts = nlohmann::ordered_json::parse(text, nullptr, false);
        if (!counts.is_object()) counts = nlohmann::ordered_json::object();
    }
    std::string key = std::to_string(equipped);
    // A missing or non-integer count is taken as 0.
    int have = counts.contains(key) && counts[key].is_number_integer() ? counts[key].get<int>() : 0;
    counts[key] = have + 1;
    profile->tournamentGunProfile.Set(std::optional<std::string>(counts.dump()));
    PlayerData::Commit("tournament gun count");
    int result = equipped, best = 0;
    for (auto it = counts.begin(); it != counts.end(); ++it) {
        if (!it.value().is_number_integer()) continue;
        int c = it.value().get<int>();
        // Only a higher count replaces the best, so a tie goes to the entry stored first: with gun
        // 3 at 4 and then gun 1 at 4, the result is 3.
        if (c > best) {
            best = c;
            result = std::atoi(it.key().c_str());
        }
    }
    DebugCustom::Log("Most use gun id=" + std::to_string(result));
    return result;
}
