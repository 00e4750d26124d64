// The game binary: parses the command line, starts the engine, registers the
// game's scenes and runs the frame loop.
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "app/GameScenes.h"
#include "battle/BattleStartOptions.h"
#include "bot/BattleDigest.h"
#include "bot/BotRunner.h"
#include "bot/ScreenTour.h"
#include "engine/core/CommandLine.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/platform/Platform.h"
#include "hud/HudPreview.h"
#include "services/ServiceOptions.h"
#include "survival/SurvivalModeController.h"

// The checks go from cheap to costly: the options, then the display, then the engine, then
// whatever needs the engine's resources, so most bad command lines are refused before anything has
// started. The exit code is 2 for a refused request and 1 when the engine, the input file or the
// recording fails; otherwise it is what Run returned, or 0 for help. Once Init has succeeded,
// every early return has to call Shutdown first.
int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    // The names listed here are the game's own options, handed to the engine's parser and read
    // back by the same name through AppOption. A new option has to be added here as well as read
    // below.
    auto cl = engine::CommandLine::Parse(
        args, {BattleStartOptions::kStage, BattleStartOptions::kDifficulty, BattleStartOptions::kMode,
               HudPreview::kScreen, HudPreview::kLanguage, BotRunner::kOption, ServiceOptions::kClockUrl,
               ServiceOptions::kAds, ScreenTour::kOption, BotRunner::kCampaignStages});
    if (cl.help) {
        std::fputs(engine::CommandLine::Usage(), stdout);
        std::fputs(BattleStartOptions::Usage(), stdout);
        std::fputs(HudPreview::Usage(), stdout);
        std::fputs(BotRunner::Usage(), stdout);
        std::fputs(ScreenTour::Usage(), stdout);
        std::fputs(ServiceOptions::Usage(), stdout);
        return 0;
    }
    if (!cl.error.empty()) {
        std::fprintf(stderr, "game: %s\n%s%s", cl.error.c_str(), engine::CommandLine::Usage(),
                     BattleStartOptions::Usage());
        return 2;
    }
    // An absent option and an empty one both come out as an empty view. Where the difference
    // matters, as for the bot and the tour, AppOption is asked directly. The view points into cl,
    // so it must not outlive it.
    auto option = [&cl](const char* name) -> std::string_view {
        const std::string* v = cl.AppOption(name);
        return v ? std::string_view(*v) : std::string_view();
    };
    std::string battleError;
    // Runs before the engine starts. Whether the stage exists is a separate question, asked after
    // Init.
    if (!BattleStartOptions::Apply(option(BattleStartOptions::kStage), option(BattleStartOptions::kDifficulty),
                                   option(BattleStartOptions::kMode), &battleError)) {
        std::fprintf(stderr, "game: %s\n%s", battleError.c_str(), BattleStartOptions::Usage());
        return 2;
    }
    BattleBot::Options botOptions;
    // The option's presence decides, not its value; ParseMode then judges the value, even an empty
    // one.
    const bool withBot = cl.AppOption(BotRunner::kOption) != nullptr;
    if (withBot && !BotRunner::ParseMode(option(BotRunner::kOption), &botOptions, &battleError)) {
        std::fprintf(stderr, "game: %s\n%s", battleError.c_str(), BotRunner::Usage());
        return 2;
    }
    // Called even when the option is absent, so an empty text has to be accepted, or no ordinary
    // run would get past this point.
    if (!BotRunner::SetCampaignStages(option(BotRunner::kCampaignStages), &battleError)) {
        std::fprintf(stderr, "game: %s\n%s", battleError.c_str(), BotRunner::Usage());
        return 2;
    }
    if (!cl.options.headless && !engine::DisplayAvailable()) {
        std::fprintf(stderr,
                     "game: no display found. Run it headless instead, e.g.\n"
                     "  ./run --headless --frames 600\n"
                     "or start it under a display (for example: xvfb-run ./run).\n");
        return 2;
    }
    // A replay is played at the size it was recorded at: what is on screen
    // matters to the game.
    if (!cl.options.replay.empty()) {
        const engine::ScreenSize size = engine::InputScript::LoadSize(cl.options.replay);
        // A recording without a valid size leaves the requested one alone. With a 1280x720
        // recording and 1920x1080 asked for, the options become 1280x720 and a note is printed;
        // equal sizes pass silently. This has to precede Init, which takes its options from here.
        if (size.valid() && (size.width != cl.options.width || size.height != cl.options.height)) {
            std::fprintf(stderr, "game: replaying at the recording's size %dx%d\n", size.width, size.height);
            cl.options.width = size.width;
            cl.options.height = size.height;
        }
    }
    std::string error;
    if (!engine::Engine::Init(cl.options, &error)) {
        std::fprintf(stderr, "game: %s\n", error.c_str());
        return 1;
    }
    if (!engine::Input::Configure(cl.options)) {
        std::fprintf(stderr, "game: cannot use the input file (see the log above)\n");
        engine::Engine::Shutdown();
        return 1;
    }
    // Refused now rather than after an unusable run.
    if (!BattleStartOptions::StageExists(option(BattleStartOptions::kStage), &error)) {
        std::fprintf(stderr, "game: %s\n", error.c_str());
        engine::Engine::Shutdown();
        return 2;
    }
    // Registered this early so that the scene name can be checked against the list. Setup calls
    // RegisterAll again, so registering the same scenes twice must stay harmless.
    GameScenes::RegisterAll();
    if (!cl.options.firstScene.empty() && !engine::SceneManager::Exists(cl.options.firstScene)) {
        std::string names;
        // Each name brings its own leading space, which is why the message has none after "there
        // are:".
        for (const std::string& n : engine::SceneManager::Names()) names += " " + n;
        std::fprintf(stderr, "game: --scene %s: no such scene; there are:%s\n", cl.options.firstScene.c_str(),
                     names.c_str());
        engine::Engine::Shutdown();
        return 2;
    }
    // After Init: the languages are read from the resources.
    if (!HudPreview::Apply(option(HudPreview::kLanguage), option(HudPreview::kScreen), &error)) {
        std::fprintf(stderr, "game: %s\n%s", error.c_str(), HudPreview::Usage());
        engine::Engine::Shutdown();
        return 2;
    }
    if (!ServiceOptions::Apply(option(ServiceOptions::kClockUrl), option(ServiceOptions::kAds), cl.options.headless,
                               &error)) {
        std::fprintf(stderr, "game: %s\n%s", error.c_str(), ServiceOptions::Usage());
        engine::Engine::Shutdown();
        return 2;
    }
    // The bot and the tour are started before Setup, so they are in place when the first scene
    // loads.
    if (withBot) BotRunner::Start(botOptions);
    if (const std::string* tour = cl.AppOption(ScreenTour::kOption)) {
        if (cl.options.headless || tour->empty()) {
            std::fprintf(stderr, "game: --tour DIR draws its pictures: run it windowed (under xvfb-run)\n");
            engine::Engine::Shutdown();
            return 2;
        }
        ScreenTour::Start(*tour);
    }
    GameScenes::Setup(cl.options);
    // The code is kept rather than returned at once: the recording has to be closed, and the
    // summary reads the world, the clock and the active scene, all before Shutdown.
    int code = engine::Engine::Run();
    // A recording that could not be written (a full disk) is a failed run.
    if (engine::Input::recording() && !engine::Input::StopRecording()) {
        std::fprintf(stderr, "game: could not write the input recording %s\n", cl.options.record.c_str());
        code = 1;
    }
    // Each optional part carries its own leading space, so a missing one leaves no gap:
    // "scene=Menu digest=..." without a bot, "scene=Menu bot=... digest=..." with one.
    if (cl.options.headless) {
        std::string bot = withBot ? " bot=" + BotRunner::ResultName() : std::string();
        if (!BotRunner::WalkedStages().empty()) bot += " walked=" + BotRunner::WalkedStages();
        // A campaign summary takes the place of the bot result and the walked stages instead of
        // joining them.
        if (!BotRunner::CampaignSummary().empty()) bot = " campaign=" + BotRunner::CampaignSummary();
        // A survival run says how far it got.
        std::string survival;
        if (const auto* run = engine::World::Get().FindObjectOfType<SurvivalModeController>())
            survival = " wave=" + std::to_string(run->numberWave) + " score=" + std::to_string(run->totalScore);
        // The digest comes last: same seed and input, same digest.
        std::printf("frames=%lld simulated=%.2fs scene=%s%s%s digest=%s\n",
                    static_cast<long long>(engine::Engine::framesRun()), engine::Time::unscaledTime,
                    engine::SceneManager::ActiveSceneName().c_str(), bot.c_str(), survival.c_str(),
                    BattleDigest::ToString(BattleDigest::Compute()).c_str());
    }
    engine::Engine::Shutdown();
    // Called whether or not a bot or a tour was started, so both must accept a stop without a
    // start. The bot goes only now because the summary above asks for its results.
    BotRunner::Stop();
    ScreenTour::Stop();
    return code;
}
