#pragma once
// One stage-quest kind ("QuestComboKill" ...): its description key, what it
// hears and how it decides that it is met.
#include "core/EventID.h"

enum class StageQuestRule {
    WonStage,       // met by a won stage
    InTime,         // the battle clock in whole seconds within the requirement
    FailsOnNotice,  // met until its first notice
    HighestCombo,   // the best combo seen reaches the requirement
    CountNotice,    // notices counted reach the requirement
    FlagOnNotice,   // met by its notice
    ApeByGrenade,   // the ape boss killed by a grenade in the campaign
    BossInTime,     // the final boss killed within the requirement from its fight's start
    RemainingHp,    // the hero's health at the win, in percent
};

struct StageQuestKind {
    const char* name = "";
    const char* key = "";
    StageQuestRule rule = StageQuestRule::FlagOnNotice;
    EventID notice = EventID::None;
    EventID secondNotice = EventID::None;
    bool takesRequirement = false;
    bool showsProgress = false;  // "{0}/{1}"
};
