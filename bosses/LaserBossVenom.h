#pragma once
// The venom boss's poison laser: a line cast along its right axis with a
// drawn beam, a jittering noise line, a hit marker at the beam's end, damage
// to the hero every 0.3 s while he is the first thing the beam meets, and
// the notice LaserPoisonHitGround when the beam first touches the ground.
#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/LineRenderer.h"

class BossVenom;

class LaserBossVenom : public engine::Component {
public:
    static constexpr float kDamageTick = 0.3f;

    engine::Ref<engine::LineRenderer> laserRender, laserNoise;
    engine::Ref<engine::Transform> hitEffect;
    engine::LayerMask collisionMask;
    float laserRange = 10;
    int noiseCount = 10;
    float noiseWidth = 0.02f;
    float noiseRandomOffset = 0.12f;

    engine::RaycastHit2D hit;
    bool flagFirstHitGround = false;
    engine::Ref<BossVenom> boss;
    float timerApplyDamage = 0;

    static void DeclareFields(engine::Fields<LaserBossVenom>& f) {
        f.Add("laserRender", &LaserBossVenom::laserRender)
            .Add("laserNoise", &LaserBossVenom::laserNoise)
            .Add("hitEffect", &LaserBossVenom::hitEffect)
            .Add("collisionMask", &LaserBossVenom::collisionMask)
            .Add("laserRange", &LaserBossVenom::laserRange)
            .Add("noiseCount", &LaserBossVenom::noiseCount)
            .Add("noiseWidth", &LaserBossVenom::noiseWidth)
            .Add("noiseRandomOffset", &LaserBossVenom::noiseRandomOffset);
    }
    const char* TypeName() const override { return "LaserBossVenom"; }

    void Start() override;
    void OnDisable() override;
    void LateUpdate() override;

    bool HitsGround() const;
    int damageTicks() const { return damageTicks_; }

private:
    void EnsureStarted();
    bool started_ = false;
    int damageTicks_ = 0;
};
