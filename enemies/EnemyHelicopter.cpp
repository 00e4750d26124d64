/*
 * Flies an aircraft between camera points and fires homing missiles while it hovers. Attack is a
 * two-phase loop on isMovingToDestination: fly until arrival, then, once ReadyToAttack has run,
 * fire until the hover time is up and ask for the next point. Death changes the loop: StartDie
 * explodes, the finished die animation sets the body tumbling, and ground contact, falling below
 * the view or a timeout puts the wreck away. Renew has to undo all of this, since the same object
 * can come back from the pool.
 */
#include "enemies/EnemyHelicopter.h"

#include <algorithm>
#include <cmath>

#include "battle/CameraFollow.h"
#include "battle/EffectController.h"
#include "battle/PoolingController.h"
#include "core/DebugCustom.h"
#include "core/EventDispatcher.h"
#include "core/SoundManager.h"
#include "data/SO_EnemyHelicopterStats.h"
#include "data/StatAssetCache.h"
#include "enemies/AircraftWreck.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Layers.h"
#include "weapons/BaseMuzzle.h"
#include "weapons/HomingMissile.h"

REGISTER_COMPONENT(EnemyHelicopter)

void EnemyHelicopter::Awake() {
    BaseEnemy::Awake();
    audioMove = GetComponent<engine::AudioSource>();
    // Without a sound manager the clip stays unset; without an audio source EngineSound does
    // nothing.
    if (SoundManager* sound = SoundManager::Instance()) soundMove = sound->GetAudioClip("sfx_plane_move");
}

void EnemyHelicopter::LoadScriptableObject() {
    // Loaded as the helicopter's own stats type, because Volley casts to it for the missile count,
    // speed, damage and radius.
    baseStats =
        SO_EnemyHelicopterStats::LoadAs<SO_EnemyHelicopterStats>(StatAssetCache::FormatPath(kStatsPath, {level}));
}

engine::Transform* EnemyHelicopter::Visual() const {
    engine::SkeletonAnimation* anim = skeletonAnimation.get();
    return anim ? anim->transform() : nullptr;
}

void EnemyHelicopter::Renew() {
    BaseEnemy::Renew();
    indexMove = 0;
    isEffectMeleeWeapon = false;
    indexRotate = -1;
    // Rolled once per life, so the hover lasts the same at each point until the next Renew.
    timeIdle = engine::Random::Range(kMinHover, kMaxHover);
    isMovingToDestination = true;
    firedMissiles_ = 0;
    deadTime_ = 0;
    EngineSound(true);
    transform()->SetRotation(0);
    // The skeleton may sit on a child or on this object itself; the child needs its own reset
    // because the flight tilt is applied there.
    if (engine::Transform* v = Visual(); v && v != transform()) v->SetLocalRotation(0);
    if (engine::Rigidbody2D* body = rigid.get()) {
        // Puts the body back under script control and stops it, so no fall or spin from an earlier
        // wreck carries over.
        body->SetBodyType(engine::RigidbodyType2D::Kinematic);
        body->SetVelocity({0, 0});
        body->SetAngularVelocity(0);
    }
    // Until a spawner names a patrol point it stays where it came in.
    const engine::Vector3 p = transform()->position();
    destinationMove = p;
}

