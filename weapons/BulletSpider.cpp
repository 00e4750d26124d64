/*
 * Moves an unseen point straight ahead and places the shot beside it by a sine offset, so that the
 * weave never bends the course.
 */
#include "weapons/BulletSpider.h"

#include <cmath>

#include "battle/BaseUnit.h"
#include "battle/PoolingController.h"
#include "engine/Time.h"

REGISTER_COMPONENT(BulletSpider)

void BulletSpider::Active(const AttackData* data, engine::Transform* releasePoint, float speed,
                          engine::Transform* parent) {
    BaseBullet::Active(data, releasePoint, speed, parent);
    startPos = releasePoint ? releasePoint->position() : transform()->position();
}

void BulletSpider::Move() {
    const engine::Vector2 r = transform()->right();
    const engine::Vector2 u = transform()->up();
    const float d = moveSpeed * engine::Time::deltaTime;
    startPos.x += r.x * d;
    startPos.y += r.y * d;
    // A rate of 0 would divide by zero below.
    const float safeRate = rate != 0 ? rate : 0.5f;
    // Runs on level time, so shots fired at different moments start at different points of the
    // wave. At rate 0.5 a full wave takes about 3.14 s.
    const float s = amplitude * std::sin(static_cast<float>(engine::Time::timeSinceLevelLoad) / safeRate);
    transform()->SetPosition({startPos.x + u.x * s, startPos.y + u.y * s, startPos.z});
}

void BulletSpider::OnHit(engine::Collider2D* other) {
    BaseUnit* unit = FindPlayerUnit(other);
    if (!unit) return;
    unit->TakeDamage(attackData);
    BaseBullet::SpawnHitEffect();
    Deactive();
}

void BulletSpider::Deactive() {
    BaseBullet::Deactive();
    PoolingController::Instance()->poolBulletSpider.Store(this);
}
