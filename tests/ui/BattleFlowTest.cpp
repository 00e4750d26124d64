// The battle's back door, read from plain results: what a battle's end does
// to the player's saved state, in one commit, and that a process killed at any
// point of that commit keeps all of it or none of it.
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "data/BattleEndRules.h"
#include "data/MapUtils.h"
#include "data/PlayerData.h"
#include "data/PlayerDataFixture.h"
#include "data/ProgressTrackers.h"
#include "engine/core/Template.h"
#include "support/SqliteKillSwitch.h"
#include "ui/BattleFlow.h"
#include "ui/Popup.h"

namespace {

constexpr const char* kTrackerKey = "test.tracker.kills";

// Counts kills as a quest would; its save writes them into the store, its
// discard forgets them.
struct KillTracker : IProgressTracker {
    int kills = 0;
    int saves = 0, discards = 0;
    KillTracker() { ProgressTrackers::Register(this); }
    ~KillTracker() override { ProgressTrackers::Unregister(this); }
    KillTracker(const KillTracker&) = delete;
    KillTracker& operator=(const KillTracker&) = delete;
    void Save() override {
        ++saves;
        engine::PlayerPrefs::SetInt(kTrackerKey, engine::PlayerPrefs::GetInt(kTrackerKey) + kills);
        kills = 0;
    }
    void Discard() override {
        ++discards;
        kills = 0;
    }
};

// What the store holds of the player, read back as a new run reads it.
struct Saved {
    bool passed = false;
    int coins = 0, gems = 0, exp = 0, trackerKills = 0;
    bool operator==(const Saved&) const = default;
};

class BattleFlowTest : public PlayerDataFixture {
protected:
    void SetUp() override {
        PlayerDataFixture::SetUp();
        BattleFlow::ResetForTests();
        MapUtils::ResetForTests();
        InstallTables();
        NewPlayer();
    }
    void TearDown() override {
        BattleFlow::ResetForTests();
        MapUtils::ResetForTests();
        PlayerDataFixture::TearDown();
    }

    static void InstallTables() {
        auto stages = std::make_unique<_StaticCampaignStageData>();
        for (const char* id : {"1.1", "1.2", "1.8"}) {
            StaticCampaignStageData s;
            s.stageNameId = id;
            s.map = MapType::Map_1_Desert;
            s.firstTimeRewards.Set(Difficulty::Normal,
                                   {{RewardType::Coin, 100}, {RewardType::Gem, 3}, {RewardType::Exp, 50}});
            s.rewards.Set(Difficulty::Normal, {{RewardType::Coin, 10}});
            stages->push_back(s);
        }
        GameData::staticCampaignStageData = std::move(stages);
        auto ranks = std::make_unique<_StaticRankData>();
        ranks->push_back({1, 0, {}, {}});
        GameData::staticRankData = std::move(ranks);
    }
    // The collections a win touches, empty and on disk.
    static void NewPlayer() {
        GameData::playerProfile = std::make_unique<_PlayerProfile>();
        GameData::playerResources = std::make_unique<_PlayerResourcesData>();
        GameData::playerCampaignStageProgress = std::make_unique<_PlayerCampaignStageProgressData>();
        GameData::playerProfile->Save();
        GameData::playerResources->Save();
        GameData::playerCampaignStageProgress->Save();
        ASSERT_TRUE(PlayerData::Commit("new player"));
    }
    // The collections as a new run loads them from the store.
    static void LoadFromStore() {
        GameData::playerProfile = _PlayerProfile::Load(nullptr, false);
        GameData::playerResources = _PlayerResourcesData::Load(nullptr, false);
        GameData::playerCampaignStageProgress = _PlayerCampaignStageProgressData::Load(nullptr, false);
    }
    Saved ReadBack() {
        NewRun();
        LoadFromStore();
        Saved s;
        s.passed = MapUtils::IsStagePassed("1.1", Difficulty::Normal);
        s.coins = GameData::playerResources->coin;
        s.gems = GameData::playerResources->gem;
        s.exp = GameData::playerProfile->exp;
        s.trackerKills = engine::PlayerPrefs::GetInt(kTrackerKey);
        return s;
    }

    static BattleResult Campaign(const char* stage, BattleOutcome outcome, int coins) {
        BattleResult r;
        r.mode = GameMode::Campaign;
        r.stage = StageData(stage, Difficulty::Normal);
        r.outcome = outcome;
        r.coins = coins;
        r.killsByKind = {{3, 12}, {1, 2}};
        return r;
    }
};

}  // namespace

