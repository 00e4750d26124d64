/*
 * Each Trigger casts a line along the object's right axis, ends the bolt at the first hit or at
 * full range, and remembers a struck "Enemy" in victim. LateUpdate then posts damage notices for
 * as long as victim stays set.
 */
#include "menus/preview/BulletPreviewTesla.h"

#include "core/EventDispatcher.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

REGISTER_COMPONENT(BulletPreviewTesla)

void BulletPreviewTesla::Trigger() {
    const engine::Vector3 p = transform()->position();
    const engine::Vector2 right = transform()->right();
    const engine::Vector2 far{p.x + right.x * range, p.y + right.y * range};
    hit = engine::Physics2D::Linecast({p.x, p.y}, far, stopLayerMask);
    engine::Vector2 end = far;
    if (hit) {
        end = hit.point;
        // A wall between keeps the dummy as it was; only an empty cast lets it go.
        engine::Transform* t = hit.transform();
        if (t && t->gameObject()->CompareTag("Enemy")) victim = t;
    } else {
        victim = nullptr;
    }
    if (startPoint) startPoint->SetPosition(p);
    if (endPoint) endPoint->SetPosition({end.x, end.y, 0});
    if (hitEffect) hitEffect->SetPosition({end.x, end.y, 0});
    if (!startPoint || !endPoint) {
        RestartTimer();
        return;
    }
    DrawBolt();
}

void BulletPreviewTesla::LateUpdate() {
    if (!victim) return;
    timerDamage += engine::Time::deltaTime;
    if (timerDamage < timeApplyDamage) return;
    // Starting again from zero drops any overshoot: with 0.1 s frames and a limit of 0.15 s, a
    // notice goes out every 0.2 s.
    timerDamage = 0;
    EventDispatcher::Instance()->PostEvent(EventID::PreviewDummyTakeDamage, this);
}
