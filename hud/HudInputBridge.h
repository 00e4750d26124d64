#pragma once
// The one place the battle turns input into HUD actions. Each frame it reads
// Input's named buttons (pressed by the keyboard, the on-screen buttons, a
// replayed script or a test bot) and calls the UIController action of each
// button that went down: once per press, whatever pressed it. Fire calls
// Shoot(true) on its down and Shoot(false) on its up; Cancel (Escape, the
// phone's back key) opens the pause popup, or resumes when it is open.
//
// The actions run only while the in-game panel is up and uncovered, and a
// disabled action button's key does nothing, so keys and buttons agree.
#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"

class UIController;

class HudInputBridge : public engine::Component {
public:
    const char* TypeName() const override { return "HudInputBridge"; }
    void Update() override;

private:
    bool fireHeld_ = false;
};
