#pragma once
// The profile of a player who has just opened survival, for the test bot's
// survival runs: survival opens once a campaign stage is passed on Normal,
// so the player owns what BotProgress gives for the stage after it.
#include <string>

#include "menus/MainMenu.h"

class SurvivalProgress {
public:
    // The stage whose Normal clear opens survival, as the menu has it.
    static constexpr const char* kUnlockStage = MainMenu::kSurvivalUnlockStage;

    // The campaign stage whose profile a survival run starts with: the one
    // after kUnlockStage, on Normal.
    static std::string ProfileStage();

    // BotProgress::Apply for that stage when the hub is set to start a
    // survival run; false, nothing changed, for any other battle.
    static bool ApplyToSurvival();
};
