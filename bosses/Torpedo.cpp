/*
 * Ends a torpedo's flight: a hit gives an explosion, a short camera shake and a sound, and
 * deactivation sends the torpedo back to its pool.
 */
#include "bosses/Torpedo.h"

#include "battle/CameraFollow.h"
#include "battle/EffectController.h"
#include "battle/PoolingController.h"
#include "core/SoundManager.h"

REGISTER_COMPONENT(Torpedo)

void Torpedo::SpawnHitEffect() {
    EffectController::Instance()->SpawnParticleEffect(EffectObjectName::BulletImpactExplodeMedium,
                                                      transform()->position());
    if (CameraFollow* camera = CameraFollow::Find()) camera->AddShake(0.15f, 0.35f);
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySfx("sfx_explosive", 0);
}

void Torpedo::Deactive() {
    BaseBullet::Deactive();
    // Stored after the base's own deactivation, and left out when no pooling controller exists.
    if (PoolingController::Exists()) PoolingController::Instance()->poolTorpedo.Store(this);
}