TEST_F(BattleFlowTest, AWinIsPaidOnceAndCommitsOnceAllTogether) {
    SqliteKillSwitch counter(0);  // counts the transactions that reach the file
    NewRun();
    LoadFromStore();
    KillTracker tracker;
    tracker.kills = 14;
    const int commits = PlayerData::CommitCount();
    const int onDisk = SqliteKillSwitch::Commits();
    const BattleFlow::Applied applied = BattleFlow::Apply(Campaign("1.1", BattleOutcome::Won, 40));
    EXPECT_TRUE(applied.committed);
    EXPECT_EQ(SqliteKillSwitch::Commits() - onDisk, 1) << "the whole win is one store transaction";
    EXPECT_EQ(PlayerData::CommitCount() - commits, 1);
    EXPECT_FALSE(PlayerData::HasPendingChanges());
    EXPECT_EQ(applied.paid,
              (std::vector<RewardData>{{RewardType::Coin, 140}, {RewardType::Gem, 3}, {RewardType::Exp, 50}}));
    EXPECT_EQ(tracker.saves, 1);
    EXPECT_EQ(ReadBack(), (Saved{true, 140, 3, 50, 14}));

    // Won again: the stage is passed, only the battle's coins are paid.
    KillTracker again;
    const int before = PlayerData::CommitCount();
    EXPECT_EQ(BattleFlow::Apply(Campaign("1.1", BattleOutcome::Won, 25)).paid,
              (std::vector<RewardData>{{RewardType::Coin, 25}}));
    EXPECT_EQ(PlayerData::CommitCount() - before, 1);
    EXPECT_EQ(ReadBack(), (Saved{true, 165, 3, 50, 14}));
}

TEST_F(BattleFlowTest, ALostOrAbandonedCampaignBattleKeepsNoneOfItsCounts) {
    for (BattleOutcome outcome : {BattleOutcome::Lost, BattleOutcome::Quit}) {
        SCOPED_TRACE(static_cast<int>(outcome));
        KillTracker tracker;
        tracker.kills = 9;
        // A grenade thrown in the battle is kept by the end's commit.
        engine::PlayerPrefs::SetInt("test.thrown", 1);
        const BattleFlow::Applied applied = BattleFlow::Apply(Campaign("1.1", outcome, 70));
        EXPECT_TRUE(applied.paid.empty());
        EXPECT_EQ(tracker.saves, 0);
        EXPECT_EQ(tracker.discards, 1);
        EXPECT_FALSE(PlayerData::HasPendingChanges());
        EXPECT_EQ(ReadBack(), (Saved{false, 0, 0, 0, 0}));
        EXPECT_EQ(engine::PlayerPrefs::GetInt("test.thrown"), 1);
    }
}

TEST_F(BattleFlowTest, ASurvivalRunPaysItsScoreAndAddsItToTheSeason) {
    KillTracker tracker;
    tracker.kills = 30;
    GameData::playerTournamentData.score = 100;
    BattleResult run;
    run.mode = GameMode::Survival;
    run.outcome = BattleOutcome::Lost;
    run.coins = run.survivalScore = 250;
    run.survivalWaves = 6;
    const int commits = PlayerData::CommitCount();
    EXPECT_EQ(BattleFlow::Apply(run).paid, (std::vector<RewardData>{{RewardType::Coin, 250}}));
    EXPECT_EQ(PlayerData::CommitCount() - commits, 1);
    EXPECT_EQ(GameData::playerTournamentData.score, 350);
    EXPECT_EQ(ReadBack(), (Saved{false, 250, 0, 0, 30})) << "a run's counts always count";

    // The tournament, once it exists, takes the score instead.
    int seen = 0;
    BattleFlow::tournamentScore = [&](const BattleResult& r) { seen = r.survivalScore; };
    LoadFromStore();
    BattleFlow::Apply(run);
    EXPECT_EQ(seen, 250);
    EXPECT_EQ(GameData::playerTournamentData.score, 350);
}

