// The member names of the progression enumerations are keys of saved
// dictionaries: a wrong name would lose a player's records on the next load.
#include <gtest/gtest.h>

#include "core/Dictionary.h"
#include "core/JsonIO.h"
#include "data/AchievementType.h"
#include "data/DailyQuestType.h"
#include "data/Difficulty.h"
#include "data/MapType.h"
#include "data/TutorialType.h"

namespace {
// Writes a one-entry dictionary to Json, compares the key text with the expected name, then parses
// the dumped text and looks the value up again; a second parse does the same with the member's
// number as the key. Callers must name E themselves, as it can't be deduced from a braced list.
template <class E>
void ExpectNamesRoundTrip(const std::vector<std::pair<E, std::string>>& cases) {
    for (const auto& [value, name] : cases) {
        // A new dictionary for each case holds one entry, so begin() below is the key under test.
        Dictionary<E, int> d;
        d.Set(value, 1);
        const Json j = d;
        EXPECT_EQ(j.begin().key(), name);
        auto back = jsonio::Parse<Dictionary<E, int>>(j.dump());
        // A failed ASSERT leaves only this helper: the remaining cases of this enumeration are
        // skipped, while the calling test goes on to its next enumeration.
        ASSERT_TRUE(back);
        EXPECT_TRUE(back->ContainsKey(value)) << name;
        // Numbers are accepted when reading.
        auto byNumber = jsonio::Parse<Dictionary<E, int>>("{\"" + std::to_string(static_cast<int>(value)) + "\":1}");
        // The number may be negative: PLAY_TOURNAMENT is -1, so its text is {"-1":1}.
        ASSERT_TRUE(byNumber);
        EXPECT_TRUE(byNumber->ContainsKey(value)) << name;
    }
}
}  // namespace

TEST(ProgressionEnums, DictionaryKeysUseMemberNames) {
    ExpectNamesRoundTrip<AchievementType>({{AchievementType::KILL_ENEMY, "KILL_ENEMY"},
                                           {AchievementType::KILL_ENEMY_BY_GUN_SCAR_H, "KILL_ENEMY_BY_GUN_SCAR_H"},
                                           {AchievementType::COMPLETE_MAP_1_NORMAL, "COMPLETE_MAP_1_NORMAL"},
                                           {AchievementType::KILL_FINAL_BOSS, "KILL_FINAL_BOSS"},
                                           {AchievementType::GET_FREE_COIN, "GET_FREE_COIN"}});
    ExpectNamesRoundTrip<TutorialType>({{TutorialType::WorldMap, "WorldMap"},
                                        {TutorialType::RecommendUpgradeWeapon, "RecommendUpgradeWeapon"},
                                        {TutorialType::Mission, "Mission"}});
    ExpectNamesRoundTrip<Difficulty>({{Difficulty::Normal, "Normal"}, {Difficulty::Crazy, "Crazy"}});
    ExpectNamesRoundTrip<MapType>(
        {{MapType::Map_1_Desert, "Map_1_Desert"}, {MapType::Map_4_Atlantis, "Map_4_Atlantis"}});
    ExpectNamesRoundTrip<DailyQuestType>({{DailyQuestType::PLAY_TOURNAMENT, "PLAY_TOURNAMENT"},
                                          {DailyQuestType::COMPLETE_ALL_QUEST, "COMPLETE_ALL_QUEST"},
                                          {DailyQuestType::USE_BOOSTER, "USE_BOOSTER"}});
}

TEST(ProgressionEnums, MemberCountsAndNumbers) {
    // Adding or removing a member changes the size of its name table, so these counts have to
    // change with it.
    EXPECT_EQ(std::size(EnumNames<AchievementType>::values), 52u);
    EXPECT_EQ(std::size(EnumNames<DailyQuestType>::values), 31u);
    EXPECT_EQ(std::size(EnumNames<TutorialType>::values), 10u);
    // Numbers matter as well as names, since the reader accepts them as keys and plain values are
    // written as numbers. Renumbering these members would change what such data means.
    EXPECT_EQ(static_cast<int>(AchievementType::COMPLETE_MAP_2_CRAZY_PERFECT), 38);
    EXPECT_EQ(static_cast<int>(DailyQuestType::PASS_SURVIVAL_WAVE_5), 28);
    EXPECT_EQ(static_cast<int>(TutorialType::FreeGift), 8);
    // Elsewhere enumeration values are numbers.
    EXPECT_EQ(Json(DailyQuestType::PLAY_TOURNAMENT), -1);
}
