/*
 * Runs a locked fight from the hero's entry to the helicopter's death. The entry spawns the
 * helicopter and, if one came, raises the walls and narrows the camera. The spawned unit is kept
 * in activeUnits_, which the death listener checks to know when to open the area again.
 */
#include "campaign/TriggerPointHelicopter.h"

#include <algorithm>

#include "battle/CameraFollow.h"
#include "battle/GameController.h"
#include "battle/ICampaignMap.h"
#include "battle/UnitDieData.h"
#include "campaign/TriggerUtils.h"
#include "core/DebugCustom.h"
#include "core/EventDispatcher.h"
#include "data/GameData.h"
#include "enemies/EnemyHelicopter.h"
#include "engine/core/GameObject.h"

REGISTER_COMPONENT(TriggerPointHelicopter)

void TriggerPointHelicopter::Awake() {
    EventDispatcher::Instance()->RegisterListener<UnitDieData>(
        EventID::UnitDie, [this](EventDispatcher::Sender, UnitDieData& d) { OnUnitDie(d); }, this);
    if (!gameObject()->GetComponent<engine::Collider2D>()) DebugCustom::LogError("Helicopter area sensor NULL");
    // The walls start inactive, so the hero can walk in before the fight.
    if (wallStart) wallStart->gameObject()->SetActive(false);
    if (wallEnd) wallEnd->gameObject()->SetActive(false);
}

int TriggerPointHelicopter::LevelFor(int levelInNormal, int difficulty) {
    // Level 3 at difficulty 1 gives 5; level 15 at difficulty 2 gives 22, cut to 20; level 0 at
    // difficulty 0 is raised to 1.
    int level = levelInNormal + (difficulty == 1 ? 2 : difficulty == 2 ? 7 : 0);
    return std::clamp(level, 1, 20);
}

void TriggerPointHelicopter::OnTriggerEnter2D(engine::Collider2D* other) {
    if (used_ || !TriggerUtils::IsPlayerRoot(other)) return;
    used_ = true;
    // The area is locked only after a successful spawn, because nothing but a tracked unit's death
    // unlocks it.
    if (SpawnHelicopter()) LockArea(true);
    if (auto* col = gameObject()->GetComponent<engine::Collider2D>()) col->SetEnabled(false);
}

bool TriggerPointHelicopter::SpawnHelicopter() {
    engine::GameObject* go = helicopterPrefabs.empty() ? nullptr : helicopterPrefabs.Instantiate();
    EnemyHelicopter* heli = go ? go->GetComponent<EnemyHelicopter>() : nullptr;
    if (!heli) {
        DebugCustom::LogError("[TriggerPointHelicopter] No helicopter kind: " + helicopterPrefabs.path);
        if (go) engine::GameObject::Destroy(go);
        return false;
    }
    // Outside a campaign stage this value is used as it is, without the limits LevelFor applies.
    int level = levelInNormal;
    if (GameData::mode == GameMode::Campaign && GameData::currentStage)
        level = LevelFor(levelInNormal, static_cast<int>(GameData::currentStage->difficulty));
    CameraFollow* camera = CameraFollow::Find();
    engine::Transform* point = camera ? camera->pointAirSpawnRight.get() : nullptr;
    const engine::Vector3 at = point ? point->position() : transform()->position();
    heli->Active(heli->id, level, {at.x, at.y});
    heli->GetNextDestination();
    GameController* controller = GameController::Instance();
    ICampaignMap* map = controller->CampaignMap();
    // The main-unit mark and the zone id are set before the unit is handed to the controller and
    // the map, so both receive it complete. Without a map the zone id is 0 and no zone is told of
    // the unit.
    heli->isMainUnit = true;
    heli->zoneId = map ? map->GetCurrentZoneId() : 0;
    heli->isMiniBoss = isFinalBoss;
    heli->SetTarget(controller->Player());
    // Tracked before it joins the battle, so OnUnitDie can recognise its death from then on.
    activeUnits_.push_back(heli);
    controller->AddUnit(go, heli);
    if (map) map->AddMainUnitToCurrentZone(heli);
    return true;
}

void TriggerPointHelicopter::LockArea(bool isLock) {
    if (wallStart) wallStart->gameObject()->SetActive(isLock);
    if (wallEnd) wallEnd->gameObject()->SetActive(isLock);
    CameraFollow* camera = CameraFollow::Find();
    if (!camera) return;
    // The left limit moves only on locking, while the right limit is set to the end wall on
    // locking and unlocking alike. OnUnitDie therefore restores the map's margins after this call,
    // not before it.
    if (isLock && wallStart) camera->SetMarginLeft(wallStart->transform()->position().x);
    if (wallEnd) camera->SetMarginRight(wallEnd->transform()->position().x);
}

void TriggerPointHelicopter::OnUnitDie(const UnitDieData& data) {
    // The listener hears of other units' deaths too; one that is not in the list changes nothing.
    auto it = std::find(activeUnits_.begin(), activeUnits_.end(), data.unit);
    if (it == activeUnits_.end()) return;
    activeUnits_.erase(it);
    // The area opens only when the last tracked unit is gone.
    if (!activeUnits_.empty()) return;
    LockArea(false);
    if (ICampaignMap* map = GameController::Instance()->CampaignMap()) map->SetDefaultMapMargin();
}
