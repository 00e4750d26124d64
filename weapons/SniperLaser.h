#pragma once
// The sniper's red sight line: from its object along its right axis up to
// the first collider of the mask within range, drawn after all other frame
// work so it sits on the aim of this frame.
#include "engine/Component.h"
#include "engine/ComponentRegistry.h"
#include "engine/LayerMask.h"
#include "engine/LineRenderer.h"
#include "engine/Physics2D.h"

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
