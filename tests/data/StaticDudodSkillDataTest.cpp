/*
 * Checks lookup by id in a skill list that may hold the same id twice, the Error logged when no
 * record matches, and the key spelling when the table is written back to JSON.
 */
#include "data/StaticDudodSkillData.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"

using engine::LogCapture;
using engine::LogLevel;

TEST(StaticDudodSkillData, FirstRecordWithTheIdAndTheLogForNone) {
    auto skills = jsonio::Parse<_StaticDudodSkillData>(R"([
        {"id": 5, "type": 1, "catergory": 0, "skillName": "first", "values": [1.5, 2.1]},
        {"id": 6, "type": 0, "catergory": 1, "skillName": "other"},
        {"id": 5, "type": 0, "catergory": 2, "skillName": "second"}])");
    ASSERT_TRUE(skills);
    {
        LogCapture log;
        const auto* s = skills->GetData(5);
        ASSERT_NE(s, nullptr);
        // Comparing addresses proves that the result is the table's own first element and not the
        // later record with id 5.
        EXPECT_EQ(s, &(*skills)[0]);
        EXPECT_EQ(s->type, SkillType::Active);
        EXPECT_EQ(s->catergory, SkillCatergory::Offense);
        EXPECT_EQ(s->values, (std::vector<float>{1.5f, 2.1f}));
        EXPECT_EQ(skills->GetData(6)->catergory, SkillCatergory::Defense);
        EXPECT_TRUE(log.Entries().empty());
    }
    for (int id : {18, -1, 0}) {
        LogCapture log;
        EXPECT_EQ(skills->GetData(id), nullptr);
        EXPECT_TRUE(log.Has(LogLevel::Error, "[GetStaticDudodSkillData] Skill not found id=" + std::to_string(id)));
    }
    // The JSON keeps the data's spelling of the category key.
    auto back = Json::parse(jsonio::Dump(*skills));
    EXPECT_EQ(back[2]["catergory"], 2);
    // The key must stay "catergory" in both directions, or existing data would no longer be read
    // into the field.
    EXPECT_FALSE(back[2].contains("category"));
}
