/*
 * Runs one batch of enemies from a house. Start prepares inactive templates and the bounty; Open
 * locks the camera's top, raises the door and starts SpawnNext, which reschedules itself once per
 * unit. remainingUnits counts the units still to come as well as those alive, so the batch ends
 * when it reaches zero through deaths or failed spawns. Finish then frees the camera and, for a
 * final house, ends the stage.
 */
#include "campaign/HouseSpawnEnemy.h"

#include <algorithm>
#include <cmath>

#include "battle/CameraFollow.h"
#include "battle/GameController.h"
#include "battle/ICampaignMap.h"
#include "battle/SlowMotion.h"
#include "battle/UnitDieData.h"
#include "campaign/Map.h"
#include "core/DebugCustom.h"
#include "core/EventDispatcher.h"
#include "data/GameData.h"
#include "data/StaticCampaignStageData.h"
#include "enemies/BaseEnemy.h"
#include "engine/anim/Tween.h"
#include "engine/core/Random.h"

REGISTER_COMPONENT(HouseSpawnEnemy)

int HouseSpawnEnemy::BountyPerUnit(int coinDrop, int totalUnits) {
    if (totalUnits <= 0) return 0;
    // For a drop of 1000 and 8 units, 100 / 8 = 12.5 becomes 12 under the default rounding mode,
    // so the shares need not add up to the full tenth.
    return static_cast<int>(std::nearbyint(static_cast<float>(coinDrop) * 0.1f / static_cast<float>(totalUnits)));
}

void HouseSpawnEnemy::Start() {
    EventDispatcher::Instance()->RegisterListener<UnitDieData>(
        EventID::UnitDie, [this](EventDispatcher::Sender, UnitDieData& d) { OnUnitDie(d); }, this);
    if (GameData::mode == GameMode::Campaign && GameData::currentStage && GameData::staticCampaignStageData)
        bountyPerUnit = BountyPerUnit(GameData::staticCampaignStageData->GetCoinDrop(
                                          GameData::currentStage->id, GameData::currentStage->difficulty),
                                      totalUnits);
    engine::GameObject* root = engine::GameObject::Create("House Templates", transform());
    // The root is switched off before the templates are made under it, so they serve as sources
    // for the pool without taking part in the battle.
    root->SetActive(false);
    templatesRoot_ = root;
    for (const auto& ref : enemyPrefabs) {
        engine::GameObject* go = ref.Instantiate(root->transform());
        if (auto* e = go ? go->GetComponent<BaseEnemy>() : nullptr)
            templates_.push_back(e);
        else
            DebugCustom::LogError("[HouseSpawnEnemy] Not an enemy template: " + ref.path);
    }
}

// Works once per house. The batch starts after the door's 1.5 s slide, or at once when there is no
// door; until then isActive is false and deaths are ignored.
void HouseSpawnEnemy::Open() {
    if (opened_) return;
    opened_ = true;
    if (CameraFollow* camera = CameraFollow::Find(); camera && lockPointTop)
        camera->SetMarginTop(lockPointTop->position().y);
    auto begin = [this] {
        isActive = true;
        remainingUnits = totalUnits;
        // levelUnit is the fallback; in a campaign stage with level data, the stage's id and
        // difficulty decide the level.
        int level = levelUnit;
        if (GameData::mode == GameMode::Campaign && GameData::currentStage && GameData::campaignStageLevelData)
            level = _StaticCampaignStageData::GetLevelEnemy(
                GameData::currentStage->id, GameData::currentStage->difficulty, *GameData::campaignStageLevelData);
        // A house with no kind to send has nothing to wait for.
        if (templates_.empty() || totalUnits <= 0) {
            remainingUnits = 0;
            Finish();
            return;
        }
        SpawnNext(totalUnits, level);
    };
    if (door) {
        const engine::Vector3 p = door->transform()->position();
        engine::Tween::MoveY(door->transform(), p.y + 1.4f, 1.5f).SetOwner(this).OnComplete(begin);
    } else {
        begin();
    }
}

