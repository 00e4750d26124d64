#pragma once
// A military base of the campaign maps: the hero's arrival at its sensor
// sounds the alarm and slides its door open; then it sends its enemies one
// at a time, the next `timeBetweenSpawn` seconds after the last one or one
// second after a kill, until `totalUnits` are out. The alarm repeats until
// the base is done. Its enemies belong to no zone and never hold a zone's
// lock; the map's sweep leaves them to the base.
#include <vector>

#include "campaign/MilitaryBaseSensor.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/TemplateRef.h"
#include "engine/core/Transform.h"

class BaseEnemy;
class BaseUnit;
struct UnitDieData;

class MilitaryBase : public engine::Component {
public:
    engine::Ref<engine::Transform> door, doorDestination;
    engine::Ref<engine::GameObject> halfTopDoor;
    engine::Ref<MilitaryBaseSensor> sensor;
    int totalUnits = 5;
    float timeBetweenSpawn = 3;
    float doorMoveSpeed = 1;
    std::vector<engine::Ref<engine::Transform>> spawnPoints;
    std::vector<engine::TemplateRef> enemyPrefabs;

    int unitSpawned = 0;
    int bountyPerUnit = 0;
    bool isAlarm = false, isOpeningDoor = false;

    static constexpr float kKillDelay = 1.0f;  // a kill brings the next one this soon
    static constexpr float kHideHalfDoorDrop = 0.76f;

    static void DeclareFields(engine::Fields<MilitaryBase>& f) {
        f.Add("door", &MilitaryBase::door)
            .Add("doorDestination", &MilitaryBase::doorDestination)
            .Add("halfTopDoor", &MilitaryBase::halfTopDoor)
            .Add("sensor", &MilitaryBase::sensor)
            .Add("totalUnits", &MilitaryBase::totalUnits)
            .Add("timeBetweenSpawn", &MilitaryBase::timeBetweenSpawn)
            .Add("doorMoveSpeed", &MilitaryBase::doorMoveSpeed)
            .Add("spawnPoints", &MilitaryBase::spawnPoints)
            .Add("enemyPrefabs", &MilitaryBase::enemyPrefabs);
    }
    const char* TypeName() const override { return "MilitaryBase"; }

    void Start() override;
    void Update() override;
    void OnAlarm();
    void InitAlarm();
    void SpawnUnit();
    void OnUnitDie(const UnitDieData& data);

    const std::vector<BaseUnit*>& ActiveUnits() const { return activeUnits_; }
    bool IsFinished() const { return finished_; }

private:
    engine::AudioClipPtr soundAlarm_;
    float delayAlarm_ = 0;
    engine::Vector3 pointHideHalfDoor_{};
    bool alarmed_ = false, finished_ = false;
    std::vector<BaseUnit*> activeUnits_;
    std::vector<BaseEnemy*> templates_;
};
