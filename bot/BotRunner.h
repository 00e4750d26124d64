#pragma once
// The game's developer option `--bot MODE`: the run boots as usual (the
// profile and the tables load in "Login"), then goes straight to the battle
// that --stage/--difficulty/--mode chose, where the test bot plays it through
// the player's input until the result, and the run ends a little after it.
// MODE: "play", "idle" (stands still: the hero dies and the save-me runs
// out), "save-me" (plays and takes the revive offer), "menus" (reaches
// the battles through the menus as a player does: see MenuWalker) or
// "tutorial" (a new player following the tutorial's hints: see TutorialRoad).
// "campaign" (a new player's whole game through the menus: CampaignWalker).
#include <functional>
#include <string>
#include <string_view>

#include "bot/BattleBot.h"
#include "bot/CampaignWalker.h"

class BotRunner {
public:
    static constexpr const char* kOption = "--bot";
    static constexpr const char* kCampaignStages = "--campaign-stages";
    static constexpr int kFramesAfterResult = 120;
    static const char* Usage();

    // False, and `error` says why, for an unknown mode.
    static bool ParseMode(std::string_view mode, BattleBot::Options* options, std::string* error);
    // `--campaign-stages N` ("" = the whole campaign); false, and `error`
    // says why, for anything but a count of 1 or more.
    static bool SetCampaignStages(std::string_view text, std::string* error);
    // Makes the bot and the hooks for this run (once).
    static void Start(const BattleBot::Options& options);
    static void Stop();
    // The world map's job, once "Login" has the profile in: what a player who
    // reached the stage owns, then the battle, built at once. The command
    // line and the end-to-end tests both enter a battle here, on the frame
    // Login loaded, so the same seed plays the same battle in both.
    // `beforeBuild` runs between the two (a test counts the coins there).
    static void EnterBattle(const std::function<void()>& beforeBuild = {});
    // "won", "lost", "none" (no result yet), or "" without a bot.
    static std::string ResultName();
    // With `--bot menus`: the stages whose battles the menus started ("1.1,1.2").
    static std::string WalkedStages();
    // With `--bot campaign`: "done won=24 lost=1 survival=1 ... from=1.1
    // found=<fingerprint> left=<fingerprint> next=none" ("" otherwise): the
    // next stage and the saved progress's fingerprint as the run found them,
    // the fingerprint as it left them.
    static std::string CampaignSummary();
    // The campaign walker's hooks for the screens others build (the tutorial
    // follower, the daily gift, the skill tree, the free gifts, the
    // tournament entry): the one place they are wired.
    static CampaignWalker::Hooks CampaignHooks();
};
