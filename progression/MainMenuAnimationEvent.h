#pragma once
// On the main menu's intro animation (a ClipAnimation on the same object):
// when the intro ends, the first menu lesson that is due is shown.
#include "engine/core/ComponentRegistry.h"

class MainMenuAnimationEvent : public engine::Component {
public:
    static void DeclareFields(engine::Fields<MainMenuAnimationEvent>&) {}
    const char* TypeName() const override { return "MainMenuAnimationEvent"; }
    void Awake() override;

    void OnAnimationComplete();
};
