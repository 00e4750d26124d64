/*
 * Changes only what the cannon fires and inherits the attack timing from the tank. Its shell is a
 * different type with its own pool, and it is launched along a direction toward a target transform
 * instead of straight from the barrel.
 */
#include "enemies/EnemyTankCannon.h"

#include "battle/PoolingController.h"
#include "core/DebugCustom.h"
#include "data/StatAssetCache.h"
#include "engine/core/GameObject.h"
#include "weapons/BulletTankCannon.h"

REGISTER_COMPONENT(EnemyTankCannon)

void EnemyTankCannon::LoadScriptableObject() {
    baseStats = SO_BaseUnitStats::Load(StatAssetCache::FormatPath(kStatsPath, {level}));
}

void EnemyTankCannon::ReleaseAttackAt(BaseUnit* victim) {
    BulletTankCannon* shell = nullptr;
    // An empty pool gives null, and the prefab then supplies the shell.
    if (PoolingController::Exists()) shell = PoolingController::Instance()->poolBulletTankCannon.New();
    if (!shell) {
        engine::GameObject* go = bulletPrefab.Instantiate();
        shell = go ? go->GetComponent<BulletTankCannon>() : nullptr;
        if (!shell) {
            DebugCustom::LogError("[EnemyTankCannon] No cannon shell template: " + bulletPrefab.path);
            if (go) engine::GameObject::Destroy(go);
            return;
        }
    }
    if (PoolingController::Exists())
        if (engine::Transform* group = PoolingController::Instance()->groupBullet.get())
            shell->transform()->SetParent(group, true);
    // The blast radius of 1 stands where the plain tank passes 0.
    const AttackData data(this, baseStats ? baseStats->Damage() : 0.0f, kBlastRadius, false, WeaponType::NormalGun, -1);
    // Only x is mirrored, so the arc still rises: the default (1, 1) becomes (-1, 1) facing left.
    const engine::Vector2 dir{IsFacingRight() ? fireDirection.x : -fireDirection.x, fireDirection.y};
    // The victim is used directly here, so callers must pass a real unit, whereas the plain tank
    // ignores that argument.
    shell->Active(data, firePoint ? firePoint.get() : transform(), victim->transform(), dir);
    ActiveMuzzle();
}

BaseEnemy* EnemyTankCannon::GetFromPool() {
    if (PoolingController::Exists()) {
        if (EnemyTankCannon* pooled = PoolingController::Instance()->poolEnemyTankCannon.New()) return pooled;
    }
    return MakeFromPrefab<EnemyTankCannon>();
}

void EnemyTankCannon::StoreInPool() {
    if (PoolingController::Exists()) PoolingController::Instance()->poolEnemyTankCannon.Store(this);
}
