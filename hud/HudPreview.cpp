/*
 * Opens one chosen battle screen with sample data, without playing up to it. Apply checks the
 * command line values and keeps the screen name in a static string, which Start reads later when
 * the battle scene runs. Show then waits for the battle to settle, clears away the tutorial and
 * the booster popup, waits again and opens the screen.
 */
#include "hud/HudPreview.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "core/DebugCustom.h"
#include "data/GameData.h"
#include "data/RewardData.h"
#include "engine/core/GameObject.h"
#include "engine/text/Localization.h"
#include "hud/HudLose.h"
#include "hud/HudPause.h"
#include "hud/HudSaveMe.h"
#include "hud/HudSelectBooster.h"
#include "hud/HudWin.h"
#include "hud/IHudScreen.h"
#include "hud/UIController.h"

REGISTER_COMPONENT(HudPreview)

namespace {
// A new name also needs a branch in Show and a place in the texts of Usage and Apply.
constexpr std::array<std::string_view, 7> kScreens = {"booster", "hud",  "pause",          "saveme",
                                                      "win",     "lose", "survival-result"};
}

const char* HudPreview::Usage() {
    return "  --hud-screen S with --scene GamePlay: opens booster, hud, pause, saveme, win or lose;\n"
           "                 survival-result with --mode survival\n"
           "  --language L   English or Persian\n";
}

// The name is checked before the language is set, so a wrong name leaves both unchanged: Persian
// with an unknown screen returns false and the language stays as it was. An empty name is stored
// as it is, and Start then does nothing.
bool HudPreview::Apply(std::string_view language, std::string_view name, std::string* error) {
    if (!name.empty() && std::find(kScreens.begin(), kScreens.end(), name) == kScreens.end()) {
        if (error) *error = "--hud-screen takes booster, hud, pause, saveme, win, lose or survival-result";
        return false;
    }
    if (!language.empty()) {
        if (language != engine::Localization::kEnglish && language != engine::Localization::kPersian) {
            if (error) *error = "--language takes English or Persian";
            return false;
        }
        engine::Localization::SetCurrentLanguage(language);
    }
    screen = std::string(name);
    return true;
}

void HudPreview::Start() {
    if (!screen.empty()) StartCoroutine(Show());
}

engine::Coroutine HudPreview::Show() {
    for (int i = 0; i < delayFrames; ++i) co_await engine::NextFrame{};
    UIController* ui = UIController::Instance();
    // The booster popup is what the scene already shows at its start, so there is nothing to open.
    if (!ui || screen == "booster") co_return;
    // A new player's lesson would stand over the screen looked at: its
    // holder is put away for this look (nothing is marked done).
    if (engine::GameObject* lessons = engine::GameObject::Find("Tutorial GamePlay")) {
        lessons->SetActive(false);
        // Cleared before the booster popup is closed below, because closing it on stage 1.1 would
        // otherwise post the completion of the Booster lesson.
        GameData::isShowingTutorial = false;
    }
    // Every other screen is seen over a started battle.
    if (ui->hudSelectBooster && ui->hudSelectBooster->IsOpen()) ui->hudSelectBooster->ClosePowerUpAndStartGame();
    // A second wait lets the started battle settle; with 30 frames the screen opens about 60
    // frames after Start. The name hud matches no branch below and leaves the plain battle view.
    for (int i = 0; i < delayFrames; ++i) co_await engine::NextFrame{};
    DebugCustom::Log("HudPreview: " + screen);
    if (screen == "pause" && ui->hudPause)
        ui->hudPause->Open();
    else if (screen == "saveme" && ui->hudSaveMe)
        ui->hudSaveMe->Open(0.45f);
    else if (screen == "win" && ui->hudWin)
        ui->hudWin->Open({{RewardType::Coin, 1500}, {RewardType::Exp, 120}, {RewardType::Gem, 5}});
    else if (screen == "lose" && ui->hudLose)
        ui->hudLose->Open();
    else if (screen == "survival-result" && ui->hudSurvivalResult()) {
        if (IHudScreen* guide = ui->hudSurvivalGuide()) guide->Close();
        ui->hudSurvivalResult()->OpenSample();
    }
}
