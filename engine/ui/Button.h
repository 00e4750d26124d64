#pragma once
// A push button: onClick runs when it is pressed and released over it while
// interactable.
#include "engine/ui/Selectable.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler {
public:
    UIEvent<> onClick;

    static void DeclareFields(Fields<Button>& f) { DeclareSelectable(f); }
    const char* TypeName() const override { return "Button"; }

    void OnPointerClick(PointerEventData& e) override;
};

}  // namespace engine
