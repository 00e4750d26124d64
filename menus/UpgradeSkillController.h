#pragma once
// The skill tree: three rows of the hero's skills. A skill point trains a
// skill to level 1, gems buy its further levels up to its top; every trained
// skill can be reset for gems, which gives the points back. Touching a node
// shows the skill's name, its descriptions with every level's value and the
// Train or Upgrade button.
#include <string>
#include <vector>

#include "data/StaticDudodSkillData.h"
#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "menus/NodeSkill.h"

class UpgradeSkillController : public engine::Component {
public:
    static constexpr const char* kTermPointText = "MainMenu.SkillTree.PointText";
    static constexpr const char* kTermSkillName = "MainMenu.SkillTree.SkillName";
    static constexpr const char* kTermDescriptionMain = "MainMenu.SkillTree.SkillDescriptionMain";
    static constexpr const char* kTermNotEnoughSkill = "MainMenu.NotEnoughSkill";
    static constexpr const char* kTermNotEnoughGems = "MainMenu.NotEnoughGems";
    static constexpr const char* kTermSpendSkill = "MainMenu.SpendSkill";
    static constexpr const char* kTermResetGems = "Game.Ntice.ResetSkillGems";
    static constexpr const char* kTermResetDescription = "Game.Ntice.ResetSkillDescription";
    static constexpr const char* kTermResetTitle = "Game.Ntice.ResetSkillTitle";
    static constexpr int kTranslatedSkills = 18;  // ids 0..17 have terms

    inline static int dudodId = 0;

    engine::Ref<engine::Image> dudodIcon, skillIcon;
    engine::Ref<engine::Text> textGuide, textSkillName, textSkillDescriptionMain, textSkillDescriptionSub,
        textPriceUpgrade, textSkillPoint, textPriceResetSkill;
    engine::Ref<engine::Button> btnTrain, btnReset, btnUpgrade;
    std::vector<engine::Ref<NodeSkill>> nodeOffense, nodeDefense, nodeUtility;

    int selectingSkillId = -1;
    int priceUpgrade = 0;
    int remainingPoints = 0;
    const StaticDudodSkillData* staticData = nullptr;

    static void DeclareFields(engine::Fields<UpgradeSkillController>& f) {
        f.Add("dudodIcon", &UpgradeSkillController::dudodIcon)
            .Add("skillIcon", &UpgradeSkillController::skillIcon)
            .Add("textGuide", &UpgradeSkillController::textGuide)
            .Add("textSkillName", &UpgradeSkillController::textSkillName)
            .Add("textSkillDescriptionMain", &UpgradeSkillController::textSkillDescriptionMain)
            .Add("textSkillDescriptionSub", &UpgradeSkillController::textSkillDescriptionSub)
            .Add("textPriceUpgrade", &UpgradeSkillController::textPriceUpgrade)
            .Add("textSkillPoint", &UpgradeSkillController::textSkillPoint)
            .Add("textPriceResetSkill", &UpgradeSkillController::textPriceResetSkill)
            .Add("btnTrain", &UpgradeSkillController::btnTrain)
            .Add("btnReset", &UpgradeSkillController::btnReset)
            .Add("btnUpgrade", &UpgradeSkillController::btnUpgrade)
            .Add("nodeOffense", &UpgradeSkillController::nodeOffense)
            .Add("nodeDefense", &UpgradeSkillController::nodeDefense)
            .Add("nodeUtility", &UpgradeSkillController::nodeUtility);
    }
    const char* TypeName() const override { return "UpgradeSkillController"; }
    void Awake() override;
    void OnEnable() override;

    void TrainSkill();
    void UpgradeSkill();
    void ResetPoints();
    void ResetPointsSuccess();
    void ClickDudodIcon();
    void ResetUI();
    void CalculatePoints();
    void SetTextSkillPoints();
    void LoadSkillTree();
    void UpdateResetSkillCost();

    // The term of the value caption under a skill's description; "" for an
    // id without one.
    static const char* ValueCaptionTerm(int skillId);
    // The price words of the reset box, by language: English colours the
    // number and the word, Persian the number only.
    static std::string ResetPriceWords(int price, const std::string& gemsTerm, const std::string& language);

private:
    void Select(int skillId);
    void UpdateInformation();
    void UpgradeSkillSuccess();
    void OnLanguageChanges(engine::Text* text) const;
    int UsedPoints() const;
};
