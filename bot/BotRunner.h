#pragma once
// The game's developer option `--bot MODE`: the run boots as usual (the
// profile and the tables load in "Login"), then goes straight to the battle
// that --stage/--difficulty/--mode chose, where the test bot plays it through
// the player's input until the result, and the run ends a little after it.
// MODE: "play", "idle" (stands still: the hero dies and the save-me runs
// out), "save-me" (plays and takes the revive offer) or "menus" (reaches
// the battles through the menus as a player does: see MenuWalker).
#include <string>
#include <string_view>

#include "bot/BattleBot.h"

class BotRunner {
public:
    static constexpr const char* kOption = "--bot";
    static constexpr int kFramesAfterResult = 120;
    static const char* Usage();

    // False, and `error` says why, for an unknown mode.
    static bool ParseMode(std::string_view mode, BattleBot::Options* options, std::string* error);
    // Makes the bot and the hooks for this run (once).
    static void Start(const BattleBot::Options& options);
    static void Stop();
    // "won", "lost", "none" (no result yet), or "" without a bot.
    static std::string ResultName();
    // With `--bot menus`: the stages whose battles the menus started ("1.1,1.2").
    static std::string WalkedStages();
};
