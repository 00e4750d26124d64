// The quests popup's rows, claims, badges and terms, without its view.
#include <gtest/gtest.h>

#include "engine/core/Resources.h"
#include "engine/text/Localization.h"
#include "progression/QuestClaims.h"
#include "progression/QuestRows.h"
#include "progression/QuestTerms.h"
#include "tests/progression/ProgressionFixture.h"

namespace {

using A = AchievementType;
using D = DailyQuestType;

// Checks the rules behind the quests popup by calling them directly: how rows are built and
// sorted, what a claim pays, what the badge counts and which translation terms are used. A test
// sets static tables and player records, builds rows with QuestRows and hands them to QuestClaims.
// A claim changes the row it is given as well as the player's record, so tests look at both.
// Listeners count the notices a claim posts, and Coins adds up what was paid.
class QuestsPopupLogicTest : public ProgressionFixture {
protected:
    // Both counters start at 0 in each test, because gtest makes a new fixture object for each
    // one.
    int completeAllPosts = 0;
    int dailyClaimPosts = 0;
    void SetUp() override {
        ProgressionFixture::SetUp();
        // The listeners sit on the current bus, so a test that loaded another scene would stop
        // counting from there on.
        EventDispatcher::Instance()->RegisterListener(EventID::CompleteAllDailyQuests,
                                                      [this](engine::Component*) { ++completeAllPosts; });
        EventDispatcher::Instance()->RegisterListener<CellViewDailyQuestData>(
            EventID::ClaimDailyQuestReward, [this](engine::Component*, CellViewDailyQuestData&) { ++dailyClaimPosts; });
    }
    // Builds all rows anew on each call, so the result is a copy that reflects the records at that
    // moment. A missing type fails the test and returns an empty row instead of stopping it.
    static CellViewAchievementData RowOf(A type) {
        for (const auto& r : QuestRows::BuildAchievementRows())
            if (r.type == type) return r;
        ADD_FAILURE() << "no row";
        return {};
    }
    // Adds the amounts and not the number of notices, so rewards of 10 and 50 give 60.
    int Coins() const {
        int n = 0;
        for (const auto& [id, amount] : events)
            if (id == EventID::ReceiveCoin) n += amount;
        return n;
    }
};

TEST_F(QuestsPopupLogicTest, TheMilestoneLadderIsClaimedStepByStep) {
    // Progress 60 passes the milestones at 10 and 50 but not the one at 100, so exactly two claims
    // can succeed.
    GameData::playerAchievements->Set(A::KILL_ENEMY, PlayerAchievementData(A::KILL_ENEMY, 60, 0, false));
    CellViewAchievementData row = RowOf(A::KILL_ENEMY);
    EXPECT_EQ(row.target, 10);
    // The badge counts achievements with something to claim, not milestones, so two reached
    // milestones still give 1.
    EXPECT_EQ(QuestRows::BadgeText(QuestRows::ReadyAchievements()), std::optional<std::string>("1"));
    EXPECT_TRUE(QuestRows::Display(row, 3).showClaim);
    // The claim moves this same row on to the next milestone, so target and description change
    // without a rebuild.
    EXPECT_EQ(QuestClaims::ClaimAchievement(row, nullptr), (std::vector<RewardData>{{RewardType::Coin, 10}}));
    EXPECT_EQ(row.target, 50);
    EXPECT_EQ(row.description, "Reach 50");
    EXPECT_EQ(QuestClaims::ClaimAchievement(row, nullptr), (std::vector<RewardData>{{RewardType::Coin, 50}}));
    EXPECT_EQ(row.target, 100);
    const QuestRowDisplay d = QuestRows::Display(row, 3);
    EXPECT_FALSE(d.showClaim);
    EXPECT_TRUE(d.showBar);
    // The bar measures from zero and not from the last milestone: 60 / 100 = 0.6.
    EXPECT_FLOAT_EQ(d.fill, 0.6f);
    EXPECT_TRUE(QuestClaims::ClaimAchievement(row, nullptr).empty()) << "not ready: nothing paid";
    EXPECT_EQ(QuestRows::BadgeText(QuestRows::ReadyAchievements()), std::nullopt);
    EXPECT_EQ(Coins(), 60);
    // The test makes no save call, so the two claims must have been stored by ClaimAchievement.
    NewRun();
    auto stored = _PlayerAchievementData::Load();
    ASSERT_TRUE(stored && stored->Find(A::KILL_ENEMY));
    EXPECT_EQ(stored->Find(A::KILL_ENEMY)->claimTimes, 2);
}

TEST_F(QuestsPopupLogicTest, RowNumbersAreGroupedAndTheBarFilled) {
    auto& e = *GameData::staticAchievementData->GetData(A::KILL_ENEMY);
    // A single milestone in the thousands brings out the digit grouping, and 1500 / 2000 fills the
    // bar to 0.75.
    e.milestones = {{2000, {{RewardType::Gem, 5}}}};
    GameData::playerAchievements->Set(A::KILL_ENEMY, PlayerAchievementData(A::KILL_ENEMY, 1500, 0, false));
    const QuestRowDisplay d = QuestRows::Display(RowOf(A::KILL_ENEMY), 3);
    EXPECT_EQ(d.progressText, "1,500");
    EXPECT_EQ(d.targetText, "2,000");
    EXPECT_FLOAT_EQ(d.fill, 0.75f);
    // The number shown follows the milestone's one reward, not the 3 passed to Display.
    EXPECT_EQ(d.rewardsShown, 1);
    EXPECT_EQ(RowOf(A::KILL_ENEMY).description, "Reach 2,000");
}

TEST_F(QuestsPopupLogicTest, RowsAreReadyThenUnfinishedThenDoneEachByType) {
    auto& table = *GameData::staticAchievementData;
    // The copies are made before the table is overwritten. The shuffled order shows that the rows
    // are sorted and do not just follow the table.
    table = {table[5], table[1], table[3], table[0]};  // types 5, 1, 3, 0
    GameData::playerAchievements->Set(A::KILL_ENEMY_AIR, PlayerAchievementData(A::KILL_ENEMY_AIR, 10, 0, false));
    GameData::playerAchievements->Set(A::KILL_ENEMY_BY_GUN_M4,
                                      PlayerAchievementData(A::KILL_ENEMY_BY_GUN_M4, 500, 0, false));
    // Three claims use up all three milestones, which makes this row done. The two records above
    // have claims left and are ready, and the fourth type has no record and is unfinished.
    GameData::playerAchievements->Set(A::KILL_ENEMY, PlayerAchievementData(A::KILL_ENEMY, 500, 3, false));
    std::vector<A> order;
    for (const auto& r : QuestRows::BuildAchievementRows()) order.push_back(r.type);
    EXPECT_EQ(order,
              (std::vector<A>{A::KILL_ENEMY_AIR, A::KILL_ENEMY_BY_GUN_M4, A::KILL_ENEMY_HARD_MODE, A::KILL_ENEMY}));
    const auto rows = QuestRows::BuildAchievementRows();
    EXPECT_TRUE(rows.back().isCompleted);
    EXPECT_EQ(rows.back().target, 100) << "a completed row shows its last milestone";
    EXPECT_TRUE(QuestRows::Display(rows.back(), 3).done);
}

// An achievement's term number is its type plus 1 and a daily quest's is its type plus 2, so 4
// gives 5, 11 gives 13 and -1 gives 1. The comparison is case-sensitive, so the lower-case keys of
// type 7 must stay as they are.
TEST_F(QuestsPopupLogicTest, TermsFollowTheTypesWithTheirOddCase) {
    const struct {
        int type;
        const char* title;
        const char* description;
    } achievements[] = {{4, "MainMenu.AchievementTitle5", "MainMenu.AchievementDescription5"},
                        {7, "mainmenu.achievementtitle8", "mainmenu.achievementdescription8"},
                        {12, "MainMenu.AchievementTitle13", "MainMenu.AchievementDescription13"}},
      daily[] = {{0, "MainMenu.QuestTitle2", "MainMenu.QuestDescription2"},
                 {11, "MainMenu.QuestTitle13", "MainMenu.QuestDescription13"},
                 {-1, "MainMenu.QuestTitle1", "MainMenu.QuestDescription1"}};
    for (const auto& row : achievements) {
        EXPECT_EQ(QuestTerms::AchievementTitle(static_cast<A>(row.type)), row.title);
        EXPECT_EQ(QuestTerms::AchievementDescription(static_cast<A>(row.type)), row.description);
    }
    for (const auto& row : daily) {
        EXPECT_EQ(QuestTerms::DailyTitle(static_cast<D>(row.type)), row.title);
        EXPECT_EQ(QuestTerms::DailyDescription(static_cast<D>(row.type)), row.description);
    }
    // A type without a term gives an empty string and not a key ending in 32.
    EXPECT_EQ(QuestTerms::DailyTitle(static_cast<D>(30)), "");
}

TEST_F(QuestsPopupLogicTest, TheTranslationTakesTheRequirementInBothLanguages) {
    // The root is set before Reload, so the translations are read from the game's own resources.
    engine::Resources::SetRoot(GAME_RESOURCES_DIR);
    engine::Localization::Reload();
    // One claim is already made, so the row shows the second milestone, 2,000, and not 100.
    GameData::playerAchievements->Set(A::KILL_ENEMY, PlayerAchievementData(A::KILL_ENEMY, 0, 1, false));
    auto& e = *GameData::staticAchievementData->GetData(A::KILL_ENEMY);
    e.milestones = {{100, {}}, {2000, {}}};
    for (const char* language : {engine::Localization::kEnglish, engine::Localization::kPersian}) {
        engine::Localization::SetCurrentLanguage(language);
        const QuestRowDisplay d = QuestRows::Display(RowOf(A::KILL_ENEMY), 3);
        EXPECT_NE(d.description.find("2,000"), std::string::npos) << language << ": " << d.description;
        EXPECT_EQ(d.description.find("{0}"), std::string::npos) << language;
        EXPECT_EQ(d.rightAligned, std::string(language) == engine::Localization::kPersian);
        // This row is built by hand and has no player record, since Display needs only the row.
        CellViewDailyQuestData q;
        q.type = D::KILL_ENEMY;
        q.target = 50;
        EXPECT_NE(QuestRows::Display(q, 3).description.find("50"), std::string::npos) << language;
    }
    // The language is global and would carry over into later tests. The loop uses only EXPECT
    // checks, so this line is reached even if one of them fails.
    engine::Localization::SetCurrentLanguage(engine::Localization::kEnglish);
}

// The first claim leaves GET_FREE_COIN open, so nothing is posted, and the second completes the
// set. The unclaimed second KILL_ENEMY record does not hold it back, because that quest already
// counts as claimed.
TEST_F(QuestsPopupLogicTest, CompleteAllFiresOnceWhenEveryOtherQuestIsClaimed) {
    *GameData::playerDailyQuests = {{D::COMPLETE_ALL_QUEST, 0, false},
                                    {D::KILL_ENEMY, 3, false},
                                    {D::GET_FREE_COIN, 3, false},
                                    {D::KILL_ENEMY, 3, false}};  // a second record of one quest
    auto rows = QuestRows::BuildDailyRows();
    ASSERT_EQ(rows.size(), 4u);
    // Passing the rows lets the claim update the COMPLETE_ALL_QUEST row in place, which is why
    // rows[0] shows progress 1 further down.
    QuestClaims::ClaimDailyQuest(rows[1], nullptr, &rows);
    EXPECT_EQ(completeAllPosts, 0);
    QuestClaims::ClaimDailyQuest(rows[2], nullptr, &rows);
    EXPECT_EQ(completeAllPosts, 1) << "every other quest is claimed";
    EXPECT_EQ(rows[0].progress, 1);
    // This row repeats a quest that was claimed through rows[1], so it posts nothing, and neither
    // does the repeated claim of rows[2].
    QuestClaims::ClaimDailyQuest(rows[3], nullptr, &rows);
    QuestClaims::ClaimDailyQuest(rows[2], nullptr, &rows);
    EXPECT_EQ(completeAllPosts, 1);
    EXPECT_EQ(dailyClaimPosts, 2) << "claimed rows are not claimed again";
}

TEST_F(QuestsPopupLogicTest, AClaimWithoutARecordMakesOneSoItCannotBeRepeated) {
    auto& e = *GameData::staticAchievementData->GetData(A::GET_FREE_COIN);
    // A requirement of 0 is met without any progress, so the row can be claimed before the player
    // has a record.
    e.milestones = {{0, {{RewardType::Coin, 7}}}, {5, {{RewardType::Coin, 9}}}};
    CellViewAchievementData row = RowOf(A::GET_FREE_COIN);
    ASSERT_EQ(GameData::playerAchievements->Find(A::GET_FREE_COIN), nullptr);
    EXPECT_FALSE(QuestClaims::ClaimAchievement(row, nullptr).empty());
    // A fresh row shows what the records say, not what the first claim did to its own row. With
    // progress 0 the milestone at 5 is out of reach.
    CellViewAchievementData again = RowOf(A::GET_FREE_COIN);
    EXPECT_EQ(again.target, 5) << "the next milestone, from the new record";
    EXPECT_TRUE(QuestClaims::ClaimAchievement(again, nullptr).empty());
    EXPECT_EQ(Coins(), 7);

    CellViewDailyQuestData q;
    q.type = D::BUY_AMMO;
    q.progress = 1;
    q.target = 1;
    q.rewards = {{RewardType::Coin, 3}};
    // Copied before the claim, so it still looks ready. Only the flag taken from the new record
    // below keeps it from paying again.
    CellViewDailyQuestData copy = q;
    EXPECT_FALSE(QuestClaims::ClaimDailyQuest(q, nullptr).empty());
    EXPECT_TRUE(GameData::playerDailyQuests->IsAlreadyClaimed(D::BUY_AMMO));
    copy.isClaimed = GameData::playerDailyQuests->IsAlreadyClaimed(D::BUY_AMMO);
    EXPECT_TRUE(QuestClaims::ClaimDailyQuest(copy, nullptr).empty());
    // 7 from the achievement and 3 from the daily quest, each paid once.
    EXPECT_EQ(Coins(), 10);
}

}  // namespace
