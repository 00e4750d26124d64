#pragma once
// A fixed HUD label: the translation of `term` in the current language,
// shaped for display, set again when the language changes.
#include <string>

#include "engine/core/ComponentRegistry.h"
#include "engine/text/LanguageListener.h"

class HudTermText : public engine::Component, public engine::LanguageListener {
public:
    std::string term;

    static void DeclareFields(engine::Fields<HudTermText>& f) { f.Add("term", &HudTermText::term); }
    const char* TypeName() const override { return "HudTermText"; }
    void OnEnable() override { Refresh(); }
    void OnLanguageChanged() override { Refresh(); }
    void Refresh();
};
