/*
 * Reads a small booster table from JSON, looks kinds up in it and writes it out again. A hit
 * returns the entry without logging; a miss returns null and logs an error that names the kind.
 */
#include "data/StaticBoosterData.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"

using engine::LogCapture;
using engine::LogLevel;

TEST(StaticBoosterData, KeysByMemberNameAndTheLogForAMissingKind) {
    // Keys by member name; the reader also takes the member's number.
    auto boosters = jsonio::Parse<_StaticBoosterData>(R"({
        "Hp": {"type": 0, "boosterName": "HEALTH BOOST", "price": 300, "value": 40},
        "2": {"type": 2, "boosterName": "DAMAGE BOOST", "price": 500, "value": 10}})");
    ASSERT_TRUE(boosters);
    {
        // The block ends this capture before the failing lookups start, so the empty log speaks
        // for the hits alone.
        LogCapture log;
        ASSERT_NE(boosters->GetData(BoosterType::Hp), nullptr);
        EXPECT_EQ(boosters->GetData(BoosterType::Hp)->price, 300);
        ASSERT_NE(boosters->GetData(BoosterType::Damage), nullptr);
        EXPECT_FLOAT_EQ(boosters->GetData(BoosterType::Damage)->value, 10);
        EXPECT_TRUE(log.Entries().empty());
    }
    // None and Critical are members that the table lacks, logged by name. 42 is no member at all,
    // so the log falls back to its number.
    struct Case {
        BoosterType type;
        const char* log;
    } cases[] = {
        {BoosterType::None, "[GetStaticBoosterData] NULL: None"},
        {BoosterType::Critical, "[GetStaticBoosterData] NULL: Critical"},
        {static_cast<BoosterType>(42), "[GetStaticBoosterData] NULL: 42"},
    };
    for (const auto& c : cases) {
        LogCapture log;
        EXPECT_EQ(boosters->GetData(c.type), nullptr) << c.log;
        EXPECT_TRUE(log.Has(LogLevel::Error, c.log)) << c.log;
    }
    // Written back with names, in the order read.
    EXPECT_EQ(jsonio::Dump(*boosters).substr(0, 6), "{\"Hp\":");
    // This entry was read under the key "2" and is written as "Damage", while its type field stays
    // the number 2.
    EXPECT_NE(jsonio::Dump(*boosters).find("\"Damage\":{\"type\":2"), std::string::npos);
}
