#pragma once
// Mirrors the text of a hidden input field into a visible one, shaped for
// Persian display. The visible text reads no rich-text tags: what the player
// types is shown as typed, "<b>" included.
#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

class InputFiledConvert : public engine::Component {
public:
    // Settings of the scene.
    engine::Ref<engine::Text> TextFake;  // the hidden field's text
    engine::Ref<engine::Text> TextReal;  // what the player sees

    static void DeclareFields(engine::Fields<InputFiledConvert>& f) {
        f.Add("TextFake", &InputFiledConvert::TextFake).Add("TextReal", &InputFiledConvert::TextReal);
    }
    const char* TypeName() const override { return "InputFiledConvert"; }
    void Awake() override;
    void FixedUpdate() override;
};
