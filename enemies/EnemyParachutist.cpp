/*
 * Runs a gun soldier in two phases divided by isParachuting: sinking under a parachute, then
 * fighting on the ground. Renew starts the descent with a kinematic body, and CheckLanding lowers
 * it on each update until a linecast meets an obstacle, then gives the body back to physics. In
 * the air the soldier can aim and shoot but does not idle, patrol or close in, and the sensor
 * handlers take shorter paths.
 */
#include "enemies/EnemyParachutist.h"

#include <cmath>

#include "battle/PoolingController.h"
#include "core/DebugCustom.h"
#include "data/StatAssetCache.h"
#include "enemies/EnemyLoadout.h"
#include "engine/anim/BoneDriver.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "weapons/BaseGunEnemy.h"

REGISTER_COMPONENT(EnemyParachutist)

void EnemyParachutist::LoadScriptableObject() {
    baseStats = SO_BaseUnitStats::Load(StatAssetCache::FormatPath(kStatsPath, {level}));
}

void EnemyParachutist::InitWeapon() {
    if (BaseGunEnemy* made = EnemyLoadout::MakeGun(gunPrefabs, this, "EnemyParachutist")) gun = made;
}

void EnemyParachutist::InitSortingLayerSkeleton() {
    // The parts are layered around one draw: with 350 the gun gets 350, the front parts 351 and
    // the behind parts 349.
    const int order = engine::Random::Range(200, 699);
    EnemyLoadout::SetGunOrder(gun.get(), order);
    EnemyLoadout::SetOrder(frontWeaponParts, order + 1);
    EnemyLoadout::SetOrder(behindWeaponParts, order - 1);
}

void EnemyParachutist::Renew() {
    BaseEnemy::Renew();
    if (engine::Rigidbody2D* body = rigid.get()) {
        // Kinematic, because gravity would otherwise add to the steady sinking done by
        // CheckLanding. Zeroing the velocity drops any motion left from an earlier life.
        body->SetBodyType(engine::RigidbodyType2D::Kinematic);
        body->SetVelocity({0, 0});
    }
    isParachuting = true;
    PlayAnimationParachute();
}

void EnemyParachutist::PlayAnimationParachute() {
    engine::SkeletonAnimation* anim = skeletonAnimation.get();
    // The name check keeps the loop from restarting when CancelCombat asks for it during the
    // descent.
    if (anim && anim->CurrentAnimationName(0) != parachute) anim->SetAnimation(0, parachute, true);
}

void EnemyParachutist::UnitUpdate() {
    if (isDead) return;
    if (isParachuting) CheckLanding();
    UpdateDirection();
    TrackAimPoint();
    // Tested anew after CheckLanding, so a soldier that has just landed starts its ground
    // behaviour in the same update.
    if (!isParachuting) {
        Idle();
        Patrol();
    }
    Attack();
}

void EnemyParachutist::CheckLanding() {
    const engine::Vector3 p = transform()->position();
    engine::Transform* probe = groundUnderCheckPoint.get();
    // Without a probe the line reaches 1 unit down: from y = 5 it ends at y = 4.
    const engine::Vector3 end = probe ? probe->position() : engine::Vector3{p.x, p.y - 1, p.z};
    if (Linecast({p.x, p.y}, {end.x, end.y}, layerMaskCheckObstacle)) {
        isParachuting = false;
        if (engine::Rigidbody2D* body = rigid.get()) body->SetBodyType(engine::RigidbodyType2D::Dynamic);
        if (engine::SkeletonAnimation* anim = skeletonAnimation.get()) anim->SetAnimation(0, idle, false);
        UpdateDirection();
        ResetAim();
        return;
    }
    // Reached only when the line hit nothing. Scaling by the frame time keeps the descent speed
    // independent of the frame rate.
    transform()->SetPosition({p.x, p.y - kSinkSpeed * engine::Time::deltaTime, p.z});
}

