/*
 * Shows the figures of a finished run and sends the total to the leaderboard. Open(data) is the
 * real path: an interstitial ad, the labels, the popup, then the report. OpenSample shares only
 * the filling and the showing.
 */
#include "survival/HudSurvivalResult.h"

#include "core/DisplayText.h"
#include "core/SoundManager.h"
#include "core/TextFormat.h"
#include "data/GameData.h"
#include "engine/core/World.h"
#include "hud/UIController.h"
#include "services/GPGSIds.h"
#include "services/GameServicesLeaderboard.h"
#include "services/GoogleAds.h"

REGISTER_COMPONENT(HudSurvivalResult)

namespace {
// Labels that were not assigned are skipped, so a layout may leave some out.
void SetN0(const engine::Ref<engine::Text>& label, int value) {
    if (label) DisplayText::Set(label.get(), TextFormat::N0(value));
}
}  // namespace

void HudSurvivalResult::Awake() {
    if (UIController* hud = engine::World::Get().FindObjectOfType<UIController>(true))
        hud->RegisterSurvivalResult(this);
    if (buttonMainMenu) buttonMainMenu->onClick.AddListener([this] { MainMenu(); });
}

void HudSurvivalResult::Open() {
    if (popup) popup->SetActive(true);
}

void HudSurvivalResult::Open(const SurvivalResultData& data) {
    if (GoogleAds* ads = GoogleAds::instance()) ads->ShowInterstitialAd();
    // The labels are written before the popup is shown, so it does not appear with the figures of
    // an earlier run.
    Fill(data);
    Open();
    Report(data);
}

// The score parts are 4300 + 1400 + 2000 + 900 + 1200 = 9800, the total passed in.
void HudSurvivalResult::OpenSample() {
    // Five waves' worth: the parts add up to the total as in a real run.
    Fill(SurvivalResultData(5, 86, 4300, 7, 1400, 1, 2000, 900, 12, 9800, 1200));
    Open();
}

void HudSurvivalResult::Fill(const SurvivalResultData& data) {
    SetN0(soldierKill, data.soldierKill);
    SetN0(vehicleKill, data.vehicleKill);
    SetN0(bossKill, data.bossKill);
    SetN0(comboKill, data.highestComboKill);
    SetN0(soldierScore, data.soldierScore);
    SetN0(vehicleScore, data.vehicleScore);
    SetN0(bossScore, data.bossScore);
    // Every wave's combo bonus, so that the parts add up to the total.
    SetN0(comboKillScore, data.comboScore);
    SetN0(timeScore, data.timeScore);
    SetN0(totalScore, data.totalScore);
    // Read from the stored tournament data, not from the run's result, so it shows whatever is
    // stored at this moment.
    SetN0(seasonScore, GameData::playerTournamentData.score);
    // One coin per point: a total of 9800 shows 9800 coins. This only displays the amount.
    SetN0(coinReward, data.totalScore);
}

void HudSurvivalResult::Report(const SurvivalResultData& data) {
    GameServicesLeaderboard::ReportScore(data.totalScore, GPGSIds::leaderboard_total_survival_score());
}

void HudSurvivalResult::MainMenu() {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySfxClick();
    if (UIController* hud = engine::World::Get().FindObjectOfType<UIController>(true)) hud->BackToMainMenu();
}
