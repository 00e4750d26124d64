#pragma once
// An on-screen HUD button that presses one of Input's named buttons while a
// pointer holds it (touch or mouse). The HUD's actions are never bound to the
// buttons themselves: HudInputBridge reads the named buttons, so a key, an
// on-screen press, a replayed script and a test bot all take the same road
// and each press acts once.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/ui/Button.h"

class HudInputButton : public engine::Component {
public:
    std::string buttonName;  // an Input button name ("Jump", "Fire" ...)
    engine::Ref<engine::Button> button;

    static void DeclareFields(engine::Fields<HudInputButton>& f) {
        f.Add("buttonName", &HudInputButton::buttonName).Add("button", &HudInputButton::button);
    }
    const char* TypeName() const override { return "HudInputButton"; }
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Set(bool down);
    bool held_ = false;
    int downId_ = -1;
    int upId_ = -1;
};
