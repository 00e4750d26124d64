/*
 * Keeps count of the main units each zone still holds and opens, locks or ends the stage by that
 * count. InitWithLayout builds the templates, copies the layout, counts its main units, shares out
 * the coins, places the trigger points and opens zone 1, and then listens for deaths and zone
 * entries. `mainEnemies` holds the count for each zone, while `remainingMainUnit` is the running
 * figure for the current one, so the two must move together. A death that brings the running
 * figure to zero, or the entry into a zone with none left, leads to ClearCurrentZone, which opens
 * the way or finishes the stage.
 */
#include "campaign/Map.h"

#include <algorithm>
#include <cmath>

#include "battle/CameraFollow.h"
#include "battle/GameController.h"
#include "battle/SlowMotion.h"
#include "battle/UnitDieData.h"
#include "campaign/TriggerPointBomber.h"
#include "campaign/TriggerPointHelicopter.h"
#include "core/DebugCustom.h"
#include "core/EventDispatcher.h"
#include "data/GameData.h"
#include "data/MapUtils.h"
#include "data/StaticCampaignStageData.h"
#include "enemies/BaseEnemy.h"
#include "engine/anim/TemplatePrewarm.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "hud/UIController.h"

REGISTER_COMPONENT(Map)

namespace {
// Halves to the even neighbour, in single precision.
int RoundEven(float v) { return static_cast<int>(std::nearbyint(v)); }
}  // namespace

// Lists the settings alone; the counters and zone ids are battle state and start from their
// defaults in the header.
void Map::DeclareFields(engine::Fields<Map>& f) {
    f.Add("stageNameId", &Map::stageNameId)
        .Add("controllerType", &Map::controllerType)
        .Add("mainZones", &Map::mainZones)
        .Add("isDudodStartOnJet", &Map::isDudodStartOnJet)
        .Add("jetStartPoint", &Map::jetStartPoint)
        .Add("jetDestination", &Map::jetDestination)
        .Add("playerSpawnPoint", &Map::playerSpawnPoint)
        .Add("isAutoSpawnEnemy", &Map::isAutoSpawnEnemy)
        .Add("enemyPerSpawn", &Map::enemyPerSpawn)
        .Add("enemyPrefabs", &Map::enemyPrefabs)
        .Add("enemyAutoSpawnPrefabs", &Map::enemyAutoSpawnPrefabs)
        .Add("marginLeft", &Map::marginLeft)
        .Add("marginTop", &Map::marginTop)
        .Add("marginRight", &Map::marginRight)
        .Add("marginBottom", &Map::marginBottom)
        .Add("mapEndPoint", &Map::mapEndPoint)
        .Add("cameraInitialPoint", &Map::cameraInitialPoint)
        .Add("bomberTriggerTemplate", &Map::bomberTriggerTemplate)
        .Add("helicopterTriggerTemplate", &Map::helicopterTriggerTemplate);
}

// ---------------------------------------------------------------- set-up

void Map::LoadTemplates() {
    // The templates stay inactive under the map: units are made from them.
    engine::GameObject* root = engine::GameObject::Create("Enemy Templates", transform());
    // Switched off before the first load, so no template is ever made under an active parent.
    root->SetActive(false);
    templatesRoot_ = root;
    // Gives null when nothing could be made or the object carries no BaseEnemy. The unwanted
    // object is destroyed, and the callers leave a null out of their lists.
    auto load = [&](const engine::TemplateRef& ref) -> BaseEnemy* {
        engine::GameObject* go = ref.Instantiate(root->transform());
        BaseEnemy* enemy = go ? go->GetComponent<BaseEnemy>() : nullptr;
        if (!enemy) {
            DebugCustom::LogError("[Map] Not an enemy template: " + ref.path);
            if (go) engine::GameObject::Destroy(go);
        }
        return enemy;
    };
    for (const auto& ref : enemyPrefabs)
        if (BaseEnemy* e = load(ref)) templates_.push_back(e);
    for (const auto& ref : enemyAutoSpawnPrefabs) {
        // A side-spawn kind is one of the map's kinds; reuse its template.
        BaseEnemy* found = nullptr;
        // The match is on the template's `prefab` reference, not on its id.
        for (BaseEnemy* t : templates_)
            if (t->prefab == ref) found = t;
        // A kind found only in the side-spawn list gets a template of its own. That one is not
        // added to `templates_`, so FindEnemyPrefab does not see it.
        if (!found) found = load(ref);
        if (found) autoSpawnTemplates_.push_back(found);
    }
}

