/*
 * Keeps a stage title on screen in the language in use. The title is written once on Awake and
 * again on a language change, both through ShowStageName, which takes the text from
 * HudPause::StageTitle.
 */
#pragma once
// A panel that shows the stage title ("STAGE 1.1 - NORMAL").
#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/text/LanguageListener.h"
#include "engine/ui/Text.h"

class HudQuest : public engine::Component, public engine::LanguageListener {
public:
    engine::Ref<engine::Text> stageName;
    std::vector<engine::Ref<engine::Text>> descriptions;
    std::vector<engine::Ref<engine::Text>> progress;
    // The names given to Add in DeclareFields are the keys of these fields, so a renamed field has
    // to keep its key in step with the scene data.
    std::vector<engine::Ref<engine::GameObject>> completeTicks;

    static void DeclareFields(engine::Fields<HudQuest>& f) {
        f.Add("stageName", &HudQuest::stageName)
            .Add("descriptions", &HudQuest::descriptions)
            .Add("progress", &HudQuest::progress)
            .Add("completeTicks", &HudQuest::completeTicks);
    }
    const char* TypeName() const override { return "HudQuest"; }
    void Awake() override { ShowStageName(); }
    void OnLanguageChanged() override { ShowStageName(); }
    void LoadQuestDescription() {}
    void LoadQuestProgress() {}

private:
    void ShowStageName();
};
