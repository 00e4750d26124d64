#pragma once
// The laboratory's spawner door: the door itself, with a circle trigger of
// its own. The hero's arrival sounds the alarm and slides it to its open
// position; then it sends its enemies one at a time as the military base
// does (the next `timeBetweenSpawn` seconds after the last, or one second
// after a kill, until `totalUnits` are out).
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Math.h"
#include "engine/core/TemplateRef.h"
#include "engine/core/Transform.h"

class BaseEnemy;
class BaseUnit;
struct UnitDieData;
namespace engine {
class CircleCollider2D;
}

class LabDoorSpawnEnemy : public engine::Component {
public:
    int totalUnits = 5;
    float timeBetweenSpawn = 3;
    float doorMoveSpeed = 2;
    std::vector<engine::Ref<engine::Transform>> spawnPoints;
    std::vector<engine::TemplateRef> enemyPrefabs;
    engine::Vector2 destination{};  // the door's open position, in world space

    int unitSpawned = 0;
    int bountyPerUnit = 0;
    bool isAlarm = false, isOpeningDoor = false;

    static void DeclareFields(engine::Fields<LabDoorSpawnEnemy>& f) {
        f.Add("totalUnits", &LabDoorSpawnEnemy::totalUnits)
            .Add("timeBetweenSpawn", &LabDoorSpawnEnemy::timeBetweenSpawn)
            .Add("doorMoveSpeed", &LabDoorSpawnEnemy::doorMoveSpeed)
            .Add("spawnPoints", &LabDoorSpawnEnemy::spawnPoints)
            .Add("enemyPrefabs", &LabDoorSpawnEnemy::enemyPrefabs)
            .Add("destination", &LabDoorSpawnEnemy::destination);
    }
    const char* TypeName() const override { return "LabDoorSpawnEnemy"; }

    void Start() override;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void OnAlarm();
    void InitAlarm();
    void SpawnUnit();
    void OnUnitDie(const UnitDieData& data);

    const std::vector<BaseUnit*>& ActiveUnits() const { return activeUnits_; }
    bool IsFinished() const { return finished_; }

private:
    engine::CircleCollider2D* sensor_ = nullptr;
    engine::AudioClipPtr soundAlarm_;
    float delayAlarm_ = 0;
    bool alarmed_ = false, finished_ = false;
    std::vector<BaseUnit*> activeUnits_;
    std::vector<BaseEnemy*> templates_;
};
