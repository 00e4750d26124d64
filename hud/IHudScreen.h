#pragma once
// A battle screen that lives on a floor above the HUD (the survival guide and
// result) and registers itself with UIController, so the HUD opens it
// without knowing its class.
class IHudScreen {
public:
    virtual ~IHudScreen() = default;
    virtual void Open() = 0;
};
