#pragma once
// One tab button of the quests popup (daily quests, achievements): its icon,
// label picture (English or Persian) and background follow its state.
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/text/LanguageListener.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class QuestTab : public engine::Component, public engine::LanguageListener {
public:
    engine::Ref<engine::Image> icon, label, bgButton;
    engine::Ref<engine::Text> notiCount;  // nothing sets it
    engine::SpritePtr sprIconEnable, sprIconDisable, sprLabelEnable, sprLabelEnableFa, sprLabelDisable,
        sprLabelDisableFa, sprBgButtonEnable, sprBgButtonDisable;
    bool isPressed = false;

    static void DeclareFields(engine::Fields<QuestTab>& f);
    const char* TypeName() const override { return "QuestTab"; }
    void OnLanguageChanged() override { OnlanguageChanges(); }

    void Highlight(bool highlighted);
    void OnlanguageChanges();
};
