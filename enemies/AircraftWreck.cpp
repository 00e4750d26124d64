/*
 * Sends a wreck off with a random push and a fixed spin, and offers the ground test and the blast
 * for its landing; it keeps no state, so callers choose the moment.
 */
#include "enemies/AircraftWreck.h"

#include <cmath>

#include "battle/EffectController.h"
#include "core/SoundManager.h"
#include "engine/core/Random.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Layers.h"
#include "engine/physics/Rigidbody2D.h"

void AircraftWreck::Tumble(engine::Rigidbody2D* body) {
    if (!body) return;
    body->SetBodyType(engine::RigidbodyType2D::Dynamic);
    // The angle covers a full turn, so the push keeps its strength: angle 0 gives (10000, 0).
    const float a = engine::Random::Range(0.0f, 6.2831853f);
    body->AddForce({kTumbleForce * std::cos(a), kTumbleForce * std::sin(a)});
    body->AddTorque(kTumbleTorque);
}

void AircraftWreck::Blast(const engine::Vector3& at) {
    if (EffectController* fx = EffectController::Instance())
        fx->SpawnParticleEffect(EffectObjectName::ExplosionBomb, at);
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySfx("sfx_explosive", 0);
}

bool AircraftWreck::IsGround(const engine::Collision2D& collision) {
    return collision.layer == engine::Layers::NameToLayer("Ground");
}