// The prompt opens on the win that asks for it even when nothing asked for
// the popup root before; its once-per-profile flag is set in the same commit.
TEST_F(BattleFlowTest, TheRatingPromptOpensOnTheWinThatSetsItsFlag) {
    ASSERT_NE(engine::Template::Instantiate("UI/Popup"), nullptr);
    Frames(1);
    Popup::Reset();  // as in a run where nothing has shown a popup yet
    auto* root = engine::World::Get().FindObjectOfType<Popup>(true);
    ASSERT_NE(root, nullptr);
    ASSERT_TRUE(root->rate);
    root->rate->gameObject()->SetActive(false);

    EXPECT_FALSE(BattleFlow::Apply(Campaign("1.2", BattleOutcome::Won, 0)).ratingAsked);
    EXPECT_FALSE(root->rate->gameObject()->activeSelf());

    EXPECT_TRUE(BattleFlow::Apply(Campaign("1.8", BattleOutcome::Won, 0)).ratingAsked);
    EXPECT_TRUE(root->rate->gameObject()->activeSelf());
    EXPECT_TRUE(ProfileManager::UserProfile()->isShowRateMap1);
    EXPECT_FALSE(PlayerData::HasPendingChanges());

    root->rate->gameObject()->SetActive(false);
    EXPECT_FALSE(BattleFlow::Apply(Campaign("1.8", BattleOutcome::Won, 0)).ratingAsked) << "once per profile";
    EXPECT_FALSE(root->rate->gameObject()->activeSelf());
    BattleResult hard = Campaign("1.8", BattleOutcome::Won, 0);
    hard.stage = StageData("1.8", Difficulty::Hard);
    EXPECT_FALSE(BattleFlow::Apply(hard).ratingAsked) << "once per map, whatever the difficulty";

    EXPECT_TRUE(BattleFlow::Apply(Campaign("2.4", BattleOutcome::Won, 0)).ratingAsked) << "the next map asks again";
    root->rate->gameObject()->SetActive(false);
    ProfileManager::UserProfile()->isNoLongerRate.Set(true);
    EXPECT_FALSE(BattleFlow::Apply(Campaign("3.4", BattleOutcome::Won, 0)).ratingAsked) << "rated: never again";
    EXPECT_FALSE(root->rate->gameObject()->activeSelf());
}

// A child process applies the win and is killed right before its N-th write
// to the store's files (database, journal), for every N until one run gets
// through. What the parent then reads is the player before the win or after
// all of it: never the stage passed with its rewards unpaid.
TEST_F(BattleFlowTest, AKillAtAnyPointOfTheWinsSavingLosesNothing) {
    const Saved before{false, 0, 0, 0, 0};
    const Saved after{true, 140, 3, 50, 14};
    SqliteKillSwitch killSwitch(0);  // files opened from here on go through it
    const std::filesystem::path baseline = dir.path() / "baseline.sqlite3";
    NewRun();
    engine::PlayerPrefs::Close();
    std::filesystem::copy_file(engine::PlayerPrefs::StorePath(), baseline);

    int kills = 0, kept = 0;
    bool finished = false;
    for (int n = 1; n < 200 && !finished; ++n) {
        SCOPED_TRACE("killed at write " + std::to_string(n));
        engine::PlayerPrefs::Close();
        std::filesystem::copy_file(baseline, engine::PlayerPrefs::StorePath(),
                                   std::filesystem::copy_options::overwrite_existing);
        NewRun();
        LoadFromStore();
        KillTracker tracker;
        tracker.kills = 14;

        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            SqliteKillSwitch::KillAt(n);
            const bool committed = BattleFlow::Apply(Campaign("1.1", BattleOutcome::Won, 40)).committed;
            _exit(committed ? 0 : 1);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status));
        const int code = WEXITSTATUS(status);
        ASSERT_TRUE(code == 0 || code == SqliteKillSwitch::kKilledStatus) << code;
        if (code == 0) finished = true;
        if (code == SqliteKillSwitch::kKilledStatus) ++kills;

        const Saved found = ReadBack();
        EXPECT_TRUE(found == before || found == after)
            << "passed=" << found.passed << " coins=" << found.coins << " gems=" << found.gems << " exp=" << found.exp
            << " tracker=" << found.trackerKills;
        if (found == after) ++kept;
        if (finished) {
            EXPECT_EQ(found, after);
        }
    }
    EXPECT_TRUE(finished);
    EXPECT_GE(kills, 3) << "the win's commit writes the journal, the database and syncs both";
    EXPECT_GE(kept, 1);
}

TEST(BattleEndRules, WhichEndsKeepTheTrackersCountsAndWhichStagesAskForARating) {
    struct Case {
        GameMode mode;
        BattleOutcome outcome;
        bool keeps;
    };
    const Case cases[] = {
        {GameMode::Campaign, BattleOutcome::Won, true},   {GameMode::Campaign, BattleOutcome::Lost, false},
        {GameMode::Campaign, BattleOutcome::Quit, false}, {GameMode::Survival, BattleOutcome::Lost, true},
        {GameMode::Survival, BattleOutcome::Quit, true},
    };
    for (const Case& c : cases) {
        BattleResult r;
        r.mode = c.mode;
        r.outcome = c.outcome;
        EXPECT_EQ(BattleEndRules::KeepsTrackerCounts(r), c.keeps)
            << static_cast<int>(c.mode) << "/" << static_cast<int>(c.outcome);
    }
}
