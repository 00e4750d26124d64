#pragma once
// The "GamePlay" scene's holder of the tutorial's lessons (boosters, the
// first battle's actions, the lose screen's two lessons). It registers with
// the battle's UIController, through which the HUD screens reach it.
#include <vector>

#include "core/Singleton.h"
#include "engine/core/ComponentRegistry.h"
#include "hud/IBattleTutorial.h"
#include "progression/TutorialStep.h"

class TutorialGamePlayController : public Singleton<TutorialGamePlayController>, public IBattleTutorial {
public:
    std::vector<engine::Ref<TutorialStep>> mainSteps;

    static void DeclareFields(engine::Fields<TutorialGamePlayController>& f) {
        f.Add("mainSteps", &TutorialGamePlayController::mainSteps);
    }
    const char* TypeName() const override { return "TutorialGamePlayController"; }
    void Awake() override;
    void Start() override;

    void ShowTutorialBooster() override;
    void ShowTutorialActionIngame() override;
    void ShowTutorialRecommendUpgradeWeapon() override;
    void ShowTutorialRecommendUpgradeCharacter() override;

private:
    void Register();
    bool registered_ = false;
};
