/*
 * Places a falling bomb and, on a contact it does not pass through, deals flat damage around it,
 * shows the blast and puts it away. Explode and SpawnHitEffect read the bomb's position, so both
 * come before Deactive.
 */
#include "weapons/BaseBombSupport.h"

#include "battle/BaseUnit.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Physics2D.h"
#include "weapons/FallOutOfView.h"
#include "weapons/ImpactFx.h"

void BaseBombSupport::Active(engine::Vector2 position, float amount, engine::Transform* parent) {
    damage = amount;
    transform()->SetPosition({position.x, position.y, 0});
    transform()->SetParent(parent, true);
    gameObject()->SetActive(true);
}

void BaseBombSupport::TrackingDeactive() {
    BaseBullet::TrackingDeactive();
    // The base test may already have put the bomb away; checking activeSelf avoids a second
    // Deactive.
    if (gameObject()->activeSelf() && FallOutOfView::Test(transform()->position())) Deactive();
}

void BaseBombSupport::OnHit(engine::Collider2D* other) {
    if (PassesThrough(other)) return;
    Explode();
    SpawnHitEffect();
    Deactive();
}

void BaseBombSupport::Explode() {
    const engine::Vector3 p = transform()->position();
    const int n = engine::Physics2D::OverlapCircleNonAlloc({p.x, p.y}, kRadius, victims, layerVictim);
    for (int i = 0; i < n; ++i)
        if (BaseUnit* u = FindEnemyUnit(victims[i])) u->TakeDamage(damage);
    // Drops the collider pointers so none outlives its object here.
    victims.fill(nullptr);
}

void BaseBombSupport::SpawnHitEffect() {
    ImpactFx::Show(EffectObjectName::ExplosionBomb, transform()->position(), 0.15f, 0.35f, "sfx_explosive");
}
