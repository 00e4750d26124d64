/*
 * Fills the screen after a won stage and handles its buttons. Open keeps the rewards, activates
 * the object and sets stars, icon, badge and cells, while OnEnable queues the interstitial, the
 * number font and the act report for a moment later. The video can pay by two routes:
 * OnGainRewardedVideoAds while the screen shows, guarded by doubled_, or a callback left with
 * GoogleAds that holds its own copy of the rewards.
 */
#include "hud/HudWin.h"

#include "battle/BattleTimeScale.h"
#include "core/DebugCustom.h"
#include "core/EventDispatcher.h"
#include "core/SoundManager.h"
#include "core/StaticValue.h"
#include "data/GameData.h"
#include "data/MapUtils.h"
#include "data/RewardUtils.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/text/Localization.h"
#include "engine/ui/RectTransform.h"
#include "hud/UIController.h"
#include "services/GPGSIds.h"
#include "services/GameServices.h"
#include "services/GoogleAds.h"
#include "ui/MenuNavigation.h"
#include "ui/Popup.h"
#include "ui/SceneFading.h"

REGISTER_COMPONENT(HudWin)

namespace {

void Click() {
    if (SoundManager* s = SoundManager::Instance()) s->PlaySfxClick();
}

void Sfx(const char* name) {
    if (SoundManager* s = SoundManager::Instance()) s->PlaySfx(name);
}

void LoadMenu() {
    if (SceneFading* fader = SceneFading::Instance()) fader->FadeOutAndLoadScene(StaticValue::SCENE_MENU, true, 2);
}

void SetShown(const engine::Ref<engine::Button>& b, bool shown) {
    if (b) b->gameObject()->SetActive(shown);
}

// With no current stage this gives 0, so SetStar lights the first star and SetIconDifficulty picks
// the first icon.
int CurrentDifficulty() { return GameData::currentStage ? static_cast<int>(GameData::currentStage->difficulty) : 0; }

struct Act {
    int act;
    Difficulty difficulty;
    const std::string& (*achievementId)();
};

constexpr int kStagesPerAct = 8;

// The order must match HudWin::kActKeys, because OnAchievementUnlocked reads both with one index:
// entry 3 is act 1 in Crazy, and key 3 is "Act.1 Crazy".
const Act kActs[] = {
    {1, Difficulty::Normal, &GPGSIds::achievement_complete_act1_in_normal_mode},
    {2, Difficulty::Normal, &GPGSIds::achievement_complete_act2_in_normal_mode},
    {3, Difficulty::Normal, &GPGSIds::achievement_complete_act3_in_normal_mode},
    {1, Difficulty::Crazy, &GPGSIds::achievement_complete_act1_in_crazy_mode},
    {2, Difficulty::Crazy, &GPGSIds::achievement_complete_act2_in_crazy_mode},
    {3, Difficulty::Crazy, &GPGSIds::achievement_complete_act3_in_crazy_mode},
};

// Act 2 is passed when stages "2.1" to "2.8" all are in that difficulty; the first one that is not
// ends the check.
bool IsActPassed(int act, Difficulty difficulty) {
    for (int stage = 1; stage <= kStagesPerAct; ++stage)
        if (!MapUtils::IsStagePassed(std::to_string(act) + "." + std::to_string(stage), difficulty)) return false;
    return true;
}

}  // namespace

void HudWin::Awake() {
    if (btnRetry) btnRetry->onClick.AddListener([this] { Retry(); });
    if (btnSelectStage) btnSelectStage->onClick.AddListener([this] { SelectStage(); });
    if (btnHome) btnHome->onClick.AddListener([this] { BackToMainMenu(); });
    if (btnNextStage) btnNextStage->onClick.AddListener([this] { NextStage(); });
    if (btnWatchAds) btnWatchAds->onClick.AddListener([this] { WatchAdsX2Reward(); });
}

