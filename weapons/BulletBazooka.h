#pragma once
// The enemy bazooka's shot: flies straight for a delay, then steers toward
// its target for 2.5 s, at most once per 0.03 s, then flies straight on.
#include "battle/BaseBullet.h"
#include "weapons/BulletFields.h"

class BulletBazooka : public BaseBullet {
public:
    float turnSpeed = 0;
    float delayBeforeChase = 0;
    float delaySeek = 0.03f;
    float timeOutChase = 2.5f;
    float timer = 0, timerSeek = 0, countTimeOutChase = 0;

    static void DeclareFields(engine::Fields<BulletBazooka>& f) {
        DeclareBulletFields(f);
        f.Add("turnSpeed", &BulletBazooka::turnSpeed).Add("delayBeforeChase", &BulletBazooka::delayBeforeChase);
    }
    const char* TypeName() const override { return "BulletBazooka"; }

    void Move() override;
    void SpawnHitEffect() override;
    void Deactive() override;
};
