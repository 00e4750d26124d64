#pragma once
// The root of the "GamePlay" scene: keeps the mode that matches
// GameData::mode, holds the registry of live units (every projectile, blast,
// hazard and sensor finds the unit behind a touched collider through it), the
// player's unit, the battle clock and the two gameplay flags, and the few
// operations on all units at once. It has no per-frame work.
//
// The battle has exactly one result: FinishStage is posted at most once, and
// GameEnd at most once; once the stage is finished a later loss is refused
// (a hero killed while the last boss's slow motion runs still wins).
#include <vector>

#include "battle/BaseUnit.h"
#include "battle/ModeControllerWrapper.h"
#include "battle/UnitKinds.h"
#include "core/Singleton.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

class ICampaignMap;
class ItemDropController;

class GameController : public Singleton<GameController> {
public:
    static constexpr const char* kSingletonName = "GameController";

    engine::Ref<BaseModeController> modeController;
    engine::Ref<ItemDropController> itemDropController;
    ModeControllerWrapper modeControllerWrapper;

    static void DeclareFields(engine::Fields<GameController>& f);
    const char* TypeName() const override { return "GameController"; }

    // The registry. A second AddUnit for one object replaces the entry
    // (logged); RemoveUnit and GetUnit of an unknown object log and do nothing.
    void AddUnit(engine::GameObject* obj, BaseUnit* unit);
    void RemoveUnit(engine::GameObject* obj);
    BaseUnit* GetUnit(engine::GameObject* obj);
    // Without a log line when absent (tests, diagnostics).
    BaseUnit* FindUnit(engine::GameObject* obj) const;
    size_t UnitCount() const;
    // The live registered units, in registry order (the list is cleared first).
    void CopyUnits(std::vector<engine::Ref<BaseUnit>>& out) const;

    BaseUnit* Player() const { return player_.get(); }
    void SetPlayer(BaseUnit* unit) { player_ = unit; }
    int PlayTime() const { return playTime_; }
    void SetPlayTime(int seconds) { playTime_ = seconds; }
    bool IsGameStarted() const { return isGameStarted_; }
    void SetIsGameStarted(bool started) { isGameStarted_ = started; }
    bool IsPaused() const { return isPaused_; }
    void SetIsPaused(bool paused) { isPaused_ = paused; }

    // Creates the equipped hero ("Dudod/dudod_{id}") at `position` under
    // `parent` (none = the scene root), makes it the player and registers it.
    // Missing template: logged, nullptr.
    BaseUnit* CreatePlayer(engine::Vector2 position, engine::Transform* parent = nullptr);
    // Turns the per-frame behaviour of every registered unit on or off;
    // routines, delayed calls, objects and colliders go on. Vehicles that
    // keep running (the boat) are skipped.
    void SetActiveAllUnits(bool isActive);
    // Puts away every registered unit whose root object is tagged "Enemy".
    void DeactiveEnemies();
    BaseEnemy* GetEnemyPrefab(int id);
    // The campaign map of this battle (none in survival); the map registers
    // itself when it is built and clears the slot when it goes.
    ICampaignMap* CampaignMap() const { return campaignMap_; }
    void SetCampaignMap(ICampaignMap* map) { campaignMap_ = map; }

    // Posts FinishStage (payload: the wait before the result) the first time
    // in this battle; later calls, and calls after a lost battle, are logged
    // and dropped. True when posted.
    bool PostFinishStage(float wait);
    bool IsStageFinished() const { return stageFinished_; }
    // Posts GameEnd once per battle; a loss after the stage was finished is
    // refused. True when posted.
    bool PostGameEnd(bool isWin);
    bool IsGameEnded() const { return gameEnded_; }

    // The camera's edge markers (the camera registers them). Without them the
    // main camera's view is used.
    void SetViewEdges(engine::Transform* left, engine::Transform* right, engine::Transform* top,
                      engine::Transform* bottom);
    // False when there is neither markers nor a camera.
    bool GetViewEdges(float& left, float& right, float& bottom, float& top) const;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

private:
    struct Entry {
        engine::GameObject* key = nullptr;
        engine::Ref<engine::GameObject> keyRef;
        engine::Ref<BaseUnit> unit;
    };
    // Sorted by key for the look-ups; capacity kept so that spawning does not allocate.
    std::vector<Entry> activeUnits_;
    // The same keys in the order they were added: walks over the units go
    // this way, so a battle never depends on where the heap put its objects.
    std::vector<engine::GameObject*> addOrder_;
    std::vector<engine::Ref<BaseUnit>> snapshot_;
    size_t LowerBound(engine::GameObject* obj) const;
    const Entry* FindEntry(engine::GameObject* obj) const;
    void TakeSnapshot();

    engine::Ref<BaseUnit> player_;
    ICampaignMap* campaignMap_ = nullptr;
    int playTime_ = 0;
    bool isGameStarted_ = false;
    bool isPaused_ = false;
    bool stageFinished_ = false;
    bool gameEnded_ = false;
    engine::Ref<engine::Transform> edgeLeft_, edgeRight_, edgeTop_, edgeBottom_;
};
