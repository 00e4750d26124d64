/*
 * Runs a spawner from alarm to last unit. Start prepares the clip, bounty and templates, OnAlarm
 * sets the door moving, and Update slides it until it is open and then calls SpawnUnit once. From
 * there SpawnUnit keeps itself going through a delayed call, which OnUnitDie replaces with a
 * shorter one when a unit in `activeUnits_` dies.
 */
#include "campaign/MilitaryBase.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "battle/GameController.h"
#include "battle/UnitDieData.h"
#include "campaign/Map.h"
#include "campaign/SpawnerUtils.h"
#include "core/DebugCustom.h"
#include "core/EventDispatcher.h"
#include "core/SoundManager.h"
#include "enemies/BaseEnemy.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

REGISTER_COMPONENT(MilitaryBase)

void MilitaryBase::Start() {
    EventDispatcher::Instance()->RegisterListener<UnitDieData>(
        EventID::UnitDie, [this](EventDispatcher::Sender, UnitDieData& d) { OnUnitDie(d); }, this);
    InitAlarm();
    // A destination at height 3 puts this point at 2.24; Update hides the half door when the door
    // comes within 0.05 of it.
    if (doorDestination) pointHideHalfDoor_ = doorDestination->position() - engine::Vector3{0, kHideHalfDoorDrop, 0};
    bountyPerUnit = SpawnerUtils::StageBountyPerUnit(totalUnits);
    templates_ = SpawnerUtils::LoadTemplates(enemyPrefabs, transform(), "MilitaryBase");
}

void MilitaryBase::InitAlarm() {
    soundAlarm_ = SoundManager::Instance() ? SoundManager::Instance()->GetAudioClip("sfx_military_alarm") : nullptr;
    if (soundAlarm_)
        delayAlarm_ = soundAlarm_->length() + 1.0f;
    else
        DebugCustom::LogError("Sound alarm NULL");
}

void MilitaryBase::OnAlarm() {
    if (alarmed_) return;
    alarmed_ = true;
    DebugCustom::Log("[MilitaryBase] Alarm: " + std::to_string(totalUnits) + " to send");
    SpawnerUtils::PlaySfx("sfx_door_open");
    isAlarm = true;
    isOpeningDoor = true;
    // The alarm repeats while the base sends; a missing clip has nothing to repeat.
    if (soundAlarm_) {
        engine::AudioClipPtr clip = soundAlarm_;
        auto play = [clip] {
            if (SoundManager* sound = SoundManager::Instance()) sound->PlaySfx(clip);
        };
        play();
        InvokeRepeating("Alarm", delayAlarm_, delayAlarm_, play);
    }
    if (sensor) sensor->gameObject()->SetActive(false);
}

void MilitaryBase::Update() {
    if (!isOpeningDoor) return;
    // With no door to wait for, the first unit goes out at once.
    if (!door || !doorDestination) {
        isOpeningDoor = false;
        SpawnUnit();
        return;
    }
    const engine::Vector3 to = doorDestination->position();
    if (SpawnerUtils::SlideDoor(door.get(), {to.x, to.y}, doorMoveSpeed * engine::Time::deltaTime)) {
        // Lowered before spawning, so later frames do not start the chain again.
        isOpeningDoor = false;
        SpawnUnit();
        return;
    }
    if (halfTopDoor && std::abs(door->position().y - pointHideHalfDoor_.y) <= 0.05f) halfTopDoor->SetActive(false);
}

void MilitaryBase::SpawnUnit() {
    if (finished_) return;
    // The end comes one call after the last unit: with 5 units, the sixth call stops the base.
    if (unitSpawned >= totalUnits) {
        // Done: the alarm and any pending call stop with the base.
        finished_ = true;
        isAlarm = false;
        CancelInvoke();
        StopAllCoroutines();
        SetEnabled(false);
        return;
    }
    // Outside a campaign battle the spawner opens and sends nobody.
    if (!SpawnerUtils::SpawnWaveUnit(transform()->position(), spawnPoints, templates_, bountyPerUnit, activeUnits_))
        return;
    // One that could not be made still counts, so the wave always ends.
    ++unitSpawned;
    Invoke("SpawnUnit", timeBetweenSpawn, [this] { SpawnUnit(); });
}

void MilitaryBase::OnUnitDie(const UnitDieData& data) {
    // Deaths of units this base did not send are ignored.
    auto it = std::find(activeUnits_.begin(), activeUnits_.end(), data.unit);
    if (it == activeUnits_.end()) return;
    activeUnits_.erase(it);
    if (finished_) return;
    // The pending call must go first, or two chains would run side by side. With a 3 second wait,
    // a kill after 1 second brings the next unit at 2.
    CancelInvoke("SpawnUnit");
    Invoke("SpawnUnit", kKillDelay, [this] { SpawnUnit(); });
}
