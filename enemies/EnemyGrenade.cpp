/*
 * Runs a soldier that takes turns between thrown grenades and a gun, driven by finished
 * animations. Attack picks the throw or the shot from isUsingGun and starts its animation; the
 * skeleton's throw event releases the grenade. HandleAnimationCompleted counts finished throws and
 * shots, and the last of a turn schedules SwitchWeapon, which swaps the visible weapon, clears the
 * counters and picks the idle animation. Aiming uses animation track 1 and attacks use track 2, so
 * they can play together.
 */
#include "enemies/EnemyGrenade.h"

#include <cmath>

#include "battle/PoolingController.h"
#include "core/DebugCustom.h"
#include "core/EventDispatcher.h"
#include "data/SO_EnemyHasProjectileStats.h"
#include "data/StatAssetCache.h"
#include "enemies/EnemyLoadout.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "weapons/BaseGunEnemy.h"

REGISTER_COMPONENT(EnemyGrenade)

void EnemyGrenade::LoadScriptableObject() {
    baseStats = SO_BaseUnitStats::Load(StatAssetCache::FormatPath(kStatsPath, {level}));
}

void EnemyGrenade::InitWeapon() {
    if (BaseGunEnemy* made = EnemyLoadout::MakeGun(gunPrefabs, this, "EnemyGrenade")) gun = made;
}

// Gun and held grenade are layered one apart: with a base of 400 the gun draws at 400, the grenade
// and front parts at 401, and behind parts at 399.
void EnemyGrenade::InitSortingLayerSkeleton() {
    const int order = engine::Random::Range(200, 699);
    EnemyLoadout::SetGunOrder(gun.get(), order);
    EnemyLoadout::SetSpriteOrder(grenade.get(), order + 1);
    EnemyLoadout::SetOrder(frontWeaponParts, order + 1);
    EnemyLoadout::SetOrder(behindWeaponParts, order - 1);
}

void EnemyGrenade::Renew() {
    // Every life starts with grenades, its first idle included.
    isUsingGun = false;
    BaseEnemy::Renew();
    // Called after the base reset so that the counters, held weapon and idle name agree with the
    // grenade turn whatever the last life ended on.
    SwitchWeapon(false);
}

void EnemyGrenade::SwitchWeapon(bool useGun) {
    isUsingGun = useGun;
    if (BaseGunEnemy* g = gun.get()) g->gameObject()->SetActive(useGun);
    if (engine::GameObject* held = grenade.get()) held->SetActive(!useGun);
    // Both counters restart together, so a turn counts only its own throws or shots.
    bulletShot = grenadeThrew = 0;
    flagThrow = false;
    idle = useGun ? idleGun : idleNade;
    ActiveAim(useGun);
    Invoke("ReadyToAttack", kSwitchReadyDelay, [this] { ReadyToAttack(); });
}

// Safe to repeat: the aim animation is not restarted while it is current on track 1, and the track
// is emptied only if something plays there. A restart would put off the aim's completion, which
// schedules ReadyToAttack.
void EnemyGrenade::ActiveAim(bool isActive) {
    engine::SkeletonAnimation* anim = skeletonAnimation.get();
    if (!anim) return;
    if (isActive) {
        if (anim->CurrentAnimationName(1) != aim) anim->SetAnimation(1, aim, false);
    } else if (anim->GetCurrent(1) && !anim->GetCurrent(1)->IsEmptyAnimation()) {
        anim->SetEmptyAnimation(1, 0);
    }
}

void EnemyGrenade::TrackAimPoint() {
    BaseUnit* t = target.get();
    // Aiming needs a target, the gun in hand and at least 0.7 between them on x; at 0.5 the track
    // is emptied.
    ActiveAim(t && isUsingGun && std::fabs(transform()->position().x - t->transform()->position().x) >= 0.7f);
}

// The track asked for is ignored: shots go to track 2 so that the aim on track 1 survives.
void EnemyGrenade::PlayAnimationShoot(int) {
    if (engine::SkeletonAnimation* anim = skeletonAnimation.get()) anim->SetAnimation(2, shoot, false);
}

void EnemyGrenade::PlayAnimationThrow() {
    if (engine::SkeletonAnimation* anim = skeletonAnimation.get()) anim->SetAnimation(2, throwGrenade, false);
}

void EnemyGrenade::PlayAnimationIdle() {
    // The idle name is chosen again before the base plays it, so it matches the weapon in hand.
    idle = isUsingGun ? idleGun : idleNade;
    BaseEnemy::PlayAnimationIdle();
}

