/*
 * Sends a wave of enemies through a sliding door. The alarm starts the siren and the slide, and
 * once the door is open SpawnUnit calls itself by timer until the wave has been sent. A death in
 * the wave replaces the waiting timer with another one, so the pace depends on the hero's kills.
 * The wave counts as finished when its units are sent, not when they are dead.
 */
#include "campaign/LabDoorSpawnEnemy.h"

#include <algorithm>
#include <string>

#include "battle/GameController.h"
#include "battle/UnitDieData.h"
#include "campaign/Map.h"
#include "campaign/MilitaryBase.h"
#include "campaign/SpawnerUtils.h"
#include "campaign/TriggerUtils.h"
#include "core/DebugCustom.h"
#include "core/EventDispatcher.h"
#include "core/SoundManager.h"
#include "enemies/BaseEnemy.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/CircleCollider2D.h"

REGISTER_COMPONENT(LabDoorSpawnEnemy)

void LabDoorSpawnEnemy::Start() {
    sensor_ = gameObject()->GetComponent<engine::CircleCollider2D>();
    if (!sensor_) DebugCustom::LogError("[LabDoorSpawnEnemy] No circle sensor on the door");
    EventDispatcher::Instance()->RegisterListener<UnitDieData>(
        EventID::UnitDie, [this](EventDispatcher::Sender, UnitDieData& d) { OnUnitDie(d); }, this);
    InitAlarm();
    bountyPerUnit = SpawnerUtils::StageBountyPerUnit(totalUnits);
    templates_ = SpawnerUtils::LoadTemplates(enemyPrefabs, transform(), "LabDoorSpawnEnemy");
}

void LabDoorSpawnEnemy::InitAlarm() {
    soundAlarm_ = SoundManager::Instance() ? SoundManager::Instance()->GetAudioClip("sfx_military_alarm") : nullptr;
    if (soundAlarm_)
        delayAlarm_ = soundAlarm_->length() + 1.0f;
    else
        DebugCustom::LogError("Sound alarm NULL");
}

void LabDoorSpawnEnemy::OnTriggerEnter2D(engine::Collider2D* other) {
    if (!TriggerUtils::IsPlayerRoot(other)) return;
    OnAlarm();
}

void LabDoorSpawnEnemy::OnAlarm() {
    // A repeated alarm would reopen the door sequence and start a second siren.
    if (alarmed_) return;
    alarmed_ = true;
    DebugCustom::Log("[LabDoorSpawnEnemy] Alarm: " + std::to_string(totalUnits) + " to send");
    isAlarm = true;
    isOpeningDoor = true;
    if (soundAlarm_) {
        // The lambda keeps its own handle to the clip and looks the sound manager up anew at each
        // play.
        engine::AudioClipPtr clip = soundAlarm_;
        auto play = [clip] {
            if (SoundManager* sound = SoundManager::Instance()) sound->PlaySfx(clip);
        };
        // Played at once, because the repeating call first comes after a full delay.
        play();
        InvokeRepeating("Alarm", delayAlarm_, delayAlarm_, play);
    }
    if (sensor_) sensor_->SetEnabled(false);
    SpawnerUtils::PlaySfx("sfx_door_open");
}

void LabDoorSpawnEnemy::Update() {
    if (!isOpeningDoor) return;
    if (SpawnerUtils::SlideDoor(transform(), destination, doorMoveSpeed * engine::Time::deltaTime)) {
        isOpeningDoor = false;
        SpawnUnit();
    }
}

// Makes one unit and books the next call. With 5 units to send, the sixth call finds the count
// reached and closes the wave, so the siren goes on for one more interval after the last unit.
void LabDoorSpawnEnemy::SpawnUnit() {
    if (finished_) return;
    if (unitSpawned >= totalUnits) {
        finished_ = true;
        isAlarm = false;
        // With no name given, this stops the siren as well as a waiting spawn.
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

void LabDoorSpawnEnemy::OnUnitDie(const UnitDieData& data) {
    auto it = std::find(activeUnits_.begin(), activeUnits_.end(), data.unit);
    if (it == activeUnits_.end()) return;
    // The list is kept up to date even after the wave has finished; the check below then keeps a
    // late death from booking a new spawn.
    activeUnits_.erase(it);
    if (finished_) return;
    // The waiting call is dropped first, so that one chain of spawns runs; leaving it would add a
    // second chain at each kill.
    CancelInvoke("SpawnUnit");
    Invoke("SpawnUnit", MilitaryBase::kKillDelay, [this] { SpawnUnit(); });
}
