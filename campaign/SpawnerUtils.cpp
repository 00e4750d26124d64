/*
 * Helpers for spawning campaign enemies in waves. LoadTemplates builds the inactive models,
 * SpawnWaveUnit chooses a place and a level, and SpawnFromKinds takes an enemy from a random
 * model's pool, sets it up and registers it with GameController. The stage helpers read GameData
 * and return the fallback level or a bounty of 0 outside a campaign battle.
 */
#include "campaign/SpawnerUtils.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "battle/GameController.h"
#include "campaign/Map.h"
#include "core/DebugCustom.h"
#include "core/SoundManager.h"
#include "data/GameData.h"
#include "data/StaticCampaignStageData.h"
#include "enemies/BaseEnemy.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"

bool SpawnerUtils::InCampaignBattle() {
    return GameData::mode == GameMode::Campaign && GameData::currentStage.has_value();
}

int SpawnerUtils::StageEnemyLevel(int fallback) {
    if (!InCampaignBattle() || !GameData::campaignStageLevelData) return fallback;
    return _StaticCampaignStageData::GetLevelEnemy(GameData::currentStage->id, GameData::currentStage->difficulty,
                                                   *GameData::campaignStageLevelData);
}

int SpawnerUtils::BountyPerUnit(int coinDrop, int totalUnits) {
    if (totalUnits <= 0) return 0;
    // A tenth of the coins is shared out and rounded to a whole number: 1000 coins over 30 units
    // is 3.33, so 3 each, while 100 over 40 is 0.25 and pays 0.
    return static_cast<int>(std::nearbyint(static_cast<float>(coinDrop) * 0.1f / static_cast<float>(totalUnits)));
}

int SpawnerUtils::StageBountyPerUnit(int totalUnits) {
    if (!InCampaignBattle() || !GameData::staticCampaignStageData) return 0;
    return BountyPerUnit(
        GameData::staticCampaignStageData->GetCoinDrop(GameData::currentStage->id, GameData::currentStage->difficulty),
        totalUnits);
}

std::vector<BaseEnemy*> SpawnerUtils::LoadTemplates(const std::vector<engine::TemplateRef>& refs,
                                                    engine::Transform* owner, std::string_view who) {
    std::vector<BaseEnemy*> out;
    if (refs.empty()) return out;
    engine::GameObject* root = engine::GameObject::Create("Spawner Templates", owner);
    // Under an inactive root the templates neither run nor show; they serve only as models for
    // their pools.
    root->SetActive(false);
    for (const auto& ref : refs) {
        // An entry that fails is logged and left out, so the result can be shorter than refs and
        // its indexes need not match.
        engine::GameObject* go = ref.empty() ? nullptr : ref.Instantiate(root->transform());
        if (auto* e = go ? go->GetComponent<BaseEnemy>() : nullptr)
            out.push_back(e);
        else
            DebugCustom::LogError("[" + std::string(who) + "] Not an enemy template: " + ref.path);
    }
    return out;
}

void SpawnerUtils::PlaySfx(std::string_view name) {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySfx(name);
}

bool SpawnerUtils::SlideDoor(engine::Transform* door, engine::Vector2 to, float step, float snap) {
    // True means arrived. A missing door counts as that too, so a caller waiting for it is not
    // held up.
    if (!door) return true;
    const engine::Vector3 p = door->position();
    // Height alone decides the arrival; whatever is left of the x distance is then closed in one
    // jump.
    if (std::abs(p.y - to.y) <= snap) {
        door->SetPosition({to.x, to.y, p.z});
        return true;
    }
    const engine::Vector2 next = engine::Vector2::MoveTowards({p.x, p.y}, to, step);
    door->SetPosition({next.x, next.y, p.z});
    return false;
}

bool SpawnerUtils::SpawnWaveUnit(engine::Vector3 fallback, const std::vector<engine::Ref<engine::Transform>>& points,
                                 const std::vector<BaseEnemy*>& kinds, int bounty, std::vector<BaseUnit*>& active) {
    engine::Vector3 at = fallback;
    if (!points.empty()) {
        const auto& point = points[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(points.size()) - 1))];
        if (point) at = point->position();
    }
    // False tells the caller there is no campaign battle. True means the turn was used, even if no
    // enemy came and active did not grow.
    if (!InCampaignBattle()) return false;
    // The level is random from 1 up, and the inner max keeps the upper bound from falling below 1.
    const int level = engine::Random::Range(1, std::max(1, StageEnemyLevel(1)));
    if (BaseEnemy* enemy = SpawnFromKinds(kinds, level, at, bounty)) active.push_back(enemy);
    return true;
}

BaseEnemy* SpawnerUtils::SpawnFromKinds(const std::vector<BaseEnemy*>& kinds, int level, engine::Vector3 at,
                                        int bounty) {
    if (kinds.empty()) return nullptr;
    BaseEnemy* kind = kinds[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(kinds.size()) - 1))];
    BaseEnemy* enemy = kind->GetFromPool();
    if (!enemy) return nullptr;
    enemy->isInvisibleWhenActive = true;
    enemy->Active(kind->id, level, {at.x, at.y});
    enemy->canMove = enemy->canJump = enemy->isRunPassArea = true;
    enemy->bounty = bounty;
    // A pooled copy would keep the zone of its last life: a spawner's enemies
    // belong to their spawner.
    enemy->zoneId = Map::kSpawnerZoneId;
    // Registration comes last, so GameController receives an enemy whose level, bounty and zone
    // are already set.
    GameController::Instance()->AddUnit(enemy->gameObject(), enemy);
    return enemy;
}
