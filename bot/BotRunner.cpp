/*
 * Turns the bot's command line into running objects and reports on them afterwards. ParseMode and
 * SetCampaignStages leave part of their result in the globals below, so they have to run before
 * Start, which picks one of three roads from them: the tutorial road, the campaign walker, or a
 * battle bot with either the menu walker or a scene hook beside it. Stop takes all of it down, and
 * the report methods read whichever object is alive, so they have to be called before Stop.
 */
#include "bot/BotRunner.h"

#include <charconv>
#include <memory>

#include "bot/BotProgress.h"
#include "bot/CampaignWalker.h"
#include "bot/MenuErrands.h"
#include "bot/MenuWalker.h"
#include "bot/SurvivalProgress.h"
#include "bot/TutorialFollower.h"
#include "bot/TutorialRoad.h"
#include "engine/core/SceneManager.h"

namespace {

std::unique_ptr<BattleBot> g_bot;
std::unique_ptr<MenuWalker> g_walker;
std::unique_ptr<TutorialRoad> g_tutorial;
// These flags carry the mode from ParseMode to Start, since BattleBot::Options has no field set
// for the tutorial or the campaign.
bool g_tutorialMode = false;
std::unique_ptr<CampaignWalker> g_campaign;
bool g_campaignAsked = false;
// -1 stands for the whole campaign.
int g_campaignStages = -1;
int g_sceneHook = -1;

}  // namespace

const char* BotRunner::Usage() {
    return "  --bot MODE     boot, then let the test bot play the battle of --stage:\n"
           "                 play, idle or save-me (plays and takes the revive);\n"
           "                 menus: from Login through the menus, stage 1.1 won, then 1.2 started;\n"
           "                 tutorial: a new player following every lesson's hints (with\n"
           "                 --screenshot X.png, a picture X_<Lesson>.png of each first hint)\n"
           "                 campaign: a new player's whole game through the menus (every stage on\n"
           "                 Normal, spending, claims and gifts between them, one battle lost, a\n"
           "                 tournament entry and a survival run)\n"
           "  --campaign-stages N  with --bot campaign: end the run once N more stages are won\n";
}

bool BotRunner::ParseMode(std::string_view mode, BattleBot::Options* options, std::string* error) {
    BattleBot::Options o;
    o.quitAfterResultFrames = kFramesAfterResult;
    // Both flags are set anew on each call, so a mode parsed earlier does not linger. They change
    // even when the mode turns out to be unknown; the caller's options do not.
    g_tutorialMode = mode == "tutorial";
    g_campaignAsked = false;
    if (g_tutorialMode) {
        o.quitAfterResultFrames = -1;
    } else if (mode == "menus" || mode == "campaign") {
        o.throughMenus = true;
        // With a walker in charge, the end of a battle is not the end of the run: Start hands
        // kFramesAfterResult to the walker instead.
        o.quitAfterResultFrames = -1;
        g_campaignAsked = mode == "campaign";
    } else if (mode == "idle") {
        o.idle = true;
    } else if (mode == "save-me") {
        o.useSaveMe = true;
    } else if (mode != "play") {
        if (error)
            *error = "--bot wants play, idle, save-me, menus, tutorial or campaign, not \"" + std::string(mode) + "\"";
        return false;
    }
    *options = o;
    return true;
}

void BotRunner::Start(const BattleBot::Options& options) {
    // A second Start does nothing until Stop. The menu walker needs no test of its own, because it
    // is made together with g_bot.
    if (g_bot || g_tutorial || g_campaign) return;
    if (g_tutorialMode) {
        // No battle bot: the hints say what to press, and the hero that
        // stands still loses into the lose screen's lessons.
        std::string prefix = engine::Engine::options().screenshot;
        // Cuts the extension so that lesson names can be appended: "out.png" becomes "out". A bare
        // ".png" is not longer than 4 characters and stays whole.
        if (prefix.size() > 4 && prefix.substr(prefix.size() - 4) == ".png") prefix.resize(prefix.size() - 4);
        g_tutorial = std::make_unique<TutorialRoad>(TutorialRoad::Options{prefix, true, 1500});
        g_tutorial->Attach();
        return;
    }
    if (g_campaignAsked) {
        // The walker makes a bot for each battle itself.
        CampaignWalker::Plan plan;
        plan.loseOnce = true;
        plan.survival = true;
        plan.quitAfterFrames = kFramesAfterResult;
        // Read here once, so a later SetCampaignStages does not reach a walker already made.
        plan.stagesToWin = g_campaignStages;
        g_campaign = std::make_unique<CampaignWalker>(plan, CampaignHooks());
        g_campaign->Attach();
        return;
    }
    g_bot = std::make_unique<BattleBot>(options);
    g_bot->Attach();
    if (options.throughMenus) {
        // A new player's road: Login, the map, stage 1.1 won, back to the
        // map, stage 1.2 started.
        g_walker = std::make_unique<MenuWalker>(std::vector<std::string>{"1.1", "1.2"}, kFramesAfterResult);
        g_walker->Attach();
        return;
    }
    // The world map's job in a real run: the battle once the profile is in,
    // with what a player who reached the stage owns (as the e2e tests play).
    g_sceneHook = engine::SceneManager::AddSceneLoaded([](const std::string& name) {
        if (name == "Login") EnterBattle();
    });
}

