/*
 * Declares a HUD screen whose visible part is a separate popup object, so opening and closing
 * switch the popup and leave this component's own object alone.
 */
#pragma once
// The guide shown before a survival run; its start button begins the run.
#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "hud/IHudScreen.h"

class HudSurvivalGuide : public engine::Component, public IHudScreen {
public:
    engine::Ref<engine::GameObject> popup;
    engine::Ref<engine::Button> buttonStart;

    static void DeclareFields(engine::Fields<HudSurvivalGuide>& f) {
        f.Add("popup", &HudSurvivalGuide::popup).Add("buttonStart", &HudSurvivalGuide::buttonStart);
    }
    const char* TypeName() const override { return "HudSurvivalGuide"; }

    void Awake() override;
    void Open() override;
    void Close() override;
    void StartSurvival();
    // Asks the popup itself, so no flag can drift from what is shown; without a popup it is false.
    bool IsOpen() const { return popup && popup->activeSelf(); }
};
