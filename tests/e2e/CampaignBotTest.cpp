// A new player's whole game on one data folder, pressed through the menus
// (CampaignWalker): every stage on Normal, spending and claims between
// stages, the daily gift, skills trained, a free gift through the game's ad
// panel, one battle lost on purpose, a tournament entry and a survival run. The game is stopped and
// booted again between parts of the run; each boot must find the profile the
// last one left. One case a map, so that each fits the test timeout in the
// sanitizer build: a case plays the maps before its own as its setup.
#include <memory>
#include <string>

#include "bot/BotRunner.h"
#include "bot/CampaignWalker.h"
#include "e2e/BotFixture.h"
#include "engine/core/Clock.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Ads.h"
#include "services/LocalAdProvider.h"

namespace {

// Game time for a part of the run; the whole campaign takes under an hour.
constexpr double kMaxSeconds = 3 * 3600;

class CampaignBotTest : public BotFixture, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        // A Wednesday all along: the tournament's season and the calendar's
        // day stay put, whenever the test runs.
        engine::Clock::SetSource([] { return engine::LocalDateTime{2026, 12, 23, 10, 0, 0}; });
        engine::Ads::SetProvider(std::make_unique<LocalAdProvider>(0.0f));
    }
    void TearDown() override {
        BotFixture::TearDown();
        engine::Ads::SetProvider(nullptr);
        engine::Clock::SetSource({});
    }

    // One process of the run: boot, then the walker's plan to its end.
    CampaignWalker::Counts Session(const CampaignWalker::Plan& plan) {
        StartProcess(1);
        CampaignWalker walker(plan, BotRunner::CampaignHooks());
        walker.Attach();
        engine::SceneManager::LoadNow("Boot");
        const int maxFrames = static_cast<int>(kMaxSeconds * 60);
        for (int i = 0; i < maxFrames && !walker.done(); ++i) engine::Engine::StepFrames(1);
        EXPECT_TRUE(walker.done()) << "the plan up to " << plan.untilStage << " stopped at "
                                   << CampaignWalker::NextStage();
        CampaignWalker::Counts counts = walker.counts();
        walker.Detach();
        lastSaved_ = CampaignWalker::SavedProgress();
        EndProcess();
        return counts;
    }

    // A fresh boot on the same folder finds what the last process left.
    void ExpectNothingLost() {
        StartProcess(2);
        Boot();
        EXPECT_EQ(CampaignWalker::SavedProgress(), lastSaved_);
        EndProcess();
    }

    std::string lastSaved_;
};

// The run, one process a part: the first map's first half starts with the
// battle lost on purpose, the second map's with the survival run (open once
// the first map is won). Every case walks the same road, so a case's setup
// is the parts before its map exactly as the cases before played them.
CampaignWalker::Plan Part(int map, bool firstHalf) {
    CampaignWalker::Plan plan;
    plan.untilStage = std::to_string(map) + (firstHalf ? ".4" : ".8");
    plan.loseOnce = map == 1 && firstHalf;
    plan.survival = map == 2 && firstHalf;
    return plan;
}

TEST_P(CampaignBotTest, ANewPlayerPlaysTheMapThroughTheMenusAcrossRestarts) {
    const int map = GetParam();
    for (int before = 1; before < map; ++before) {
        Session(Part(before, true));
        Session(Part(before, false));
    }
    if (map > 1) {
        ExpectNothingLost();
        ASSERT_EQ(CampaignWalker::NextStage(), std::to_string(map) + ".1");
    }

    const CampaignWalker::Counts a = Session(Part(map, true));
    ExpectNothingLost();
    EXPECT_GE(a.stagesWon, 4);
    if (map == 1) {
        EXPECT_GE(a.battlesLost, 1);
        EXPECT_TRUE(a.loseScreenSeen) << "the lose screen showed its lessons";
        EXPECT_GT(a.gunUpgrades, 0) << "the starting coins upgrade the gun";
        EXPECT_EQ(a.dailyGifts, 1) << "a new player's first calendar day";
    }
    if (map == 2) {
        EXPECT_EQ(a.survivalRuns, 1);
        EXPECT_EQ(a.tournamentRuns, 1) << "one entry with a ticket";
    }

    const CampaignWalker::Counts b = Session(Part(map, false));
    ExpectNothingLost();
    EXPECT_GE(b.stagesWon, 4);
    EXPECT_GT(a.claims + b.claims, 0) << "ready quests and achievements were claimed";
    EXPECT_GT(a.gunUpgrades + a.heroUpgrades + b.gunUpgrades + b.heroUpgrades, 0);
    EXPECT_GT(a.skillsTrained + b.skillsTrained, 0) << "the hero's levels give points the tree takes";
    if (map == 1) {
        EXPECT_GE(a.freeGifts, 1) << "the first slot, through the ad panel";
    }
    if (map > 1) {
        // The clock stands on one day: its calendar gift and its entry are taken once.
        EXPECT_EQ(a.dailyGifts + b.dailyGifts, 0);
        EXPECT_EQ(b.tournamentRuns, 0);
    }
    EXPECT_EQ(CampaignWalker::NextStage(), map == 3 ? "" : std::to_string(map + 1) + ".1");
}

INSTANTIATE_TEST_SUITE_P(Maps, CampaignBotTest, ::testing::Values(1, 2, 3));

}  // namespace
