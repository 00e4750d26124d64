#pragma once
// Stands in for the menu screens until they exist: shows the player's
// currencies so that a run from boot to "Menu" shows its loaded data.
#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

class MenuPlaceholder : public engine::Component {
public:
    engine::Ref<engine::Text> textResources;  // a setting

    static void DeclareFields(engine::Fields<MenuPlaceholder>& f) {
        f.Add("textResources", &MenuPlaceholder::textResources);
    }
    const char* TypeName() const override { return "MenuPlaceholder"; }
    void Start() override;
};
