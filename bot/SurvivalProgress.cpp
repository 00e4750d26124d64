/*
 * Picks the campaign stage whose player profile a survival run starts with and hands it to
 * BotProgress, leaving other modes alone.
 */
#include "bot/SurvivalProgress.h"

#include "bot/BotProgress.h"
#include "data/GameData.h"
#include "data/MapUtils.h"
#include "data/StageData.h"

std::string SurvivalProgress::ProfileStage() {
    return MapUtils::GetNextStage(StageData(kUnlockStage, Difficulty::Normal));
}

bool SurvivalProgress::ApplyToSurvival() {
    if (GameData::mode != GameMode::Survival) return false;
    return BotProgress::Apply(ProfileStage(), "Normal");
}
