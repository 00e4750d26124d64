#pragma once
// An on/off control: a click flips isOn and runs onValueChanged with the new
// value; `graphic` (the check mark) shows exactly while it is on.
#include "engine/core/GameObject.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Toggle : public Selectable, public IPointerClickHandler {
public:
    bool isOn = false;
    Ref<Graphic> graphic;
    UIEvent<bool> onValueChanged;

    static void DeclareFields(Fields<Toggle>& f) {
        DeclareSelectable(f);
        f.Add("isOn", &Toggle::isOn).Add("graphic", &Toggle::graphic);
    }
    const char* TypeName() const override { return "Toggle"; }

    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);

    void Start() override;
    void OnPointerClick(PointerEventData& e) override;

private:
    void ShowGraphic();
};

}  // namespace engine
