#include "hud/HudQuest.h"

#include "core/DisplayText.h"
#include "core/TextFormat.h"
#include "data/EnumText.h"
#include "data/GameData.h"

REGISTER_COMPONENT(HudQuest)

void HudQuest::Awake() {
    if (!stageName || !GameData::currentStage) return;
    const StageData& stage = *GameData::currentStage;
    DisplayText::Set(stageName.get(),
                     DisplayText::ToUpper(TextFormat::Format("Stage {0} - {1}", stage.id, EnumText(stage.difficulty))));
}
