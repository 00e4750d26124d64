#pragma once
// The Laser gun's beam: a straight line with a jagged overlay to the first
// obstacle or its range, hurting up to three enemies on it each tick. It
// reuses the projectile base's fields and per-frame hook (its template keeps
// it still); the gun shows and hides it.
#include <array>

#include "battle/BaseBullet.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/LineRenderer.h"
#include "weapons/BulletFields.h"

class GunLaser;

class LaserByGun : public BaseBullet {
public:
    static constexpr int kMaxVictims = 3;
    static constexpr float kFallbackTick = 0.1f;

    engine::Ref<engine::LineRenderer> laserRender;
    engine::Ref<engine::LineRenderer> laserNoise;
    engine::Ref<engine::Transform> hitEffect;
    engine::LayerMask victimLayerMask;
    engine::LayerMask stopLayerMask;
    float laserRange = 10;
    int noiseCount = 10;
    float noiseWidth = 0.02f;
    float noiseRandomOffset = 0.12f;
    GunLaser* gun = nullptr;
    engine::AudioClipPtr soundLaser;
    float timerApplyDamage = 0;
    engine::Vector3 hitPoint;
    std::array<engine::RaycastHit2D, kMaxVictims> victims{};
    engine::Ref<engine::AudioSource> aud;
    engine::RaycastHit2D hit;

    template <class T>
    static void DeclareFields(engine::Fields<T>& f) {
        DeclareBulletFields(f);
        f.Add("laserRender", &LaserByGun::laserRender)
            .Add("laserNoise", &LaserByGun::laserNoise)
            .Add("hitEffect", &LaserByGun::hitEffect)
            .Add("victimLayerMask", &LaserByGun::victimLayerMask)
            .Add("stopLayerMask", &LaserByGun::stopLayerMask)
            .Add("laserRange", &LaserByGun::laserRange)
            .Add("noiseCount", &LaserByGun::noiseCount)
            .Add("noiseWidth", &LaserByGun::noiseWidth)
            .Add("noiseRandomOffset", &LaserByGun::noiseRandomOffset)
            .Add("soundLaser", &LaserByGun::soundLaser);
    }
    const char* TypeName() const override { return "LaserByGun"; }

    void Awake() override;
    void Start() override;
    void OnEnable() override { timerApplyDamage = 0; }
    void LateUpdate() override;
    // The beam is never put away by contact or the screen edges.
    void TrackingDeactive() override {}
    void Deactive() override { gameObject()->SetActive(false); }

    void Active(bool isActive);
    using BaseBullet::Active;
    // The tick: a cast to the beam's end for at most three hits; each enemy
    // behind a hit (and on screen) takes the tick's one record. One unit of
    // ammunition when the cast met anything.
    void ApplyDamage();
    // Seconds between ticks, from the gun's stats (checked when loaded).
    float TickInterval() const;

protected:
    void OnHit(engine::Collider2D*) override {}
    // The cast and the lines of this frame (the preview's beam draws the same).
    void DrawBeam();
};
