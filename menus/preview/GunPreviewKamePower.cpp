/*
 * Adds up frame time until chargeTime, then shoots; a chargeTime of zero or less never does.
 */
#include "menus/preview/GunPreviewKamePower.h"

#include "engine/core/Time.h"

REGISTER_COMPONENT(GunPreviewKamePower)

void GunPreviewKamePower::Update() {
    timerCharge += engine::Time::deltaTime;
    if (chargeTime <= 0 || timerCharge < chargeTime) return;
    timerCharge = 0;
    if (Shoot()) ActiveMuzzle();
}
