/*
 * Lists the dummies inside the ball and posts damage on a timer while the list is not empty. OnHit
 * adds to the list and OnTriggerExit2D removes from it; neither ends the flight, which the range
 * check in Update does.
 */
#include "menus/preview/BulletPreviewFireball.h"

#include <algorithm>

#include "core/EventDispatcher.h"
#include "engine/core/Time.h"
#include "weapons/FireBall.h"

REGISTER_COMPONENT(BulletPreviewFireball)

namespace {
engine::GameObject* DummyOf(engine::Collider2D* other) {
    if (!other || !other->gameObject()->CompareTag("Enemy")) return nullptr;
    return other->gameObject();
}
}  // namespace

void BulletPreviewFireball::Active(engine::Transform* firePoint, float speed, engine::Transform* parent) {
    BaseBulletPreview::Active(firePoint, speed, parent);
    // A pooled ball comes back grown and may still list victims, so size, timer and list all start
    // afresh.
    transform()->SetLocalScale({1, 1, 1});
    timerDamage = 0;
    victims.clear();
}

void BulletPreviewFireball::Update() {
    TrackingDeactive();
    // The range check may just have stored the ball, which must then not move or grow.
    if (!gameObject()->activeSelf()) return;
    Move();
    FireBall::Grow(transform());
}

void BulletPreviewFireball::LateUpdate() {
    if (victims.empty()) return;
    // Time counts only while something is inside and is kept on exit: after 0.15 s in one contact,
    // the next needs 0.05 s more to tick.
    timerDamage += engine::Time::deltaTime;
    if (timerDamage < timeApplyDamage) return;
    timerDamage = 0;
    EventDispatcher::Instance()->PostEvent(EventID::PreviewDummyTakeDamage, this);
}

void BulletPreviewFireball::OnHit(engine::Collider2D* other) {
    engine::GameObject* dummy = DummyOf(other);
    if (!dummy) return;
    for (auto& v : victims)
        if (v.get() == dummy) return;
    victims.emplace_back(dummy);
}

void BulletPreviewFireball::OnTriggerExit2D(engine::Collider2D* other) {
    engine::GameObject* dummy = DummyOf(other);
    if (!dummy) return;
    victims.erase(std::remove_if(victims.begin(), victims.end(), [dummy](auto& v) { return v.get() == dummy; }),
                  victims.end());
}