void BotRunner::EnterBattle(const std::function<void()>& beforeBuild) {
    // The profile is brought up before the scene is built, so that the battle starts with the gun,
    // levels and grenades it was given.
    BotProgress::ApplyToCurrentStage();
    SurvivalProgress::ApplyToSurvival();
    if (beforeBuild) beforeBuild();
    // Not LoadScene: that would give Login a frame and start the battle a
    // frame later, another battle for the same seed.
    engine::SceneManager::LoadNow("GamePlay");
}

bool BotRunner::SetCampaignStages(std::string_view text, std::string* error) {
    // Reset first, so empty or bad text leaves the whole campaign as the plan.
    g_campaignStages = -1;
    if (text.empty()) return true;
    int n = -1;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
    // The number has to use up the whole text: "5x" stops at the x and is refused, as are "0",
    // "-2", "+5" and a number too big for an int.
    if (ec != std::errc() || end != text.data() + text.size() || n < 1) {
        if (error)
            *error = std::string(kCampaignStages) + " wants a count of stages (1 or more), not \"" + std::string(text) +
                     "\"";
        return false;
    }
    g_campaignStages = n;
    return true;
}

void BotRunner::Stop() {
    // The hook goes first, and its id is cleared so that a second Stop does not remove it again.
    // The mode flags and the stage count are kept.
    if (g_sceneHook >= 0) engine::SceneManager::RemoveSceneLoaded(g_sceneHook);
    g_sceneHook = -1;
    g_walker.reset();
    g_tutorial.reset();
    g_campaign.reset();
    g_bot.reset();
}

CampaignWalker::Hooks BotRunner::CampaignHooks() {
    CampaignWalker::Hooks hooks;
    // A lesson on screen: do what its hint asks, as a new player would.
    hooks.tutorial = [follower = std::make_shared<TutorialFollower>()] {
        if (!TutorialFollower::HintShowing()) return false;
        follower->Update();
        return true;
    };
    // One errands object stands behind all four hooks and lives as long as the last of them, so
    // they share whatever it remembers between frames.
    auto errands = std::make_shared<MenuErrands>();
    hooks.dailyGift = [errands](CampaignWalker::Counts& c) { return errands->DailyGift(c); };
    hooks.skillTree = [errands](CampaignWalker::Counts& c) { return errands->SkillTree(c); };
    hooks.freeGifts = [errands](CampaignWalker::Counts& c) { return errands->FreeGifts(c); };
    hooks.tournament = [errands](CampaignWalker::Counts& c) { return errands->Tournament(c); };
    return hooks;
}

std::string BotRunner::CampaignSummary() {
    // "from" and "found" were taken when the walker first saw the menu, while "left" and "next"
    // are worked out at this call. "from=none" therefore means either that the menu was not
    // reached or that no stage was left to play.
    if (!g_campaign) return "";
    const CampaignWalker::Counts& c = g_campaign->counts();
    return std::string(g_campaign->done() ? "done" : "unfinished") + " won=" + std::to_string(c.stagesWon) +
           " lost=" + std::to_string(c.battlesLost) + " survival=" + std::to_string(c.survivalRuns) +
           " claims=" + std::to_string(c.claims) + " gun-upgrades=" + std::to_string(c.gunUpgrades) +
           " hero-upgrades=" + std::to_string(c.heroUpgrades) + " daily-gifts=" + std::to_string(c.dailyGifts) +
           " skills=" + std::to_string(c.skillsTrained) + " skill-upgrades=" + std::to_string(c.skillUpgrades) +
           " free-gifts=" + std::to_string(c.freeGifts) + " tournament=" + std::to_string(c.tournamentRuns) +
           " from=" + (g_campaign->startStage().empty() ? std::string("none") : g_campaign->startStage()) +
           " found=" + (g_campaign->startFingerprint().empty() ? std::string("none") : g_campaign->startFingerprint()) +
           " left=" + CampaignWalker::Fingerprint(CampaignWalker::SavedProgress()) +
           " next=" + (CampaignWalker::NextStage().empty() ? std::string("none") : CampaignWalker::NextStage());
}

std::string BotRunner::WalkedStages() {
    if (!g_walker) return "";
    std::string out;
    for (const std::string& s : g_walker->started()) out += (out.empty() ? "" : ",") + s;
    return out;
}

std::string BotRunner::ResultName() {
    // The tutorial has no battle bot, so it is asked first. A campaign run gives "" here, since
    // its bots belong to the walker; CampaignSummary speaks for it.
    if (g_tutorial) return TutorialRoad::AllDone() ? "tutorial-done" : "tutorial-unfinished";
    if (!g_bot) return "";
    switch (g_bot->result()) {
        case BattleBot::Result::Won: return "won";
        case BattleBot::Result::Lost: return "lost";
        case BattleBot::Result::None: break;
    }
    return "none";
}