void Map::Init() { InitWithLayout(MapUtils::GetMapData(stageNameId)); }

void Map::InitWithLayout(const MapData* shipped) {
    // Only the first call counts: a second one would load the templates again and register the
    // listeners twice, so it is ignored even with another layout.
    if (initialised_) return;
    initialised_ = true;
    SetDefaultMapMargin();
    // Must come before the records are read, because FindEnemyPrefab searches the templates loaded
    // here.
    LoadTemplates();

    mapData = MapData{};
    if (shipped) mapData = *shipped;
    mainEnemies.clear();
    skippedRecords_ = 0;
    if (mapData.enemyData) {
        for (const EnemySpawnData& record : *mapData.enemyData) {
            if (!FindEnemyPrefab(record.id)) {
                ++skippedRecords_;
                DebugCustom::LogError("Enemy id not in list prefabs=" + std::to_string(record.id) + " (skipped, zone " +
                                      std::to_string(record.zoneId) + ")");
                continue;
            }
            // Two main records in zone 2 and one in zone 3 give {2: 2, 3: 1}. A zone without main
            // units gets no entry at all, which CalculateMainUnits reads as zero.
            if (record.isMainUnit) ++mainEnemies[record.zoneId];
        }
    }

    coinCompleteStage_ = 0;
    int coinDrop = 0;
    // Without a current stage or the table both amounts stay 0, and SplitCoins then still gives
    // its chosen records one coin each.
    if (GameData::currentStage && GameData::staticCampaignStageData) {
        const auto& table = *GameData::staticCampaignStageData;
        coinCompleteStage_ = table.GetCoinCompleteStage(GameData::currentStage->id, GameData::currentStage->difficulty);
        coinDrop = table.GetCoinDrop(GameData::currentStage->id, GameData::currentStage->difficulty);
    }
    if (mapData.enemyData) SplitCoins(*mapData.enemyData, coinDrop);

    PlaceTriggerPoints();
    // Needs the finished counts in `mainEnemies`, since it decides at once whether zone 1 is
    // locked or open.
    InitFirstZone();

    auto* bus = EventDispatcher::Instance();
    bus->RegisterListener<UnitDieData>(
        EventID::UnitDie, [this](EventDispatcher::Sender, UnitDieData& d) { OnUnitDie(d); }, this);
    bus->RegisterListener<int>(
        EventID::EnterZone, [this](EventDispatcher::Sender, int& zoneId) { OnEnterZone(zoneId); }, this);
    if (GameController::Exists()) GameController::Instance()->SetCampaignMap(this);
}

void Map::OnDestroy() {
    // Clears the controller's pointer only while it still points here, so a map that has already
    // taken this one's place stays registered.
    if (GameController::Exists() && GameController::Instance()->CampaignMap() == this)
        GameController::Instance()->SetCampaignMap(nullptr);
}

