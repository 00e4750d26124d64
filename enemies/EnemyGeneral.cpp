/*
 * Runs a soldier that closes on its target and shoots, and swaps a shot for a grenade once too
 * long has passed without a hit. A live frame turns it, aims, then lets Idle, Patrol and Attack
 * run. Attack only starts animations: the skeleton's throw event releases the grenade, and the end
 * of the throw animation frees it to fight again. The two sides share flagThrow, which bars new
 * attacks during a throw, and timeCheckThrowGrenade, which a hit, a new target or a throw sets
 * back to now.
 */
#include "enemies/EnemyGeneral.h"

#include <cmath>

#include "battle/PoolingController.h"
#include "core/DebugCustom.h"
#include "core/EventDispatcher.h"
#include "data/SO_EnemyHasProjectileStats.h"
#include "data/StatAssetCache.h"
#include "enemies/EnemyLoadout.h"
#include "engine/anim/BoneDriver.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "weapons/BaseGunEnemy.h"

REGISTER_COMPONENT(EnemyGeneral)

void EnemyGeneral::Awake() {
    // The listener hears hits by other shooters too, so OnShootHitPlayer has to filter them by
    // attacker.
    BaseEnemy::Awake();
    EventDispatcher::Instance()->RegisterListener<AttackData>(
        EventID::EnemyShootHitPlayer, [this](engine::Component*, AttackData& hit) { OnShootHitPlayer(hit); }, this);
}

void EnemyGeneral::LoadScriptableObject() {
    baseStats = SO_BaseUnitStats::Load(StatAssetCache::FormatPath(kStatsPath, {level}));
}

void EnemyGeneral::InitWeapon() {
    if (BaseGunEnemy* made = EnemyLoadout::MakeGun(gunPrefabs, this, "EnemyGeneral")) gun = made;
}

// One random base order keeps the layers of one soldier together: with 300 the gun draws at 300,
// front parts at 301 and behind parts at 299.
void EnemyGeneral::InitSortingLayerSkeleton() {
    const int order = engine::Random::Range(200, 699);
    EnemyLoadout::SetGunOrder(gun.get(), order);
    EnemyLoadout::SetOrder(frontWeaponParts, order + 1);
    EnemyLoadout::SetOrder(behindWeaponParts, order - 1);
}

void EnemyGeneral::OnShootHitPlayer(const AttackData& hit) {
    if (hit.attacker.get() == this) timeCheckThrowGrenade = engine::Time::time;
}

void EnemyGeneral::UnitUpdate() {
    if (isDead) return;
    UpdateDirection();
    TrackAimPoint();
    Idle();
    Patrol();
    Attack();
}

void EnemyGeneral::TrackAimPoint() {
    BaseUnit* t = target.get();
    if (!t) {
        ActiveAim(false);
        return;
    }
    // Closer than 0.7 on x the aim pose is dropped, as it is during a throw. The aim bone still
    // follows the target's body centre in both cases.
    ActiveAim(std::fabs(transform()->position().x - t->transform()->position().x) >= 0.7f && !flagThrow);
    if (engine::BoneDriver* driver = aimBone.get()) driver->transform()->SetPosition(t->BodyCenterPoint()->position());
}

void EnemyGeneral::SetTarget(BaseUnit* unit) {
    BaseEnemy::SetTarget(unit);
    // Restarting the clock here gives a new target the full timeSwitchGrenade before the first
    // grenade, however long the soldier stood idle.
    timeCheckThrowGrenade = engine::Time::time;
}

void EnemyGeneral::Attack() {
    if (state != EnemyState::Attack) return;
    BaseUnit* t = LiveTarget();
    if (!t) {
        CancelCombat();
        return;
    }
    // Returning before GetCloseToTarget means no new approach step or shot is started while a
    // throw plays.
    if (flagThrow) return;
    GetCloseToTarget();
    const double now = engine::Time::time;
    // The test is strict: with 3 seconds and a last hit at 10.0, the throw starts on the first
    // attacking frame after 13.0. It comes before the shot test, so a grenade wins when both are
    // due.
    if (now - timeCheckThrowGrenade > timeSwitchGrenade) {
        timeCheckThrowGrenade = now;
        flagThrow = true;
        const engine::Vector3 p = t->transform()->position();
        destinationThrow = {p.x, p.y};
        PlayAnimationThrow();
        return;
    }
    if (now - lastTimeAttack > stats.AttackRate()) {
        lastTimeAttack = now;
        PlayAnimationShoot(1);
    }
}

void EnemyGeneral::ReleaseAttackAt(BaseUnit* victim) {
    BaseGunEnemy* g = gun.get();
    if (!g) return;
    // The fire point is turned to the victim before the gun fires; the order matters because the
    // shot leaves from that point.
    EnemyLoadout::AimAt(g->firePoint.get(), victim);
    g->Attack(this, victim);
}

void EnemyGeneral::HandleAnimationEvent(engine::TrackEntry* entry, const engine::SkeletonEvent& e) {
    BaseEnemy::HandleAnimationEvent(entry, e);
    if (isDead || e.name != eventThrowGrenade) return;
    const engine::Vector3 from = throwStartPoint ? throwStartPoint->position() : BodyCenterPoint()->position();
    ThrowGrenade(from, {destinationThrow.x, destinationThrow.y, 0});
}

void EnemyGeneral::ThrowGrenade(engine::Vector3 startPoint, engine::Vector3 endPoint) {
    // Damage and radius exist only on the projectile kind of stats; with any other asset the
    // grenade is still thrown, with zero for both.
    const auto* asset = dynamic_cast<const SO_EnemyHasProjectileStats*>(baseStats.get());
    const float damage = asset ? asset->ProjectileDamage() : 0.0f;
    const float radius = asset ? asset->ProjectileDamageRadius() : 0.0f;
    const engine::Vector2 dir{IsFacingRight() ? throwDirection.x : -throwDirection.x, throwDirection.y};
    if (EnemyLoadout::ThrowGrenade(this, grenadePrefab, startPoint, endPoint, dir, damage, radius)) ++grenadesThrown_;
}

void EnemyGeneral::HandleAnimationCompleted(engine::TrackEntry* entry) {
    BaseEnemy::HandleAnimationCompleted(entry);
    if (!entry || isDead || entry->animationName() != throwGrenade) return;
    flagThrow = false;
    if (engine::SkeletonAnimation* anim = skeletonAnimation.get()) anim->SetEmptyAnimation(1, 0);
}

void EnemyGeneral::Renew() {
    BaseEnemy::Renew();
    // A soldier put away in the middle of a throw would otherwise come back with attacks barred.
    flagThrow = false;
}

void EnemyGeneral::Die() {
    BaseEnemy::Die();
    EventDispatcher::Instance()->PostEvent(EventID::KillEnemyGeneral, this);
}

BaseEnemy* EnemyGeneral::GetFromPool() {
    if (PoolingController::Exists()) {
        if (EnemyGeneral* pooled = PoolingController::Instance()->poolEnemyGeneral.New()) return pooled;
    }
    return MakeFromPrefab<EnemyGeneral>();
}

void EnemyGeneral::StoreInPool() {
    if (PoolingController::Exists()) PoolingController::Instance()->poolEnemyGeneral.Store(this);
}
