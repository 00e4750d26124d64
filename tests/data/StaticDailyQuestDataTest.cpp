/*
 * Parses a three-record quest table from JSON text and checks lookup by type. A hit returns the
 * first record of that type, and a miss returns null and logs the type at Info level.
 */
#include "data/StaticDailyQuestData.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"

using engine::LogCapture;
using engine::LogLevel;

TEST(StaticDailyQuestData, LookupByTypeGivesTheFirstRecord) {
    auto table = jsonio::Parse<_StaticDailyQuestData>(R"([
        {"type":-1,"value":1,"title":"T","description":"Play {0}","skipPrice":5,"rewards":[{"type":0,"value":50}]},
        {"type":1,"value":50,"title":"A","description":"Kill {0}","skipPrice":0,"rewards":[]},
        {"type":1,"value":70,"title":"B","description":"","skipPrice":0,"rewards":[]}])");
    ASSERT_TRUE(table);
    // Two records share type 1, with values 50 and 70, so 50 shows that the earlier one wins.
    EXPECT_EQ(table->GetData(DailyQuestType::KILL_ENEMY)->value, 50);
    ASSERT_NE(table->GetData(DailyQuestType::PLAY_TOURNAMENT), nullptr);
    EXPECT_EQ(table->GetData(DailyQuestType::PLAY_TOURNAMENT)->rewards.at(0).value, 50);
    EXPECT_EQ(Json(*table)[0]["type"], -1);  // enumeration values stay numbers

    struct Case {
        DailyQuestType type;
        const char* log;
    };
    // Known types are logged by enumerator name. 77 has no name, so its number is logged instead.
    const Case misses[] = {
        {DailyQuestType::KILL_ENEMY_TANK, "[GetStaticQuestData] Type not found=KILL_ENEMY_TANK"},
        {DailyQuestType::USE_BOOSTER, "[GetStaticQuestData] Type not found=USE_BOOSTER"},
        {static_cast<DailyQuestType>(77), "[GetStaticQuestData] Type not found=77"},
    };
    for (const auto& c : misses) {
        LogCapture log;
        EXPECT_EQ(table->GetData(c.type), nullptr);
        EXPECT_TRUE(log.Has(LogLevel::Info, c.log)) << c.log;
    }
}
