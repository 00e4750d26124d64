/*
 * Launches a pooled rocket, steers it toward a fixed point and reports how the flight ended. Both
 * Active overloads only work out a destination and a speed, then hand over to Launch, which resets
 * the state of the previous flight. The flight ends by contact in OnHit or by the limits in
 * TrackingDeactive, and both go through Deactive, which stores the rocket in its pool. The flying_
 * flag ties these steps together: Launch sets it and Report clears it.
 */
#include "bosses/RocketBossMegatank.h"

#include <cmath>

#include "battle/BaseUnit.h"
#include "battle/CameraFollow.h"
#include "battle/EffectController.h"
#include "battle/PoolingController.h"
#include "core/EventDispatcher.h"
#include "core/MathUtils.h"
#include "core/SoundManager.h"
#include "core/StaticValue.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics2D.h"
#include "weapons/BulletFields.h"

REGISTER_COMPONENT(RocketBossMegatank)

void RocketBossMegatank::DeclareFields(engine::Fields<RocketBossMegatank>& f) {
    DeclareBulletFields(f);
    f.Add("soundExplode", &RocketBossMegatank::soundExplode);
}

// Measures the launch angle from the horizontal on the side the shot points to, so directions (1,
// 1) and (-1, 1) both give 45 degrees. Only the x distance counts; a height difference between the
// points is ignored. The clamp keeps rounding from pushing the cosine past 1, where acos would
// return NaN.
float RocketBossMegatank::LaunchSpeed(engine::Vector3 from, engine::Vector3 to, engine::Vector2 direction) {
    const float distance = std::fabs(to.x - from.x);
    const engine::Vector2 horizontal = direction.x > 0 ? engine::Vector2::Right() : engine::Vector2::Left();
    const engine::Vector2 d = direction.Normalized();
    const float cosine = std::clamp(engine::Vector2::Dot(d, horizontal), -1.0f, 1.0f);
    const float angle = std::acos(cosine);
    const float gravity = engine::Physics2D::gravity().Magnitude();
    return MathUtils::CalculateLaunchSpeed(distance, 0, gravity, angle);
}

void RocketBossMegatank::Active(const AttackData& data, engine::Transform* startPoint, engine::Transform* endPoint,
                                engine::Vector2 throwDirection) {
    // The end point is read once here, so the rocket does not follow it if it moves later.
    const engine::Vector3 to =
        endPoint ? endPoint->position() : (startPoint ? startPoint->position() : transform()->position());
    Launch(&data, startPoint, throwDirection, to, -1,
           PoolingController::Exists() ? PoolingController::Instance()->groupBullet.get() : nullptr);
}

// Without a target the destination lies 100 units ahead: from (2, 1) facing right it is (102, 1),
// which leaves the steering nothing to correct at launch.
void RocketBossMegatank::Active(const AttackData* data, engine::Transform* releasePoint, float speed,
                                engine::Transform* parent) {
    const engine::Vector2 direction = releasePoint ? releasePoint->right() : transform()->right();
    const engine::Vector3 from = releasePoint ? releasePoint->position() : transform()->position();
    constexpr float kStraightOn = 100;
    const engine::Vector3 to =
        target ? target->position()
               : engine::Vector3{from.x + direction.x * kStraightOn, from.y + direction.y * kStraightOn, from.z};
    Launch(data, releasePoint, direction, to, speed, parent);
}

// Null data leaves the previous attackData in place and only clears hasAttackData. The rocket must
// be moved to the start point before the speed is worked out, since LaunchSpeed measures from its
// current position.
void RocketBossMegatank::Launch(const AttackData* data, engine::Transform* startPoint, engine::Vector2 direction,
                                engine::Vector3 destination, float speed, engine::Transform* parent) {
    hasAttackData = data != nullptr;
    if (data) attackData = *data;
    isHitPlayer = false;
    flying_ = true;
    flight_ = 0;
    timerLifeTime = 0;
    if (startPoint) transform()->SetPosition(startPoint->position());
    transform()->SetRotation(std::atan2(direction.y, direction.x) * engine::Mathf::Rad2Deg);
    destinationRocket = destination;
    SetTagAndLayer();
    transform()->SetParent(parent, true);
    gameObject()->SetActive(true);
    if (speed < 0) speed = LaunchSpeed(transform()->position(), destinationRocket, direction);
    if (engine::Rigidbody2D* body = rigid.get()) body->SetVelocity(direction.Normalized() * speed);
}

