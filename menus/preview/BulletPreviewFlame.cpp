/*
 * Posts damage at intervals while at least one dummy is listed in `victims`, which the two contact
 * methods maintain. Update replaces the bullet's own and calls neither Move nor TrackingDeactive,
 * so the flame stays put and has no range.
 */
#include "menus/preview/BulletPreviewFlame.h"

#include <algorithm>

#include "core/EventDispatcher.h"
#include "engine/core/Time.h"

REGISTER_COMPONENT(BulletPreviewFlame)

void BulletPreviewFlame::Update() {
    if (engine::Time::time - lastTimeDealDamage <= timeApplyDamage) return;
    // Stamped even when nobody is inside, so the beat runs on its own: a dummy entering 0.2 s
    // after a stamp is told about 0.1 s later.
    lastTimeDealDamage = engine::Time::time;
    if (!victims.empty()) EventDispatcher::Instance()->PostEvent(EventID::PreviewDummyTakeDamage, this);
}

void BulletPreviewFlame::OnHit(engine::Collider2D* other) {
    if (!other || !other->gameObject()->CompareTag("Enemy")) return;
    engine::Transform* t = other->transform();
    for (auto& v : victims)
        if (v.get() == t) return;
    victims.emplace_back(t);
}

void BulletPreviewFlame::OnTriggerExit2D(engine::Collider2D* other) {
    if (!other) return;
    engine::Transform* t = other->transform();
    victims.erase(std::remove_if(victims.begin(), victims.end(), [t](auto& v) { return v.get() == t; }), victims.end());
}

void BulletPreviewFlame::ActiveSubFlame1() {
    if (subFlame1 && !subFlame1->activeSelf()) subFlame1->SetActive(true);
}

void BulletPreviewFlame::ActiveSubFlame2() {
    if (subFlame2 && !subFlame2->activeSelf()) subFlame2->SetActive(true);
}
