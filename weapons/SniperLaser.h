#pragma once
// The sniper's red sight line: from its object along its right axis up to
// the first collider of the mask within range, drawn after all other frame
// work so it sits on the aim of this frame.
#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/LineRenderer.h"

class SniperLaser : public engine::Component {
public:
    engine::Ref<engine::LineRenderer> laserRender;
    engine::LayerMask collisionMask;
    float laserWidth = 0.3f;
    float laserRange = 10;
    engine::RaycastHit2D hit;

    static void DeclareFields(engine::Fields<SniperLaser>& f) {
        f.Add("laserRender", &SniperLaser::laserRender)
            .Add("collisionMask", &SniperLaser::collisionMask)
            .Add("laserWidth", &SniperLaser::laserWidth)
            .Add("laserRange", &SniperLaser::laserRange);
    }
    const char* TypeName() const override { return "SniperLaser"; }

    void Start() override;
    void LateUpdate() override;
};
