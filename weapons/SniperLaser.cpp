/*
 * Casts from the object along its right axis each frame and stretches a two-point line to the hit
 * or to full range. Start looks for a renderer on the same object when none was assigned; without
 * one LateUpdate does nothing, cast included.
 */
#include "weapons/SniperLaser.h"

#include "engine/core/Transform.h"

REGISTER_COMPONENT(SniperLaser)

void SniperLaser::Start() {
    if (!laserRender) laserRender = GetComponent<engine::LineRenderer>();
    if (engine::LineRenderer* line = laserRender.get()) line->SetWidth(laserWidth, laserWidth);
}

void SniperLaser::LateUpdate() {
    engine::LineRenderer* line = laserRender.get();
    if (!line) return;
    const engine::Vector3 from = transform()->position();
    const engine::Vector2 dir = transform()->right();
    const engine::Vector2 start{from.x, from.y};
    // At x 2, facing right with range 10, the end is x 12.
    const engine::Vector2 end{from.x + dir.x * laserRange, from.y + dir.y * laserRange};
    hit = engine::Physics2D::Linecast(start, end, collisionMask);
    line->SetPositionCount(2);
    line->SetPosition(0, from);
    line->SetPosition(1,
                      hit ? engine::Vector3{hit.point.x, hit.point.y, from.z} : engine::Vector3{end.x, end.y, from.z});
}
