#pragma once
// A battle screen that lives on a floor above the HUD (the survival guide and
// result) and registers itself with UIController, so the HUD opens it
// without knowing its class.
class IHudScreen {
public:
    virtual ~IHudScreen() = default;
    virtual void Open() = 0;
    virtual void Close() {}
    // A developer's look at the screen (--hud-screen): shown with sample
    // figures where it has any, and nothing else done.
    virtual void OpenSample() { Open(); }
};
