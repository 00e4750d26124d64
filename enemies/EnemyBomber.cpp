/*
 * Flies a plane straight across the view by changing its position each frame and starts a throw
 * clip at each attack interval; the end of that clip drops the bomb. Death makes a blast, the end
 * of a die clip sets the wreck tumbling, and ground contact, leaving the view or a timeout puts it
 * away. Renew resets the body, counters and engine sound for the next life.
 */
#include "enemies/EnemyBomber.h"

#include <algorithm>
#include <cmath>

#include "battle/CameraFollow.h"
#include "battle/EffectController.h"
#include "battle/PoolingController.h"
#include "core/DebugCustom.h"
#include "core/EventDispatcher.h"
#include "core/SoundManager.h"
#include "data/SO_EnemyHasProjectileStats.h"
#include "data/StatAssetCache.h"
#include "enemies/AircraftWreck.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Layers.h"
#include "weapons/Bomb.h"

REGISTER_COMPONENT(EnemyBomber)

void EnemyBomber::Awake() {
    BaseEnemy::Awake();
    audioMove = GetComponent<engine::AudioSource>();
    if (SoundManager* sound = SoundManager::Instance()) soundMove = sound->GetAudioClip("sfx_plane_move");
}

void EnemyBomber::LoadScriptableObject() {
    // Loaded as the projectile type because DropBomb casts baseStats to it for the bomb's damage
    // and radius.
    baseStats =
        SO_EnemyHasProjectileStats::LoadAs<SO_EnemyHasProjectileStats>(StatAssetCache::FormatPath(kStatsPath, {level}));
}

void EnemyBomber::FaceFlight() {
    if (engine::SkeletonAnimation* anim = skeletonAnimation.get()) anim->SetFlipX(!isFromLeft);
    UpdateTransformPoints();
}

void EnemyBomber::Renew() {
    BaseEnemy::Renew();
    droppedBombs_ = 0;
    deadTime_ = 0;
    if (engine::Rigidbody2D* body = rigid.get()) {
        // A kinematic body ignores gravity, so only Attack moves the plane; the zeroed velocities
        // and rotation clear what is left of an earlier tumble.
        body->SetBodyType(engine::RigidbodyType2D::Kinematic);
        body->SetVelocity({0, 0});
        body->SetAngularVelocity(0);
    }
    transform()->SetRotation(0);
    // Reads isFromLeft as it stands now; code that changes the flag later must call FaceFlight
    // again.
    FaceFlight();
    EngineSound(true);
}

void EnemyBomber::EngineSound(bool on) {
    engine::AudioSource* source = audioMove.get();
    if (!source) return;
    if (on) {
        // Switching off clears the clip, so the next switch-on sets clip and loop again; a clip
        // already present is kept.
        if (!source->clip()) {
            source->SetClip(soundMove);
            source->SetLoop(true);
        }
        source->Play();
    } else {
        source->SetClip(nullptr);
        source->Stop();
    }
}

bool EnemyBomber::InsideView() const {
    CameraFollow* cam = CameraFollow::Find();
    if (!cam || !cam->left || !cam->right) return true;
    const float x = transform()->position().x;
    // Both ends are inclusive: with edges at 0 and 20, throws may start from x 3 to 17.
    return x >= cam->left->position().x + kDropMargin && x <= cam->right->position().x - kDropMargin;
}

void EnemyBomber::UnitUpdate() {
    // Off screen it is put away, flying or falling.
    if (CameraFollow* cam = CameraFollow::Find(); cam && cam->left && cam->right) {
        const float x = transform()->position().x;
        // Only the edge ahead counts, so a plane may start beyond the edge behind it. Flying right
        // with the right edge at 20, it is put away once x passes 22.
        const bool gone =
            isFromLeft ? cam->right->position().x < x - kScreenMargin : x + kScreenMargin < cam->left->position().x;
        const bool below = cam->bottom && transform()->position().y < cam->bottom->position().y - kScreenMargin;
        if (gone || (isDead && below)) {
            Deactive();
            return;
        }
    }
    if (isDead) {
        deadTime_ += engine::Time::deltaTime;
        if (deadTime_ > kWreckTimeOut) Deactive();
        return;
    }
    Attack();
}

