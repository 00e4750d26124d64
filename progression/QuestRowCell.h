#pragma once
// What an achievement row and a daily-quest row of the quests popup share: the
// row's texts, bar, claim button and reward cells, and how a row's display is
// put on them. The two cells differ only in their record and how they claim.
#include <vector>

#include "data/RewardData.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/text/Font.h"
#include "engine/text/LanguageListener.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollCell.h"
#include "engine/ui/Text.h"
#include "progression/QuestRowDisplay.h"
#include "ui/RewardElement.h"

class QuestRowCell : public engine::ScrollCell, public engine::LanguageListener {
public:
    engine::Ref<engine::Text> textTitle, textDescription, textProgress, textTarget;
    engine::Ref<engine::Image> imageProgress;  // its parent is the progress bar
    engine::Ref<engine::Button> btnClaim;
    engine::Ref<engine::GameObject> labelAchieved;
    std::vector<engine::Ref<RewardElement>> rewardCells;
    engine::Ref<engine::Text> R1, R2, R3;
    engine::FontPtr English, Persian;

    template <class T>
    static void DeclareRowFields(engine::Fields<T>& f) {
        f.Add("textTitle", &QuestRowCell::textTitle)
            .Add("textDescription", &QuestRowCell::textDescription)
            .Add("textProgress", &QuestRowCell::textProgress)
            .Add("textTarget", &QuestRowCell::textTarget)
            .Add("imageProgress", &QuestRowCell::imageProgress)
            .Add("btnClaim", &QuestRowCell::btnClaim)
            .Add("labelAchieved", &QuestRowCell::labelAchieved)
            .Add("rewardCells", &QuestRowCell::rewardCells)
            .Add("R1", &QuestRowCell::R1)
            .Add("R2", &QuestRowCell::R2)
            .Add("R3", &QuestRowCell::R3)
            .Add("English", &QuestRowCell::English)
            .Add("Persian", &QuestRowCell::Persian);
    }

    void Awake() override;
    void OnEnable() override { OnLanguageChanges(); }
    void OnLanguageChanged() override { OnLanguageChanges(); }

    void UpdateInformation();
    void OnLanguageChanges();
    virtual void ClaimReward() = 0;

protected:
    virtual QuestRowDisplay Display() const = 0;
    virtual const std::vector<RewardData>& Rewards() const = 0;
    int RewardCellCount() const { return static_cast<int>(rewardCells.size()); }
    int languageListener_ = -1;  // on the tab's shown event while enabled

private:
    void Apply(const QuestRowDisplay& d);
};
