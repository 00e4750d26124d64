/*
 * Turns the hero's first entry into a box collider into one burst of pooled enemies. Start loads
 * the templates, OnTriggerEnter2D filters the collider and spends the trigger, and Spawn draws a
 * template per enemy, takes a copy from a pool, activates it and hands it to the game controller.
 * Start must have run first: with no templates loaded, Spawn returns at once.
 */
#include "campaign/TriggerPointSpawnWaveEnemy.h"

#include <algorithm>
#include <string>

#include "battle/GameController.h"
#include "battle/ICampaignMap.h"
#include "campaign/SpawnerUtils.h"
#include "campaign/TriggerUtils.h"
#include "core/DebugCustom.h"
#include "enemies/BaseEnemy.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/physics/BoxCollider2D.h"

REGISTER_COMPONENT(TriggerPointSpawnWaveEnemy)

void TriggerPointSpawnWaveEnemy::Start() {
    col_ = gameObject()->GetComponent<engine::BoxCollider2D>();
    if (!col_) DebugCustom::LogError("[TriggerPointSpawnWaveEnemy] No box collider");
    templates_ = SpawnerUtils::LoadTemplates(enemyPrefabs, transform(), "TriggerPointSpawnWaveEnemy");
}

void TriggerPointSpawnWaveEnemy::OnTriggerEnter2D(engine::Collider2D* other) {
    if (used_ || !TriggerUtils::IsPlayerRoot(other)) return;
    // Set before Spawn, so the trigger is spent even if Spawn returns early, and stays spent when
    // col_ is null and cannot be disabled.
    used_ = true;
    Spawn();
    if (col_) col_->SetEnabled(false);
}

BaseEnemy* TriggerPointSpawnWaveEnemy::GetEnemyPrefab(int id) const {
    for (BaseEnemy* e : templates_)
        if (e && e->id == id) return e;
    return nullptr;
}

void TriggerPointSpawnWaveEnemy::Spawn() {
    if (totalEnemies <= 0 || templates_.empty()) return;
    DebugCustom::Log("[TriggerPointSpawnWaveEnemy] " + std::to_string(totalEnemies) + " enemies");
    GameController* controller = GameController::Instance();
    ICampaignMap* map = controller->CampaignMap();
    const engine::Vector3 centre = spawnPointCenter ? spawnPointCenter->position() : transform()->position();
    // The limits may be entered in either order: minLevel 5 and maxLevel 2 give lo 2 and hi 5.
    const int lo = std::min(minLevel, maxLevel), hi = std::max(minLevel, maxLevel);
    for (int i = 0; i < totalEnemies; ++i) {
        const BaseEnemy* drawn =
            templates_[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(templates_.size()) - 1))];
        int level = engine::Random::Range(lo, hi);
        if (SpawnerUtils::InCampaignBattle()) level = SpawnerUtils::StageEnemyLevel(level);
        // When two templates share an id, the first one's pool serves both.
        BaseEnemy* kind = GetEnemyPrefab(drawn->id);
        BaseEnemy* enemy = kind ? kind->GetFromPool() : nullptr;
        // An enemy the pool cannot supply is not retried, so fewer than totalEnemies may appear.
        if (!enemy) continue;
        const float x = centre.x + engine::Random::Range(-kScatter, kScatter);
        enemy->Active(kind->id, level, {x, centre.y});
        // A pooled copy keeps its last zone; these fight in the hero's.
        if (map) enemy->zoneId = map->GetCurrentZoneId();
        enemy->SetTarget(controller->Player());
        controller->AddUnit(enemy->gameObject(), enemy);
    }
}
