#pragma once
// The survival panel: wave number, score, the countdown notice, the
// wave-complete label and the group of support buttons. It registers with
// UIController, which shows it, calls Init and opens the guide in survival;
// without a HUD in the scene it does that itself.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "hud/ISurvivalPanel.h"
#include "survival/BaseSupportItem.h"

class UIModeSurvival : public engine::Component, public ISurvivalPanel {
public:
    engine::Ref<engine::Text> textWave;
    engine::Ref<engine::Text> textScore;
    engine::Ref<engine::Text> textNotice;
    engine::Ref<engine::GameObject> labelWaveComplete;
    engine::Ref<engine::GameObject> groupSupportItems;
    std::vector<engine::Ref<BaseSupportItem>> supports;
    engine::Ref<engine::Button> buttonToggleSupport;

    static void DeclareFields(engine::Fields<UIModeSurvival>& f) {
        f.Add("textWave", &UIModeSurvival::textWave)
            .Add("textScore", &UIModeSurvival::textScore)
            .Add("textNotice", &UIModeSurvival::textNotice)
            .Add("labelWaveComplete", &UIModeSurvival::labelWaveComplete)
            .Add("groupSupportItems", &UIModeSurvival::groupSupportItems)
            .Add("supports", &UIModeSurvival::supports)
            .Add("buttonToggleSupport", &UIModeSurvival::buttonToggleSupport);
    }
    const char* TypeName() const override { return "UIModeSurvival"; }

    void Awake() override;
    void Start() override;

    void Init() override;
    void SetTextWave(int number);
    void SetScoreText(int score);
    void ShowNotice(const std::string& content);
    void HideNotice();
    void ShowComplete();
    void ToggleShowGroupSupport();

    bool IsInitialised() const { return initialised_; }

private:
    bool initialised_ = false;
};