// With 10 records and 100 coins, n is 7 and the share is 100 / 7, rounded to 14. If 3 records are
// main units they take 14 each, and 4 of the other 7 are drawn for the same, which pays out 98:
// rounding means the sum need not equal `total`.
void Map::SplitCoins(std::vector<EnemySpawnData>& records, int total) {
    for (EnemySpawnData& r : records) r.bounty = 0;
    int n = RoundEven(static_cast<float>(records.size()) * 0.7f);
    const int share = n > 0 ? RoundEven(static_cast<float>(total) / static_cast<float>(n)) : 0;
    // At least one coin, so a small total over many records does not round down to nothing.
    const int bounty = std::max(share, 1);
    std::vector<size_t> pool;
    pool.reserve(records.size());
    for (size_t i = 0; i < records.size(); ++i) pool.push_back(i);
    for (size_t i = 0; i < records.size(); ++i) {
        // Main units are paid first and whatever their number. With 8 of them among 10 records, n
        // falls from 7 to -1, all 8 are paid and the draw below does not run.
        if (!records[i].isMainUnit) continue;
        records[i].bounty = bounty;
        // Each index is in the pool once and is looked up once, so the search finds it; erasing at
        // end() would be undefined.
        pool.erase(std::find(pool.begin(), pool.end(), i));
        --n;
    }
    // The pool now holds ordinary records only, and each one drawn leaves it, so no record is
    // chosen twice.
    while (n > 0 && !pool.empty()) {
        const int at = engine::Random::Range(0, static_cast<int>(pool.size()) - 1);
        records[pool[static_cast<size_t>(at)]].bounty = bounty;
        pool.erase(pool.begin() + at);
        --n;
    }
}

void Map::PlaceTriggerPoints() {
    if (mapData.bomberData) {
        engine::GameObject* group = engine::GameObject::Create("Bomber Trigger Points", transform());
        for (const BomberPointData& p : *mapData.bomberData) {
            engine::GameObject* go =
                bomberTriggerTemplate.Instantiate({p.position.x, p.position.y, 0}, group->transform());
            // The layout's values are copied onto the new point here. If the template yields no
            // object or lacks the component, that point is passed over and the rest are still
            // placed.
            if (auto* t = go ? go->GetComponent<TriggerPointBomber>() : nullptr) {
                t->levelInNormal = p.levelInNormal;
                t->isFromLeft = p.isFromLeft;
                engine::TemplatePrewarm::Load(t->bomberPrefab.path);  // not at the flight's start
            }
        }
    }
    if (mapData.helicopterData) {
        engine::GameObject* group = engine::GameObject::Create("Helicopter Trigger Points", transform());
        for (const HelicopterPointData& p : *mapData.helicopterData) {
            engine::GameObject* go =
                helicopterTriggerTemplate.Instantiate({p.position.x, p.position.y, 0}, group->transform());
            if (auto* t = go ? go->GetComponent<TriggerPointHelicopter>() : nullptr) {
                t->levelInNormal = p.levelInNormal;
                t->isFinalBoss = p.isFinalBoss;
                // Loaded during set-up for the same reason as the bomber above.
                engine::TemplatePrewarm::Load(t->helicopterPrefabs.path);
            }
        }
    }
}

// ---------------------------------------------------------------- zones

void Map::SetDefaultMapMargin() {
    CameraFollow* camera = CameraFollow::Find();
    if (!camera) return;
    // A side without a marker is left at whatever margin the camera last had.
    if (marginTop) camera->SetMarginTop(marginTop->position().y);
    if (marginLeft) camera->SetMarginLeft(marginLeft->position().x);
    if (marginRight) camera->SetMarginRight(marginRight->position().x);
    if (marginBottom) camera->SetMarginBottom(marginBottom->position().y);
}

// Without a top marker callers get 1000, although the camera's own top margin is then left
// untouched.
float Map::GetMarginTopY() const { return marginTop ? marginTop->position().y : 1000.f; }

Zone* Map::GetCurrentZone() const {
    for (const auto& z : mainZones)
        if (z && z->id == currentZoneId_) return z.get();
    return nullptr;
}

// Ids and positions are separate: with zones 3 and 1 in that order, id 1 gives position 1. Empty
// references are passed over but still take up a position.
int Map::GetZoneIndex(int zoneId) const {
    for (size_t i = 0; i < mainZones.size(); ++i)
        if (mainZones[i] && mainZones[i]->id == zoneId) return static_cast<int>(i);
    return -1;
}

// Takes the count as it stands now, not as the layout gave it: a zone with 3 main units of which
// one died before the hero entered starts at 2.
void Map::CalculateMainUnits() {
    auto it = mainEnemies.find(currentZoneId_);
    if (it == mainEnemies.end()) {
        remainingMainUnit = 0;
        DebugCustom::Log("Zone " + std::to_string(currentZoneId_) + " has no main enemy");
        return;
    }
    remainingMainUnit = it->second;
    DebugCustom::Log("Zone " + std::to_string(currentZoneId_) + " has " + std::to_string(remainingMainUnit) +
                     " main enemy");
}

