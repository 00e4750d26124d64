/*
 * Each handler passes its own sound to Finish, which plays it and writes the shake values into the
 * camera. The two steps are independent: without a sound manager the camera still shakes.
 */
#include "hud/StarAnimationEvent.h"

#include "battle/CameraFollow.h"
#include "core/SoundManager.h"
#include "core/StaticValue.h"

REGISTER_COMPONENT(StarAnimationEvent)

void StarAnimationEvent::Finish(const char* sfx) {
    if (SoundManager* s = SoundManager::Instance()) s->PlaySfx(sfx);
    if (CameraFollow* camera = CameraFollow::Find()) {
        camera->shakeAmount = kShakeAmount;
        camera->shakeDelta = kShakeDelta;
    }
}

void StarAnimationEvent::OneStarAnimationFinish() { Finish(StaticValue::SOUND_SFX_ONE_STAR); }
void StarAnimationEvent::TwoStarAnimationFinish() { Finish(StaticValue::SOUND_SFX_TWO_STAR); }
void StarAnimationEvent::ThreeStarAnimationFinish() { Finish(StaticValue::SOUND_SFX_THREE_STAR); }
