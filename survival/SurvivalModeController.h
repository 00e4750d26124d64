#pragma once
// The mode of a survival battle: a random arena, then endless generated
// waves, each counted down 3-2-1, handed to the arena's spawn locations in
// three batches at wave seconds 1, 10 and 20 and ended at its kill target.
// Kills score by kind and level; each wave adds a combo and a time bonus.
// The hero's death ends the run: the result screen pays coins equal to the
// score, which also goes to the tournament season. No per-frame work: bus
// events and three routines on game time (countdown, wave, bomb run).
//
// A wave always finishes: a unit that finds every accepting location busy
// waits for a later tick, and a unit no location accepts (or that can't be
// made) is taken off the kill target.
#include <array>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "battle/BaseModeController.h"
#include "battle/BaseUnit.h"
#include "battle/BattleTally.h"
#include "battle/UnitDieData.h"
#include "data/BattleResult.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/TemplateRef.h"
#include "survival/MapSurvival.h"
#include "survival/SurvivalEnemy.h"
#include "survival/SurvivalResultData.h"
#include "survival/SurvivalWaveData.h"

class SurvivalModeController : public BaseModeController {
public:
    static constexpr int kPoolCount = 5;
    static constexpr float kCameraSize = 7.5f;
    static constexpr int kBatchSeconds[3] = {1, 10, 20};

    // Scene settings.
    std::vector<engine::TemplateRef> mapPrefabs;
    std::vector<engine::TemplateRef> enemyType_1, enemyType_2, enemyType_3, enemyType_4, enemyType_5;
    engine::TemplateRef bombPrefab;
    float bombInterval = 0.1f;
    // Until the hero and the enemy kinds are in the game: a player when the
    // hero's template is missing, and an enemy when no pool kind exists.
    engine::TemplateRef standInPlayer;
    engine::TemplateRef standInEnemy;

    // The run.
    int soldierKill = 0, vehicleKill = 0, bossKill = 0;
    int highestComboKill = 0;
    int soldierScore = 0, vehicleScore = 0, bossScore = 0;
    int timeScore = 0;
    int comboScore = 0;  // sum of the waves' combo bonuses
    int totalScore = 0;
    int numberWave = 0;
    int timerPerWave = 0;
    int enemyKilledInWave = 0;
    int totalEnemiesInWave = 0;
    bool isPreparingNextWave = false;
    SurvivalWaveData currentWaveData;
    std::unordered_map<int, int> unitScoreData;
    std::unordered_map<engine::GameObject*, engine::Ref<BaseUnit>> activeUnits;

    // Where a support bomb goes; the default releases `bombPrefab` there.
    std::function<void(engine::Vector2 position, float damage)> releaseBomb;

    static void DeclareFields(engine::Fields<SurvivalModeController>& f);
    const char* TypeName() const override { return "SurvivalModeController"; }

    MapSurvival* Map() const { return map_.get(); }
    void SetMap(MapSurvival* map) { map_ = map; }

    void InitMode() override;
    void StartGame() override;
    void QuitGame() override;
    void EndGame(bool isWin) override;
    void ReplayGame() override;
    void OnPlayerRevive() override;
    void OnPlayerDie() override;
    // Enemy templates are held by path on this floor (TakeEnemy makes units).
    BaseEnemy* GetEnemyPrefab(int id) override;

    void AddUnit(BaseUnit* unit);
    void RemoveUnit(BaseUnit* unit);
    int GetUnitScore(int id, int level) const;
    void CountDownNextWave();
    int GetMostUsedGunId();

    // The template of a unit id: the first match through the five pools;
    // nullptr with "Enemy id not in list prefabs=" when none matches.
    const engine::TemplateRef* GetEnemyTemplate(int id) const;
    // A ready unit of that id, or nullptr (logged).
    BaseUnit* TakeEnemy(int id);
    // A wave unit that will never come in leaves the kill target.
    void DropFromWave(SurvivalEnemy kind);

    // The wave of number n drawn from the pools' unit ids (an empty pool's
    // draw is filled from the ids of all pools); the log lines go out too.
    static SurvivalWaveData GenerateWave(int n, const std::array<std::vector<int>, kPoolCount>& poolIds);
    // Batch sizes for n units: round(n / 3) twice, the rest last.
    static std::array<int, 3> SplitBatches(int n);
    // The pools' unit ids after the missing kinds were dropped.
    std::array<std::vector<int>, kPoolCount> PoolIds() const;

    SurvivalResultData ResultData() const;
    // The run's result as it stands (its end hands it up to BattleFlow::Apply).
    BattleResult MakeResult(BattleOutcome outcome) const;
    bool IsRunOver() const { return runOver_; }
    size_t PendingUnitCount() const { return pending_.size(); }
    // Units of the current wave whose batch has come.
    int HandedOutCount() const { return handedOut_; }

private:
    struct PoolEntry {
        engine::TemplateRef tpl;
        int id = -1;
    };

    void LoadUnitScores();
    void LoadPools();
    void CreateMap();
    void OnStartPlay();
    void StartNextWave();
    void CalculateWaveUnits();
    void OnUnitDie(UnitDieData& data);
    void OnComboKill(int combo);
    void CheckWaveComplete();
    void CompleteWave();
    void HandOut(SurvivalEnemy kind);
    void HandOutPending();
    void OnQuitSurvivalSession();
    void ReleaseBombAt(engine::Vector2 position, float damage);

    engine::Coroutine CountDown();
    engine::Coroutine WaveRoutine();
    engine::Coroutine BombRun();

    std::array<std::vector<PoolEntry>, kPoolCount> pools_;
    std::vector<SurvivalEnemy> pending_;
    engine::Ref<MapSurvival> map_;
    engine::CoroutineId countdown_;
    engine::CoroutineId waveRoutine_;
    bool batchesDone_ = false;
    int handedOut_ = 0;
    bool runOver_ = false;
    BattleTally tally_;
    bool sessionPosted_ = false;
};
