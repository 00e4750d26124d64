#pragma once
// Whole battles played by the test bot, the way a player's run goes: boot,
// "Login" loads the profile from the data folder, then the battle of the
// chosen stage (as the world map would start it), played through the
// player's input until the result.
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>

#include "app/GameScenes.h"
#include "battle/BattleStartOptions.h"
#include "battle/GameController.h"
#include "bot/BattleBot.h"
#include "bot/BattleDigest.h"
#include "bot/BotProgress.h"
#include "bot/BotRunner.h"
#include "bot/SurvivalProgress.h"
#include "data/GameData.h"
#include "data/MapUtils.h"
#include "data/ProfileManager.h"
#include "engine/core/Core.h"
#include "engine/input/Input.h"
#include "engine/storage/PlayerPrefs.h"
#include "support/TempDataDir.h"

class BotFixture : public ::testing::Test {
protected:
    struct Run {
        BattleBot::Result result = BattleBot::Result::None;
        uint64_t digest = 0;
        double seconds = 0;  // game time played
        int coinsBefore = 0, coinsAfter = 0;
        int jumps = 0, grenades = 0, saveMeTaken = 0, saveMeFrames = 0;
        float heroHp = 0;
        int supportsUsed = 0;
        std::set<std::string, std::less<>> kindsMet;
    };

    TempDataDir dir;

    void TearDown() override { EndProcess(); }

    // One process: the engine up with `seed`, the store on the test's folder,
    // the hub fresh.
    void StartProcess(uint64_t seed) {
        EndProcess();
        GameData::ResetForTests();
        MapUtils::ResetForTests();
        ProfileManager::ResetForTests();
        engine::EngineOptions o;
        o.headless = true;
        o.seed = seed;
        ASSERT_TRUE(engine::Engine::Init(o));
        engine::Input::Reset();
        GameScenes::RegisterAll();
        running_ = true;
    }
    void EndProcess() {
        if (!running_) return;
        running_ = false;
        engine::Engine::ApplicationQuit();
        engine::Engine::Shutdown();
        engine::Input::Reset();
        engine::PlayerPrefs::Close();
        GameController::Reset();
    }

    // Boots to "Login" (the profile and the tables loaded) and stops there.
    void Boot() {
        engine::SceneManager::LoadNow("Boot");
        for (int i = 0; i < 600 && engine::SceneManager::ActiveSceneName() != "Login"; ++i)
            engine::Engine::StepFrames(1);
        ASSERT_EQ(engine::SceneManager::ActiveSceneName(), "Login");
    }

    // Plays `stage` in a fresh process: at most `maxSeconds` of game time,
    // and one more second after the result for the payout.
    Run Play(const std::string& stage, const char* difficulty, BattleBot::Options options, uint64_t seed = 1,
             double maxSeconds = 240, const char* mode = "", int framesAfterResult = 60) {
        Run run;
        StartProcess(seed);
        Boot();
        if (::testing::Test::HasFatalFailure()) return run;
        EXPECT_TRUE(BattleStartOptions::Apply(stage, difficulty, mode));
        BattleBot bot(std::move(options));
        bot.Attach();
        // As `--bot` enters it: a campaign stage with what a player who
        // reached it owns, a survival run with what a player who has just
        // opened survival owns; the coins counted after what that bought.
        BotRunner::EnterBattle([&run] {
            if (GameData::playerResources) run.coinsBefore = GameData::playerResources->coin;
        });
        const int maxFrames = static_cast<int>(maxSeconds * 60);
        for (int i = 0; i < maxFrames && bot.framesSinceResult() < framesAfterResult; ++i)
            engine::Engine::StepFrames(1);
        run.result = bot.result();
        run.digest = BattleDigest::Compute();
        run.seconds = engine::Time::time;
        run.jumps = bot.jumps();
        run.grenades = bot.grenades();
        run.saveMeTaken = bot.saveMeTaken();
        run.saveMeFrames = bot.saveMeFrames();
        run.supportsUsed = bot.supportsUsed();
        run.kindsMet = bot.kindsMet();
        if (GameData::playerResources) run.coinsAfter = GameData::playerResources->coin;
        if (GameController::Exists() && GameController::Instance()->Player())
            run.heroHp = GameController::Instance()->Player()->stats.hp;
        bot.Detach();
        return run;
    }

private:
    bool running_ = false;
};
