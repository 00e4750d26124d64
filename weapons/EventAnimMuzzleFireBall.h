#pragma once
// Bound to the fire-ball muzzle's animation end: puts the flash out.
#include "engine/Component.h"
#include "engine/ComponentRegistry.h"
#include "weapons/BaseMuzzle.h"

class EventAnimMuzzleFireBall : public engine::Component {
public:
    engine::Ref<BaseMuzzle> mainMuzzle;
    static void DeclareFields(engine::Fields<EventAnimMuzzleFireBall>& f) {
        f.Add("mainMuzzle", &EventAnimMuzzleFireBall::mainMuzzle);
    }
    const char* TypeName() const override { return "EventAnimMuzzleFireBall"; }
    void Deactive() {
        if (mainMuzzle) mainMuzzle->Deactive();
    }
};
