/*
 * Runs the skill tree screen of one dudodId: choosing a skill, training it with a point, upgrading
 * it with gems and resetting all points for a price. A node press arrives as an event and goes to
 * Select, and UpdateInformation then caches the skill's table row and price, which TrainSkill and
 * UpgradeSkill act on. Both end in UpgradeSkillSuccess, which raises the saved level and redraws.
 * Levels are read afresh from the player's data, while the selection, cached row, price and point
 * count live here and must be refreshed when that data changes.
 */
#include "menus/UpgradeSkillController.h"

#include <algorithm>

#include "core/DisplayText.h"
#include "core/EventDispatcher.h"
#include "core/SoundManager.h"
#include "core/StaticValue.h"
#include "data/GameData.h"
#include "data/GameResourcesUtils.h"
#include "data/PlayerDudodSkillData.h"
#include "data/PlayerResourcesData.h"
#include "engine/anim/ClipAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/text/Localization.h"
#include "menus/SkillTreeText.h"
#include "menus/UpgradeSoldierController.h"
#include "ui/Popup.h"

REGISTER_COMPONENT(UpgradeSkillController)

namespace {

using engine::Localization;

// Missing player data counts as 0 gems, so any price above 0 is refused before playerResources is
// used.
int Gems() { return GameData::playerResources ? GameData::playerResources->gem : 0; }

PlayerDudodSkillData* Progress(int dudodId) {
    return GameData::playerDudodSkills ? GameData::playerDudodSkills->GetDudodSkillProgress(dudodId) : nullptr;
}

// Level 0 means not trained, and missing progress reads the same way.
int SavedLevel(int dudodId, int skillId) {
    const PlayerDudodSkillData* progress = Progress(dudodId);
    return progress ? progress->GetSkillLevel(skillId) : 0;
}

void Show(engine::Component* c, bool on) {
    if (c) c->gameObject()->SetActive(on);
}

void Toast(const char* term) {
    if (Popup* popup = Popup::Instance())
        popup->ShowToastMessage(Localization::GetTranslation(term), ToastLength::Normal);
}

void Click() {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySfxClick();
}

// The gem counter's shortage cue.
void ShakeGems() {
    if (engine::GameObject* gem = engine::GameObject::Find("Gem"))
        if (auto* anim = gem->GetComponent<engine::ClipAnimation>()) anim->Play(anim->defaultClip);
}

void PriceText(engine::Text* text, int price) {
    if (!text) return;
    text->SetText(UpgradeSoldierController::GroupedNumber(static_cast<float>(price)));
    // The colour is chosen when the price is written, so a later change in gems shows only after
    // the price is drawn again. Having exactly the price counts as enough.
    text->color = Gems() < price ? StaticValue::colorNotEnoughMoney : engine::Color::White();
}

}  // namespace

// Maps a skill id to the caption of its value, with skills that share a kind of effect sharing a
// term. The empty string marks an id without a caption, and UpdateInformation tests for it, so the
// result must not be null.
const char* UpgradeSkillController::ValueCaptionTerm(int skillId) {
    switch (skillId) {
        case 0:
        case 1:
        case 2:
        case 4: return "MainMenu.SkillTree.SDSDamageIncrease";
        case 3: return "MainMenu.SkillTree.SDSStunDuration";
        case 5:
        case 6:
        case 11: return "MainMenu.SkillTree.SDDuration";
        case 7: return "MainMenu.SkillTree.SDHPIncrease";
        case 8: return "MainMenu.SkillTree.SDEvadeChance";
        case 9: return "MainMenu.SkillTree.SDDamageReduce";
        case 10: return "MainMenu.SkillTree.SDHPRestore";
        case 12:
        case 13: return "MainMenu.SkillTree.SDBonus";
        case 14: return "MainMenu.SkillTree.SDSpeedIncrease";
        case 15: return "MainMenu.SkillTree.SDHPRestoreIncrease";
        case 16: return "MainMenu.SkillTree.SDCooldownDecrease";
        case 17: return "MainMenu.SkillTree.SDStatsIncrease";
        default: return "";
    }
}

std::string UpgradeSkillController::ResetPriceWords(int price, const std::string& gemsTerm,
                                                    const std::string& language) {
    const std::string n = std::to_string(price);
    if (language == Localization::kEnglish) return "<color=yellow>" + n + " " + gemsTerm + "</color>";
    // Persian is shaped run by run, and a tag around Persian letters would come
    // apart: only the number takes the colour there.
    if (language == Localization::kPersian) return gemsTerm + " <color=yellow>" + n + "</color>";
    // Any other language gets no price words, so the question in the reset box is built with an
    // empty string in their place.
    return "";
}

