#pragma once
// The stage popup of the world map: the stage's name and stars, three
// difficulty tabs (locked above the highest playable one, ticked where
// passed), the rewards of the chosen difficulty (first-time or repeat) and
// the start button, usable up to the highest playable difficulty. A stage the
// stage table lacks shows no rewards and cannot be started.
#include <string>
#include <vector>

#include "data/Difficulty.h"
#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/text/Font.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/RewardElement.h"

class StageInformation : public engine::Component {
public:
    static constexpr const char* kTermStageInfo = "MainMenu.Stage.Info";
    static constexpr float kCellSpacing = 150;

    engine::Ref<engine::Text> textStageNameId;
    engine::Ref<engine::Button> btnStartEnable, btnStartDisable, btnClose;
    std::vector<engine::Ref<RewardElement>> rewardCells;
    std::vector<engine::Ref<engine::Text>> RewardedAmount;
    std::vector<engine::Ref<engine::GameObject>> stars, highlights, locks, ticks;
    std::vector<engine::Ref<engine::Button>> tabs;
    engine::FontPtr English, Persian;

    std::string stageId;
    Difficulty selectingDifficulty = Difficulty::Normal;
    Difficulty highestPlayableDifficulty = Difficulty::Normal;

    static void DeclareFields(engine::Fields<StageInformation>& f) {
        f.Add("textStageNameId", &StageInformation::textStageNameId)
            .Add("btnStartEnable", &StageInformation::btnStartEnable)
            .Add("btnStartDisable", &StageInformation::btnStartDisable)
            .Add("btnClose", &StageInformation::btnClose)
            .Add("rewardCells", &StageInformation::rewardCells)
            .Add("RewardedAmount", &StageInformation::RewardedAmount)
            .Add("stars", &StageInformation::stars)
            .Add("highlights", &StageInformation::highlights)
            .Add("locks", &StageInformation::locks)
            .Add("ticks", &StageInformation::ticks)
            .Add("tabs", &StageInformation::tabs)
            .Add("English", &StageInformation::English)
            .Add("Persian", &StageInformation::Persian);
    }
    const char* TypeName() const override { return "StageInformation"; }
    void Awake() override;
    void Update() override { OnLanguageChanges(); }

    void Open(const std::string& id);
    void SetInformation();
    void SelectDifficulty(Difficulty difficulty);
    void Play();
    void StartMission();
    void Close();
    void OnLanguageChanges();
    // Whether the stage table knows the stage.
    bool IsKnownStage() const;
};
