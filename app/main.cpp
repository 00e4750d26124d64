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
#include "engine/core/CommandLine.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "hud/HudPreview.h"
#include "services/ServiceOptions.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    auto cl = engine::CommandLine::Parse(args, {BattleStartOptions::kStage, BattleStartOptions::kDifficulty,
                                                BattleStartOptions::kMode, HudPreview::kScreen, HudPreview::kLanguage,
                                                BotRunner::kOption, ServiceOptions::kClockUrl, ServiceOptions::kAds});
    if (cl.help) {
        std::fputs(engine::CommandLine::Usage(), stdout);
        std::fputs(BattleStartOptions::Usage(), stdout);
        std::fputs(HudPreview::Usage(), stdout);
        std::fputs(BotRunner::Usage(), stdout);
        std::fputs(ServiceOptions::Usage(), stdout);
        return 0;
    }
    if (!cl.error.empty()) {
        std::fprintf(stderr, "game: %s\n%s%s", cl.error.c_str(), engine::CommandLine::Usage(),
                     BattleStartOptions::Usage());
        return 2;
    }
    auto option = [&cl](const char* name) -> std::string_view {
        const std::string* v = cl.AppOption(name);
        return v ? std::string_view(*v) : std::string_view();
    };
    std::string battleError;
    if (!BattleStartOptions::Apply(option(BattleStartOptions::kStage), option(BattleStartOptions::kDifficulty),
                                   option(BattleStartOptions::kMode), &battleError)) {
        std::fprintf(stderr, "game: %s\n%s", battleError.c_str(), BattleStartOptions::Usage());
        return 2;
    }
    BattleBot::Options botOptions;
    const bool withBot = cl.AppOption(BotRunner::kOption) != nullptr;
    if (withBot && !BotRunner::ParseMode(option(BotRunner::kOption), &botOptions, &battleError)) {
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
    std::string error;
    if (!engine::Engine::Init(cl.options, &error)) {
        std::fprintf(stderr, "game: %s\n", error.c_str());
        return 1;
    }
    if (!engine::Input::Configure(cl.options)) return 1;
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
    if (withBot) BotRunner::Start(botOptions);
    GameScenes::Setup(cl.options);
    int code = engine::Engine::Run();
    if (cl.options.headless) {
        std::string bot = withBot ? " bot=" + BotRunner::ResultName() : std::string();
        if (!BotRunner::WalkedStages().empty()) bot += " walked=" + BotRunner::WalkedStages();
        // The digest comes last: same seed and input, same digest.
        std::printf("frames=%lld simulated=%.2fs scene=%s%s digest=%s\n",
                    static_cast<long long>(engine::Engine::framesRun()), engine::Time::unscaledTime,
                    engine::SceneManager::ActiveSceneName().c_str(), bot.c_str(),
                    BattleDigest::ToString(BattleDigest::Compute()).c_str());
    }
    engine::Engine::Shutdown();
    BotRunner::Stop();
    return code;
}
