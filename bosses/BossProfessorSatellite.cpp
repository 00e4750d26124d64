/*
 * Takes one satellite from unhittable, through firing and damage, to a wreck. Awake finds the boss
 * and registers the unit with its collider off, and Init later turns the collider on and sets
 * health. Shoot only starts an animation; the completion and event handlers carry it on to
 * ReleaseAttack, which launches the bullet. Both damage overloads meet in Hurt, which ends in Die
 * and Deactive. Once isDead is set, nearly every step refuses to run.
 */
#include "bosses/BossProfessorSatellite.h"

#include "battle/EffectController.h"
#include "battle/GameController.h"
#include "battle/PoolingController.h"
#include "bosses/BossProfessor.h"
#include "core/DebugCustom.h"
#include "core/EventDispatcher.h"
#include "core/SoundManager.h"
#include "engine/core/GameObject.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "weapons/BulletBossProfessor.h"

REGISTER_COMPONENT(BossProfessorSatellite)

void BossProfessorSatellite::Awake() {
    BaseEnemy::Awake();
    if (!bodyCollider) bodyCollider = GetComponent<engine::CircleCollider2D>();
    if (engine::Collider2D* c = bodyCollider.get()) c->SetEnabled(false);
    boss = transform()->root()->GetComponent<BossProfessor>();
    if (GameController::Exists()) GameController::Instance()->AddUnit(gameObject(), this);
}

void BossProfessorSatellite::Init() {
    // A satellite already destroyed stays a wreck: neither its collider nor its health comes back.
    if (isDead) return;
    if (engine::Collider2D* c = bodyCollider.get()) c->SetEnabled(true);
    // Without a boss or its stats, health is 1, so a hit of 1 or more destroys it.
    hp = boss && boss->professorStats ? boss->professorStats->SatelliteHp() : 1;
}

void BossProfessorSatellite::Shoot() {
    // isShooting stays set from here until the shoot animation completes, so calls made in between
    // are dropped rather than restarting the wind-up.
    if (isDead || isShooting) return;
    isShooting = true;
    if (engine::SkeletonAnimation* anim = skeletonAnimation.get()) anim->SetAnimation(1, preShoot, false);
}

void BossProfessorSatellite::TakeDamage(const AttackData& attackData) {
    // A hit whose attacker has died is dropped here; the plain float overload has no attacker to
    // check.
    if (attackData.IsAttackerDead()) return;
    Hurt(attackData.damage);
}

void BossProfessorSatellite::TakeDamage(float damage) { Hurt(damage); }

void BossProfessorSatellite::Hurt(float damage) {
    // Until the ring is up (collider on) a satellite cannot be hurt, not
    // even by a blast that finds it through the registry.
    engine::Collider2D* c = bodyCollider.get();
    if (isDead || !c || !c->enabled()) return;
    EffectTakeDamage();
    hp -= damage;
    if (hp <= 0) {
        // Overkill is cut to zero: 30 health hit for 50 goes to -20, is stored as 0, and Die
        // follows.
        hp = 0;
        Die();
    }
}

void BossProfessorSatellite::Die() {
    isDead = true;
    // Deactive comes before the event, so listeners find the satellite already dead, unregistered
    // and showing its wreck.
    Deactive();
    EventDispatcher::Instance()->PostEvent(EventID::BossProfessorSatelliteDie, this);
}

void BossProfessorSatellite::Deactive() {
    isDead = true;
    isShooting = false;
    if (!soundDie.empty() && soundDie.front()) {
        if (SoundManager* sound = SoundManager::Instance()) sound->PlaySfx(soundDie.front(), 0);
    }
    if (engine::Collider2D* c = bodyCollider.get()) c->SetEnabled(false);
    if (engine::SkeletonAnimation* anim = skeletonAnimation.get()) {
        // Clearing the tracks also drops a shot in progress on track 1, which would otherwise play
        // over the wreck.
        anim->ClearTracks();
        anim->SetAnimation(0, die, false);
    }
    if (GameController::Exists()) {
        GameController* gc = GameController::Instance();
        // The entry is removed only if it still maps to this satellite, so another unit registered
        // under the same object is left alone.
        if (gc->FindUnit(gameObject()) == this) gc->RemoveUnit(gameObject());
    }
    EffectController::Instance()->SpawnParticleEffect(EffectObjectName::BulletImpactExplodeMedium,
                                                      transform()->position());
}

void BossProfessorSatellite::HandleAnimationEvent(engine::TrackEntry*, const engine::SkeletonEvent& e) {
    if (!isDead && e.name == eventShoot) ReleaseAttack();
}

void BossProfessorSatellite::HandleAnimationCompleted(engine::TrackEntry* entry) {
    if (!entry || isDead) return;
    engine::SkeletonAnimation* anim = skeletonAnimation.get();
    if (!anim) return;
    const std::string& name = entry->animationName();
    if (name == preShoot) {
        anim->SetAnimation(1, shoot, false);
    } else if (name == shoot) {
        // Only now may Shoot start again; emptying track 1 ends the firing overlay.
        isShooting = false;
        anim->SetEmptyAnimation(1, 0);
    }
}

void BossProfessorSatellite::ReleaseAttack() {
    if (isDead || !boss) return;
    BulletBossProfessor* bullet =
        PoolingController::Exists() ? PoolingController::Instance()->poolBulletBossProfessor.New() : nullptr;
    if (!bullet) {
        engine::GameObject* go = boss->bulletSatellitePrefab.Instantiate();
        bullet = go ? go->GetComponent<BulletBossProfessor>() : nullptr;
        if (!bullet) {
            DebugCustom::LogError("[BossProfessor] Bullet template has no bullet: " + boss->bulletSatellitePrefab.path);
            if (go) engine::GameObject::Destroy(go);
            return;
        }
    }
    const SO_BossProfessorStats* s = boss->professorStats.get();
    // The boss, not the satellite, is recorded as the attacker. Missing stats give a bullet with
    // zero damage and zero speed.
    const AttackData data(boss, s ? s->Damage() : 0, 0, false, WeaponType::NormalGun, -1);
    engine::Transform* group = PoolingController::Exists() ? PoolingController::Instance()->groupBullet.get() : nullptr;
    bullet->Active(&data, transform(), s ? s->BulletSpeed() : 0, group);
}
