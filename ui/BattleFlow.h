#pragma once
// The battle's front door and back door.
//
// Front: a battle starts from one BattleRequest (data/BattleRequest.h), built
// by whoever starts it (the world map, the survival button, the tournament,
// the command line, the bot):
//
//   BattleFlow::Start(BattleRequest::Campaign(StageData("2.1", Difficulty::Normal)));
//
// Start keeps the request as the running battle's (Request()), writes the run
// state the battle reads from it and loads "GamePlay"; Prepare does the same
// without the scene load (the scene is loaded by the caller).
//
// Back: a mode ends its battle by handing up one BattleResult to Apply, the
// one place that acts on it, in this order and in one store commit: the
// stage's pass and first-time rewards, the trackers' save (or their discard
// for a lost campaign battle), the rating prompt's once-per-profile flag, the
// tournament score, the grant. The rating prompt is shown once that is on
// disk. The result screens then call Leave with the screen "Menu" opens.
#include <functional>
#include <optional>
#include <vector>

#include "data/BattleRequest.h"
#include "data/BattleResult.h"
#include "data/RewardData.h"

class BattleFlow {
public:
    BattleFlow() = delete;

    // ---- front door ----
    static void Start(const BattleRequest& request);
    static void Prepare(const BattleRequest& request);
    // The running (or last started) battle's request.
    static const BattleRequest& Request();
    // The running battle's equipment: the request's, each field it leaves
    // empty taken from the profile's equipped ids (empty without a profile).
    static BattleLoadout Equipment();

    // ---- back door ----
    struct Applied {
        std::vector<RewardData> paid;  // as granted (an owned gun shows as its gems)
        bool committed = false;        // the whole end reached the disk
        bool ratingAsked = false;      // the rating prompt was opened
    };
    static Applied Apply(const BattleResult& result);
    // The last result applied in this run; none before the first.
    static const std::optional<BattleResult>& LastResult();
    // Leaves the battle: "Menu" loads through the kept fader and opens the
    // given screen.
    static void Leave(MainMenuNavigation screen, WorldMapNavigation worldMap = WorldMapNavigation::None);

    // The tournament's seam: what a survival run's score does to the season.
    // Unset: it is added to this run's tournament entry.
    inline static std::function<void(const BattleResult&)> tournamentScore;

    static void ResetForTests();
};
