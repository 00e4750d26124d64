/*
 * Parses a one-hero table keyed by id and checks both outcomes of a lookup: the record with
 * nothing logged, or null with an Error naming the id.
 */
#include "data/StaticDudodData.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"

using engine::LogCapture;
using engine::LogLevel;

TEST(StaticDudodData, LookupAndItsLog) {
    auto heroes = jsonio::Parse<_StaticDudodData>(R"({"0": {"id": 0, "dudodName": "JOHN",
        "upgradeInfo": [0, 1000, 2000]}})");
    ASSERT_TRUE(heroes);
    {
        LogCapture log;
        const auto* john = heroes->GetData(0);
        ASSERT_NE(john, nullptr);
        EXPECT_EQ(john->dudodName, "JOHN");
        EXPECT_EQ(john->upgradeInfo.size(), 3u);
        EXPECT_TRUE(log.Entries().empty());
    }
    // Each id gets its own capture, so an earlier miss can't satisfy a later check.
    for (int id : {1, 2, -1}) {
        LogCapture log;
        EXPECT_EQ(heroes->GetData(id), nullptr);
        EXPECT_TRUE(log.Has(LogLevel::Error, "[GetStaticDudodData] Key not found=" + std::to_string(id))) << id;
    }
}