void HudWin::OnEnable() {
    // Open's SetActive can bring control here before the stars and cells are set, so these three
    // wait kShownDelay instead of running at once.
    Invoke("OnInterstatialAdsOpen", kShownDelay, [this] { OnInterstatialAdsOpen(); });
    Invoke("OnLanguageChanges", kShownDelay, [this] { OnLanguageChanges(); });
    Invoke("OnAchievementUnlocked", kShownDelay, [this] { OnAchievementUnlocked(); });
}

void HudWin::Open(const std::vector<RewardData>& rewards) {
    // Kept after the cells are filled, since the video pays and shows this same list.
    winRewards = rewards;
    gameObject()->SetActive(true);
    SetStar();
    SetIconDifficulty();
    SetNotification();
    int shown = 0;
    for (size_t i = 0; i < rewardCells.size(); ++i) {
        RewardElement* cell = rewardCells[i].get();
        if (!cell) continue;
        cell->gameObject()->SetActive(false);
        bool used = i < winRewards.size();
        cell->gameObject()->SetActive(used);
        // Cell i belongs to reward i. A null cell is passed over and its reward is not moved to
        // the next one, nor counted in shown.
        if (used) {
            cell->SetInformation(winRewards[i], false);
            ++shown;
        }
    }
    // Rewards beyond the last cell are only left undrawn; they stay in winRewards and the video
    // still pays them.
    if (winRewards.size() > rewardCells.size())
        DebugCustom::LogWarning("HudWin: more rewards than cells, not shown=" +
                                std::to_string(winRewards.size() - rewardCells.size()));
    LayOutRewardCells(shown);
    ShowButtons(true);
    if (UIController* ui = UIController::Instance()) ui->ActiveIngameUI(false);
    Sfx(StaticValue::SOUND_SFX_TEXT_TYPING);
}

void HudWin::LayOutRewardCells(int shown) {
    // The shown cells sit in one row, centred.
    int k = 0;
    for (const auto& cell : rewardCells) {
        if (!cell || !cell->gameObject()->activeSelf()) continue;
        auto* rect = cell->GetComponent<engine::RectTransform>();
        // With a spacing of 140, three shown cells land at -140, 0 and 140, and two at -70 and 70.
        // k counts shown cells only, so gaps in the list leave no gap in the row.
        if (rect) rect->SetAnchoredPosition({(k - (shown - 1) * 0.5f) * rewardCellSpacing, 0});
        ++k;
    }
}

void HudWin::SetStar() {
    int difficulty = CurrentDifficulty();
    // Stars add up with difficulty: value 1 lights stars 0 and 1 and turns star 2 off.
    for (size_t i = 0; i < stars.size(); ++i)
        if (stars[i]) stars[i]->SetActive(difficulty >= static_cast<int>(i));
}

void HudWin::SetIconDifficulty() {
    int difficulty = CurrentDifficulty();
    for (size_t i = 0; i < difficultyIcons.size(); ++i)
        if (difficultyIcons[i]) difficultyIcons[i]->SetActive(static_cast<int>(i) == difficulty);
}

void HudWin::SetNotification() {
    int quests = GameData::playerDailyQuests ? GameData::playerDailyQuests->GetNumberReadyQuest() : 0;
    int achievements = GameData::playerAchievements ? GameData::playerAchievements->GetNumberReadyAchievement() : 0;
    if (!textNotiButtonHome) return;
    if (engine::Transform* badge = textNotiButtonHome->transform()->parent())
        badge->gameObject()->SetActive(quests > 0 || achievements > 0);
}

// Select-stage and watch-video are left alone; the latter has its own rules in WatchAdsX2Reward
// and OnGainRewardedVideoAds.
void HudWin::ShowButtons(bool isShow) {
    SetShown(btnRetry, isShow);
    SetShown(btnHome, isShow);
    SetShown(btnNextStage, isShow);
}

void HudWin::Retry() {
    BattleTimeScale::Reset();
    Click();
    if (SceneFading* fader = SceneFading::Instance()) fader->FadeOutAndLoadScene(StaticValue::SCENE_GAME_PLAY, true, 2);
}

// The time scale is not reset here as in Retry, because UIController::BackToMainMenu does that
// itself.
void HudWin::BackToMainMenu() {
    Click();
    if (UIController* ui = UIController::Instance()) ui->BackToMainMenu();
}

