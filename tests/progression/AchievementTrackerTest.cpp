// The achievement kinds over the bus, as the battle and the menus post.
#include <gtest/gtest.h>

#include "core/StaticValue.h"
#include "data/ProgressTrackers.h"
#include "engine/core/Log.h"
#include "tests/progression/ProgressionFixture.h"

namespace {

using A = AchievementType;

// Progress is read in two places: Count asks the live component in the tracker, Saved the player's
// record. They can differ during a battle, because kills stay in the component until a commit,
// while some other kinds write to the record at the notice.
class AchievementTrackerTest : public ProgressionFixture {};

// A kind without a component gives -1, so a check for a plain 0 also proves that the component is
// there.
int Count(AchievementTracker* t, A type) {
    BaseAchievement* a = t->Find(type);
    return a ? a->progress : -1;
}

TEST_F(AchievementTrackerTest, EveryKindHasARowAndTheShippedTrackerOneComponentPerType) {
    EXPECT_EQ(AchievementKinds::All().size(), 42u);
    AchievementTracker* t = MakeAchievementTracker();
    EXPECT_EQ(t->achievements().size(), 40u) << "the two kinds without a type of their own are left out";
    // Every achievement sits on an object named after its enum value, which ties the name to the
    // type for all 40.
    for (const auto& a : t->achievements()) EXPECT_EQ(a->gameObject()->name, EnumText(a->type));
}

TEST_F(AchievementTrackerTest, AGrenadeCountsOnceWhenItKillsThreeOrMore) {
    AchievementTracker* t = MakeAchievementTracker();
    // The number killed decides whether the grenade counts, not by how much: five at once add 1,
    // like three.
    const struct { int killed, added; } table[] = {{2, 0}, {3, 1}, {5, 1}};
    for (const auto& row : table) {
        // One tracker serves all the rows and its progress adds up, so each row compares with the
        // count just before its own notice.
        const int before = Count(t, A::KILL_3_ENEMIES_BY_GRENADE_AT_ONCE);
        Post(EventID::GrenadeKillEnemyAtOnce, row.killed);
        EXPECT_EQ(Count(t, A::KILL_3_ENEMIES_BY_GRENADE_AT_ONCE) - before, row.added) << row.killed;
    }
}

TEST_F(AchievementTrackerTest, TheByGunKindsCountOnlyTheirGunAndLookUpNoKnifeOrGrenade) {
    AchievementTracker* t = MakeAchievementTracker();
    // These are the seven kinds that compare the weapon of a kill with one gun; the 7 error lines
    // in the last row below are one for each of them.
    const A byGun[] = {A::KILL_ENEMY_BY_GUN_M4,           A::KILL_ENEMY_BY_GUN_SCAR_H, A::KILL_ENEMY_BY_GUN_AWP,
                       A::KILL_ENEMY_BY_GUN_FAMAS,        A::KILL_ENEMY_BY_GUN_SPREAD, A::KILL_ENEMY_BY_GUN_LASER,
                       A::KILL_ENEMY_BY_GUN_ROCKET_CHASER};
    // The weapon type decides whether the gun table is asked at all. Id 500 as a grenade produces
    // no error line, while the same id as a normal gun is looked up by all seven kinds and fails
    // seven times.
    const struct {
        int weaponId;
        WeaponType weapon;
        A counted;      // KILL_ENEMY: no by-gun kind
        int nullLines;  // the gun table's error line, once per by-gun kind
    } table[] = {{102, WeaponType::SpecialGun, A::KILL_ENEMY_BY_GUN_FAMAS, 0},
                 {1, WeaponType::NormalGun, A::KILL_ENEMY_BY_GUN_M4, 0},
                 {-1, WeaponType::None, A::KILL_ENEMY, 0},
                 // A knife's and a grenade's ids live in their own tables.
                 {600, WeaponType::MeleeWeapon, A::KILL_ENEMY, 0},
                 {500, WeaponType::Grenade, A::KILL_ENEMY, 0},
                 // An id no table has, on a gun: bad data, said.
                 {500, WeaponType::NormalGun, A::KILL_ENEMY, 7}};
    for (const auto& row : table) {
        // A fresh capture for each row keeps the error lines of earlier rows out of this row's
        // count.
        engine::LogCapture cap;
        const int kills = Count(t, A::KILL_ENEMY);
        std::vector<int> before;
        for (A g : byGun) before.push_back(Count(t, g));
        Kill(row.weaponId, row.weapon);
        EXPECT_EQ(Count(t, A::KILL_ENEMY), kills + 1) << "every kill counts for KILL_ENEMY";
        // All seven are checked, so a kill credited to a second gun as well would be noticed. In
        // rows marked KILL_ENEMY no gun matches, and each difference must be 0.
        for (size_t i = 0; i < std::size(byGun); ++i)
            EXPECT_EQ(Count(t, byGun[i]) - before[i], byGun[i] == row.counted ? 1 : 0)
                << row.weaponId << " " << EnumText(byGun[i]);
        int nullLines = 0;
        // The whole text has to match, id included, so other log lines do not disturb the count.
        for (const auto& e : cap.Entries())
            if (e.text == "[GetStaticGunData] NULL: " + std::to_string(row.weaponId)) ++nullLines;
        EXPECT_EQ(nullLines, row.nullLines) << row.weaponId;
    }
}

TEST_F(AchievementTrackerTest, ModeAndDifficultyFiltersReadTheBattleAtTheNotice) {
    AchievementTracker* t = MakeAchievementTracker();
    // A Crazy campaign win.
    GameData::currentStage = StageData{"1.1", Difficulty::Crazy};
    // No SaveAll follows: winning and playing a stage reach the record straight from the notice,
    // unlike the kill counts in the commit test below.
    Post(EventID::GameEnd, true);
    EXPECT_EQ(Saved(A::WIN_STAGE), 1) << "copied into the record at the notice";
    EXPECT_EQ(Saved(A::WIN_STAGE_CRAZY_MODE), 1);
    EXPECT_EQ(Count(t, A::WIN_STAGE_HARD_MODE), 0);
    EXPECT_EQ(Saved(A::PLAY_STAGE), 1);
    Post(EventID::GameEnd, false);
    EXPECT_EQ(Saved(A::PLAY_STAGE), 2) << "a loss still counts as played";
    EXPECT_EQ(Saved(A::WIN_STAGE), 1);

    // Survival kills on a Hard stage record: not Hard, not Crazy; no final boss.
    GameData::mode = GameMode::Survival;
    // The stage record says Hard while the mode is Survival, so a filter that read the difficulty
    // without the mode would wrongly count this kill.
    GameData::currentStage = StageData{"1.1", Difficulty::Hard};
    Kill(1);
    Post(EventID::FinalBossDie, 1005);
    Post(EventID::GameEnd, true);
    EXPECT_EQ(Count(t, A::KILL_ENEMY), 1);
    EXPECT_EQ(Count(t, A::KILL_ENEMY_BY_GUN_M4), 1);
    EXPECT_EQ(Count(t, A::KILL_ENEMY_HARD_MODE), 0);
    EXPECT_EQ(Count(t, A::KILL_ENEMY_CRAZY_MODE), 0);
    EXPECT_EQ(Count(t, A::KILL_FINAL_BOSS), 0);
    EXPECT_EQ(Count(t, A::KILL_FINAL_BOSS_HARD_MODE), 0);
    // Two campaign ends and this survival one: playing counts in both modes.
    EXPECT_EQ(Saved(A::PLAY_STAGE), 2);

    GameData::mode = GameMode::Campaign;
    // The same boss notice on the same Hard record now counts, and the mode is all that has
    // changed.
    Post(EventID::FinalBossDie, 1005);
    EXPECT_EQ(Count(t, A::KILL_FINAL_BOSS), 1);
    EXPECT_EQ(Count(t, A::KILL_FINAL_BOSS_HARD_MODE), 1);
    EXPECT_EQ(Count(t, A::KILL_FINAL_BOSS_CRAZY_MODE), 0);
}

TEST_F(AchievementTrackerTest, ALiveKindHasItsRecordBeforeAnyNotice) {
    // The guns are received before the tracker exists, so the 2 below must come from reading what
    // the player owns and not from counting notices.
    GameData::playerGuns->ReceiveNewGun(0);
    GameData::playerGuns->ReceiveNewGun(1);
    MakeAchievementTracker();
    const PlayerAchievementData* r = GameData::playerAchievements->Find(A::OWN_NORMAL_GUN);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->progress, 2);
    EXPECT_EQ(r->claimTimes, 0);
    EXPECT_EQ(Saved(A::OWN_SPECIAL_GUN), 0);
    EXPECT_EQ(Saved(A::RANK_REACH_LEVEL), 1);
}

