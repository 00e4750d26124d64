/*
 * Runs the screen shown after a lost battle. Open shows the object, hides the in-game UI and
 * refreshes the home badge, the buttons and the upgrade advice from GameData, while OnEnable
 * schedules an interstitial ad on its own short delay. The handlers wired in Awake lead out of the
 * battle in one of three ways: a reload of the battle scene, a return through UIController, or
 * BattleFlow::Leave with the menu screen to open next.
 */
#include "hud/HudLose.h"

#include "battle/BattleTimeScale.h"
#include "core/EventDispatcher.h"
#include "core/SoundManager.h"
#include "core/StaticValue.h"
#include "data/GameData.h"
#include "hud/IBattleTutorial.h"
#include "hud/UIController.h"
#include "services/GoogleAds.h"
#include "ui/BattleFlow.h"
#include "ui/MenuNavigation.h"
#include "ui/SceneFading.h"

REGISTER_COMPONENT(HudLose)

namespace {

void Click() {
    if (SoundManager* s = SoundManager::Instance()) s->PlaySfxClick();
}

void SetShown(const engine::Ref<engine::Button>& b, bool shown) {
    if (b) b->gameObject()->SetActive(shown);
}

// Without tutorial data each step reads as not completed, which sends CheckTutorial down its
// weapon branch.
bool IsCompleted(TutorialType type) {
    return GameData::playerTutorials && GameData::playerTutorials->IsCompletedStep(type);
}

IBattleTutorial* Tutorial() {
    UIController* ui = UIController::Instance();
    return ui ? ui->tutorialGamePlay() : nullptr;
}

}  // namespace

void HudLose::Awake() {
    if (btnRetry) btnRetry->onClick.AddListener([this] { Retry(); });
    if (btnSelectStage) btnSelectStage->onClick.AddListener([this] { SelectStage(); });
    if (btnHome) btnHome->onClick.AddListener([this] { BackToMainMenu(); });
    if (btnUpgradeWeapon) btnUpgradeWeapon->onClick.AddListener([this] { GoUpgradeWeapon(); });
    if (btnUpgradeSoldier) btnUpgradeSoldier->onClick.AddListener([this] { GoUpgradeSoldier(); });
    if (btnUpgradeSkill) btnUpgradeSkill->onClick.AddListener([this] { GoUpgradeSkill(); });
}

void HudLose::OnEnable() {
    Invoke("OnInterstatialAdsOpen", kShownDelay, [this] { OnInterstatialAdsOpen(); });
}

void HudLose::Open() {
    gameObject()->SetActive(true);
    SetNotification();
    ShowButtons(true);
    if (UIController* ui = UIController::Instance()) ui->ActiveIngameUI(false);
    CheckTutorial();
}

// The badge is the parent of the text, so the parent is what gets switched. Missing quest or
// achievement data counts as 0; with 0 ready quests and 2 ready achievements the badge shows.
void HudLose::SetNotification() {
    int quests = GameData::playerDailyQuests ? GameData::playerDailyQuests->GetNumberReadyQuest() : 0;
    int achievements = GameData::playerAchievements ? GameData::playerAchievements->GetNumberReadyAchievement() : 0;
    if (!textNotiButtonHome) return;
    if (engine::Transform* badge = textNotiButtonHome->transform()->parent())
        badge->gameObject()->SetActive(quests > 0 || achievements > 0);
}

void HudLose::ShowButtons(bool isShow) {
    SetShown(btnSelectStage, isShow);
    SetShown(btnHome, isShow);
    SetShown(btnRetry, isShow);
}

// Gives at most one piece of advice per opening, the weapon before the character. If the player
// has already done the matching Weapon or Character lesson, the advice is marked complete without
// being shown. Marking the weapon advice does not go on to the character one; that waits for the
// next call.
void HudLose::CheckTutorial() {
    auto* tutorials = GameData::playerTutorials.get();
    if (IsCompleted(TutorialType::RecommendUpgradeWeapon)) {
        if (IsCompleted(TutorialType::RecommendUpgradeCharacter)) return;
        if (IsCompleted(TutorialType::Character)) {
            if (tutorials) tutorials->SetComplete(TutorialType::RecommendUpgradeCharacter);
        } else if (IBattleTutorial* t = Tutorial()) {
            t->ShowTutorialRecommendUpgradeCharacter();
        }
        return;
    }
    if (IsCompleted(TutorialType::Weapon)) {
        if (tutorials) tutorials->SetComplete(TutorialType::RecommendUpgradeWeapon);
    } else if (IBattleTutorial* t = Tutorial()) {
        t->ShowTutorialRecommendUpgradeWeapon();
    }
}

void HudLose::OnInterstatialAdsOpen() {
    if (GoogleAds* ads = GoogleAds::instance()) ads->ShowInterstitialAd();
}

void HudLose::Retry() {
    // Reset before the load, so that a paused or slowed time scale does not carry over into the
    // new attempt.
    BattleTimeScale::Reset();
    Click();
    if (SceneFading* fader = SceneFading::Instance()) fader->FadeOutAndLoadScene(StaticValue::SCENE_GAME_PLAY, true, 2);
}

void HudLose::SelectStage() {
    Click();
    BattleFlow::Leave(MainMenuNavigation::OpenWorldMap);
}

void HudLose::BackToMainMenu() {
    Click();
    if (UIController* ui = UIController::Instance()) ui->BackToMainMenu();
}

void HudLose::GoUpgradeWeapon() {
    BattleFlow::Leave(MainMenuNavigation::ShowUpgradeWeapon);
    if (GameData::isShowingTutorial)
        EventDispatcher::Instance()->PostEvent(EventID::SubStepGoUpgradeWeaponFromLose, nullptr);
}

void HudLose::GoUpgradeSoldier() {
    BattleFlow::Leave(MainMenuNavigation::ShowUpgradeSoldier);
    if (GameData::isShowingTutorial)
        EventDispatcher::Instance()->PostEvent(EventID::SubStepGoUpgradeCharacterFromLose, nullptr);
}

// Until the Character lesson is completed this button acts as the soldier one, including the
// tutorial event that GoUpgradeSoldier posts.
void HudLose::GoUpgradeSkill() {
    if (!IsCompleted(TutorialType::Character)) {
        GoUpgradeSoldier();
        return;
    }
    BattleFlow::Leave(MainMenuNavigation::ShowUpgradeSkill);
}