void Map::InitFirstZone() {
    // The first zone is the one with id 1, wherever it stands in `mainZones`.
    currentZoneId_ = 1;
    CalculateMainUnits();
    LockCurrentZone();
}

void Map::LockCurrentZone() {
    Zone* zone = GetCurrentZone();
    if (!zone) {
        DebugCustom::Log("No main zone id matching to active");
        return;
    }
    // A zone with nothing left to kill must not be locked, as no further death would open it; it
    // gets the map's own margins and an open end wall instead.
    if (remainingMainUnit > 0) {
        zone->Lock();
        GatherStrayMainUnits(*zone);
    } else {
        SetDefaultMapMargin();
        zone->ShowWallEnd(false);
    }
}

void Map::GatherStrayMainUnits(const Zone& zone) {
    if (!GameController::Exists() || !zone.wallStart || !zone.wallEnd) return;
    float left = zone.wallStart->transform()->position().x;
    float right = zone.wallEnd->transform()->position().x;
    if (left > right) std::swap(left, right);
    // Too narrow to keep the inset from both walls, so nobody is moved.
    if (right - left <= 2 * kStrayInset) return;
    // The list's storage is kept between calls (a nested call gets its own).
    std::vector<engine::Ref<BaseUnit>> units = std::move(unitsScratch_);
    GameController::Instance()->CopyUnits(units);
    for (auto& ref : units) {
        auto* enemy = dynamic_cast<BaseEnemy*>(ref.get());
        // Only living main units of the current zone matter here, since they alone hold its lock.
        // An empty reference casts to null and is passed over too.
        if (!enemy || enemy->isDead || !enemy->isMainUnit || enemy->zoneId != currentZoneId_) continue;
        engine::Vector3 p = enemy->transform()->position();
        if (p.x > left && p.x < right) continue;
        // With walls at 10 and 30, a unit at 8 goes to 11 and one at 30 goes to 29; standing
        // exactly on a wall counts as outside. Height and depth are kept.
        p.x = p.x <= left ? left + kStrayInset : right - kStrayInset;
        enemy->transform()->SetPosition(p);
        DebugCustom::Log("Zone " + std::to_string(currentZoneId_) +
                         ": a main unit outside its walls is set back inside");
    }
    // Emptied before it is put back, so the scratch list keeps its capacity but holds no units
    // between calls.
    units.clear();
    unitsScratch_ = std::move(units);
}

// Raises both counts, as OnUnitDie will lower both. The unit itself is not changed here: its
// `isMainUnit` and `zoneId` must already match the current zone, or its death will not be counted
// for it.
void Map::AddMainUnitToCurrentZone(BaseUnit*) {
    ++mainEnemies[currentZoneId_];
    ++remainingMainUnit;
}

BaseEnemy* Map::FindEnemyPrefab(int id) const {
    for (BaseEnemy* t : templates_)
        if (t && t->id == id) return t;
    return nullptr;
}

BaseEnemy* Map::GetEnemyPrefab(int id) const {
    BaseEnemy* t = FindEnemyPrefab(id);
    if (!t) DebugCustom::LogError("Enemy id not in list prefabs=" + std::to_string(id));
    return t;
}

void Map::OnUnitDie(const UnitDieData& data) {
    if (mainZones.empty()) return;
    auto* enemy = dynamic_cast<BaseEnemy*>(data.unit);
    if (!enemy || !enemy->isMainUnit) return;
    // The unit's own zone is lowered even when the hero is elsewhere, so that a later entry starts
    // from the right number.
    if (auto it = mainEnemies.find(enemy->zoneId); it != mainEnemies.end()) --it->second;
    // Once the zone is clear its count is 0, so a further death cannot clear it a second time.
    if (enemy->zoneId != currentZoneId_ || remainingMainUnit <= 0) return;
    --remainingMainUnit;
    DebugCustom::Log("Current zone " + std::to_string(currentZoneId_) + " remaining " +
                     std::to_string(remainingMainUnit) + " main unit");
    if (remainingMainUnit < 1) ClearCurrentZone(true);
}

