/*
 * Runs a walking shooter that has neither gun object nor aim step. Each frame it turns, idles or
 * patrols, then attacks: it closes in, checks its line and starts the shoot animation.
 * ReleaseAttackAt supplies the shot, taken from the pool if it has one and otherwise built from
 * the prefab.
 */
#include "enemies/EnemySpider.h"

#include "battle/PoolingController.h"
#include "core/DebugCustom.h"
#include "data/StatAssetCache.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "weapons/BulletSpider.h"

REGISTER_COMPONENT(EnemySpider)

void EnemySpider::LoadScriptableObject() {
    baseStats = SO_BaseUnitStats::Load(StatAssetCache::FormatPath(kStatsPath, {level}));
}

void EnemySpider::UnitUpdate() {
    if (isDead) return;
    UpdateDirection();
    Idle();
    Patrol();
    Attack();
}

void EnemySpider::SetCloseRange() {
    // The spider stops where its template's near circle says, every life.
    NearSensor* near = nearSensor.get();
    if (!near) return;
    // Without a positive template radius, the sensor's present radius decides.
    closeUpRange = nearRadiusTemplate > 0 ? nearRadiusTemplate : near->Radius();
}

void EnemySpider::Attack() {
    if (state != EnemyState::Attack) return;
    if (!LiveTarget()) {
        CancelCombat();
        return;
    }
    GetCloseToTarget();
    CheckAllowAttackTarget();
    // There is no isReadyAttack test, since no aim has to be raised first.
    if (!isAllowAttackTarget) return;
    const double now = engine::Time::time;
    if (now - lastTimeAttack > stats.AttackRate()) {
        lastTimeAttack = now;
        PlayAnimationShoot(1);
    }
}

void EnemySpider::ReleaseAttackAt(BaseUnit*) {
    BulletSpider* shot = nullptr;
    if (PoolingController::Exists()) shot = PoolingController::Instance()->poolBulletSpider.New();
    if (!shot) {
        engine::GameObject* go = bulletPrefab.Instantiate();
        shot = go ? go->GetComponent<BulletSpider>() : nullptr;
        if (!shot) {
            DebugCustom::LogError("[EnemySpider] No spider shot template: " + bulletPrefab.path);
            // An instance without the shot component is destroyed, or it would stay in the scene.
            if (go) engine::GameObject::Destroy(go);
            return;
        }
    }
    const AttackData data = GetCurentAttackData();
    engine::Transform* from = aimPoint ? aimPoint.get() : transform();
    engine::Transform* group = PoolingController::Exists() ? PoolingController::Instance()->groupBullet.get() : nullptr;
    // Active comes before the turn, which mirrors the rotation the shot holds by then: facing
    // left, 20 degrees becomes 160 and 0 becomes 180. Without loaded stats the speed is 0.
    shot->Active(&data, from, baseStats ? baseStats->BulletSpeed() : 0.0f, group);
    // The points turn with the facing only in place; the shot is turned here.
    if (!IsFacingRight()) shot->transform()->SetRotation(180.0f - shot->transform()->rotation());
}

BaseEnemy* EnemySpider::GetFromPool() {
    if (PoolingController::Exists()) {
        if (EnemySpider* pooled = PoolingController::Instance()->poolEnemySpider.New()) return pooled;
    }
    return MakeFromPrefab<EnemySpider>();
}

void EnemySpider::StoreInPool() {
    if (PoolingController::Exists()) PoolingController::Instance()->poolEnemySpider.Store(this);
}
