#pragma once
// The map of one campaign stage: its zones and markers, its enemy templates,
// its enemy layout (read from "JSON/Map Enemy Data/" + stage id) with the
// coin split, the bomber and helicopter trigger points the layout places, and
// the zone logic: a zone locks the hero and the camera in until its main
// units are dead; then the camera slides on, or the final zone ends the stage.
//
// Each battle starts from the shipped layout: the map works on its own copy,
// so bounties written here never reach the next battle of the run.
//
// A layout record whose kind has no template in `enemyPrefabs` is logged and
// skipped: it is never spawned and never counted as a main unit, so its zone
// still clears.
#include <map>
#include <string>
#include <vector>

#include "battle/ICampaignMap.h"
#include "campaign/CampaignEnums.h"
#include "campaign/Zone.h"
#include "data/MapData.h"
#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/TemplateRef.h"
#include "engine/core/Transform.h"

class BaseEnemy;
class BaseUnit;
struct UnitDieData;

class Map : public engine::Component, public ICampaignMap {
public:
    // Side spawns belong to no zone; the spawners' own enemies neither, but
    // the off-screen sweep leaves them to their spawner (a final house must
    // still see its last enemy die).
    static constexpr int kSideSpawnZoneId = -1;
    static constexpr int kSpawnerZoneId = -2;

    // ---- settings ----
    std::string stageNameId;
    ControllerType controllerType = ControllerType::Dudod;
    std::vector<engine::Ref<Zone>> mainZones;
    bool isDudodStartOnJet = false;
    engine::Ref<engine::Transform> jetStartPoint, jetDestination;
    engine::Ref<engine::Transform> playerSpawnPoint;
    bool isAutoSpawnEnemy = true;
    int enemyPerSpawn = 1;
    std::vector<engine::TemplateRef> enemyPrefabs;
    std::vector<engine::TemplateRef> enemyAutoSpawnPrefabs;
    engine::Ref<engine::Transform> marginLeft, marginTop, marginRight, marginBottom;
    engine::Ref<engine::Transform> mapEndPoint;
    engine::Ref<engine::Transform> cameraInitialPoint;
    engine::TemplateRef bomberTriggerTemplate{"Objects/trigger_point_bomber"};
    engine::TemplateRef helicopterTriggerTemplate{"Objects/trigger_point_helicopter"};

    // ---- state ----
    int previousZoneId = 1;
    int remainingMainUnit = 0;
    std::map<int, int> mainEnemies;
    std::vector<int> passedZones;
    MapData mapData;

    static void DeclareFields(engine::Fields<Map>& f);
    const char* TypeName() const override { return "Map"; }

    // Reads the stage's layout ("JSON/Map Enemy Data/" + stageNameId).
    void Init();
    // The same with a given layout (none = no enemies).
    void InitWithLayout(const MapData* layout);
    void OnDestroy() override;

    // ICampaignMap
    int GetCurrentZoneId() const override { return currentZoneId_; }
    void SetDefaultMapMargin() override;
    void LockCurrentZone() override;
    void AddMainUnitToCurrentZone(BaseUnit* unit) override;
    float GetMarginTopY() const override;
    float GetStageProgress(float x) const override;

    int CurrentZoneId() const { return currentZoneId_; }
    int CoinCompleteStage() const { return coinCompleteStage_; }
    Zone* GetCurrentZone() const;
    // Position of the first zone with that id, or -1 when none has it.
    int GetZoneIndex(int zoneId) const;
    void CalculateMainUnits();
    void InitFirstZone();

    // The enemy template of that kind, or none (logged).
    BaseEnemy* GetEnemyPrefab(int id) const;
    BaseEnemy* FindEnemyPrefab(int id) const;
    const std::vector<BaseEnemy*>& AutoSpawnTemplates() const { return autoSpawnTemplates_; }
    // How many layout records were skipped for want of a template.
    int SkippedRecords() const { return skippedRecords_; }

    // The coin split over the layout's records (exposed for the tests):
    // every main unit and then randomly drawn others, about 70 % in all,
    // carry `total / n` coins.
    static void SplitCoins(std::vector<EnemySpawnData>& records, int total);

    void OnUnitDie(const UnitDieData& data);
    void OnEnterZone(int zoneId);

private:
    void LoadTemplates();
    void PlaceTriggerPoints();
    void ClearCurrentZone(bool withLastEnemy);
    void SweepOffScreenEnemies();
    // A main unit that walked past its zone's walls before they rose could
    // never be reached, and the zone would never clear: it is set back inside.
    void GatherStrayMainUnits(const Zone& zone);
    static constexpr float kStrayInset = 1.0f;

    int currentZoneId_ = 1;
    int coinCompleteStage_ = 0;
    int skippedRecords_ = 0;
    bool initialised_ = false;
    engine::Ref<engine::GameObject> templatesRoot_;
    std::vector<BaseEnemy*> templates_;
    std::vector<BaseEnemy*> autoSpawnTemplates_;
    std::vector<engine::Ref<BaseUnit>> unitsScratch_;  // the registry's copy, reused
};
