#pragma once
// The profile of a player who has just reached a campaign stage, for the
// test bot's runs: a fresh profile does not fight a stage of level-12
// soldiers the way a player who cleared the stages before it does.
//
// The rule, from the static tables only:
//  - Earned: for every stage before this one (in the stage table's order, on
//    the same difficulty) its completion coins, the coins its enemies drop
//    and its first-clear coins and gems.
//  - The stage's recommended gun is owned at its recommended level and
//    equipped as the normal gun. It is given, not paid: its shop price takes
//    replays beyond the first clears, and the stage is balanced for it.
//  - The wallet (what the profile holds plus the earnings) buys hero levels,
//    the cheapest next level first, while it can pay; then grenades of the
//    equipped kind, up to kGrenadeStock in stock.
//  - Skill points (one per hero level above 1) learn the gun damage, health
//    and damage-taken skills (with the skills they require); the gems then
//    raise those three in turn while they can pay.
// Meant for a profile that has not played: applied twice, it pays twice.
#include <string>
#include <string_view>
#include <vector>

#include "data/Difficulty.h"

class BotProgress {
public:
    static constexpr int kGrenadeStock = 10;

    struct Plan {
        int coinsEarned = 0, gemsEarned = 0;
        int gunId = 0, gunLevel = 1;
    };

    // What the earlier stages pay and the stage recommends. False for a stage
    // or a difficulty the tables do not know (or tables not loaded).
    static bool Compute(std::string_view stage, Difficulty difficulty, Plan* plan);
    static bool Compute(std::string_view stage, std::string_view difficulty, Plan* plan);

    // Brings the loaded profile to what the plan buys, through the profile's
    // own collections (each saves as the menus' actions do), then saves the
    // store. False, nothing changed, for an unknown stage or difficulty or no
    // loaded profile.
    static bool Apply(std::string_view stage, std::string_view difficulty);
    // Apply for the campaign battle the hub is set to start (GameData's mode
    // and current stage); false, nothing changed, for any other battle.
    static bool ApplyToCurrentStage();

    // The skills learned and raised, in order of preference.
    static const std::vector<int>& WantedSkills();
};
