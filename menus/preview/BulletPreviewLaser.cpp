/*
 * Draws the beam each frame, then on a timer tests the line to `hitPoint` and posts damage if it
 * crosses the victim layers.
 */
#include "menus/preview/BulletPreviewLaser.h"

#include "core/EventDispatcher.h"
#include "engine/core/Time.h"

REGISTER_COMPONENT(BulletPreviewLaser)

void BulletPreviewLaser::LateUpdate() {
    if (laserRender) DrawBeam();
    PreviewTick();
}

void BulletPreviewLaser::PreviewTick() {
    timerApplyDamage += engine::Time::deltaTime;
    if (timerApplyDamage < timeApplyDamage) return;
    // The excess is dropped: at 0.1 s, frames of 0.04 s tick every 0.12 s.
    timerApplyDamage = 0;
    const engine::Vector3 p = transform()->position();
    if (engine::Physics2D::Linecast({p.x, p.y}, {hitPoint.x, hitPoint.y}, victimLayerMask))
        EventDispatcher::Instance()->PostEvent(EventID::PreviewDummyTakeDamage, this);
}
