#pragma once
// The mode of a campaign stage. It builds the stage's map ("Map/" + stage id)
// and spawns its first pack, plays "music_map_{map}", brings the hero in once
// the boosters are chosen (on foot, or by transport jet where the map says
// so), runs the battle clock, counts the coins and the combo bonus, makes the
// side spawns, and at the end pays the rewards and records the progress.
//
// Side spawns: nothing in the scene calls AutoSpawnEnemy, so the mode calls
// it itself every `autoSpawnInterval` seconds of game time once the game has
// started. Each call spawns only while the map allows side spawns, a
// side-spawn trigger has switched them on, and fewer than `maxSideEnemies`
// side enemies are alive.
//
// Its end (won, lost, or abandoned from the pause screen) is handed up once as
// a BattleResult to BattleFlow::Apply, which pays the win from a copy of the
// stage's first-time rewards with the battle's coins on its first Coin entry.
#include <string>
#include <vector>

#include "battle/BaseModeController.h"
#include "battle/BattleTally.h"
#include "data/BattleResult.h"
#include "data/MapData.h"
#include "data/RewardData.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Math.h"
#include "engine/core/TemplateRef.h"

class BaseUnit;
class Map;
class TransportJet;
class BaseEnemy;
struct ItemDropData;

class CampaignModeController : public BaseModeController {
public:
    // ---- settings ----
    engine::TemplateRef transportJetPrefab{"Objects/transport_jet"};
    float autoSpawnInterval = 8;
    int maxSideEnemies = 4;

    // ---- state ----
    int coinCollected = 0;
    int coinBonusComboKill = 0;
    int coinTotal = 0;

    static void DeclareFields(engine::Fields<CampaignModeController>& f) {
        f.Add("transportJetPrefab", &CampaignModeController::transportJetPrefab)
            .Add("autoSpawnInterval", &CampaignModeController::autoSpawnInterval)
            .Add("maxSideEnemies", &CampaignModeController::maxSideEnemies);
    }
    const char* TypeName() const override { return "CampaignModeController"; }

    // The campaign mode of the running battle, or none.
    static CampaignModeController* Current();

    void InitMode() override;
    void StartGame() override;
    void QuitGame() override;
    void EndGame(bool isWin) override;
    void ReplayGame() override {}
    void OnPlayerRevive() override {}
    void OnPlayerDie() override {}
    BaseEnemy* GetEnemyPrefab(int id) override;
    void OnDestroy() override;

    BaseEnemy* SpawnEnemy(const EnemySpawnData& spawnData);
    BaseEnemy* SpawnEnemy(int id, int level, engine::Vector2 position);
    void CreateEnemyInZone(int packId);
    void PrewarmZoneEnemies();
    BaseEnemy* SpawnEnemyFromSide(engine::Vector2 position);
    void AutoSpawnEnemy();
    void PlayMusicWinLose(bool isWin);

    Map* GetMap() const { return map_; }
    TransportJet* Jet() const { return jet_; }
    bool IsAllowSpawnSideEnemy() const { return isAllowSpawnSideEnemy_; }
    void SetAllowSpawnSideEnemy(bool allow) override { isAllowSpawnSideEnemy_ = allow; }
    // The rewards the win paid (tests).
    const std::vector<RewardData>& PaidRewards() const { return paidRewards_; }
    // The battle's result as it stands (the end hands it up).
    BattleResult MakeResult(BattleOutcome outcome) const;

    // The combo bonus for the running count the hero posts at each kill.
    static int ComboBonus(int count);

private:
    void OnSelectBoosterDone();
    void EnterOnFoot();
    void EnterByJet();
    void OnTransportJetDone();
    void OnHeroLanded();
    void OnItemDrop(const ItemDropData& drop);
    void TickClock();
    int LevelEnemy() const;
    int CountSideEnemies() const;

    Map* map_ = nullptr;
    TransportJet* jet_ = nullptr;
    bool isAllowSpawnSideEnemy_ = false;
    bool entered_ = false;
    bool started_ = false;
    bool ended_ = false;
    std::vector<RewardData> paidRewards_;
    BattleTally tally_;
    mutable std::vector<engine::Ref<BaseUnit>> unitsScratch_;  // the registry's copy, reused
};
