/*
 * Adds up frame time, plays the clip at kInterval and restarts from zero.
 */
#include "menus/LoginLightEffect.h"

#include "engine/core/Time.h"

REGISTER_COMPONENT(LoginLightEffect)

void LoginLightEffect::Update() {
    timer += engine::Time::deltaTime;
    if (timer < kInterval) return;
    timer = 0;
    if (anim) anim->Play(anim->defaultClip);
}
