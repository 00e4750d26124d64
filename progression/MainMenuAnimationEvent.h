#pragma once
// On the main menu's intro animation (a ClipAnimation on the same object):
// when the intro ends, the first menu lesson that is due is shown. Not while
// one of `heldBackBy` is open (the daily gift that greets a new day): a lesson
// blocks Back, so that panel could not be closed; the menu asks again once it
// closes.
#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Object.h"

class MainMenuAnimationEvent : public engine::Component {
public:
    std::vector<engine::Ref<engine::GameObject>> heldBackBy;

    static void DeclareFields(engine::Fields<MainMenuAnimationEvent>& f) {
        f.Add("heldBackBy", &MainMenuAnimationEvent::heldBackBy);
    }
    const char* TypeName() const override { return "MainMenuAnimationEvent"; }
    void Awake() override;

    void OnAnimationComplete();
};