void UpgradeSkillController::Awake() {
    if (btnTrain) btnTrain->onClick.AddListener([this] { TrainSkill(); });
    if (btnUpgrade) btnUpgrade->onClick.AddListener([this] { UpgradeSkill(); });
    if (btnReset) btnReset->onClick.AddListener([this] { ResetPoints(); });
    // The icon is an image, so its press comes from a button component on the same object, if
    // there is one.
    if (dudodIcon)
        if (auto* b = dudodIcon->gameObject()->GetComponent<engine::Button>())
            b->onClick.AddListener([this] { ClickDudodIcon(); });
    // Nodes do not call this screen directly: a press posts ClickNodeSkill with the skill's id,
    // and Select takes it from there.
    EventDispatcher::Instance()->RegisterListener<int>(
        EventID::ClickNodeSkill, [this](engine::Component*, int& id) { Select(id); }, this);
}

// Each time the screen is shown it starts with nothing selected and reads points and levels again,
// so progress made while it was hidden is picked up.
void UpgradeSkillController::OnEnable() {
    ResetUI();
    CalculatePoints();
    LoadSkillTree();
}

int UpgradeSkillController::UsedPoints() const {
    return GameData::playerDudodSkills ? GameData::playerDudodSkills->GetUsedSkillPoints(dudodId) : 0;
}

void UpgradeSkillController::ResetUI() {
    // -1 stands for no selection because 0 is a valid skill id. Clearing staticData as well makes
    // TrainSkill and UpgradeSkill return at once until a skill is chosen.
    selectingSkillId = -1;
    priceUpgrade = 0;
    staticData = nullptr;
    if (skillIcon && dudodIcon) {
        skillIcon->sprite = dudodIcon->sprite;
        skillIcon->SetNativeSize();
    }
    Show(textGuide.get(), true);
    OnLanguageChanges(textGuide.get());
    for (engine::Text* t : {textSkillName.get(), textSkillDescriptionMain.get(), textSkillDescriptionSub.get()})
        if (t) t->SetText("");
    // The reset price follows from the points used, so it is worked out again here as well as
    // after each level gained.
    UpdateResetSkillCost();
    Show(btnTrain.get(), false);
    Show(btnUpgrade.get(), false);
    EventDispatcher::Instance()->PostEvent(EventID::ResetUISkillTree, this);
}

void UpgradeSkillController::CalculatePoints() {
    // Takes the count from the saved data. TrainSkill lowers this copy by itself, so anything else
    // that changes the points has to call this again.
    remainingPoints = GameData::playerDudodSkills ? GameData::playerDudodSkills->GetUnusedSkillPoints(dudodId) : 0;
    SetTextSkillPoints();
}

void UpgradeSkillController::SetTextSkillPoints() {
    if (textSkillPoint)
        DisplayText::Set(textSkillPoint.get(),
                         SkillTreeText::PointText(Localization::GetTranslation(kTermPointText), remainingPoints));
}

void UpgradeSkillController::LoadSkillTree() {
    if (!GameData::staticDudodSkillData) return;
    // Pairs each skill category with its row of nodes, so one loop fills all three rows.
    const std::pair<SkillCatergory, std::vector<engine::Ref<NodeSkill>>*> rows[] = {
        {SkillCatergory::Offense, &nodeOffense},
        {SkillCatergory::Defense, &nodeDefense},
        {SkillCatergory::Utility, &nodeUtility},
    };
    for (const auto& row : rows) {
        std::vector<int> ids;
        for (const auto& s : *GameData::staticDudodSkillData)
            if (s.dudodId == dudodId && s.catergory == row.first) ids.push_back(s.id);
        // Nodes are filled in order of id whatever the order of the table: ids 7, 5 and 6 go to
        // nodes 0, 1 and 2 as 5, 6 and 7. A node's place on screen thus depends on its position in
        // the list.
        std::sort(ids.begin(), ids.end());
        const auto& nodes = *row.second;
        // The layout holds a node per skill; a short row leaves the rest out.
        for (size_t i = 0; i < ids.size() && i < nodes.size(); ++i)
            if (nodes[i]) nodes[i]->Load(ids[i], SavedLevel(dudodId, ids[i]));
    }
}