void HudWin::SelectStage() {
    Click();
    MenuNavigation::mainMenu = MainMenuNavigation::OpenWorldMap;
    MenuNavigation::worldMap = WorldMapNavigation::None;
    LoadMenu();
}

void HudWin::NextStage() {
    Click();
    // The destination is set before the load is requested, so it is in place when the menu scene
    // starts.
    MenuNavigation::mainMenu = MainMenuNavigation::OpenWorldMap;
    MenuNavigation::worldMap = WorldMapNavigation::NextStageFromGame;
    LoadMenu();
}

void HudWin::WatchAdsX2Reward() {
    Click();
    if (btnWatchAds) btnWatchAds->SetInteractable(false);
    // The callback captures a copy of the rewards and not this, so it can still run once the
    // component is destroyed. It is handed over before the ad is shown, so a payout always finds
    // it.
    if (GoogleAds* ads = GoogleAds::instance()) {
        // Paid straight into the profile if this screen is gone when the ad pays.
        ads->SetUnclaimedReward(GoogleAds::RewardedMode::RewardedLevelFinished,
                                [rewards = winRewards] { RewardUtils::Receive(rewards); });
        ads->ShowRewardedAd(GoogleAds::RewardedMode::RewardedLevelFinished);
    }
}

void HudWin::OnGainRewardedVideoAds() {
    // The double reward is earned once, and only while the screen shows.
    if (!IsOpen() || doubled_) return;
    // Set before the event and the payment, so a listener that leads back here stops at the check
    // above. Nothing in the class clears it.
    doubled_ = true;
    EventDispatcher::Instance()->PostEvent(EventID::ViewAdsx2CoinEndGame, nullptr, true);
    SetShown(btnWatchAds, false);
    ShowButtons(true);
    RewardUtils::Receive(winRewards);
    if (Popup* popup = Popup::Instance()) popup->ShowReward(winRewards);
    Sfx(StaticValue::SOUND_SFX_GET_REWARD);
}

// A completed video takes the same path as OnRewardedAdPaid, so if both arrive the second is
// ignored through doubled_. An unfinished one makes the button usable again.
void HudWin::CompleteMethod(bool completed, const std::string& advertiser) {
    DebugCustom::Log("Closed rewarded from: " + advertiser + " -> Completed " + (completed ? "True" : "False"));
    if (completed)
        OnGainRewardedVideoAds();
    else if (btnWatchAds)
        btnWatchAds->SetInteractable(true);
}

void HudWin::OnInterstatialAdsOpen() {
    if (GoogleAds* ads = GoogleAds::instance()) ads->ShowInterstitialAd();
}

void HudWin::OnLanguageChanges() {
    const std::string& language = engine::Localization::CurrentLanguage();
    engine::FontPtr font;
    if (language == engine::Localization::kEnglish)
        font = English;
    else if (language == engine::Localization::kPersian)
        font = Persian;
    else
        return;
    // Texts that are inactive at this moment keep their font, as do all of them in a language
    // other than the two above.
    for (auto& text : Numbers)
        if (text && text->isActiveAndEnabled()) text->font = font;
}

void HudWin::OnAchievementUnlocked() {
    for (size_t i = 0; i < std::size(kActs); ++i) {
        const Act& act = kActs[i];
        const char* key = kActKeys[i];
        // An act whose key is stored is skipped before its stages are checked. With "Act.1 Normal"
        // stored and act 2 passed in Normal, the loop moves on to entry 1 and reports that.
        if (engine::PlayerPrefs::HasKey(key) || !IsActPassed(act.act, act.difficulty)) continue;
        std::string name = key;
        // The callback holds only the key's name, so the answer may come after the screen is gone.
        GameServices::ReportProgress(act.achievementId(), 100, [name](bool success) {
            if (success)
                engine::PlayerPrefs::SetInt(name, 3);
            else
                DebugCustom::Log("Act report not accepted, tried again on a later win: " + name);
        });
        // One report is sent per run, without waiting for its answer; further completed acts are
        // left to later wins.
        return;
    }
}
