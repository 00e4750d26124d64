#pragma once
// One achievement row cell of the quests popup.
#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/text/Font.h"
#include "engine/text/LanguageListener.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollCell.h"
#include "engine/ui/Text.h"
#include "progression/CellViewAchievementData.h"
#include "progression/QuestRowDisplay.h"
#include "ui/RewardElement.h"

class CellViewAchievement : public engine::ScrollCell, public engine::LanguageListener {
public:
    engine::Ref<engine::Text> textTitle, textDescription, textProgress, textTarget;
    engine::Ref<engine::Image> imageProgress;  // its parent is the progress bar
    engine::Ref<engine::Button> btnClaim;
    engine::Ref<engine::GameObject> labelAchieved;
    std::vector<engine::Ref<RewardElement>> rewardCells;
    engine::Ref<engine::Text> R1, R2, R3;
    engine::FontPtr English, Persian;
    CellViewAchievementData _data;

    static void DeclareFields(engine::Fields<CellViewAchievement>& f);
    const char* TypeName() const override { return "CellViewAchievement"; }
    void Awake() override;
    void OnEnable() override { OnLanguageChanges(); }
    void OnLanguageChanged() override { OnLanguageChanges(); }
    void RefreshCellView() override { UpdateInformation(); }

    void SetData(const CellViewAchievementData& row);
    void UpdateInformation();
    void ClaimReward();
    void OnLanguageChanges();

private:
    void Apply(const QuestRowDisplay& d);
};
