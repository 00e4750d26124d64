#pragma once
// The pause popup: resume, retry (campaign only) and leave. Every button
// first restores the time scale, then acts after 0.1 s of game time.
#include <string>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

class HudPause : public engine::Component {
public:
    static constexpr float kNextMoveDelay = 0.1f;

    engine::Ref<engine::GameObject> popupPause;
    engine::Ref<engine::GameObject> popupPauseCampaign;
    engine::Ref<engine::GameObject> popupPauseSurvival;
    engine::Ref<engine::Text> stageNameId;
    // The popup's buttons (scene wiring).
    engine::Ref<engine::Button> btnResume;
    engine::Ref<engine::Button> btnRetry;
    engine::Ref<engine::Button> btnLeave;

    static void DeclareFields(engine::Fields<HudPause>& f) {
        f.Add("popupPause", &HudPause::popupPause)
            .Add("popupPauseCampaign", &HudPause::popupPauseCampaign)
            .Add("popupPauseSurvival", &HudPause::popupPauseSurvival)
            .Add("stageNameId", &HudPause::stageNameId)
            .Add("btnResume", &HudPause::btnResume)
            .Add("btnRetry", &HudPause::btnRetry)
            .Add("btnLeave", &HudPause::btnLeave);
    }
    const char* TypeName() const override { return "HudPause"; }

    void Awake() override;
    void Open();
    void Pause();
    void Resume();
    void Retry();
    void Leave();
    void InterstitialClosed(const std::string& advertiser);
    void InterstitialClosed2(const std::string& advertiser);

    bool IsOpen() const { return popupPause && popupPause->activeSelf(); }
    // "STAGE 1.1 - NORMAL" for the current stage, in the current language.
    static std::string StageTitle();

private:
    engine::Coroutine NextMove(std::string move);
    static void ShowInterstitial();
};
