#include "enemies/EnemyRifle.h"

#include "battle/PoolingController.h"
#include "core/DebugCustom.h"
#include "core/EventDispatcher.h"
#include "data/GameData.h"
#include "data/MapUtils.h"
#include "data/StatAssetCache.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "weapons/BaseGunEnemy.h"

REGISTER_COMPONENT(EnemyRifle)

void EnemyRifle::LoadScriptableObject() {
    baseStats = SO_BaseUnitStats::Load(StatAssetCache::FormatPath(kStatsPath, {level}));
}

int EnemyRifle::GunIndex() const {
    const int count = static_cast<int>(gunPrefabs.size());
    int index = 0;
    if (GameData::mode == GameMode::Campaign) {
        if (GameData::currentStage) {
            if (const auto number = MapUtils::ParseStageId(GameData::currentStage->id)) index = number->map - 1;
        }
    } else if (GameData::mode == GameMode::Survival) {
        index = engine::Random::Range(0, count - 1);
    }
    return index >= 0 && index < count ? index : 0;
}

void EnemyRifle::InitWeapon() {
    if (gunPrefabs.empty()) {
        DebugCustom::LogError("Gun prefabs length = 0");
        return;
    }
    engine::GameObject* go = gunPrefabs[static_cast<size_t>(GunIndex())].Instantiate(transform());
    BaseGunEnemy* made = go ? go->GetComponent<BaseGunEnemy>() : nullptr;
    if (!made) {
        DebugCustom::LogError("[EnemyRifle] Gun template has no enemy gun: " + gameObject()->name);
        if (go) engine::GameObject::Destroy(go);
        return;
    }
    gun = made;
    made->Active(skeletonAnimation.get(), gunBone);
}

void EnemyRifle::InitSortingLayerSkeleton() {
    // Soldiers drawn at random orders keep overlapping soldiers' parts apart.
    const int order = engine::Random::Range(200, 699);
    if (BaseGunEnemy* g = gun.get()) {
        if (engine::SpriteRenderer* s = g->spr.get()) s->sortingOrder = order;
    }
    for (auto& part : frontWeaponParts)
        if (engine::Renderer* r = part.get()) r->sortingOrder = order + 1;
    for (auto& part : behindWeaponParts)
        if (engine::Renderer* r = part.get()) r->sortingOrder = order - 1;
}

void EnemyRifle::UnitUpdate() {
    if (isDead) return;
    UpdateDirection();
    TrackAimPoint();
    Idle();
    Patrol();
    Attack();
}

void EnemyRifle::Attack() {
    if (state != EnemyState::Attack) return;
    if (!LiveTarget()) {
        CancelCombat();
        return;
    }
    GetCloseToTarget();
    CheckAllowAttackTarget();
    if (!isAllowAttackTarget || !isReadyAttack) return;
    const double now = engine::Time::time;
    if (now - lastTimeAttack > stats.AttackRate()) {
        lastTimeAttack = now;
        PlayAnimationShoot(1);
    }
}

void EnemyRifle::ReleaseAttackAt(BaseUnit* t) {
    if (BaseGunEnemy* g = gun.get()) g->Attack(this, t);
}

void EnemyRifle::ActiveAim(bool isActive) {
    // A lowered aim also drops the wait for the last one: a new target
    // needs a whole new aim before the first shot.
    if (!isActive && IsInvoking("ReadyToAttack")) CancelInvoke("ReadyToAttack");
    BaseEnemy::ActiveAim(isActive);
}

void EnemyRifle::HandleAnimationCompleted(engine::TrackEntry* entry) {
    BaseEnemy::HandleAnimationCompleted(entry);
    if (!entry || isDead || entry->animationName() != aim) return;
    Invoke("ReadyToAttack", kReadyToAttackDelay, [this] { ReadyToAttack(); });
}

void EnemyRifle::Die() {
    BaseEnemy::Die();
    EventDispatcher::Instance()->PostEvent(EventID::KillEnemyRifle, this);
}

BaseEnemy* EnemyRifle::GetFromPool() {
    if (PoolingController::Exists()) {
        if (EnemyRifle* pooled = PoolingController::Instance()->poolEnemyRifle.New()) return pooled;
    }
    return MakeFromPrefab<EnemyRifle>();
}

void EnemyRifle::StoreInPool() {
    if (PoolingController::Exists()) PoolingController::Instance()->poolEnemyRifle.Store(this);
}