TEST_F(AchievementTrackerTest, NoticesOutsideABattleAreWrittenAtOnce) {
    MakeAchievementTracker();
    Post(EventID::ViewAdsGetFreeCoin);
    Post(EventID::ViewAdsx2CoinEndGame);
    Post(EventID::CompleteAllDailyQuests);
    // The new run comes before Load, so the progress below is what reached the store and not what
    // memory still holds.
    NewRun();
    auto stored = _PlayerAchievementData::Load();
    ASSERT_TRUE(stored);
    for (A type : {A::GET_FREE_COIN, A::VIEW_ADS_X2_REWARD, A::COMPLETE_ALL_DAILY_QUESTS}) {
        const PlayerAchievementData* r = stored->Find(type);
        ASSERT_NE(r, nullptr) << EnumText(type);
        EXPECT_EQ(r->progress, 1) << EnumText(type);
    }
}

TEST_F(AchievementTrackerTest, ABattlesCountsReachTheProfileOnlyThroughItsCommit) {
    AchievementTracker* t = MakeAchievementTracker();
    // Kills without a gun are enough here, as KILL_ENEMY takes any weapon.
    for (int i = 0; i < 12; ++i) Kill(-1);
    // Changing the scene without a commit throws the twelve away. The next twelve are then
    // committed, and the stored total is 12 and not 24.
    LoadOtherScene();  // a lost battle: nothing saved, the counts go back
    EXPECT_EQ(Count(t, A::KILL_ENEMY), 0);
    for (int i = 0; i < 12; ++i) Kill(-1);
    ProgressTrackers::SaveAll();  // a won battle
    LoadOtherScene();
    EXPECT_EQ(Count(t, A::KILL_ENEMY), 12);
    for (int i = 0; i < 5; ++i) Kill(-1);
    // Five more kills make 17 in the component; discarding returns to the committed 12, not to
    // zero.
    ProgressTrackers::DiscardAll();
    EXPECT_EQ(Count(t, A::KILL_ENEMY), 12) << "discard goes back to the record";
    NewRun();
    auto stored = _PlayerAchievementData::Load();
    ASSERT_TRUE(stored && stored->Find(A::KILL_ENEMY));
    EXPECT_EQ(stored->Find(A::KILL_ENEMY)->progress, 12);
}

