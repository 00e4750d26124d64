#pragma once
// A house whose door slides up when the hero comes near and lets a batch of
// enemies walk out to their posts. Its enemies carry the zone id of the
// spawners, so the map's off-screen sweep leaves them to the house; a final
// house ends the stage when its last enemy dies.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/TemplateRef.h"
#include "engine/core/Transform.h"

class BaseEnemy;
class BaseUnit;
struct UnitDieData;

class HouseSpawnEnemy : public engine::Component {
public:
    bool isFinalHouse = false;
    engine::Ref<engine::Transform> lockPointTop, spawnPoint, mostLeftPoint, mostRightPoint;
    engine::Ref<engine::GameObject> door;
    int totalUnits = 5;
    int levelUnit = 3;
    float timeDelaySpawn = 1;
    std::vector<engine::TemplateRef> enemyPrefabs;

    bool isActive = false;
    int remainingUnits = 0;
    int bountyPerUnit = 0;

    static void DeclareFields(engine::Fields<HouseSpawnEnemy>& f) {
        f.Add("isFinalHouse", &HouseSpawnEnemy::isFinalHouse)
            .Add("lockPointTop", &HouseSpawnEnemy::lockPointTop)
            .Add("spawnPoint", &HouseSpawnEnemy::spawnPoint)
            .Add("mostLeftPoint", &HouseSpawnEnemy::mostLeftPoint)
            .Add("mostRightPoint", &HouseSpawnEnemy::mostRightPoint)
            .Add("door", &HouseSpawnEnemy::door)
            .Add("totalUnits", &HouseSpawnEnemy::totalUnits)
            .Add("levelUnit", &HouseSpawnEnemy::levelUnit)
            .Add("timeDelaySpawn", &HouseSpawnEnemy::timeDelaySpawn)
            .Add("enemyPrefabs", &HouseSpawnEnemy::enemyPrefabs);
    }
    const char* TypeName() const override { return "HouseSpawnEnemy"; }

    void Start() override;
    void Open();
    void OnUnitDie(const UnitDieData& data);
    // 10 % of the stage's coin drop shared by the batch, halves to even.
    static int BountyPerUnit(int coinDrop, int totalUnits);

private:
    void SpawnNext(int left, int level);
    void Finish();
    bool opened_ = false;
    std::vector<BaseUnit*> activeUnits_;
    std::vector<BaseEnemy*> templates_;
    engine::Ref<engine::GameObject> templatesRoot_;
};