void EnemyHelicopter::EngineSound(bool on) {
    engine::AudioSource* source = audioMove.get();
    if (!source) return;
    if (on) {
        // Switching off drops the clip, so switching on sets the clip and looping again; a clip
        // already in place is kept.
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

void EnemyHelicopter::GetNextDestination() {
    CameraFollow* cam = CameraFollow::Find();
    // With no camera the old destination stays, so the helicopter counts as arrived on the next
    // flying frame and begins another hover on the spot.
    if (!cam) return;
    SetDestinationMove(cam->GetNextDestination(indexMove));
}

// Faces the destination in flight and the target while hovering. An equal x in flight, or no
// target in hover, keeps the present facing. The transform points are updated after the flip so
// that they match it.
void EnemyHelicopter::UpdateDirection() {
    engine::SkeletonAnimation* anim = skeletonAnimation.get();
    const float x = transform()->position().x;
    if (anim) {
        if (isMovingToDestination) {
            if (destinationMove.x != x) anim->SetFlipX(destinationMove.x < x);
        } else if (BaseUnit* t = target.get()) {
            anim->SetFlipX(t->transform()->position().x < x);
        }
    }
    UpdateTransformPoints();
}

void EnemyHelicopter::ReadyToAttack() {
    isReadyAttack = true;
    // The hover clock starts here and not on arrival: arriving at 20 with a 6-second hover, it is
    // ready at 21 and leaves just after 27.
    lastTimeIdle = engine::Time::time;
}

void EnemyHelicopter::UnitUpdate() {
    if (isDead) {
        // A wreck that misses the ground goes away below the view or in time.
        deadTime_ += engine::Time::deltaTime;
        CameraFollow* cam = CameraFollow::Find();
        // The margin is 2 units: with the view's bottom at -5, the wreck goes away once its y is
        // under -7. Without a camera or bottom marker only the timeout applies.
        const bool below = cam && cam->bottom && transform()->position().y < cam->bottom->position().y - 2;
        if (below || deadTime_ > kWreckTimeOut) Deactive();
        return;
    }
    UpdateDirection();
    Attack();
}

void EnemyHelicopter::Attack() {
    // In the attack state without a live target it holds still, even between points. In other
    // states it flies on without needing one.
    if (state == EnemyState::Attack && !LiveTarget()) return;
    if (isMovingToDestination) {
        const engine::Vector3 p = transform()->position();
        // Arrival is judged on x alone; the branch below then places it exactly on the point in
        // both axes and keeps z.
        if (std::fabs(p.x - destinationMove.x) > kArriveDistance) {
            const float dx = destinationMove.x - p.x, dy = destinationMove.y - p.y;
            const float d = std::hypot(dx, dy);
            // Capping the step at the distance left prevents overshoot. With speed 5, a 0.02 s
            // frame and an offset of (3, 4), d is 5 and the step 0.1, so it moves (0.06, 0.08).
            const float step = std::min(d, stats.moveSpeed * engine::Time::deltaTime);
            if (d > 0) transform()->SetPosition({p.x + dx / d * step, p.y + dy / d * step, p.z});
        } else {
            transform()->SetPosition({destinationMove.x, destinationMove.y, p.z});
            isMovingToDestination = false;
            EngineSound(false);
            if (engine::Transform* v = Visual()) v->SetLocalRotation(0);
            Invoke("ReadyToAttack", 1.0f, [this] { ReadyToAttack(); });
        }
        return;
    }
    if (!isReadyAttack) return;
    const double now = engine::Time::time;
    // Leaving is tested before firing, so when both are due it flies off without a last volley.
    if (now - lastTimeIdle > timeIdle) {
        GetNextDestination();
        if (engine::Transform* v = Visual()) v->SetLocalRotation(IsFacingRight() ? -kTilt : kTilt);
        isMovingToDestination = true;
        // Bars firing until the ReadyToAttack call scheduled on the next arrival.
        isReadyAttack = false;
        EngineSound(true);
        PlayAnimationIdle();
    } else if (now - lastTimeAttack > stats.AttackRate()) {
        lastTimeAttack = now;
        PlayAnimationShoot(1);
        if (soundAttack) PlaySound(soundAttack);
        Volley();
    }
}

void EnemyHelicopter::Volley() {
    const auto* asset = dynamic_cast<const SO_EnemyHelicopterStats*>(baseStats.get());
    // Without the helicopter stats a volley is one missile with zero damage, radius and speed.
    const int count = asset ? asset->NumberOfProjectilePerShot() : 1;
    const AttackData data(this, asset ? asset->ProjectileDamage() : 0.0f,
                          asset ? asset->ProjectileDamageRadius() : 0.0f, false, WeaponType::NormalGun, -1);
    const float speed = asset ? asset->ProjectileSpeed() : 0.0f;
    engine::Transform* group = PoolingController::Exists() ? PoolingController::Instance()->groupBullet.get() : nullptr;
    engine::Transform* from = missileReleasePoint ? missileReleasePoint.get() : transform();
    BaseUnit* t = target.get();
    for (int i = 0; i < count; ++i) {
        HomingMissile* missile = nullptr;
        if (PoolingController::Exists()) missile = PoolingController::Instance()->poolHomingMissile.New();
        // An empty pool falls back to the prefab. If that gives no missile, the stray object is
        // destroyed and the rest of the volley, muzzle included, is dropped.
        if (!missile) {
            engine::GameObject* go = bombPrefab.Instantiate();
            missile = go ? go->GetComponent<HomingMissile>() : nullptr;
            if (!missile) {
                DebugCustom::LogError("[EnemyHelicopter] No missile template: " + bombPrefab.path);
                if (go) engine::GameObject::Destroy(go);
                return;
            }
        }
        // Facing left, the rotation set after this call is mirrored about the vertical: 30 degrees
        // becomes 150.
        missile->Active(&data, from, speed, group);
        // The points turn with the facing only in place; the missile is turned here.
        if (!IsFacingRight()) missile->transform()->SetRotation(180.0f - missile->transform()->rotation());
        missile->Rotate(indexRotate);
        missile->SetTarget(t ? t->transform() : nullptr);
        ++firedMissiles_;
        // Steps through -1, 0, 1 and carries on between volleys: with two missiles a volley, the
        // first uses -1 and 0, the second 1 and -1.
        indexRotate = indexRotate >= 1 ? -1 : indexRotate + 1;
    }
    // The muzzle is created on first need as a child of the release point, then kept and only
    // activated again.
    if (!dustMuzzle && !dustMuzzlePrefab.empty()) {
        if (engine::GameObject* go = dustMuzzlePrefab.Instantiate(from->position(), from)) {
            go->transform()->SetRotation(from->rotation());
            dustMuzzle = go->GetComponent<BaseMuzzle>();
        }
    }
    if (BaseMuzzle* m = dustMuzzle.get()) m->Active();
}

// The base handler is not called: a finished die animation leads to the tumble, and other
// animations are ignored. Putting away is left to UnitUpdate and the collision.
void EnemyHelicopter::HandleAnimationCompleted(engine::TrackEntry* entry) {
    if (!entry) return;
    const std::string& name = entry->animationName();
    if (std::find(dieAnimationNames.begin(), dieAnimationNames.end(), name) == dieAnimationNames.end()) return;
    AircraftWreck::Tumble(rigid.get());
}

void EnemyHelicopter::OnCollisionEnter2D(const engine::Collision2D& collision) {
    // Contacts count only for a wreck that is still active, so one already put away does not
    // explode again.
    if (!isDead || !gameObject()->activeSelf()) return;
    if (!AircraftWreck::IsGround(collision)) return;
    AircraftWreck::Blast(transform()->position());
    Deactive();
}

void EnemyHelicopter::StartDie() {
    BaseEnemy::StartDie();
    AircraftWreck::Blast(transform()->position());
}

void EnemyHelicopter::Die() {
    BaseEnemy::Die();
    // Posted as a flying kill, not one named for the helicopter.
    EventDispatcher::Instance()->PostEvent(EventID::KillEnemyFlying, this);
}

void EnemyHelicopter::Deactive() {
    // Silences the looping engine before the base puts the object away.
    EngineSound(false);
    BaseEnemy::Deactive();
}

BaseEnemy* EnemyHelicopter::GetFromPool() {
    if (PoolingController::Exists()) {
        if (EnemyHelicopter* pooled = PoolingController::Instance()->poolEnemyHelicopter.New()) return pooled;
    }
    return MakeFromPrefab<EnemyHelicopter>();
}

void EnemyHelicopter::StoreInPool() {
    if (PoolingController::Exists()) PoolingController::Instance()->poolEnemyHelicopter.Store(this);
}
