/*
 * Runs a close-range fighter whose damage comes from arm contact, not from an animation event.
 * Attack closes in, raises flagAttack, switches the arm collider on and plays a strike on track 1.
 * The arm's trigger then leads to HitByArm, which hurts a player unit only while flagAttack is up.
 * When the strike animation completes, flag and collider go off together and the next strike may
 * begin.
 */
#include "enemies/EnemyMonkey.h"

#include "battle/GameController.h"
#include "battle/PoolingController.h"
#include "core/StaticValue.h"
#include "data/StatAssetCache.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

REGISTER_COMPONENT(EnemyMonkey)

void EnemyMonkey::LoadScriptableObject() {
    baseStats = SO_BaseUnitStats::Load(StatAssetCache::FormatPath(kStatsPath, {level}));
}

void EnemyMonkey::SetArm(bool on) {
    if (engine::Collider2D* arm = colliderArm.get()) arm->SetEnabled(on);
}

void EnemyMonkey::Renew() {
    BaseEnemy::Renew();
    // A monkey may have been put away in the middle of a strike, so a reused one starts with the
    // arm off and the flag down.
    SetArm(false);
    canJump = true;
    flagAttack = false;
}

void EnemyMonkey::Active(const EnemySpawnData& spawnData) {
    BaseEnemy::Active(spawnData);
    // Set after the base call, so these win over anything it took from the spawn record.
    canMove = true;
    canJump = true;
}

void EnemyMonkey::SetCloseRange() {
    NearSensor* near = nearSensor.get();
    if (!near) return;
    // One draw feeds both closeUpRange and the sensor radius, which keeps the two in agreement.
    // Different draws also make monkeys halt at different distances from the hero.
    const float r = engine::Random::Range(kMinReach, kMaxReach);
    closeUpRange = r;
    near->SetRadius(r);
}

void EnemyMonkey::Attack() {
    if (state != EnemyState::Attack) return;
    if (!LiveTarget()) {
        CancelCombat();
        return;
    }
    if (flagAttack) return;
    GetCloseToTarget();
    // No strike starts while the monkey is still walking up.
    if (flagGetCloseToTarget) return;
    const double now = engine::Time::time;
    if (now - lastTimeAttack > stats.AttackRate()) {
        flagAttack = true;
        // Must be emptied for each strike; otherwise a hero hit by the previous one would be
        // passed over by this one.
        struckThisBlow = nullptr;
        lastTimeAttack = now;
        SetArm(true);
        PlayAnimationMeleeAttack();
    }
}

void EnemyMonkey::PlayAnimationMeleeAttack() {
    engine::SkeletonAnimation* anim = skeletonAnimation.get();
    if (!anim) return;
    anim->SetAnimation(1, engine::Random::Range(0, 1) == 0 ? punch : smash, false);
}

void EnemyMonkey::PlayAnimationIdle() {
    engine::SkeletonAnimation* anim = skeletonAnimation.get();
    if (!anim) return;
    const std::string current = anim->CurrentAnimationName(0);
    // Leaves a running idle or roar alone, since setting it again on repeated calls would restart
    // it from its first frame.
    if (current == idleNormal || current == idleRoar) return;
    // Roaring is for a monkey without a target, and then only on one of the two draws.
    const bool roar = !target && engine::Random::Range(0, 1) == 1;
    anim->SetAnimation(0, roar ? idleRoar : idleNormal, true);
}

void EnemyMonkey::HandleAnimationEvent(engine::TrackEntry*, const engine::SkeletonEvent& e) {
    if (isDead) return;
    // Events only make the sound here; the blow itself depends on the arm's contact.
    if ((e.name == eventPunch || e.name == eventSmash) && soundAttack) PlaySound(soundAttack);
}

void EnemyMonkey::HandleAnimationCompleted(engine::TrackEntry* entry) {
    BaseEnemy::HandleAnimationCompleted(entry);
    if (!entry || isDead) return;
    const std::string& name = entry->animationName();
    if (name != punch && name != smash) return;
    flagAttack = false;
    SetArm(false);
    if (engine::SkeletonAnimation* anim = skeletonAnimation.get()) anim->SetEmptyAnimation(1, 0);
}

void EnemyMonkey::HitByArm(engine::Collider2D* other) {
    if (!flagAttack || isDead || !other) return;
    engine::Transform* root = other->transform()->root();
    // Colliders sit on child objects, so the tag and the unit are looked up on the root.
    if (!root || root->gameObject()->tag() != StaticValue::TAG_PLAYER) return;
    GameController* gc = GameController::Exists() ? GameController::Instance() : nullptr;
    BaseUnit* victim = gc ? gc->FindUnit(root->gameObject()) : nullptr;
    if (!victim || struckThisBlow.get() == victim) return;
    // Recorded before the damage is dealt, so another collider of the same victim is turned away
    // by the check above.
    struckThisBlow = victim;
    victim->TakeDamage(AttackData(this, stats.damage, 0, false, WeaponType::NormalGun, -1));
}

void EnemyMonkey::UpdateTransformPoints() {
    BaseEnemy::UpdateTransformPoints();
    engine::SpriteRenderer* bar = healthBar.get();
    engine::Transform* parent = bar ? bar->transform()->parent() : nullptr;
    engine::Transform* spot = IsFacingRight() ? healthBarRight.get() : healthBarLeft.get();
    // Moves the bar's parent to the marker for the facing side, which leaves the bar's own offset
    // under that parent untouched.
    if (parent && spot) parent->SetPosition(spot->position());
}

BaseEnemy* EnemyMonkey::GetFromPool() {
    if (PoolingController::Exists()) {
        if (EnemyMonkey* pooled = PoolingController::Instance()->poolEnemyMonkey.New()) return pooled;
    }
    return MakeFromPrefab<EnemyMonkey>();
}

void EnemyMonkey::StoreInPool() {
    if (PoolingController::Exists()) PoolingController::Instance()->poolEnemyMonkey.Store(this);
}