void UpgradeSkillController::Select(int skillId) {
    // Pressing the selected skill again changes nothing. UpgradeSkillSuccess therefore calls
    // UpdateInformation directly to redraw the same skill.
    if (skillId == selectingSkillId) return;
    selectingSkillId = skillId;
    UpdateInformation();
    Show(textGuide.get(), false);
}

void UpgradeSkillController::ClickDudodIcon() {
    // Pressing the icon drops the selection and brings the guide text back, and without a
    // selection it does nothing.
    if (selectingSkillId != -1) ResetUI();
}

void UpgradeSkillController::OnLanguageChanges(engine::Text* text) const {
    if (!text) return;
    const std::string& language = Localization::CurrentLanguage();
    // Persian reads from right to left, so its text is aligned to the right. Other languages keep
    // the alignment they have.
    if (language == Localization::kEnglish) text->alignment = engine::TextAnchor::MiddleLeft;
    if (language == Localization::kPersian) text->alignment = engine::TextAnchor::MiddleRight;
}

void UpgradeSkillController::UpdateInformation() {
    // The row is kept for the train and upgrade buttons, which work on it and not on the selected
    // id.
    staticData = GameData::staticDudodSkillData ? GameData::staticDudodSkillData->GetData(selectingSkillId) : nullptr;
    if (!staticData) return;
    const int id = staticData->id;
    const int level = SavedLevel(dudodId, id);
    const std::string& language = Localization::CurrentLanguage();
    // Only ids from 0 up to kTranslatedSkills have translated terms. The terms are numbered from
    // 1, so skill 0 uses the term ending in 1.
    const bool translated = id >= 0 && id < kTranslatedSkills;

    std::string name = DisplayText::ToUpper(staticData->skillName);
    if (translated) name = DisplayText::ToUpper(Localization::GetTranslation(kTermSkillName + std::to_string(id + 1)));
    OnLanguageChanges(textSkillName.get());
    DisplayText::Set(textSkillName.get(), name);

    if (skillIcon) {
        skillIcon->sprite = GameResourcesUtils::GetSkillUnlockImage(id);
        skillIcon->SetNativeSize();
    }

    if (textSkillDescriptionSub) {
        const char* caption = ValueCaptionTerm(id);
        if (*caption) {
            OnLanguageChanges(textSkillDescriptionSub.get());
            DisplayText::Set(textSkillDescriptionSub.get(),
                             SkillTreeText::SubDescription(Localization::GetTranslation(caption), staticData->values,
                                                           level, language));
        }
    }
    if (textSkillDescriptionMain) {
        std::string main = textSkillDescriptionMain->text;
        if (translated) {
            OnLanguageChanges(textSkillDescriptionMain.get());
            main = SkillTreeText::MainDescription(
                Localization::GetTranslation(kTermDescriptionMain + std::to_string(id + 1)), staticData->values, level);
        } else if (!staticData->values.empty()) {
            // Values are stored from level 1 on, so level 3 reads index 2. An untrained skill
            // previews the level 1 value, and a level beyond the list uses the last one.
            const size_t k = level >= 1 ? static_cast<size_t>(level - 1) : 0;
            const std::string v = SkillTreeText::Number(staticData->values[std::min(k, staticData->values.size() - 1)]);
            main = SkillTreeText::WrapNumber(main, v, "green");
        }
        DisplayText::Set(textSkillDescriptionMain.get(), main);
    }

    if (level <= 0) {
        // An untrained skill can be trained when it needs no other skill or when the required one
        // has at least level 1. Otherwise both buttons stay hidden.
        const bool open = !staticData->isRequirePreviousSkill || SavedLevel(dudodId, staticData->requireSkillId) > 0;
        Show(btnTrain.get(), open);
        Show(btnUpgrade.get(), false);
        // A price of 0 means there is nothing to buy, and UpgradeSkill refuses it.
        priceUpgrade = 0;
        return;
    }
    Show(btnTrain.get(), false);
    // At the top level there is no further price to read.
    const bool more = level < staticData->maxLevel && level < static_cast<int>(staticData->upgradePrice.size());
    Show(btnUpgrade.get(), more);
    // The entry at the current level is the price of the next one: at level 2, index 2 pays for
    // level 3. The check above keeps the index inside the list.
    priceUpgrade = more ? staticData->upgradePrice[static_cast<size_t>(level)] : 0;
    if (more) PriceText(textPriceUpgrade.get(), priceUpgrade);
}

