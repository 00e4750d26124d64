// The game binary's command line, run as a user runs it: what it refuses at
// start, how it reports a recording it could not write, and replays.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/TempFolder.h"

namespace {

struct Outcome {
    int code = -1;
    std::string out;  // stdout and stderr
};

Outcome RunGame(const std::string& args) {
    TempFolder data("kestrum-cli");
    // The log is read: a quiet test run (GAME_LOG_QUIET) must not quieten the game.
    const std::string cmd = "env -u GAME_LOG_QUIET " + std::string(GAME_BINARY_DIR) +
                            "/app/game --headless --data-dir " + data.path().string() + " " + args + " 2>&1";
    Outcome o;
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return o;
    char buf[1024];
    while (fgets(buf, sizeof buf, p)) o.out += buf;
    const int status = pclose(p);
    o.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return o;
}

std::string Digest(const std::string& out) {
    const size_t at = out.rfind("digest=");
    return at == std::string::npos ? "" : out.substr(at + 7, 16);
}

// Each is refused before a frame is played: a long run would mean it was not.
TEST(CommandLineTest, UnusableOptionsAreRefusedAtStartWithAFailingExit) {
    struct Case {
        std::string args, says;
    } cases[] = {
        {"--scene Nope", "no such scene"},
        {"--scene GamePlay --stage 9.9", "no such stage"},
        {"--record /nonexistent-folder/rec.json", "Cannot record input to /nonexistent-folder/rec.json"},
        {"--record /dev/full", "Cannot record input to /dev/full"},  // a full disk
        {"--tour /tmp/kestrum-tour", "run it windowed"},             // pictures need drawing
        {"--bot campaign --campaign-stages 0", "--campaign-stages wants a count"},
        {"--bot campaign --campaign-stages 2x", "--campaign-stages wants a count"},
    };
    for (const Case& c : cases) {
        const Outcome o = RunGame(c.args + " --frames 100000");
        EXPECT_NE(o.code, 0) << c.args;
        EXPECT_NE(o.out.find(c.says), std::string::npos) << c.args << "\n" << o.out;
        EXPECT_EQ(o.out.find("frames=100000"), std::string::npos) << c.args << ": the run went on";
    }
}

// A recording carries the window size it was made at, and a replay plays at
// it: the battle depends on what is on screen.
TEST(CommandLineTest, AReplayPlaysTheBattleAtTheRecordingsSize) {
    TempFolder dir("kestrum-rec");
    const std::string rec = (dir.path() / "rec.json").string();
    const std::string battle = "--scene GamePlay --stage 1.2 --frames 1500";
    const Outcome made = RunGame(battle + " --bot play --size 960x720 --record " + rec);
    ASSERT_EQ(made.code, 0) << made.out;
    std::ifstream in(rec);
    std::stringstream text;
    text << in.rdbuf();
    ASSERT_NE(text.str().find("{\"size\": [960, 720]}"), std::string::npos) << text.str();

    const Outcome replayed = RunGame(battle + " --replay " + rec);
    EXPECT_EQ(replayed.code, 0);
    EXPECT_EQ(Digest(replayed.out), Digest(made.out)) << replayed.out;

    // The same input at another size is another battle: the size is what made them agree.
    std::string events = text.str();
    events.erase(events.find("{\"size\": [960, 720]},"), std::string("{\"size\": [960, 720]},").size());
    const std::string bare = (dir.path() / "bare.json").string();
    std::ofstream(bare) << events;
    const Outcome elsewhere = RunGame(battle + " --replay " + bare);
    EXPECT_NE(Digest(elsewhere.out), Digest(made.out));
}

// Straight into the battle from the command line: the player's data is loaded
// as Login loads it, and the shipped script presses the boosters' START.
TEST(CommandLineTest, TheBattleSceneStraightAwayHasThePlayersDataAndStartsWithTheShippedScript) {
    const Outcome o = RunGame("--scene GamePlay --stage 1.1 --frames 900 --replay " + std::string(GAME_SOURCE_DIR) +
                              "/tools/battle_start_input.json");
    ASSERT_EQ(o.code, 0) << o.out;
    EXPECT_NE(o.out.find("PlayerDudods={\"0\":{\"id\":0,\"level\":1}}"), std::string::npos) << "no player data";
    // The hero has been in a fight: the enemies came, he is no longer at full health.
    const size_t at = o.out.find("[Dudod] summary");
    ASSERT_NE(at, std::string::npos) << o.out;
    const std::string summary = o.out.substr(at, o.out.find('\n', at) - at);
    EXPECT_EQ(summary.find("hp=1000/1000"), std::string::npos) << summary;
}

// The menus' bot as a person starts it: the start-up ad over the login
// is closed as a player closes it, then 1.1 is won and 1.2 started.
TEST(CommandLineTest, TheMenuBotGetsPastTheStartUpAdToTheSecondStage) {
    const Outcome o = RunGame("--bot menus --seed 1 --frames 60000");
    ASSERT_EQ(o.code, 0) << o.out.substr(o.out.size() > 4000 ? o.out.size() - 4000 : 0);
    const size_t at = o.out.rfind("frames=");
    ASSERT_NE(at, std::string::npos);
    EXPECT_NE(o.out.find(" walked=1.1,1.2 ", at), std::string::npos) << o.out.substr(at);
}

// A survival run's summary line names the wave and the score it reached.
TEST(CommandLineTest, ASurvivalRunsSummaryNamesItsWaveAndScore) {
    const Outcome o = RunGame("--bot play --mode survival --frames 4000");
    ASSERT_EQ(o.code, 0) << o.out;
    const size_t at = o.out.rfind("frames=");
    ASSERT_NE(at, std::string::npos) << o.out;
    const std::string line = o.out.substr(at);
    EXPECT_NE(line.find(" wave="), std::string::npos) << line;
    EXPECT_NE(line.find(" score="), std::string::npos) << line;
    EXPECT_EQ(line.find(" wave=0 "), std::string::npos) << "the bot reaches the first wave: " << line;
}

}  // namespace
