#pragma once
// Hands the boat model's clip event (the landing of the jump) to the boat.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"

class RubberBoat;

class AnimationEventTrigger : public engine::Component {
public:
    static constexpr const char* kEventWater = "BoatTriggerWater";

    engine::Ref<RubberBoat> boat;

    static void DeclareFields(engine::Fields<AnimationEventTrigger>& f) { f.Add("boat", &AnimationEventTrigger::boat); }
    const char* TypeName() const override { return "AnimationEventTrigger"; }

    void Awake() override;
    void BoatTriggerWater();
};
