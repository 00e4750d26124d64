/*
 * Extends the base projectile with a picture that Move turns after the base step, and with a pool
 * of its own.
 */
#pragma once
// The P100's bullet: its picture spins as it flies.
#include "battle/BaseBullet.h"
#include "engine/render/SpriteRenderer.h"
#include "weapons/BulletFields.h"

class BulletP100 : public BaseBullet {
public:
    static constexpr float kSpinDegreesPerSecond = 1000;
    // Declared as a field; when it is empty the bullet flies without spinning.
    engine::Ref<engine::SpriteRenderer> sprRenderer;

    static void DeclareFields(engine::Fields<BulletP100>& f) {
        DeclareBulletFields(f);
        f.Add("sprRenderer", &BulletP100::sprRenderer);
    }
    const char* TypeName() const override { return "BulletP100"; }
    void Move() override;
    void Deactive() override;
};
