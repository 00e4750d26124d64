/*
 * Shows a tab as selected or not by swapping sprites. Highlight stores the state and sets all
 * three pictures; a language change comes in through OnlanguageChanges alone and redraws just the
 * label from the stored state.
 */
#include "progression/QuestTab.h"

#include "engine/text/Localization.h"

REGISTER_COMPONENT(QuestTab)

void QuestTab::DeclareFields(engine::Fields<QuestTab>& f) {
    f.Add("icon", &QuestTab::icon)
        .Add("label", &QuestTab::label)
        .Add("bgButton", &QuestTab::bgButton)
        .Add("notiCount", &QuestTab::notiCount)
        .Add("sprIconEnable", &QuestTab::sprIconEnable)
        .Add("sprIconDisable", &QuestTab::sprIconDisable)
        .Add("sprLabelEnable", &QuestTab::sprLabelEnable)
        .Add("sprLabelEnableFa", &QuestTab::sprLabelEnableFa)
        .Add("sprLabelDisable", &QuestTab::sprLabelDisable)
        .Add("sprLabelDisableFa", &QuestTab::sprLabelDisableFa)
        .Add("sprBgButtonEnable", &QuestTab::sprBgButtonEnable)
        .Add("sprBgButtonDisable", &QuestTab::sprBgButtonDisable);
}

void QuestTab::Highlight(bool highlighted) {
    // Must be set before OnlanguageChanges is called below, which reads it to choose the label
    // picture.
    isPressed = highlighted;
    if (icon) icon->sprite = highlighted ? sprIconEnable : sprIconDisable;
    OnlanguageChanges();
    if (bgButton) bgButton->sprite = highlighted ? sprBgButtonEnable : sprBgButtonDisable;
}

void QuestTab::OnlanguageChanges() {
    if (!label) return;
    const std::string& language = engine::Localization::CurrentLanguage();
    // Only English and Persian have label pictures. In another language the label keeps the sprite
    // it had, even when the tab's state changes.
    if (language == engine::Localization::kEnglish)
        label->sprite = isPressed ? sprLabelEnable : sprLabelDisable;
    else if (language == engine::Localization::kPersian)
        label->sprite = isPressed ? sprLabelEnableFa : sprLabelDisableFa;
}
