/*
 * Checks how received experience turns into levels, rewards, events and a popup. ReceiveExp adds
 * the amount, finds the level in the rank table, pays the rewards of the levels passed into the
 * player's resources, and saves the profile. Experience can itself be a reward, so a payment may
 * lead back into ReceiveExp; the level must settle before the single popup and the closing events.
 * The table, rank names, resources and profile are shared through GameData, and the base fixture
 * collects the events and popups.
 */
#include "PlayerDataFixture.h"
#include "data/PlayerProfile.h"

namespace {
class PlayerProfileTest : public PlayerDataFixture {
protected:
    // Ranks 2 and 3 start at 100 and 300 total experience, counted from zero and not from the rank
    // before. Rank 1 needs 0 and pays nothing.
    void SetUp() override {
        PlayerDataFixture::SetUp();
        auto ranks = std::make_unique<_StaticRankData>();
        ranks->push_back({1, 0, {}, {}});
        ranks->push_back({2, 100, {{RewardType::Coin, 1000}, {RewardType::Gem, 10}}, {}});
        ranks->push_back({3, 300, {{RewardType::Coin, 1500}, {RewardType::Medal, 2}}, {}});
        GameData::staticRankData = std::move(ranks);
        GameData::rankNames = std::make_unique<Dictionary<int, std::string>>();
        GameData::rankNames->Set(2, "Private");
        GameData::rankNames->Set(3, "Corporal");
        GameData::playerResources = std::make_unique<_PlayerResourcesData>();
        GameData::playerProfile = std::make_unique<_PlayerProfile>();
    }
    _PlayerProfile& profile() { return *GameData::playerProfile; }
    _PlayerResourcesData& resources() { return *GameData::playerResources; }
};
}  // namespace

TEST_F(PlayerProfileTest, RankUpPaysTheLevelsRewardsOnceAndShowsThem) {
    engine::LogCapture cap;
    profile().ReceiveExp(150);
    EXPECT_EQ(profile().level, 2);
    EXPECT_EQ(profile().exp, 150);
    EXPECT_EQ(resources().coin, 1000);
    EXPECT_EQ(resources().gem, 10);
    // The order is part of the check: the level-up is told first, then its rewards, and the
    // received experience last.
    const std::vector<std::pair<EventID, int>> expected = {
        {EventID::LevelUp, 150}, {EventID::ReceiveCoin, 1000}, {EventID::ReceiveGem, 10}, {EventID::ReceiveExp, 150}};
    EXPECT_EQ(events, expected);
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_EQ(popups[0].first, (std::vector<RewardData>{{RewardType::Coin, 1000}, {RewardType::Gem, 10}}));
    // The rank name is stored as "Private" and shown in capitals.
    EXPECT_EQ(popups[0].second, "RANK UP TO LEVEL 2\n<color=yellow>PRIVATE</color>");
    EXPECT_EQ(Held(_PlayerProfile::kSlot), std::optional<std::string>(R"({"level":2,"exp":150})"));
    // One save of the profile covers both the new level and the new experience.
    EXPECT_EQ(LinesStartingWith(cap, "PlayerProfile="), 1);

    // Further experience within the level only saves and tells.
    events.clear();
    profile().ReceiveExp(10);
    EXPECT_EQ(profile().level, 2);
    EXPECT_EQ(resources().coin, 1000) << "a level pays once";
    // 150 + 10 = 160 stays below 300, so no reward and no popup follow.
    EXPECT_EQ(events, (std::vector<std::pair<EventID, int>>{{EventID::ReceiveExp, 10}}));
    EXPECT_EQ(popups.size(), 1u);
    EXPECT_EQ(Held(_PlayerProfile::kSlot), std::optional<std::string>(R"({"level":2,"exp":160})"));
}