void EnemyBomber::Attack() {
    const float side = isFromLeft ? 1.0f : -1.0f;
    const engine::Vector3 p = transform()->position();
    transform()->SetPosition({p.x + side * stats.moveSpeed * engine::Time::deltaTime, p.y, p.z});
    // Bombs fall only where the hero can see them coming.
    if (!InsideView()) return;
    const double now = engine::Time::time;
    // The interval also runs while the plane is outside the drop zone, so on entry it can start a
    // throw at once.
    if (now - lastTimeAttack > stats.AttackRate()) {
        lastTimeAttack = now;
        PlayAnimationThrow();
    }
}

void EnemyBomber::PlayAnimationThrow() {
    engine::SkeletonAnimation* anim = skeletonAnimation.get();
    if (!anim) {
        // Without a skeleton no clip can complete, so the bomb drops here directly.
        DropBomb();
        return;
    }
    engine::TrackEntryPtr entry = anim->SetAnimation(1, throwGrenade, false);
    entry->mixAttachmentThreshold = 1;
    entry->timeScale = 3;
    entry->mixDuration = 0;
    anim->AddEmptyAnimation(1, 0.5f, 0.1f);
}

void EnemyBomber::DropBomb() {
    if (soundAttack) PlaySound(soundAttack);
    Bomb* bomb = nullptr;
    if (PoolingController::Exists()) bomb = PoolingController::Instance()->poolBulletBomb.New();
    if (!bomb) {
        engine::GameObject* go = bombPrefab.Instantiate();
        bomb = go ? go->GetComponent<Bomb>() : nullptr;
        if (!bomb) {
            DebugCustom::LogError("[EnemyBomber] No bomb template: " + bombPrefab.path);
            if (go) engine::GameObject::Destroy(go);
            return;
        }
    }
    const auto* asset = dynamic_cast<const SO_EnemyHasProjectileStats*>(baseStats.get());
    // With stats of another type the bomb still falls, but with zero damage and zero radius.
    const AttackData data(this, asset ? asset->ProjectileDamage() : 0.0f,
                          asset ? asset->ProjectileDamageRadius() : 0.0f, false, WeaponType::NormalGun, -1);
    engine::Transform* group = PoolingController::Exists() ? PoolingController::Instance()->groupBullet.get() : nullptr;
    bomb->Active(&data, bombReleasePoint ? bombReleasePoint.get() : transform(), 0, group);
    ++droppedBombs_;
}

void EnemyBomber::HandleAnimationCompleted(engine::TrackEntry* entry) {
    if (!entry) return;
    const std::string& name = entry->animationName();
    if (name == throwGrenade) {
        // A throw clip can finish after the plane was shot down; that throw yields no bomb.
        if (!isDead) DropBomb();
        return;
    }
    if (std::find(dieAnimationNames.begin(), dieAnimationNames.end(), name) == dieAnimationNames.end()) return;
    AircraftWreck::Tumble(rigid.get());
}

void EnemyBomber::OnCollisionEnter2D(const engine::Collision2D& collision) {
    // The active check ignores contacts reported after the plane was put away, which would
    // otherwise set off another blast.
    if (!isDead || !gameObject()->activeSelf()) return;
    if (!AircraftWreck::IsGround(collision)) return;
    AircraftWreck::Blast(transform()->position());
    Deactive();
}

void EnemyBomber::StartDie() {
    BaseEnemy::StartDie();
    AircraftWreck::Blast(transform()->position());
}

void EnemyBomber::Die() {
    BaseEnemy::Die();
    EventDispatcher::Instance()->PostEvent(EventID::KillEnemyFlying, this);
}

void EnemyBomber::Deactive() {
    EngineSound(false);
    BaseEnemy::Deactive();
}

BaseEnemy* EnemyBomber::GetFromPool() {
    if (PoolingController::Exists()) {
        if (EnemyBomber* pooled = PoolingController::Instance()->poolEnemyBomber.New()) return pooled;
    }
    return MakeFromPrefab<EnemyBomber>();
}

void EnemyBomber::StoreInPool() {
    if (PoolingController::Exists()) PoolingController::Instance()->poolEnemyBomber.Store(this);
}
