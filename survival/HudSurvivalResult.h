#pragma once
// The result of a survival run: the figures, the season score, the coins
// (equal to the score, paid here) and the leaderboard report.
#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "hud/IHudScreen.h"
#include "survival/SurvivalResultData.h"

class HudSurvivalResult : public engine::Component, public IHudScreen {
public:
    engine::Ref<engine::Text> soldierKill, vehicleKill, bossKill, comboKill;
    engine::Ref<engine::Text> soldierScore, vehicleScore, bossScore, comboKillScore, timeScore, totalScore;
    engine::Ref<engine::Text> seasonScore, coinReward;
    engine::Ref<engine::GameObject> popup;
    engine::Ref<engine::Button> buttonMainMenu;

    static void DeclareFields(engine::Fields<HudSurvivalResult>& f) {
        f.Add("soldierKill", &HudSurvivalResult::soldierKill)
            .Add("vehicleKill", &HudSurvivalResult::vehicleKill)
            .Add("bossKill", &HudSurvivalResult::bossKill)
            .Add("comboKill", &HudSurvivalResult::comboKill)
            .Add("soldierScore", &HudSurvivalResult::soldierScore)
            .Add("vehicleScore", &HudSurvivalResult::vehicleScore)
            .Add("bossScore", &HudSurvivalResult::bossScore)
            .Add("comboKillScore", &HudSurvivalResult::comboKillScore)
            .Add("timeScore", &HudSurvivalResult::timeScore)
            .Add("totalScore", &HudSurvivalResult::totalScore)
            .Add("seasonScore", &HudSurvivalResult::seasonScore)
            .Add("coinReward", &HudSurvivalResult::coinReward)
            .Add("popup", &HudSurvivalResult::popup)
            .Add("buttonMainMenu", &HudSurvivalResult::buttonMainMenu);
    }
    const char* TypeName() const override { return "HudSurvivalResult"; }

    void Awake() override;
    // Shows the screen as it is (the figures come with Open(data)).
    void Open() override;
    void Open(const SurvivalResultData& data);
    // The screen with made-up figures: no ad, no leaderboard report.
    void OpenSample() override;
    void MainMenu();
    bool IsOpen() const { return popup && popup->activeSelf(); }

    // The leaderboard report (the coins are paid where the run's end is applied).
    static void Report(const SurvivalResultData& data);

private:
    void Fill(const SurvivalResultData& data);
};
