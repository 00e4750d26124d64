/*
 * Runs a shooter that attacks without closing in on its target. The far sensor supplies the
 * target, the end of the aim clip arms the weapon after a delay, and Attack then starts shoot
 * clips at a fixed interval, while the gun fires when the base class releases the attack.
 * UnitUpdate does nothing once the unit is dead.
 */
#include "enemies/EnemyBazooka.h"

#include "battle/PoolingController.h"
#include "core/DebugCustom.h"
#include "data/StatAssetCache.h"
#include "enemies/EnemyLoadout.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "weapons/BaseGunEnemy.h"

REGISTER_COMPONENT(EnemyBazooka)

void EnemyBazooka::LoadScriptableObject() {
    baseStats = SO_BaseUnitStats::Load(StatAssetCache::FormatPath(kStatsPath, {level}));
}

void EnemyBazooka::InitWeapon() {
    if (BaseGunEnemy* made = EnemyLoadout::MakeGun(gunPrefabs, this, "EnemyBazooka")) gun = made;
}

void EnemyBazooka::InitSortingLayerSkeleton() {
    // The gun and the parts behind it share one draw and the front parts sit one above: a draw of
    // 300 gives 300, 300 and 301.
    const int order = engine::Random::Range(200, 699);
    EnemyLoadout::SetGunOrder(gun.get(), order);
    EnemyLoadout::SetOrder(frontWeaponParts, order + 1);
    // The launcher rests on the shoulder: the parts behind it share its order.
    EnemyLoadout::SetOrder(behindWeaponParts, order);
}

void EnemyBazooka::UnitUpdate() {
    if (isDead) return;
    UpdateDirection();
    TrackAimPoint();
    Idle();
    Patrol();
    Attack();
}

void EnemyBazooka::OnUnitGetInFarSensor(BaseUnit* unit) {
    SetTarget(unit);
    PlayAnimationIdle();
}

void EnemyBazooka::Attack() {
    if (state != EnemyState::Attack) return;
    if (!LiveTarget()) {
        CancelCombat();
        return;
    }
    if (!isReadyAttack) return;
    const double now = engine::Time::time;
    if (now - lastTimeAttack > stats.AttackRate()) {
        // Stamped when the clip starts, so AttackRate() is the gap between clip starts: at a rate
        // of 2, a clip started at 10 s lets the next start only after 12 s.
        lastTimeAttack = now;
        PlayAnimationShoot(1);
    }
}

void EnemyBazooka::ReleaseAttackAt(BaseUnit* victim) {
    if (BaseGunEnemy* g = gun.get()) g->Attack(this, victim);
}

void EnemyBazooka::HandleAnimationCompleted(engine::TrackEntry* entry) {
    BaseEnemy::HandleAnimationCompleted(entry);
    if (!entry || isDead) return;
    const std::string& name = entry->animationName();
    if (name == aim) {
        Invoke("ReadyToAttack", kReadyToAttackDelay, [this] { ReadyToAttack(); });
    } else if (name == shoot) {
        PlayAnimationIdle();
    }
}

BaseEnemy* EnemyBazooka::GetFromPool() {
    if (PoolingController::Exists()) {
        if (EnemyBazooka* pooled = PoolingController::Instance()->poolEnemyBazooka.New()) return pooled;
    }
    return MakeFromPrefab<EnemyBazooka>();
}

void EnemyBazooka::StoreInPool() {
    if (PoolingController::Exists()) PoolingController::Instance()->poolEnemyBazooka.Store(this);
}
