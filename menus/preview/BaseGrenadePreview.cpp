/*
 * Active clears what the last throw left and applies an impulse; the first contact that counts
 * sets `isExploding` and leads to Explode, at once or through a one-second coroutine. Explode
 * looks for victims within the stat asset's radius, posts the hit and switches the object off,
 * ready for the next Active.
 */
#include "menus/preview/BaseGrenadePreview.h"

#include "battle/EffectController.h"
#include "core/EventDispatcher.h"
#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Physics2D.h"

REGISTER_COMPONENT(BaseGrenadePreview)
REGISTER_COMPONENT_AS(BaseGrenadePreview, GrenadePreviewTet)

namespace {
engine::Coroutine ExplodeLater(BaseGrenadePreview* g) {
    co_await engine::WaitForSeconds{1.0f};
    g->Explode();
}
}  // namespace

void BaseGrenadePreview::Awake() {
    rigid = GetComponent<engine::Rigidbody2D>();
    if (!statsPath.empty()) baseStats = SO_GrenadeStats::Load(statsPath);
    if (!baseStats)
        engine::Log::Error("Grenade preview " + std::to_string(id) + ": no stat asset at \"" + statsPath + "\"");
}

void BaseGrenadePreview::OnCollisionEnter2D(const engine::Collision2D& c) {
    // One contact decides each throw: later bounces start no second coroutine, and touching the
    // dummy during the delay does not bring the blast forward.
    if (isExploding || !c.gameObject) return;
    // Returns before the flag is set, so brushing the figure leaves the grenade armed.
    if (c.gameObject->CompareTag("Player")) return;
    isExploding = true;
    if (c.gameObject->CompareTag("Enemy"))
        Explode();
    else
        StartCoroutine(ExplodeLater(this));
}

void BaseGrenadePreview::Deactive() {
    CancelInvoke();
    // Drops a waiting ExplodeLater, which could otherwise set off the next throw of this same
    // object.
    StopAllCoroutines();
    gameObject()->SetActive(false);
}

void BaseGrenadePreview::Active(engine::Vector3 startPoint, engine::Vector2 throwForce, engine::Transform* parent) {
    isExploding = false;
    transform()->SetParent(parent);
    transform()->SetPosition(startPoint);
    gameObject()->SetActive(true);
    if (rigid) {
        // An impulse adds to the present velocity, so speed left from the last throw is cleared
        // first.
        rigid->SetVelocity({0, 0});
        rigid->AddForce(throwForce, engine::ForceMode2D::Impulse);
    }
}

void BaseGrenadePreview::Explode() {
    const engine::Vector3 p = transform()->position();
    const float radius = baseStats ? baseStats->Radius() : 0.0f;
    victims.fill(nullptr);
    const int n = engine::Physics2D::OverlapCircleNonAlloc({p.x, p.y}, radius, victims, layerVictim);
    // One event per blast, even when both places in `victims` are filled.
    if (n > 0) EventDispatcher::Instance()->PostEvent(EventID::PreviewDummyTakeDamage, this);
    Deactive();
    EffectController::Instance()->SpawnParticleEffect(EffectObjectName::BulletImpactExplodeLarge, p);
}
