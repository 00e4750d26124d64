/*
 * Throws a stone, steers it and breaks it on contact. Launch places it, switches it on and gives
 * its body the velocity worked out by LaunchSpeed; Move then turns it toward the stored
 * destination and adds its own step along the facing. OnHit damages the player's unit, spawns the
 * effect and calls Deactive, which stops sound and motion before StoreInPool hands the stone back.
 */
#include "weapons/ThrownStone.h"

#include <cmath>

#include "battle/BaseUnit.h"
#include "battle/CameraFollow.h"
#include "battle/EffectController.h"
#include "battle/GameController.h"
#include "core/MathUtils.h"
#include "core/SoundManager.h"
#include "core/StaticValue.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics2D.h"

float ThrownStone::LaunchSpeed(engine::Vector2 start, engine::Vector2 end, engine::Vector2 direction, float gravity) {
    const engine::Vector3 delta{end.x - start.x, end.y - start.y, 0};
    const engine::Vector3 flat = MathUtils::ProjectVectorOnPlane({0, 1, 0}, delta);
    const float distance = std::hypot(flat.x, flat.z);
    // The angle against the horizontal on the throw's own side; a straight
    // up throw measures against the left.
    const float side = direction.x > 0 ? 1.0f : -1.0f;
    // Direction (-3, 4) is mirrored to (3, 4) and gives about 53 degrees, the same as a throw to
    // the right.
    const float angle = std::atan2(std::fabs(direction.y), direction.x * side) * 57.29578f;
    return MathUtils::CalculateLaunchSpeed(distance, 0, gravity, angle * 0.017453292f);
}

void ThrownStone::Launch(const AttackData& data, engine::Transform* startPoint, engine::Vector2 endPoint,
                         engine::Vector2 throwDirection) {
    attackData = data;
    hasAttackData = true;
    if (startPoint) {
        transform()->SetPosition(startPoint->position());
        transform()->SetRotation(startPoint->rotation());
    }
    destination = {endPoint.x, endPoint.y, 0};
    SetTagAndLayer();
    transform()->SetParent(nullptr, true);
    gameObject()->SetActive(true);
    const engine::Vector3 p = transform()->position();
    const float g = engine::Physics2D::gravity().Magnitude();
    const float speed = LaunchSpeed({p.x, p.y}, endPoint, throwDirection, g);
    // LaunchSpeed uses only the angle of the direction, so the direction must have length 1 for
    // the body to get exactly that speed.
    if (engine::Rigidbody2D* body = rigid.get()) body->SetVelocity(throwDirection * speed);
    if (soundMoving) {
        if (engine::AudioSource* source = audioSource.get()) {
            source->SetLoop(true);
            source->PlayOneShot(soundMoving);
        }
    }
}

void ThrownStone::Move() {
    const float dt = engine::Time::deltaTime;
    const engine::Vector3 p = transform()->position();
    const float want = std::atan2(destination.y - p.y, destination.x - p.x);
    const float now = transform()->rotation() * 0.017453292f;
    // Wraps the difference to within half a turn, so the stone takes the short way: from -170 to
    // 170 degrees it is -20, not 340.
    float turn = std::remainder(want - now, 6.2831853f);
    // In a 0.02 s frame this is 0.08 radians, about 4.6 degrees.
    const float most = kTurnRate * dt;
    if (turn > most) turn = most;
    if (turn < -most) turn = -most;
    transform()->SetRotation((now + turn) * 57.29578f);
    const engine::Vector2 r = transform()->right();
    transform()->Translate({r.x * moveSpeed * dt, r.y * moveSpeed * dt, 0});
}

void ThrownStone::OnHit(engine::Collider2D* other) {
    if (other) {
        engine::GameObject* root = other->transform()->root()->gameObject();
        if (root->CompareTag(StaticValue::TAG_PLAYER) && GameController::Exists()) {
            if (BaseUnit* unit = GameController::Instance()->GetUnit(root)) unit->TakeDamage(attackData);
        }
    }
    // Needs the place of impact, so it comes before the stone is put away.
    SpawnHitEffect();
    Deactive();
}

void ThrownStone::SpawnHitEffect() {
    EffectController::Instance()->SpawnParticleEffect(HitParticles(), transform()->position());
    if (CameraFollow* cam = CameraFollow::Find()) cam->AddShake(ShakeAmount(), ShakeDuration());
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySfx("sfx_explosive", 0);
}

void ThrownStone::Deactive() {
    BaseBullet::Deactive();
    if (engine::AudioSource* source = audioSource.get()) source->Stop();
    // Clears the velocity so the stone does not carry the last throw's motion into the pool.
    if (engine::Rigidbody2D* body = rigid.get()) body->SetVelocity({0, 0});
    StoreInPool();
}
