/*
 * Awake subscribes to the clip player on the same object, and an event whose name equals
 * kEventWater is passed to the boat, if one is set.
 */
#include "campaign/AnimationEventTrigger.h"

#include "campaign/RubberBoat.h"
#include "engine/anim/ClipAnimation.h"

REGISTER_COMPONENT(AnimationEventTrigger)

void AnimationEventTrigger::Awake() {
    if (auto* clips = GetComponent<engine::ClipAnimation>()) {
        clips->onEvent.Add(
            [this](const std::string& name) {
                if (name == kEventWater) BoatTriggerWater();
            },
            this);
    }
}

void AnimationEventTrigger::BoatTriggerWater() {
    if (RubberBoat* b = boat.get()) b->BoatTriggerWater();
}
