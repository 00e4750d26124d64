/*
 * Forwards pausing and resuming to BattleTimeScale, which holds the pause state itself.
 */
#include "battle/BaseModeController.h"

#include "battle/BattleTimeScale.h"

void BaseModeController::PauseGame() { BattleTimeScale::Pause(); }

void BaseModeController::ResumeGame() { BattleTimeScale::Resume(); }

void BaseModeController::OpenPausePopup() { PauseGame(); }
