/*
 * Throws the bomb with a random push and a fixed torque, then leaves its flight to the rigid body.
 * It is put away once it falls out of view, and ends up in the bomb pool.
 */
#include "weapons/Bomb.h"

#include <cmath>

#include "battle/PoolingController.h"
#include "engine/core/Random.h"
#include "weapons/FallOutOfView.h"
#include "weapons/ImpactFx.h"

REGISTER_COMPONENT(Bomb)

void Bomb::Active(const AttackData* data, engine::Transform* releasePoint, float speed, engine::Transform* parent) {
    BaseBullet::Active(data, releasePoint, speed, parent);
    if (!rigid) return;
    // A random point on the unit sphere; its x and y give the push.
    const float z = engine::Random::Range(-1.0f, 1.0f);
    // With z even over -1 to 1 and an even angle, the points spread evenly over the sphere. The
    // push is kPush * sqrt(1 - z * z): 1000 at z = 0, 800 at z = 0.6.
    const float a = engine::Random::Range(0.0f, 6.2831853f);
    const float r = std::sqrt(std::max(0.0f, 1 - z * z));
    rigid->AddForce({kPush * r * std::cos(a), kPush * r * std::sin(a)});
    rigid->AddTorque(kTorque);
}

void Bomb::TrackingDeactive() {
    BaseBullet::TrackingDeactive();
    // The base check may already have put the bomb away; a second Deactive would store it twice.
    if (gameObject()->activeSelf() && FallOutOfView::Test(transform()->position())) Deactive();
}

void Bomb::SpawnHitEffect() {
    ImpactFx::Show(EffectObjectName::ExplosionBomb, transform()->position(), 0.15f, 0.35f, "sfx_explosive");
}

void Bomb::Deactive() {
    BaseBullet::Deactive();
    PoolingController::Instance()->poolBulletBomb.Store(this);
}