TEST_F(PlayerProfileTest, ATwoLevelJumpPaysBothLevelsInOnePopupOfTheHigherLevel) {
    // The rewards of two levels are joined into one list. The dump taken here shows that the
    // joining does not write into the shared table, which would raise later payments.
    const auto tableBefore = jsonio::Dump(*GameData::staticRankData);
    profile().ReceiveExp(350);
    EXPECT_EQ(profile().level, 3);
    // 350 passes both 100 and 300, so the coins are 1000 + 1500.
    EXPECT_EQ(resources().coin, 2500);
    EXPECT_EQ(resources().gem, 10);
    EXPECT_EQ(resources().medal, 2);
    ASSERT_EQ(popups.size(), 1u);
    // The lists are joined in level order, and the two coin rewards stay separate entries.
    EXPECT_EQ(popups[0].first,
              (std::vector<RewardData>{
                  {RewardType::Coin, 1000}, {RewardType::Gem, 10}, {RewardType::Coin, 1500}, {RewardType::Medal, 2}}));
    EXPECT_EQ(popups[0].second, "RANK UP TO LEVEL 3\n<color=yellow>CORPORAL</color>");
    EXPECT_EQ(jsonio::Dump(*GameData::staticRankData), tableBefore);
    int levelUps = 0;
    for (const auto& e : events) levelUps += e.first == EventID::LevelUp;
    EXPECT_EQ(levelUps, 1);
}

// Ten experience would give level 1 by the table. The held level 3 stays, and the gap must not be
// taken for a rise that pays.
TEST_F(PlayerProfileTest, ALevelNeverFallsAndNothingIsPaidBelowIt) {
    profile().level = 3;  // above what the experience gives
    profile().ReceiveExp(10);
    EXPECT_EQ(profile().level, 3);
    EXPECT_EQ(profile().exp, 10);
    EXPECT_TRUE(popups.empty());
    EXPECT_EQ(resources().coin, 0);
    EXPECT_EQ(events, (std::vector<std::pair<EventID, int>>{{EventID::ReceiveExp, 10}}));
}

TEST_F(PlayerProfileTest, NoExperienceChangesNothing) {
    engine::LogCapture cap;
    profile().ReceiveExp(0);
    // A negative amount is ignored and does not take experience away.
    profile().ReceiveExp(-20);
    EXPECT_EQ(profile().exp, 0);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(LinesStartingWith(cap, "PlayerProfile="), 0);
}

// Without the table no level can be worked out, so it stays at 1, but the experience is added and
// told.
TEST_F(PlayerProfileTest, WithoutTheRankTableExperienceIsStillKept) {
    GameData::staticRankData.reset();
    engine::LogCapture cap;
    profile().ReceiveExp(500);
    EXPECT_EQ(profile().exp, 500);
    EXPECT_EQ(profile().level, 1);
    EXPECT_TRUE(cap.Has(engine::LogLevel::Error, "[ReceiveExp] Rank table not loaded"));
    EXPECT_EQ(events, (std::vector<std::pair<EventID, int>>{{EventID::ReceiveExp, 500}}));
}

TEST_F(PlayerProfileTest, ExperienceAmongTheRankRewardsSettlesTheLevelBeforeTheOnePopup) {
    // Level 2 gives 250 experience, which reaches level 3 in turn.
    (*GameData::staticRankData)[1].rewards = {{RewardType::Coin, 1000}, {RewardType::Exp, 250}};
    profile().ReceiveExp(150);
    EXPECT_EQ(profile().level, 3);
    // 150 received + 250 from the level 2 reward = 400, which is past the 300 for level 3.
    EXPECT_EQ(profile().exp, 400);
    EXPECT_EQ(resources().coin, 2500);
    EXPECT_EQ(resources().medal, 2);
    ASSERT_EQ(popups.size(), 1u) << "one popup, not one per re-entry";
    EXPECT_EQ(popups[0].second, "RANK UP TO LEVEL 3\n<color=yellow>CORPORAL</color>");
    // The experience reward is listed in the popup although it has already been added to the
    // profile.
    EXPECT_EQ(popups[0].first,
              (std::vector<RewardData>{
                  {RewardType::Coin, 1000}, {RewardType::Exp, 250}, {RewardType::Coin, 1500}, {RewardType::Medal, 2}}));
    int levelUps = 0, expEvents = 0;
    for (const auto& e : events) {
        levelUps += e.first == EventID::LevelUp;
        expEvents += e.first == EventID::ReceiveExp;
    }
    EXPECT_EQ(levelUps, 1);
    // The 250 paid from inside the rank-up posts no event of its own.
    EXPECT_EQ(expEvents, 1);
    EXPECT_EQ(Held(_PlayerProfile::kSlot), std::optional<std::string>(R"({"level":3,"exp":400})"));
}
