/*
 * Ends the blast by distance flown instead of by contact: Active notes the start, and
 * TrackingDeactive measures from it.
 */
#include "weapons/BulletShotgun.h"

#include "battle/BaseUnit.h"
#include "battle/PoolingController.h"
#include "weapons/WeaponDataCheck.h"

REGISTER_COMPONENT(BulletShotgun)

namespace {
constexpr float kFallbackDistance = 3;
}

void BulletShotgun::Awake() {
    BaseBullet::Awake();
    // A range of 0 would put every blast away in its first frame.
    distance = WeaponDataCheck::Above(distance, 0, kFallbackDistance, "BulletShotgun template", "distance");
}

void BulletShotgun::Active(const AttackData* data, engine::Transform* releasePoint, float speed,
                           engine::Transform* parent) {
    BaseBullet::Active(data, releasePoint, speed, parent);
    // Read after the base Active, so that the range counts from this shot's start.
    const engine::Vector3 p = transform()->position();
    startPoint = {p.x, p.y};
}

void BulletShotgun::TrackingDeactive() {
    const engine::Vector3 p = transform()->position();
    const float dx = p.x - startPoint.x, dy = p.y - startPoint.y;
    // Squares are compared to avoid a root: at distance 3, an offset of (3, 1) gives 10 against 9
    // and ends the blast.
    if (dx * dx + dy * dy >= distance * distance) Deactive();
}

void BulletShotgun::OnHit(engine::Collider2D* other) {
    // No Deactive here, so the blast goes on to the next unit.
    if (BaseUnit* unit = FindEnemyUnit(other)) unit->TakeDamage(attackData);
}

void BulletShotgun::Deactive() {
    BaseBullet::Deactive();
    PoolingController::Instance()->poolBulletShotgun.Store(this);
}
