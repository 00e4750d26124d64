/*
 * Runs a vehicle that fires from wherever it is, without closing in on its target. Attack checks
 * the state, the target, the line if NeedsFreeLine asks for it, and the timer, then releases the
 * shell in the same call. ReleaseAttackAt and NeedsFreeLine are virtual, so a derived tank can
 * change the shell and the line rule while keeping the timing. Death adds an explosion with sound
 * and posts events for the kill.
 */
#include "enemies/EnemyTank.h"

#include "battle/EffectController.h"
#include "battle/PoolingController.h"
#include "core/DebugCustom.h"
#include "core/EventDispatcher.h"
#include "core/SoundManager.h"
#include "data/StatAssetCache.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Layers.h"
#include "weapons/BaseMuzzle.h"
#include "weapons/BulletTank.h"

REGISTER_COMPONENT(EnemyTank)

void EnemyTank::LoadScriptableObject() {
    baseStats = SO_BaseUnitStats::Load(StatAssetCache::FormatPath(kStatsPath, {level}));
}

void EnemyTank::Renew() {
    BaseEnemy::Renew();
    // Cleared after the base Renew, so that whatever it sets there does not last.
    isEffectMeleeWeapon = false;
}

void EnemyTank::SetColliderLayers(bool isActive) {
    // Body and foot change layer together; an inactive tank goes to "Default" and leaves the
    // vehicle layer.
    const int layer = engine::Layers::NameToLayer(isActive ? "Vehicle Enemy" : "Default");
    if (engine::Collider2D* c = bodyCollider.get()) c->gameObject()->SetLayer(layer);
    if (engine::Collider2D* c = footCollider.get()) c->gameObject()->SetLayer(layer);
}

void EnemyTank::InitPatrolPoint() {
    const engine::Vector3 p = transform()->position();
    // The first leg is always 2 units ahead: at x 5 facing left, the goal is x 3.
    destinationMove = {p.x + (IsFacingRight() ? 2.0f : -2.0f), p.y, 0};
}

void EnemyTank::SetDestinationPatrol(bool isMoveForward) {
    const float d = engine::Random::Range(2.0f, 4.5f);
    const engine::Vector3 p = transform()->position();
    const bool right = IsFacingRight();
    // Forward while facing right and backward while facing left both mean right. At x 10 facing
    // left, a backward leg of 3 ends at x 13.
    const bool toRight = isMoveForward == right;
    destinationMove = {toRight ? p.x + d : p.x - d, p.y, 0};
}

void EnemyTank::Attack() {
    if (state != EnemyState::Attack) return;
    if (!LiveTarget()) {
        CancelCombat();
        return;
    }
    // A tank that needs no free line skips the check altogether, so isAllowAttackTarget has no say
    // in its firing.
    if (NeedsFreeLine()) {
        CheckAllowAttackTarget();
        if (!isAllowAttackTarget) return;
    }
    const double now = engine::Time::time;
    if (now - lastTimeAttack > stats.AttackRate()) {
        lastTimeAttack = now;
        PlayAnimationShoot(1);
        // The shell leaves now, not on an event of the animation.
        ReleaseAttack();
    }
}

void EnemyTank::ReleaseAttackAt(BaseUnit*) {
    BulletTank* shell = nullptr;
    if (PoolingController::Exists()) shell = PoolingController::Instance()->poolBulletTank.New();
    if (!shell) {
        engine::GameObject* go = bulletPrefab.Instantiate();
        shell = go ? go->GetComponent<BulletTank>() : nullptr;
        // Covers both a failed instantiation and a prefab without the shell component; nothing is
        // fired and no muzzle shows.
        if (!shell) {
            DebugCustom::LogError("[EnemyTank] No tank shell template: " + bulletPrefab.path);
            if (go) engine::GameObject::Destroy(go);
            return;
        }
    }
    const AttackData data(this, baseStats ? baseStats->Damage() : 0.0f, 0, false, WeaponType::NormalGun, -1);
    engine::Transform* from = firePoint ? firePoint.get() : transform();
    engine::Transform* group = PoolingController::Exists() ? PoolingController::Instance()->groupBullet.get() : nullptr;
    // The shell must be active before the turn below, which mirrors its current rotation: 10
    // degrees becomes 170 facing left.
    shell->Active(&data, from, kShellSpeed, group);
    // The points turn with the facing only in place; the shell is turned here.
    if (!IsFacingRight()) shell->transform()->SetRotation(180.0f - shell->transform()->rotation());
    ActiveMuzzle();
}

void EnemyTank::ActiveMuzzle() {
    engine::Transform* at = muzzlePoint ? muzzlePoint.get() : transform();
    auto show = [at](engine::Ref<BaseMuzzle>& slot, const engine::TemplateRef& tpl) {
        // Each muzzle is made on the first shot that needs it and kept in its slot for later
        // shots. An empty template is simply passed over.
        if (!slot && !tpl.empty()) {
            if (engine::GameObject* go = tpl.Instantiate(at->position(), at->parent())) {
                go->transform()->SetRotation(at->rotation());
                slot = go->GetComponent<BaseMuzzle>();
            }
        }
        // Also reached with a muzzle kept from an earlier shot, which is how it shows again.
        if (BaseMuzzle* m = slot.get()) m->Active();
    };
    show(muzzle, muzzlePrefab);
    show(dustMuzzle, dustMuzzlePrefab);
}

void EnemyTank::StartDie() {
    BaseEnemy::StartDie();
    if (EffectController* fx = EffectController::Instance())
        fx->SpawnParticleEffect(EffectObjectName::ExplosionBomb, transform()->position());
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySfx("sfx_explosive", 0);
}

void EnemyTank::TakeDamage(const AttackData& attackData) {
    // Taken before the base call so that only the hit that kills can count as a grenade kill, not
    // one on a wreck.
    const bool wasDead = isDead;
    BaseEnemy::TakeDamage(attackData);
    if (!wasDead && isDead && attackData.weapon == WeaponType::Grenade)
        EventDispatcher::Instance()->PostEvent(EventID::KillTankByGrenade, this);
}

void EnemyTank::Die() {
    BaseEnemy::Die();
    EventDispatcher::Instance()->PostEvent(EventID::KillEnemyTank, this);
}

BaseEnemy* EnemyTank::GetFromPool() {
    if (PoolingController::Exists()) {
        if (EnemyTank* pooled = PoolingController::Instance()->poolEnemyTank.New()) return pooled;
    }
    return MakeFromPrefab<EnemyTank>();
}

void EnemyTank::StoreInPool() {
    if (PoolingController::Exists()) PoolingController::Instance()->poolEnemyTank.Store(this);
}
