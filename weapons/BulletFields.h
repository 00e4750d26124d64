#pragma once
// The projectile base's settings for the kinds' own field lists (the base
// declares them on its own type only).
#include "battle/BaseBullet.h"
#include "engine/core/ComponentRegistry.h"
#include "weapons/BulletFields.h"

template <class T>
void DeclareBulletFields(engine::Fields<T>& f) {
    f.Add("isTrackingLifeTime", &BaseBullet::isTrackingLifeTime)
        .Add("isDeactiveWhenOutScreen", &BaseBullet::isDeactiveWhenOutScreen)
        .Add("lifeTime", &BaseBullet::lifeTime)
        .Add("moveSpeed", &BaseBullet::moveSpeed);
}
