#include "bot/BotRunner.h"

#include <memory>

#include "bot/BotProgress.h"
#include "bot/MenuWalker.h"
#include "bot/SurvivalProgress.h"
#include "bot/TutorialRoad.h"
#include "engine/core/SceneManager.h"

namespace {

std::unique_ptr<BattleBot> g_bot;
std::unique_ptr<MenuWalker> g_walker;
std::unique_ptr<TutorialRoad> g_tutorial;
bool g_tutorialMode = false;
int g_sceneHook = -1;

}  // namespace

const char* BotRunner::Usage() {
    return "  --bot MODE     boot, then let the test bot play the battle of --stage:\n"
           "                 play, idle or save-me (plays and takes the revive);\n"
           "                 menus: from Login through the menus, stage 1.1 won, then 1.2 started;\n"
           "                 tutorial: a new player following every lesson's hints (with\n"
           "                 --screenshot X.png, a picture X_<Lesson>.png of each first hint)\n";
}

bool BotRunner::ParseMode(std::string_view mode, BattleBot::Options* options, std::string* error) {
    BattleBot::Options o;
    o.quitAfterResultFrames = kFramesAfterResult;
    g_tutorialMode = mode == "tutorial";
    if (g_tutorialMode) {
        o.quitAfterResultFrames = -1;
    } else if (mode == "menus") {
        o.throughMenus = true;
        o.quitAfterResultFrames = -1;
    } else if (mode == "idle") {
        o.idle = true;
    } else if (mode == "save-me") {
        o.useSaveMe = true;
    } else if (mode != "play") {
        if (error) *error = "--bot wants play, idle, save-me, menus or tutorial, not \"" + std::string(mode) + "\"";
        return false;
    }
    *options = o;
    return true;
}

void BotRunner::Start(const BattleBot::Options& options) {
    if (g_bot || g_tutorial) return;
    if (g_tutorialMode) {
        // No battle bot: the hints say what to press, and the hero that
        // stands still loses into the lose screen's lessons.
        std::string prefix = engine::Engine::options().screenshot;
        if (prefix.size() > 4 && prefix.substr(prefix.size() - 4) == ".png") prefix.resize(prefix.size() - 4);
        g_tutorial = std::make_unique<TutorialRoad>(TutorialRoad::Options{prefix, true, 1500});
        g_tutorial->Attach();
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
    BotProgress::ApplyToCurrentStage();
    SurvivalProgress::ApplyToSurvival();
    if (beforeBuild) beforeBuild();
    // Not LoadScene: that would give Login a frame and start the battle a
    // frame later, another battle for the same seed.
    engine::SceneManager::LoadNow("GamePlay");
}

void BotRunner::Stop() {
    if (g_sceneHook >= 0) engine::SceneManager::RemoveSceneLoaded(g_sceneHook);
    g_sceneHook = -1;
    g_walker.reset();
    g_tutorial.reset();
    g_bot.reset();
}

std::string BotRunner::WalkedStages() {
    if (!g_walker) return "";
    std::string out;
    for (const std::string& s : g_walker->started()) out += (out.empty() ? "" : ",") + s;
    return out;
}

std::string BotRunner::ResultName() {
    if (g_tutorial) return TutorialRoad::AllDone() ? "tutorial-done" : "tutorial-unfinished";
    if (!g_bot) return "";
    switch (g_bot->result()) {
        case BattleBot::Result::Won: return "won";
        case BattleBot::Result::Lost: return "lost";
        case BattleBot::Result::None: break;
    }
    return "none";
}
