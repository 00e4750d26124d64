#pragma once
// The two candidate modes of the battle scene, each a mode component on its
// own scene object (scene settings).
#include "battle/BaseModeController.h"
#include "engine/core/Object.h"

struct ModeControllerWrapper {
    engine::Ref<BaseModeController> campaignModeController;
    engine::Ref<BaseModeController> survivalModeController;
};
