#pragma once
// The enemy helicopter's missile: the bazooka shot's homing flight with a
// 0.01 s steering step; the launcher fans a volley out with Rotate.
#include "battle/BaseBullet.h"
#include "weapons/BulletFields.h"

class HomingMissile : public BaseBullet {
public:
    float turnSpeed = 0;
    float delayBeforeChase = 0;
    float delaySeek = 0.01f;
    float timeOutChase = 2.5f;
    float timer = 0, timerSeek = 0, countTimeOutChase = 0;

    static void DeclareFields(engine::Fields<HomingMissile>& f) {
        DeclareBulletFields(f);
        f.Add("turnSpeed", &HomingMissile::turnSpeed).Add("delayBeforeChase", &HomingMissile::delayBeforeChase);
    }
    const char* TypeName() const override { return "HomingMissile"; }

    void Move() override;
    void SpawnHitEffect() override;
    void Deactive() override;
    // Turns the missile by index x 45 degrees.
    void Rotate(int index);
};
