#pragma once
// One cell of the reward box: the reward's picture and its amount, the amount
// in the font and size of the current language (redrawn whenever the cell is
// shown and when the language changes while it is).
#include "data/RewardData.h"
#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Object.h"
#include "engine/text/Font.h"
#include "engine/text/LanguageListener.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class RewardElement : public engine::Component, public engine::LanguageListener {
public:
    static constexpr int kEnglishFontSize = 17;
    static constexpr int kPersianFontSize = 21;

    // Settings.
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Text> value;
    engine::FontPtr English;
    engine::FontPtr Persian;

    static void DeclareFields(engine::Fields<RewardElement>& f) {
        f.Add("icon", &RewardElement::icon)
            .Add("value", &RewardElement::value)
            .Add("English", &RewardElement::English)
            .Add("Persian", &RewardElement::Persian);
    }
    const char* TypeName() const override { return "RewardElement"; }
    void OnEnable() override { OnLanguageChanges(); }
    void OnLanguageChanged() override { OnLanguageChanges(); }

    // The reward's picture at its native size and its amount grouped by
    // thousands ("12,500"); isBonus changes nothing.
    void SetInformation(const RewardData& data, bool isBonus);
    void OnLanguageChanges();
};