void Map::OnEnterZone(int zoneId) {
    if (zoneId == currentZoneId_) return;  // a second point of the same zone
    // Both ids are set before anything below runs: the count is looked up by the new id, and
    // clearing a final zone reads the previous one.
    previousZoneId = currentZoneId_;
    currentZoneId_ = zoneId;
    CalculateMainUnits();
    // Nobody died to clear this zone, so a final zone ends without the slow motion.
    if (remainingMainUnit <= 0) ClearCurrentZone(false);
    if (std::find(passedZones.begin(), passedZones.end(), previousZoneId) == passedZones.end())
        passedZones.push_back(previousZoneId);
    // Comes after the zone just left is recorded, so its stragglers are swept in this same pass.
    SweepOffScreenEnemies();
}

void Map::SweepOffScreenEnemies() {
    if (!GameController::Exists()) return;
    // The list's storage is kept between calls (a nested call gets its own).
    std::vector<engine::Ref<BaseUnit>> units = std::move(unitsScratch_);
    GameController::Instance()->CopyUnits(units);
    // Walks a copy, so deactivating a unit cannot disturb the loop even if the controller's own
    // list changes.
    for (auto& ref : units) {
        auto* enemy = dynamic_cast<BaseEnemy*>(ref.get());
        if (!enemy || enemy->isDead) continue;
        const bool passed = std::find(passedZones.begin(), passedZones.end(), enemy->zoneId) != passedZones.end();
        if ((passed || enemy->zoneId == kSideSpawnZoneId) && enemy->IsOutOfScreen()) enemy->Deactive();
    }
    units.clear();
    unitsScratch_ = std::move(units);
}

void Map::ClearCurrentZone(bool withLastEnemy) {
    remainingMainUnit = 0;
    DebugCustom::Log("Main zone " + std::to_string(currentZoneId_) + " clear, GO !");
    Zone* zone = GetCurrentZone();
    if (!zone) return;
    zone->ShowObjects(true);
    if (!zone->isLockWallEndWhenClear) SetDefaultMapMargin();

    if (zone->isFinalZone) {
        const int previous = GetZoneIndex(previousZoneId);
        // When the final zone is also the first, both ids are 1 and the positions match, so its
        // own wall is not taken for the previous zone's.
        if (previous >= 0 && previous != GetZoneIndex(currentZoneId_) && mainZones[static_cast<size_t>(previous)])
            mainZones[static_cast<size_t>(previous)]->ShowWallEnd(false);
        zone->Lock();
        if (UIController::Exists()) UIController::Instance()->ActiveIngameUI(false);
        GameController* controller = GameController::Exists() ? GameController::Instance() : nullptr;
        CameraFollow* camera = CameraFollow::Find();
        SlowMotion* slow = camera ? camera->slowMotion.get() : nullptr;
        // The slow motion needs a last kill and a camera that has the effect. In the other cases
        // the stage is finished directly, so a missing effect does not hold up the ending.
        if (withLastEnemy && slow) {
            slow->Show(3.5f, [controller] {
                if (controller) controller->PostFinishStage(0.5f);
            });
        } else if (controller) {
            controller->PostFinishStage(0.5f);
        }
        return;
    }
    // Such a zone shows its objects but keeps its wall and margins, and neither the camera move
    // nor the arrow follows.
    if (zone->isLockWallEndWhenClear) return;
    zone->ShowWallEnd(false);
    // Listeners receive the id by reference, so a copy is posted to keep `currentZoneId_` out of
    // their reach.
    int id = currentZoneId_;
    EventDispatcher::Instance()->PostEvent(EventID::MoveCameraToNewZone, this, id);
    // The arrow knows only left and right; with other lock directions none is shown.
    if (zone->wallEndLockDir == CameraLockDirection::Left || zone->wallEndLockDir == CameraLockDirection::Right)
        if (UIController::Exists())
            UIController::Instance()->ShowArrowGo(zone->wallEndLockDir == CameraLockDirection::Right);
}
