#pragma once
// The battle tutorial's controller as the HUD screens call it. It lives with
// the tutorial (above the HUD) and registers itself with UIController; until
// then UIController::tutorialGamePlay() is none and the calls are skipped.
class IBattleTutorial {
public:
    virtual ~IBattleTutorial() = default;
    virtual void ShowTutorialActionIngame() = 0;
    virtual void ShowTutorialBooster() = 0;
    virtual void ShowTutorialRecommendUpgradeWeapon() = 0;
    virtual void ShowTutorialRecommendUpgradeCharacter() = 0;
};
