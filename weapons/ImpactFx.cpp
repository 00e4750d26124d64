/*
 * Shows up to three independent parts of an impact; None, a zero shake or a null sound skips just
 * that part.
 */
#include "weapons/ImpactFx.h"

#include "battle/CameraFollow.h"
#include "battle/EffectController.h"
#include "core/SoundManager.h"

void ImpactFx::Show(EffectObjectName effect, engine::Vector3 position, float shakeAmount, float shakeDuration,
                    const char* sound) {
    if (effect != EffectObjectName::None) EffectController::Instance()->SpawnParticleEffect(effect, position);
    if (shakeAmount > 0)
        if (CameraFollow* cam = CameraFollow::Find()) cam->AddShake(shakeAmount, shakeDuration);
    if (sound)
        if (SoundManager* sm = SoundManager::Instance()) sm->PlaySfx(sound, 0);
}
