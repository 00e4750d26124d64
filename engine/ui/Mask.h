#pragma once
// Clips the drawing of everything below it to its rectangle (axis-aligned on
// the screen); presses outside it do not reach its children. Its own graphic
// shows unless showMaskGraphic is off.
#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {

class Mask : public Component, public IClipper {
public:
    bool showMaskGraphic = true;

    static void DeclareFields(Fields<Mask>& f) { f.Add("showMaskGraphic", &Mask::showMaskGraphic); }
    const char* TypeName() const override { return "Mask"; }

    bool ClipsChildren() const override { return true; }
    bool ShowsOwnGraphic() const override { return showMaskGraphic; }
};

}  // namespace engine
