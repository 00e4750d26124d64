#pragma once
// A new player's whole game, pressed through the screens as a player presses
// them: Login, then between battles the main screen's errands (the quests
// panel's ready rows claimed on both tabs, the equipped gun upgraded while
// the coins reach, then the hero), the world map, the next stage not yet won
// on Normal, its battle (played by a BattleBot made for each battle), the win
// screen back to the map; a survival run once it opens, and, when the plan
// asks, one battle lost on purpose (the hero stands still, the save-me runs
// out, the lose screen's weapon lesson leads back into the menu).
//
// It only clicks the screens' buttons through the input layer and reads what
// they show; which stage is next comes from the saved profile, so a run that
// is stopped and started again on the same data folder goes on where it was.
//
// Screens that others build are reached through the named hooks below; a
// hook left empty is skipped (its panel, if it opens, is closed by its back
// button).
#include <functional>
#include <memory>
#include <string>

#include "bot/BattleBot.h"
#include "engine/core/Engine.h"

class CampaignWalker : public engine::EngineSystem {
public:
    static constexpr int kClickInterval = 20;  // frames between two clicks
    // Frames a panel is given to show something to press before it is left.
    static constexpr int kSettleFrames = 30;

    struct Plan {
        std::string untilStage;  // the last stage to win ("" = the whole campaign)
        // The first battle of a new player's run (no stage won yet) is lost on purpose.
        bool loseOnce = false;
        bool survival = false;     // one survival run once survival opens
        int quitAfterFrames = -1;  // >= 0: Engine::Quit that many frames after the plan is done
        int stagesToWin = -1;      // >= 0: the plan is done once this run has won that many stages
    };

    struct Counts {
        int stagesWon = 0, battlesLost = 0, survivalRuns = 0;
        int claims = 0;  // quest and achievement rows claimed
        int gunUpgrades = 0, heroUpgrades = 0;
        int errandRounds = 0;  // visits of the main screen's errands
        bool loseScreenSeen = false;
        int coinsSpent = 0;
        int dailyGifts = 0;                        // calendar days collected
        int skillsTrained = 0, skillUpgrades = 0;  // by a point, by gems
        int freeGifts = 0;                         // free-gift slots paid
        int tournamentRuns = 0;                    // tournament entries played to their result
    };

    // Each hook is asked on its screen and answers true while it still has
    // something to do there (it pressed a button, or waits for what it
    // pressed), false once it is done. The walker keeps the pace: a hook is
    // asked again a click interval after it answered true.
    using Hook = std::function<bool(Counts&)>;
    struct Hooks {
        std::function<bool()> tutorial;  // asked first on every frame: true = the frame is its
        Hook dailyGift;                  // the daily gift calendar is open
        Hook skillTree;                  // the skill tree panel is open (from the soldier screen)
        Hook freeGifts;                  // on the main screen and its free-gift panel, before the campaign
        Hook tournament;                 // on the main screen and its tournament panel, once survival is open
    };

    explicit CampaignWalker(Plan plan, Hooks hooks = {});
    ~CampaignWalker() override;
    CampaignWalker(const CampaignWalker&) = delete;
    CampaignWalker& operator=(const CampaignWalker&) = delete;

    void Attach();
    void Detach();

    // The first campaign stage not won on Normal ("" when all are won or the
    // tables are not loaded).
    static std::string NextStage();
    // What a restart must not lose, as text: coins, gems, medals, rank, the
    // guns, heroes, skills, stages, quests and achievements.
    static std::string SavedProgress();
    // A short fingerprint of a text (16 hex digits).
    static std::string Fingerprint(const std::string& text);

    bool done() const { return done_; }
    const Counts& counts() const { return counts_; }
    // The bot of the battle under way (nullptr outside a battle).
    const BattleBot* bot() const { return bot_.get(); }
    // The next stage and the fingerprint of the saved progress as this run
    // found them when the profile was loaded ("" before).
    const std::string& startStage() const { return startStage_; }
    const std::string& startFingerprint() const { return startFingerprint_; }

    void LateUpdate() override;
    void OnShutdown() override;

private:
    enum class Errand { Quests, Weapon, Soldier, FreeGifts, Tournament, Survival, Campaign };

    bool Click(const std::string& path);
    bool ClickButton(const engine::Component* button);
    void OnSceneLoaded(const std::string& scene);
    bool ClosePopups();
    void InMenu();
    void OnMainScreen();
    void InQuests();
    void InWeapon();
    void InSoldier();
    void OnMap();
    void InStagePopup();
    void InBattle();
    bool PlanDone() const;
    // The stage to play next: the next one not won, or, after two losses on
    // it in a row, the one before it once, for its coins.
    std::string TargetStage() const;
    bool SurvivalOpen() const;
    void NextErrand();
    // Asks `hook` at the walker's pace; true while it has the screen.
    bool Ask(const Hook& hook);

    Plan plan_;
    Hooks hooks_;
    Counts counts_;
    std::unique_ptr<BattleBot> bot_;
    bool losing_ = false;    // this battle is the one lost on purpose
    bool lostOnce_ = false;  // the lost battle is behind
    bool survivalDone_ = false;
    bool inSurvival_ = false;
    bool resultCounted_ = false;
    int lossStreak_ = 0;
    bool grinding_ = false;  // this battle replays a won stage
    Errand errand_ = Errand::Quests;
    bool errandOpen_ = false;  // the errand's panel was opened
    int panelFrames_ = 0;      // frames on the open panel with nothing to press
    int questTab_ = 0;
    int lastSpendCoins_ = -1;
    int cooldown_ = kClickInterval;
    int framesDone_ = 0;
    int sceneHook_ = -1;
    bool attached_ = false;
    bool done_ = false;
    bool tournamentRun_ = false;  // this survival run is a tournament entry
    std::string startStage_, startFingerprint_;
};
