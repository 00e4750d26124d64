/*
 * Runs a gun soldier's frame in a fixed order: turn, aim, idle or patrol, then attack. Attack only
 * starts the shoot animation, and ReleaseAttackAt is the separate step that makes the gun fire.
 * The end of the aim animation schedules ReadyToAttack, while Attack holds back until
 * isReadyAttack is set, and lowering the aim cancels that pending call.
 */
#include "enemies/EnemyRifle.h"

#include "battle/PoolingController.h"
#include "core/DebugCustom.h"
#include "core/EventDispatcher.h"
#include "data/StatAssetCache.h"
#include "enemies/EnemyLoadout.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "weapons/BaseGunEnemy.h"

REGISTER_COMPONENT(EnemyRifle)

void EnemyRifle::LoadScriptableObject() {
    baseStats = SO_BaseUnitStats::Load(StatAssetCache::FormatPath(kStatsPath, {level}));
}

int EnemyRifle::GunIndex() const { return EnemyLoadout::MapIndex(static_cast<int>(gunPrefabs.size())); }

void EnemyRifle::InitWeapon() {
    // When no gun could be made, the gun held so far stays in place.
    if (BaseGunEnemy* made = EnemyLoadout::MakeGun(gunPrefabs, this, "EnemyRifle")) gun = made;
}

void EnemyRifle::InitSortingLayerSkeleton() {
    // Soldiers drawn at random orders keep overlapping soldiers' parts apart.
    const int order = engine::Random::Range(200, 699);
    // One drawn order layers the whole soldier: with 400, the front parts get 401, the gun 400 and
    // the behind parts 399.
    EnemyLoadout::SetGunOrder(gun.get(), order);
    EnemyLoadout::SetOrder(frontWeaponParts, order + 1);
    EnemyLoadout::SetOrder(behindWeaponParts, order - 1);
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
    // The wait runs from shot start to shot start: with a rate value of 2 and a last attack at
    // 10.0, the next starts on the first frame past 12.0.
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
    // Other animations end here too, and only the aim may start the countdown.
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