void UpgradeSkillController::TrainSkill() {
    // The conditions behind the button are checked again on the saved levels, so a press that
    // comes after the skill was trained does not spend a second point.
    if (!staticData || SavedLevel(dudodId, staticData->id) > 0) return;
    if (staticData->isRequirePreviousSkill && SavedLevel(dudodId, staticData->requireSkillId) <= 0) return;
    if (remainingPoints <= 0) {
        Click();
        Toast(kTermNotEnoughSkill);
        return;
    }
    // Only the copy on screen is lowered here. The saved level is raised in UpgradeSkillSuccess,
    // and the next CalculatePoints replaces this count with the saved one.
    --remainingPoints;
    SetTextSkillPoints();
    UpgradeSkillSuccess();
}

void UpgradeSkillController::UpgradeSkill() {
    if (!staticData) return;
    const int level = SavedLevel(dudodId, staticData->id);
    // A level above 0 also proves that progress data exists, so gems are not taken when there is
    // no record to raise.
    if (level <= 0 || level >= staticData->maxLevel || priceUpgrade <= 0) return;
    if (Gems() < priceUpgrade) {
        Toast(kTermNotEnoughGems);
        ShakeGems();
        Click();
        return;
    }
    // The pointer cannot be null here: the price is above 0, and Gems would have returned 0 and
    // ended the call above.
    GameData::playerResources->ConsumeGem(priceUpgrade);
    UpgradeSkillSuccess();
}

// The shared end of training and upgrading. The level is raised first because the tree, the
// details and the reset price are all redrawn from the saved data, and listeners are told only
// after that.
void UpgradeSkillController::UpgradeSkillSuccess() {
    PlayerDudodSkillData* progress = Progress(dudodId);
    if (!progress || !staticData) return;
    const int id = staticData->id;
    progress->IncreaseLevel(id);
    LoadSkillTree();
    UpdateInformation();
    UpdateResetSkillCost();
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySfx("sfx_upgrade_success", 0);
    EventDispatcher::Instance()->PostEvent(EventID::UpgradeSkillSuccess, this, id);
    // Level 1 right after an increase means the skill was just trained, so later upgrades do not
    // post this tutorial step again.
    if (GameData::isShowingTutorial && id == NodeSkill::kSkillPhoenixDown && progress->GetSkillLevel(id) == 1)
        EventDispatcher::Instance()->PostEvent(EventID::SubStepUnlockSkillPhoenixDown, this);
}

void UpgradeSkillController::ResetPoints() {
    Click();
    // Nothing is spent or reset in this method. It checks the price and that some points were
    // used, then asks, and the work is done in ResetPointsSuccess if the player agrees.
    const int used = UsedPoints();
    const int price = SkillTreeText::ResetPrice(used);
    if (Gems() < price) {
        Toast(kTermNotEnoughGems);
        ShakeGems();
        return;
    }
    if (used == 0) {
        Toast(kTermSpendSkill);
        return;
    }
    Popup* popup = Popup::Instance();
    if (!popup) return;
    const std::string words =
        ResetPriceWords(price, Localization::GetTranslation(kTermResetGems), Localization::CurrentLanguage());
    popup->Show(SkillTreeText::Format(Localization::GetTranslation(kTermResetDescription), words),
                Localization::GetTranslation(kTermResetTitle), PopupType::YesNo, [this] { ResetPointsSuccess(); });
}

void UpgradeSkillController::ResetPointsSuccess() {
    PlayerDudodSkillData* progress = Progress(dudodId);
    if (!progress) return;
    // The price is worked out again from the points used now and not carried over from the
    // question. It must be read before Reset, which clears the levels it depends on.
    const int price = SkillTreeText::ResetPrice(UsedPoints());
    // The box may have stayed open while gems were spent elsewhere.
    if (Gems() < price) {
        Toast(kTermNotEnoughGems);
        ShakeGems();
        return;
    }
    GameData::playerResources->ConsumeGem(price);
    progress->Reset();
    // Must follow Reset so that the freed points are counted and the nodes load their cleared
    // levels. ResetUI then drops the selection, whose cached price belongs to the old level.
    CalculatePoints();
    LoadSkillTree();
    ResetUI();
}

// Also colours the price by the gems held now, so it needs to run after gems are spent and not
// before.
void UpgradeSkillController::UpdateResetSkillCost() {
    PriceText(textPriceResetSkill.get(), SkillTreeText::ResetPrice(UsedPoints()));
}
