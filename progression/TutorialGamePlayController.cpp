/*
 * Holds the battle scene's tutorial lessons and shows one of them on request. Waking first
 * initialises the lessons and then tries to register with the HUD, so a HUD that finds this holder
 * gets lessons that are ready. Each show call passes its lesson type to TutorialStep::ShowOnly,
 * which hides the others.
 */
#include "progression/TutorialGamePlayController.h"

#include "engine/core/World.h"
#include "hud/UIController.h"

REGISTER_COMPONENT(TutorialGamePlayController)

void TutorialGamePlayController::Awake() {
    TutorialStep::InitAll(mainSteps);
    Register();
}

// The HUD may be built after this holder: try again once every object woke.
void TutorialGamePlayController::Start() { Register(); }

// Runs from both Awake and Start; the flag is set only once a HUD was found, so a failed first try
// is repeated and a successful one is not.
void TutorialGamePlayController::Register() {
    if (registered_) return;
    if (UIController* hud = engine::World::Get().FindObjectOfType<UIController>(true)) {
        hud->RegisterTutorial(this);
        registered_ = true;
    }
}

void TutorialGamePlayController::ShowTutorialBooster() { TutorialStep::ShowOnly(mainSteps, TutorialType::Booster); }

void TutorialGamePlayController::ShowTutorialActionIngame() {
    TutorialStep::ShowOnly(mainSteps, TutorialType::ActionInGame);
}

void TutorialGamePlayController::ShowTutorialRecommendUpgradeWeapon() {
    TutorialStep::ShowOnly(mainSteps, TutorialType::RecommendUpgradeWeapon);
}

void TutorialGamePlayController::ShowTutorialRecommendUpgradeCharacter() {
    TutorialStep::ShowOnly(mainSteps, TutorialType::RecommendUpgradeCharacter);
}
