// The campaign bot stopped and started again as a player's phone does it: the
// game binary runs `--bot campaign` on one data folder for a few stages and
// quits, then a new process goes on from the saved profile. The summary line
// of each says where it started and fingerprints the saved progress (coins,
// gems, medals, rank, guns, heroes, skills, stages, quests) as it found and
// as it left it.
#include <sys/wait.h>

#include <cstdio>
#include <map>
#include <sstream>
#include <string>

#include "bot/CampaignWalker.h"
#include "data/GameData.h"
#include "e2e/BotFixture.h"

namespace {

class CampaignRestartTest : public BotFixture {
protected:
    // One run of the game binary on the fixture's data folder: its summary's
    // "campaign=" fields by name (empty when it printed none).
    std::map<std::string, std::string> RunGame(const std::string& args) {
        const std::string cmd = std::string(GAME_BINARY_DIR) + "/app/game --headless --data-dir " +
                                dir.path().string() + " " + args + " 2>/dev/null";
        std::map<std::string, std::string> fields;
        FILE* p = popen(cmd.c_str(), "r");
        if (!p) return fields;
        std::string out;
        char buf[4096];
        while (fgets(buf, sizeof buf, p)) out += buf;
        const int status = pclose(p);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << cmd << "\n" << out;
        const size_t at = out.rfind(" campaign=");
        if (at == std::string::npos) {
            ADD_FAILURE() << "no campaign summary: " << out;
            return fields;
        }
        std::istringstream words(out.substr(at + 10));
        std::string word;
        words >> fields["state"];
        while (words >> word && word.rfind("digest=", 0) != 0) {
            const size_t eq = word.find('=');
            if (eq != std::string::npos) fields[word.substr(0, eq)] = word.substr(eq + 1);
        }
        return fields;
    }

    // What a fresh boot in this test's process reads from the folder (only
    // at the end: a boot in this process does not keep the free gift's wait).
    void ExpectFolderHolds(const std::string& fingerprint, const std::string& next) {
        StartProcess(1);
        Boot();
        EXPECT_EQ(CampaignWalker::Fingerprint(CampaignWalker::SavedProgress()), fingerprint)
            << CampaignWalker::SavedProgress();
        EXPECT_EQ(CampaignWalker::NextStage(), next);
        EndProcess();
    }
};

TEST_F(CampaignRestartTest, ASecondProcessGoesOnWhereTheFirstStoppedWithNothingLost) {
    auto first = RunGame("--bot campaign --campaign-stages 2");
    EXPECT_EQ(first["state"], "done");
    EXPECT_EQ(first["from"], "1.1");
    EXPECT_EQ(first["won"], "2");
    EXPECT_EQ(first["lost"], "1") << "a new player's battle lost on purpose";
    EXPECT_EQ(first["next"], "1.3");
    EXPECT_EQ(first["free-gifts"], "1");
    EXPECT_EQ(first["daily-gifts"], "1");
    ASSERT_FALSE(first["left"].empty());
    ASSERT_NE(first["found"], first["left"]) << "the first run changed nothing";

    auto second = RunGame("--bot campaign --campaign-stages 2");
    EXPECT_EQ(second["state"], "done");
    EXPECT_EQ(second["from"], "1.3");
    EXPECT_EQ(second["found"], first["left"]) << "the second process found what the first left";
    EXPECT_EQ(second["lost"], "0") << "a restarted run is no new player's";
    EXPECT_EQ(second["won"], "2");
    EXPECT_EQ(second["next"], "1.5");
    EXPECT_EQ(second["free-gifts"], "0") << "the next slot's wait went on across the restart";
    EXPECT_EQ(second["daily-gifts"], "0") << "the day's gift was taken";
    ExpectFolderHolds(second["left"], "1.5");
}

}  // namespace