void EnemyGrenade::UnitUpdate() {
    if (isDead) return;
    UpdateDirection();
    Idle();
    Patrol();
    Attack();
}

void EnemyGrenade::Attack() {
    if (state != EnemyState::Attack) return;
    BaseUnit* t = LiveTarget();
    if (!t) {
        CancelCombat();
        return;
    }
    // Closing in comes before the readiness test, so the soldier keeps approaching while it waits
    // or throws.
    GetCloseToTarget();
    if (!isReadyAttack || flagThrow) return;
    const double now = engine::Time::time;
    if (isUsingGun) {
        if (now - lastTimeAttack > stats.AttackRate()) {
            lastTimeAttack = now;
            PlayAnimationShoot(2);
        }
    } else if (now - lastTimeThrowGrenade > kThrowInterval) {
        flagThrow = true;
        lastTimeThrowGrenade = now;
        // The spot is fixed when the throw starts, not when the grenade leaves the hand, so a
        // target that moves during the animation can escape it.
        const engine::Vector3 p = t->transform()->position();
        destinationThrow = {p.x, p.y};
        PlayAnimationThrow();
    }
}

void EnemyGrenade::ReleaseAttackAt(BaseUnit* victim) {
    if (BaseGunEnemy* g = gun.get()) g->Attack(this, victim);
}

void EnemyGrenade::ThrowAtDestination() {
    const auto* asset = dynamic_cast<const SO_EnemyHasProjectileStats*>(baseStats.get());
    const float damage = asset ? asset->ProjectileDamage() : 0.0f;
    const float radius = asset ? asset->ProjectileDamageRadius() : 0.0f;
    const engine::Vector3 from = throwStartPoint ? throwStartPoint->position() : BodyCenterPoint()->position();
    // Only x is mirrored: the default {1, 1} becomes {-1, 1} when facing left, still upward.
    const engine::Vector2 dir{IsFacingRight() ? throwDirection.x : -throwDirection.x, throwDirection.y};
    if (EnemyLoadout::ThrowGrenade(this, grenadePrefab, from, {destinationThrow.x, destinationThrow.y, 0}, dir, damage,
                                   radius))
        ++grenadesThrown_;
}

void EnemyGrenade::HandleAnimationEvent(engine::TrackEntry* entry, const engine::SkeletonEvent& e) {
    BaseEnemy::HandleAnimationEvent(entry, e);
    if (!isDead && e.name == eventThrowGrenade) ThrowAtDestination();
}

void EnemyGrenade::HandleAnimationCompleted(engine::TrackEntry* entry) {
    BaseEnemy::HandleAnimationCompleted(entry);
    if (!entry || isDead) return;
    const std::string& name = entry->animationName();
    engine::SkeletonAnimation* anim = skeletonAnimation.get();
    if (name == shoot) {
        // Equality schedules one switch per turn. If another shot finishes during the half-second
        // delay the count becomes 4, which does not match 3 and starts no second switch.
        if (++bulletShot == kShotsPerTurn)
            StartCoroutine(DelayAction([this] { SwitchWeapon(false); }, engine::WaitForSeconds{kSwitchDelay}));
    } else if (name == throwGrenade) {
        // Cleared at the end of the animation, which lets Attack start the next throw; the
        // 3-second interval still runs from the start of the last one.
        flagThrow = false;
        if (++grenadeThrew == kThrowsPerTurn)
            StartCoroutine(DelayAction([this] { SwitchWeapon(true); }, engine::WaitForSeconds{kSwitchDelay}));
        if (anim) anim->SetEmptyAnimation(2, 0);
    } else if (name == aim) {
        Invoke("ReadyToAttack", kReadyToAttackDelay, [this] { ReadyToAttack(); });
    }
}

void EnemyGrenade::Die() {
    BaseEnemy::Die();
    EventDispatcher::Instance()->PostEvent(EventID::KillEnemyGrenade, this);
}

BaseEnemy* EnemyGrenade::GetFromPool() {
    // A stored soldier is reused first; a new one is made from the prefab when there is no pool
    // controller or its pool gives none.
    if (PoolingController::Exists()) {
        if (EnemyGrenade* pooled = PoolingController::Instance()->poolEnemyGrenade.New()) return pooled;
    }
    return MakeFromPrefab<EnemyGrenade>();
}

void EnemyGrenade::StoreInPool() {
    if (PoolingController::Exists()) PoolingController::Instance()->poolEnemyGrenade.Store(this);
}