// Sends one unit and books the next call with left - 1, so a batch of 5 runs with left = 5 down to
// 1 and stops at 0. It relies on Open's check that templates_ is not empty.
void HouseSpawnEnemy::SpawnNext(int left, int level) {
    if (left <= 0 || !isActive) return;
    BaseEnemy* kind =
        templates_[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(templates_.size()) - 1))];
    BaseEnemy* enemy = kind->GetFromPool();
    if (!enemy) {
        // A unit the pool could not give is counted as gone; otherwise the house would wait for a
        // death that cannot come.
        --remainingUnits;
        if (remainingUnits <= 0) Finish();
    } else {
        const engine::Vector3 at = spawnPoint ? spawnPoint->position() : transform()->position();
        // The enemy walks out passive: its own movement and sensor are off and it is immortal
        // until the tween ends. canMove stays false afterwards, so it holds its post.
        enemy->isInvisibleWhenActive = true;
        enemy->Active(kind->id, level, {at.x, at.y});
        enemy->zoneId = Map::kSpawnerZoneId;
        enemy->canMove = false;
        enemy->ActiveSensor(false);
        enemy->bounty = bountyPerUnit;
        // Without markers the post lies within 2 units either side of the spawn point. The min and
        // max below let the two markers stand in either order.
        const float lx = mostLeftPoint ? mostLeftPoint->position().x : at.x - 2;
        const float rx = mostRightPoint ? mostRightPoint->position().x : at.x + 2;
        const float y = mostLeftPoint ? mostLeftPoint->position().y : at.y;
        const engine::Vector2 post{engine::Random::Range(std::min(lx, rx), std::max(lx, rx)), y};
        const engine::Vector3 home = transform()->position();
        // The floor of 0.1 keeps the walking time finite for an enemy with no speed; at speed 2, a
        // distance of 6 takes 3 s.
        const float speed = std::max(0.1f, enemy->stats.moveSpeed);
        const float time = std::hypot(post.x - home.x, post.y - home.y) / speed;
        enemy->isImmortal = true;
        engine::Tween::Move(enemy->transform(), post, time).SetEase(engine::Ease::Linear).OnComplete([enemy] {
            // An enemy that has died on the way must not get its sensor back.
            if (enemy->isDead) return;
            enemy->isImmortal = false;
            enemy->ActiveSensor(true);
        });
        activeUnits_.push_back(enemy);
        GameController::Instance()->AddUnit(enemy->gameObject(), enemy);
    }
    // If the last unit failed and Finish has already run, this call still comes, but it returns at
    // once because isActive is false.
    Invoke("HouseSpawn", timeDelaySpawn, [this, left, level] { SpawnNext(left - 1, level); });
}

void HouseSpawnEnemy::OnUnitDie(const UnitDieData& data) {
    if (!isActive) return;
    auto it = std::find(activeUnits_.begin(), activeUnits_.end(), data.unit);
    if (it == activeUnits_.end()) return;
    // Erasing the unit keeps a second report of the same death from being counted; units of other
    // spawners are not in the list.
    activeUnits_.erase(it);
    --remainingUnits;
    if (remainingUnits <= 0) Finish();
}

void HouseSpawnEnemy::Finish() {
    // Cleared first, so later deaths cannot finish the house a second time.
    isActive = false;
    CancelInvoke("HouseSpawn");
    GameController* controller = GameController::Exists() ? GameController::Instance() : nullptr;
    // Gives back the map's own top margin, which Open had replaced with the lock point's height.
    if (CameraFollow* camera = CameraFollow::Find(); camera && controller && controller->CampaignMap())
        camera->SetMarginTop(controller->CampaignMap()->GetMarginTopY());
    if (!isFinalHouse || !controller) return;
    CameraFollow* camera = CameraFollow::Find();
    // With slow motion on the camera, the stage's end is posted from its callback; without it, the
    // end is posted directly, so a final house finishes the stage either way.
    if (SlowMotion* slow = camera ? camera->slowMotion.get() : nullptr)
        slow->Show(3.5f, [controller] { controller->PostFinishStage(0.5f); });
    else
        controller->PostFinishStage(0.5f);
}
