/*
 * Flies in two phases: the first Move after Active starts a tween to the ready point, and its
 * completion sets `isReady`, after which Move steers and flies. Focus has to follow Active, which
 * clears the target.
 */
#include "menus/preview/BulletPreviewRocketChaser.h"

#include "engine/anim/Tween.h"
#include "engine/core/Time.h"
#include "weapons/Steering.h"

REGISTER_COMPONENT(BulletPreviewRocketChaser)

void BulletPreviewRocketChaser::Active(engine::Transform* firePoint, float speed, engine::Transform* parent) {
    const engine::Vector3 p = firePoint ? firePoint->position() : transform()->position();
    // The start serves as the ready point, so the rocket stays there for the 0.2 s tween before it
    // flies.
    Active(firePoint, {p.x, p.y}, speed, parent);
}

void BulletPreviewRocketChaser::Active(engine::Transform* firePoint, engine::Vector2 ready, float speed,
                                       engine::Transform* parent) {
    focus = nullptr;
    readyPosition = ready;
    BaseBulletPreview::Active(firePoint, speed, parent);
    isReady = false;
    isPreparing = true;
}

void BulletPreviewRocketChaser::Move() {
    if (isReady) {
        if (focus) Steering::TurnToward(transform(), focus->position(), turnSpeed * engine::Time::deltaTime);
        BaseBulletPreview::Move();
        return;
    }
    if (!isPreparing) return;
    // Cleared so that Moves during the rise do not start further tweens.
    isPreparing = false;
    engine::Tween::Move(transform(), readyPosition, kRiseTime).SetOwner(this).OnComplete([this] { isReady = true; });
}

void BulletPreviewRocketChaser::Deactive() {
    // Otherwise the tween could go on moving a stored rocket and mark it ready.
    engine::Tween::Kill(this);
    focus = nullptr;
    BaseBulletPreview::Deactive();
}