TEST_F(AchievementTrackerTest, ACompletedAchievementStopsListeningFromTheNextScene) {
    // The record is complete before the tracker is made, at 120, so any kill still heard would
    // show up as 121.
    GameData::playerAchievements->Set(A::KILL_ENEMY_TANK, PlayerAchievementData(A::KILL_ENEMY_TANK, 120, 3, false));
    AchievementTracker* t = MakeAchievementTracker();
    // The load has to come before the kill, since a completed kind gives up listening at the scene
    // change.
    LoadOtherScene();
    Post(EventID::KillEnemyTank);
    // Committing would carry an extra kill into the record too, so both places are checked for
    // 120.
    ProgressTrackers::SaveAll();
    EXPECT_EQ(Saved(A::KILL_ENEMY_TANK), 120);
    EXPECT_EQ(Count(t, A::KILL_ENEMY_TANK), 120);
}

TEST_F(AchievementTrackerTest, KindsListenOnEachScenesBusOnceAndASecondTrackerRemovesItself) {
    AchievementTracker* first = MakeAchievementTracker();
    LoadOtherScene();
    AchievementTracker* second = MakeAchievementTracker();
    // The surplus tracker is gone after this frame, so its pointer must not be used from here on.
    Frames(1);
    EXPECT_EQ(AchievementTracker::Instance(), first);
    (void)second;
    // Had the second tracker's components stayed on the bus or shared the record, this is where
    // one kill could count twice.
    Post(EventID::KillEnemyRifle);
    EXPECT_EQ(Count(first, A::KILL_ENEMY_RIFLE), 1) << "one listener on this bus, not two";
    LoadOtherScene();
    Post(EventID::KillEnemyRifle);
    EXPECT_EQ(Count(first, A::KILL_ENEMY_RIFLE), 1) << "the load dropped the uncommitted one; the new bus hears once";
}

TEST_F(AchievementTrackerTest, ADestroyedTrackersListenersNeverRun) {
    AchievementTracker* t = MakeAchievementTracker();
    engine::GameObject::Destroy(t->gameObject());
    // The destruction takes effect during the frame; posting before it could still reach the
    // listeners.
    Frames(1);
    EXPECT_EQ(AchievementTracker::Instance(), nullptr);
    Post(EventID::ViewAdsGetFreeCoin);
    // A single notice of this kind is enough to create its record, as the test outside a battle
    // shows, so a missing record proves that no listener ran.
    EXPECT_EQ(GameData::playerAchievements->Find(A::GET_FREE_COIN), nullptr);
}

}  // namespace
