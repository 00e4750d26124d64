/*
 * Flies a pooled rocket toward a stored point, turning a limited amount each frame. Both Active
 * overloads start the flight through Launch and differ in where the destination comes from. Move
 * reads that point every frame but does not test for arrival, so reaching it does not end the
 * flight there.
 */
#include "bosses/RocketBossSubmarine.h"

#include <cmath>

#include "battle/CameraFollow.h"
#include "battle/EffectController.h"
#include "battle/PoolingController.h"
#include "core/SoundManager.h"
#include "engine/core/Time.h"

REGISTER_COMPONENT(RocketBossSubmarine)

void RocketBossSubmarine::Active(const AttackData& data, engine::Transform* releasePoint, engine::Vector3 destination_,
                                 float speed, engine::Transform* parent) {
    destination = destination_;
    Launch(&data, releasePoint, speed, parent);
}

void RocketBossSubmarine::Active(const AttackData* data, engine::Transform* releasePoint, float speed,
                                 engine::Transform* parent) {
    // The launch comes first because the point straight ahead is taken from the transform as the
    // launch leaves it. From (3, 2) facing left it is (-97, 2).
    Launch(data, releasePoint, speed, parent);
    constexpr float kStraightOn = 100;
    const engine::Vector3 p = transform()->position();
    const engine::Vector2 r = transform()->right();
    destination = target ? target->position() : engine::Vector3{p.x + r.x * kStraightOn, p.y + r.y * kStraightOn, p.z};
}

void RocketBossSubmarine::Launch(const AttackData* data, engine::Transform* releasePoint, float speed,
                                 engine::Transform* parent) {
    BaseBullet::Active(data, releasePoint, speed, parent);
    if (soundMoving) {
        if (SoundManager* sound = SoundManager::Instance()) sound->PlaySfx(soundMoving, -15);
    }
}

void RocketBossSubmarine::Move() {
    const engine::Vector3 p = transform()->position();
    float dx = destination.x - p.x, dy = destination.y - p.y;
    const float len = std::hypot(dx, dy);
    const float dt = engine::Time::deltaTime;
    // At the destination itself there is no direction to normalize, so the rocket keeps its
    // heading and flies on.
    if (len > 1e-5f) {
        dx /= len;
        dy /= len;
        // The right axis steps toward the wanted direction by at most
        // turnSpeed x frame time, then is made a unit again.
        engine::Vector2 r = transform()->right();
        float ex = dx - r.x, ey = dy - r.y;
        const float el = std::hypot(ex, ey);
        const float maxStep = turnSpeed * dt;
        // With turnSpeed 4 and a frame of 0.02 s the step is 0.08. Facing (1, 0) and wanting (0,
        // 1), the gap of about 1.41 is cut to that length, giving roughly (0.94, 0.06), a turn of
        // about 3.4 degrees.
        if (el > maxStep && el > 0) {
            ex *= maxStep / el;
            ey *= maxStep / el;
        }
        r = {r.x + ex, r.y + ey};
        if (std::hypot(r.x, r.y) > 1e-5f) transform()->SetRotation(std::atan2(r.y, r.x) * 180.0f / 3.14159265358979f);
    }
    const engine::Vector2 r = transform()->right();
    const float d = moveSpeed * dt;
    // Starts from the position read at the top and uses the heading just turned; z stays
    // unchanged.
    transform()->SetPosition({p.x + r.x * d, p.y + r.y * d, p.z});
}

void RocketBossSubmarine::SpawnHitEffect() {
    EffectController::Instance()->SpawnParticleEffect(EffectObjectName::BulletImpactExplodeMedium,
                                                      transform()->position());
    if (CameraFollow* camera = CameraFollow::Find()) camera->AddShake(0.15f, 0.35f);
    if (soundExplode) {
        if (SoundManager* sound = SoundManager::Instance()) sound->PlaySfx(soundExplode, 0);
    }
}

// The base ends the bullet before it is stored, so the pool receives it already deactivated.
void RocketBossSubmarine::Deactive() {
    BaseBullet::Deactive();
    if (PoolingController::Exists()) PoolingController::Instance()->poolRocketBossSubmarine.Store(this);
}
