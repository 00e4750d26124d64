// The daily-quest kinds, the day's set and its restore.
#include <gtest/gtest.h>

#include "data/BoosterType.h"
#include "data/ProgressTrackers.h"
#include "sdk/DateTime.h"
#include "tests/progression/ProgressionFixture.h"

namespace {

using D = DailyQuestType;

// Checks how the day's quest list is made, restored, counted and saved. A test sets
// GameData::playerDailyQuests, makes the tracker, posts notices on the event bus and reads the
// list back with Saved. The list has to be filled before MakeDailyTracker, because the tracker
// takes it up then. The tests call ProgressTrackers::SaveAll before they read kill counts, while
// free-coin, booster and survival counts are read straight after their notice.
class DailyQuestTrackerTest : public ProgressionFixture {};

// The count pins the table, so a new kind needs the number changed here. The loop goes over the
// enum's names, so a type without a kind fails under its own name.
TEST_F(DailyQuestTrackerTest, EveryKindHasARowAndEveryTypeAKind) {
    EXPECT_EQ(DailyQuestKinds::All().size(), 31u);
    for (const auto& [type, name] : EnumNames<D>::values) EXPECT_NE(DailyQuestKinds::FindByType(type), nullptr) << name;
}

// The fixture leaves the list empty, which makes the tracker fill it. The comparison covers order
// too, with COMPLETE_ALL_QUEST first.
TEST_F(DailyQuestTrackerTest, AnEmptySavedListBecomesTheDaysFiveAndIsSaved) {
    DailyQuestTracker* t = MakeDailyTracker();
    const _PlayerDailyQuestData expected = {{D::COMPLETE_ALL_QUEST, 0, false},
                                            {D::KILL_ENEMY, 0, false},
                                            {D::GET_FREE_COIN, 0, false},
                                            {D::COMPLETE_STAGE, 0, false},
                                            {D::VIEW_ADS_X2_REWARD, 0, false}};
    EXPECT_EQ(*GameData::playerDailyQuests, expected);
    EXPECT_EQ(t->quests().size(), 5u);
    // Nothing calls SaveAll before this, so what Load finds was written while the tracker was
    // being made.
    NewRun();
    auto stored = _PlayerDailyQuestData::Load();
    ASSERT_TRUE(stored);
    EXPECT_EQ(*stored, expected);
}

// A list with records is kept as it is, so two quests stay two and are not filled up to five. Tank
// kills go from 2 to 3, while the claimed ammo quest stays at 1.
TEST_F(DailyQuestTrackerTest, ASavedListIsRestoredWithItsProgress) {
    *GameData::playerDailyQuests = {{D::KILL_ENEMY_TANK, 2, false}, {D::BUY_AMMO, 1, true}};
    DailyQuestTracker* t = MakeDailyTracker();
    ASSERT_EQ(t->quests().size(), 2u);
    EXPECT_EQ(t->quests()[0]->progress, 2);
    Post(EventID::KillEnemyTank);
    Post(EventID::BuyAmmo);
    ProgressTrackers::SaveAll();
    EXPECT_EQ(Saved(D::KILL_ENEMY_TANK), 3);
    EXPECT_EQ(Saved(D::BUY_AMMO), 1) << "a claimed quest does not listen";
}

TEST_F(DailyQuestTrackerTest, ABoughtBoosterCountsForItsOwnQuestOnly) {
    // Each type gets a record at 0, so a quest that wrongly counted a purchase would show up, and
    // Saved does not return -1 for a missing one.
    for (const auto& [type, _] : EnumNames<D>::values) GameData::playerDailyQuests->emplace_back(type, 0, false);
    MakeDailyTracker();
    const struct {
        BoosterType bought;
        D counted;  // PLAY_TOURNAMENT: none
    } table[] = {{BoosterType::Damage, D::BUY_BOOSTER_DAMAGE},
                 {BoosterType::Speed, D::BUY_BOOSTER_SPEED},
                 {BoosterType::Hp, D::BUY_BOOSTER_HP},
                 {BoosterType::Critical, D::BUY_BOOSTER_CRITICAL},
                 {BoosterType::CoinMagnet, D::BUY_BOOSTER_COIN_MAGNET},
                 {BoosterType::Grenade, D::PLAY_TOURNAMENT}};
    // PLAY_TOURNAMENT is not among these, so the Grenade row matches no entry and expects a change
    // of 0 in all five.
    const D buys[] = {D::BUY_BOOSTER_DAMAGE, D::BUY_BOOSTER_SPEED, D::BUY_BOOSTER_HP, D::BUY_BOOSTER_CRITICAL,
                      D::BUY_BOOSTER_COIN_MAGNET};
    for (const auto& row : table) {
        // One tracker serves all rows and its counts add up, so each row compares with the values
        // just before its own purchase. In the Speed row the damage quest already stands at 1 and
        // must change by 0.
        std::vector<int> before;
        for (D b : buys) before.push_back(Saved(b));
        Post(EventID::BuyBooster, row.bought);
        for (size_t i = 0; i < std::size(buys); ++i)
            EXPECT_EQ(Saved(buys[i]) - before[i], buys[i] == row.counted ? 1 : 0)
                << EnumText(row.bought) << " " << EnumText(buys[i]);
    }
}

// Battle counts last only if they are saved before the scene changes. The first 12 kills are saved
// and stay, and the second 12 are dropped, so the total is 12 and not 24.
TEST_F(DailyQuestTrackerTest, AWonCampaignKeepsItsKillsAndStageALostOneNeither) {
    MakeDailyTracker();
    LoadOtherScene();  // the battle
    for (int i = 0; i < 12; ++i) Kill(-1);
    Post(EventID::FinishStage, 3.0f);
    ProgressTrackers::SaveAll();  // the win
    EXPECT_EQ(Saved(D::KILL_ENEMY), 12);
    EXPECT_EQ(Saved(D::COMPLETE_STAGE), 1);
    LoadOtherScene();  // another battle, lost
    for (int i = 0; i < 12; ++i) Kill(-1);
    Post(EventID::FinishStage, 3.0f);
    // Leaving before SaveAll is what makes this battle a lost one. With the two calls swapped, the
    // second battle would count as well.
    LoadOtherScene();
    ProgressTrackers::SaveAll();
    EXPECT_EQ(Saved(D::KILL_ENEMY), 12);
    EXPECT_EQ(Saved(D::COMPLETE_STAGE), 1);
}

TEST_F(DailyQuestTrackerTest, EverySurvivalEndCountsForTheTournamentQuest) {
    *GameData::playerDailyQuests = {{D::PLAY_TOURNAMENT, 0, false}};
    MakeDailyTracker();
    Post(EventID::CompleteSurvivalSession);
    Post(EventID::QuitSurvivalSession);
    // A finished and an abandoned session add one each, and the sum is in the list without
    // SaveAll.
    EXPECT_EQ(Saved(D::PLAY_TOURNAMENT), 2);
}

TEST_F(DailyQuestTrackerTest, ANewDaysQuestsHearTheSameScenesNoticesAtOnce) {
    *GameData::playerDailyQuests = {{D::GET_FREE_COIN, 1, true}, {D::KILL_ENEMY, 4, false}};
    DailyQuestTracker* t = MakeDailyTracker();
    LoadOtherScene();  // the menu
    // Index 1 is the KILL_ENEMY record set above. The reference is taken before the new day so the
    // retired quest can still be examined after it leaves the tracker.
    engine::Ref<BaseDailyQuest> oldKill = t->quests()[1];
    Post(EventID::NewDay, DateTime{2024, 3, 11, 0, 0, 0});
    ASSERT_EQ(t->quests().size(), 5u);
    // 0 and not -1: the new day's set holds this quest again, with a fresh record that is also
    // unclaimed.
    EXPECT_EQ(Saved(D::GET_FREE_COIN), 0);
    EXPECT_FALSE(GameData::playerDailyQuests->IsAlreadyClaimed(D::GET_FREE_COIN));
    Post(EventID::ViewAdsGetFreeCoin);  // a free gift right after the new day
    EXPECT_EQ(Saved(D::GET_FREE_COIN), 1) << "counted once, by the new day's quest";
    // If the old quest still listened, its progress would go from 4 to 7 here.
    for (int i = 0; i < 3; ++i) Kill(-1);
    ProgressTrackers::SaveAll();
    EXPECT_EQ(Saved(D::KILL_ENEMY), 3);
    ASSERT_TRUE(oldKill) << "its object goes at the end of the frame";
    EXPECT_EQ(oldKill->progress, 4) << "the old day's quest, retired in this frame, hears nothing";
    Frames(1);
    Post(EventID::NewDay, DateTime{2024, 3, 12, 0, 0, 0});
    EXPECT_EQ(t->quests().size(), 5u) << "the tracker hears NewDay on this bus once";
}

TEST_F(DailyQuestTrackerTest, CompleteAllIsWrittenAtOnce) {
    MakeDailyTracker();
    // No SaveAll follows, so the progress of 1 read after NewRun must have been stored by the
    // notice itself.
    Post(EventID::CompleteAllDailyQuests);
    NewRun();
    auto stored = _PlayerDailyQuestData::Load();
    ASSERT_TRUE(stored && !stored->empty());
    EXPECT_EQ((*stored)[0].type, D::COMPLETE_ALL_QUEST);
    EXPECT_EQ((*stored)[0].progress, 1);
}

}  // namespace