void RocketBossMegatank::Move() {
    const engine::Vector3 p = transform()->position();
    const engine::Vector2 want = engine::Vector2{destinationRocket.x - p.x, destinationRocket.y - p.y}.Normalized();
    const engine::Vector2 right = transform()->right();
    // The axis moves in a straight line toward the wanted unit vector, not by an angle: at a frame
    // time of 0.02 s the step is at most 4 x 0.02 = 0.08. A result close to zero has no usable
    // direction, so the old rotation is kept.
    const engine::Vector2 turned = engine::Vector2::MoveTowards(right, want, kTurnRate * engine::Time::deltaTime);
    if (turned.SqrMagnitude() > 1e-6f)
        transform()->SetRotation(std::atan2(turned.y, turned.x) * engine::Mathf::Rad2Deg);
    const engine::Vector2 r = transform()->right();
    const float d = moveSpeed * engine::Time::deltaTime;
    transform()->Translate({r.x * d, r.y * d, 0});
}

// Falling below the camera's bottom edge by more than the margin ends the flight even when
// isDeactiveWhenOutScreen is off; the time limit covers the case where no camera is found.
void RocketBossMegatank::TrackingDeactive() {
    flight_ += engine::Time::deltaTime;
    const engine::Vector3 p = transform()->position();
    CameraFollow* cam = CameraFollow::Find();
    const bool below = cam && cam->bottom && p.y < cam->bottom->position().y - kOutOfScreenMargin;
    if (flight_ >= kMaxFlight || below || (isDeactiveWhenOutScreen && IsOutOfScreen(p))) Deactive();
}

// Any contact ends the flight, but only a rocket tagged as an enemy bullet harms the player.
// isHitPlayer must be set before Report, which picks the event from it.
void RocketBossMegatank::OnHit(engine::Collider2D* other) {
    if (CompareTag(StaticValue::TAG_BULLET_ENEMY)) {
        if (BaseUnit* unit = FindPlayerUnit(other)) {
            unit->TakeDamage(attackData);
            isHitPlayer = true;
        }
    }
    SpawnHitEffect();
    Report();
    Deactive();
}

void RocketBossMegatank::SpawnHitEffect() {
    EffectController::Instance()->SpawnParticleEffect(EffectObjectName::ExplosionBomb, transform()->position());
    if (CameraFollow* cam = CameraFollow::Find()) cam->AddShake(0.15f, 0.35f);
    if (soundExplode && SoundManager::Instance()) SoundManager::Instance()->PlaySfx(soundExplode);
}

void RocketBossMegatank::Report() {
    // One result per flight; a rocket that ends without a contact missed.
    if (!flying_) return;
    // Cleared before posting, so a listener that deactivates the rocket during the event cannot
    // cause a second result.
    flying_ = false;
    EventDispatcher::Instance()->PostEvent(
        isHitPlayer ? EventID::RocketMegatankHitPlayer : EventID::RocketMegatankMissPlayer, this);
}

// After OnHit the Report call here does nothing; after a timeout or leaving the screen it posts
// the miss. The velocity is zeroed before storing so the next flight does not inherit it.
void RocketBossMegatank::Deactive() {
    Report();
    BaseBullet::Deactive();
    if (engine::Rigidbody2D* body = rigid.get()) body->SetVelocity({0, 0});
    if (PoolingController::Exists()) PoolingController::Instance()->poolRocketBossMegatank.Store(this);
}
