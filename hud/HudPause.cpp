/*
 * Opens the pause popup over a battle and carries out the button pressed on it. Open picks the
 * campaign or the survival panel and stops time; a handler then starts time again, asks for an
 * interstitial and passes a word to NextMove, which acts after a short wait. That order matters,
 * because the wait counts game time and would not end while the battle is still paused.
 */
#include "hud/HudPause.h"

#include "battle/BattleTimeScale.h"
#include "battle/GameController.h"
#include "core/DebugCustom.h"
#include "core/DisplayText.h"
#include "core/TextFormat.h"
#include "data/GameData.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/text/Localization.h"
#include "hud/UIController.h"
#include "services/GoogleAds.h"

REGISTER_COMPONENT(HudPause)

namespace {

// A value outside the three cases gives null, and StageTitle then leaves the difficulty part
// empty.
const char* DifficultyTitleTerm(Difficulty d) {
    switch (d) {
        case Difficulty::Normal: return "GamePlay.Difficulity.Nornal.Title";
        case Difficulty::Hard: return "GamePlay.Difficulity.Hard.Title";
        case Difficulty::Crazy: return "GamePlay.Difficulity.Crazy.Title";
    }
    return nullptr;
}

// Through the battle's mode, which owns the time scale with the slow motion;
// without a battle root (tests, previews) straight through the time scale owner.
void SetGamePaused(bool paused) {
    auto* root = engine::World::Get().FindObjectOfType<GameController>();
    BaseModeController* mode = root ? root->modeController.get() : nullptr;
    if (mode) {
        if (paused)
            mode->PauseGame();
        else
            mode->ResumeGame();
    } else if (paused) {
        BattleTimeScale::Pause();
    } else {
        BattleTimeScale::Resume();
    }
}

}  // namespace

void HudPause::Awake() {
    if (btnResume) btnResume->onClick.AddListener([this] { Resume(); });
    if (btnRetry) btnRetry->onClick.AddListener([this] { Retry(); });
    if (btnLeave) btnLeave->onClick.AddListener([this] { Leave(); });
}

void HudPause::Open() {
    bool campaign = GameData::mode == GameMode::Campaign;
    if (popupPause) popupPause->SetActive(true);
    if (popupPauseCampaign) popupPauseCampaign->SetActive(campaign);
    if (popupPauseSurvival) popupPauseSurvival->SetActive(!campaign);
    if (campaign && stageNameId) DisplayText::Set(stageNameId.get(), StageTitle());
    Pause();
}

// Fills the translated pattern with the stage id and the upper-case difficulty. Without a current
// stage both go in as empty strings. It is static, so HudQuest can show the same title without a
// pause popup.
std::string HudPause::StageTitle() {
    std::string id = GameData::currentStage ? GameData::currentStage->id : std::string();
    std::string difficulty;
    if (GameData::currentStage)
        if (const char* term = DifficultyTitleTerm(GameData::currentStage->difficulty))
            difficulty = DisplayText::ToUpper(engine::Localization::GetTranslation(term));
    return TextFormat::Format(engine::Localization::GetTranslation("GamePlay.Stage0-1"), id, difficulty);
}

void HudPause::Pause() { SetGamePaused(true); }

void HudPause::ShowInterstitial() {
    if (GoogleAds* ads = GoogleAds::instance()) ads->ShowInterstitialAd();
}

void HudPause::Resume() {
    SetGamePaused(false);
    ShowInterstitial();
    StartCoroutine(NextMove("Resume"));
}

void HudPause::Retry() {
    // Survival has no retry. The press is dropped before time resumes, so the battle stays paused
    // behind the popup.
    if (GameData::mode == GameMode::Survival) return;
    SetGamePaused(false);
    ShowInterstitial();
    StartCoroutine(NextMove("Retry"));
}

void HudPause::Leave() {
    SetGamePaused(false);
    ShowInterstitial();
    StartCoroutine(NextMove("Leave"));
}

// The word is taken by value so that the coroutine owns it across the wait, after the handler has
// returned. On Resume the popup stays visible until the wait ends, although the battle is already
// running.
engine::Coroutine HudPause::NextMove(std::string move) {
    co_await engine::WaitForSeconds{kNextMoveDelay};
    UIController* ui = UIController::Instance();
    if (move == "Retry")
        ui->Retry();
    else if (move == "Resume") {
        if (popupPause) popupPause->SetActive(false);
    } else if (move == "Leave")
        ui->BackToMainMenu();
}

void HudPause::InterstitialClosed(const std::string& advertiser) {
    DebugCustom::Log("Interstitial closed from: " + advertiser + " -> Resume Game ");
    UIController::Instance()->Retry();
}

void HudPause::InterstitialClosed2(const std::string& advertiser) {
    DebugCustom::Log("Interstitial closed from: " + advertiser + " -> Resume Game ");
    UIController::Instance()->BackToMainMenu();
}
