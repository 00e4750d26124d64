#pragma once
// Stands in for the menu screens until they exist: shows the player's
// currencies so that a run from boot to "Menu" shows its loaded data.
#include "engine/Component.h"
#include "engine/ComponentRegistry.h"
#include "engine/Object.h"
#include "engine/Text.h"

class MenuPlaceholder : public engine::Component {
public:
    engine::Ref<engine::Text> textResources;  // a setting

    static void DeclareFields(engine::Fields<MenuPlaceholder>& f) {
        f.Add("textResources", &MenuPlaceholder::textResources);
    }
    const char* TypeName() const override { return "MenuPlaceholder"; }
    void Start() override;
};
