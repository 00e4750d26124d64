/*
 * Writes the stage title into the panel, and leaves the text alone when no stage is current.
 */
#include "hud/HudQuest.h"

#include "core/DisplayText.h"
#include "data/GameData.h"
#include "hud/HudPause.h"

REGISTER_COMPONENT(HudQuest)

void HudQuest::ShowStageName() {
    if (!stageName || !GameData::currentStage) return;
    DisplayText::Set(stageName.get(), HudPause::StageTitle());
}
