/*
 * Initialises the menu's lessons on waking and leaves showing them to TutorialStep::ShowOnly.
 */
#include "progression/TutorialMenuController.h"

REGISTER_COMPONENT(TutorialMenuController)

void TutorialMenuController::Awake() { TutorialStep::InitAll(mainSteps); }

void TutorialMenuController::ShowTutorial(TutorialType type) { TutorialStep::ShowOnly(mainSteps, type); }
