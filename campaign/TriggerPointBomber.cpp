/*
 * Sends one bomber on the hero's first entry, using a plane built at Start where possible.
 * SpawnBombardier wakes that plane or builds another, picks its starting point and level,
 * activates it and adds it to the battle.
 */
#include "campaign/TriggerPointBomber.h"

#include "battle/CameraFollow.h"
#include "battle/GameController.h"
#include "battle/PoolingController.h"
#include "campaign/TriggerUtils.h"
#include "core/DebugCustom.h"
#include "data/GameData.h"
#include "data/StaticCampaignStageData.h"
#include "enemies/EnemyBomber.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "weapons/Bomb.h"

REGISTER_COMPONENT(TriggerPointBomber)

void TriggerPointBomber::Start() {
    // Without a pool nothing is built ahead, and SpawnBombardier makes the plane when it is
    // needed.
    if (used_ || stock_ || bomberPrefab.empty() || !PoolingController::Exists()) return;
    PoolingController* pc = PoolingController::Instance();
    stock_ = bomberPrefab.Instantiate(pc->Holder());
    // Its bombs too (several trigger points share one pool).
    if (EnemyBomber* bomber = stock_ ? stock_->GetComponent<EnemyBomber>() : nullptr)
        pc->Prewarm(pc->poolBulletBomb, bomber->bombPrefab, kStockBombs, nullptr, true);
}

void TriggerPointBomber::OnTriggerEnter2D(engine::Collider2D* other) {
    if (used_ || !TriggerUtils::IsPlayerRoot(other)) return;
    // Set before the spawn, so a template that yields no bomber is not tried again.
    used_ = true;
    SpawnBombardier();
    if (auto* col = gameObject()->GetComponent<engine::Collider2D>()) col->SetEnabled(false);
}

void TriggerPointBomber::SpawnBombardier() {
    engine::GameObject* go = nullptr;
    // The plane built ahead wakes as one built now would (World::Renew).
    if (engine::GameObject* s = stock_.get(); s && PoolSleep::holder && s->transform()->parent() == PoolSleep::holder) {
        go = s;
        engine::World::Get().Renew(go);
        go->transform()->SetParent(nullptr, false);
    }
    // Dropped whether or not it was taken. A stocked plane that no longer sits under the sleep
    // holder is not used, and the next line builds a new one.
    stock_.reset();
    if (!go && !bomberPrefab.empty()) go = bomberPrefab.Instantiate();
    EnemyBomber* bomber = go ? go->GetComponent<EnemyBomber>() : nullptr;
    if (!bomber) {
        DebugCustom::LogError("[TriggerPointBomber] No bomber kind: " + bomberPrefab.path);
        // An object without a bomber would otherwise stay in the scene with nothing in charge of
        // it.
        if (go) engine::GameObject::Destroy(go);
        return;
    }
    CameraFollow* camera = CameraFollow::Find();
    // With no camera, or no air point on that side, the plane starts from the trigger's own
    // position.
    engine::Transform* point =
        camera ? (isFromLeft ? camera->pointAirSpawnLeft.get() : camera->pointAirSpawnRight.get()) : nullptr;
    const engine::Vector3 at = point ? point->position() : transform()->position();
    // Used only as a fallback: when the campaign's stage and level table are both known, the
    // table's level replaces it.
    int level = levelInNormal;
    if (GameData::mode == GameMode::Campaign && GameData::currentStage && GameData::campaignStageLevelData)
        level = _StaticCampaignStageData::GetLevelEnemy(GameData::currentStage->id, GameData::currentStage->difficulty,
                                                        *GameData::campaignStageLevelData);
    // The side is set before the activation: the plane faces its flight then.
    bomber->isFromLeft = isFromLeft;
    bomber->Active(bomber->id, level, {at.x, at.y});
    GameController::Instance()->AddUnit(go, bomber);
}