void EnemyParachutist::TrackAimPoint() {
    BaseUnit* t = target.get();
    if (!t) {
        ActiveAim(false);
        return;
    }
    const float dx = std::fabs(t->transform()->position().x - transform()->position().x);
    // Only the horizontal gap counts, so a target almost straight below turns aiming off however
    // far down it is.
    ActiveAim(dx >= kMinAimDistance);
    if (engine::BoneDriver* driver = aimBone.get()) {
        // In the air the aim bone is put right on the target's body centre; on the ground it
        // follows the soldier's own aim point.
        if (isParachuting) {
            driver->transform()->SetPosition(t->BodyCenterPoint()->position());
        } else if (engine::Transform* own = aimPoint.get()) {
            driver->transform()->SetPosition(own->position());
        }
    }
}

void EnemyParachutist::Attack() {
    if (state != EnemyState::Attack) return;
    if (!LiveTarget()) {
        CancelCombat();
        return;
    }
    // Nothing below waits for the approach to finish, so on the ground the soldier can fire while
    // walking.
    if (!isParachuting) GetCloseToTarget();
    const double now = engine::Time::time;
    if (now - lastTimeAttack > stats.AttackRate()) {
        lastTimeAttack = now;
        PlayAnimationShoot(1);
    }
}

void EnemyParachutist::PlayAnimationShoot(int) {
    engine::SkeletonAnimation* anim = skeletonAnimation.get();
    if (!anim) return;
    // Track 1 lays the shot over the parachute or walking animation on track 0. A soldier standing
    // on the ground shoots on track 0 itself.
    const int track = isParachuting || flagGetCloseToTarget ? 1 : 0;
    engine::TrackEntryPtr entry = anim->SetAnimation(track, shoot, false);
    entry->mixAttachmentThreshold = 1;
    // No blending in, so the shooting pose appears at once.
    entry->mixDuration = 0;
    // Queued on track 1 whichever track the shot took, so an overlaid shot fades out and gives way
    // to the animation below.
    engine::TrackEntryPtr fade = anim->AddEmptyAnimation(1, 0.5f, 0.1f);
    fade->mixAttachmentThreshold = 1;
}

void EnemyParachutist::ReleaseAttackAt(BaseUnit* victim) {
    if (BaseGunEnemy* g = gun.get()) g->Attack(this, victim);
}

void EnemyParachutist::CancelCombat() {
    target = nullptr;
    // The Idle state belongs to the ground phase, so in the air only the target is dropped and the
    // parachute animation kept.
    if (isParachuting)
        PlayAnimationParachute();
    else
        SwitchState(EnemyState::Idle);
}

void EnemyParachutist::StartDie() {
    BaseEnemy::StartDie();
    // Killed in the air, the soldier falls.
    if (engine::Rigidbody2D* body = rigid.get()) body->SetBodyType(engine::RigidbodyType2D::Dynamic);
}

void EnemyParachutist::OnUnitGetInFarSensor(BaseUnit* unit) {
    // Takes the target without the base handling, which is left for the ground phase.
    if (isParachuting) {
        SetTarget(unit);
        return;
    }
    BaseEnemy::OnUnitGetInFarSensor(unit);
}

void EnemyParachutist::OnUnitGetOutFarSensor(BaseUnit* unit) {
    // A soldier that is airborne or may not move cannot follow, so it gives up the target.
    if (isParachuting || !canMove) {
        CancelCombat();
        return;
    }
    BaseEnemy::OnUnitGetOutFarSensor(unit);
}

void EnemyParachutist::OnUnitGetInNearSensor(BaseUnit*) {
    if (isParachuting || !canMove) return;
    // Lowering the flag ends the approach and, while it stays down, sends the next shot to track
    // 0.
    flagGetCloseToTarget = false;
    PlayAnimationIdle();
    StopMoving();
}

void EnemyParachutist::OnUnitGetOutNearSensor(BaseUnit* unit) {
    if (isParachuting || !canMove) return;
    BaseEnemy::OnUnitGetOutNearSensor(unit);
}

BaseEnemy* EnemyParachutist::GetFromPool() {
    if (PoolingController::Exists()) {
        // An empty pool result falls through to a new soldier from the prefab.
        if (EnemyParachutist* pooled = PoolingController::Instance()->poolEnemyParachutist.New()) return pooled;
    }
    return MakeFromPrefab<EnemyParachutist>();
}

void EnemyParachutist::StoreInPool() {
    if (PoolingController::Exists()) PoolingController::Instance()->poolEnemyParachutist.Store(this);
}
