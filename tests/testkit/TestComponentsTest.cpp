/*
 * Checks two small test components, both through their static helpers and by adding them to an
 * object and reading what they log within one frame.
 */
#include <gtest/gtest.h>

#include "core/JsonIO.h"
#include "support/EngineFixture.h"
#include "testkit/OsbrueTest.h"
#include "testkit/PelligTest.h"

using namespace engine;

namespace {
class TestComponentsTest : public EngineFixture {};
}  // namespace

TEST_F(TestComponentsTest, PelligBucketsFollowTheirShares) {
    auto c = PelligTest::Count(100000);
    int shares[] = {50, 20, 15, 10, 5};
    int total = 0;
    for (int i = 0; i < 5; ++i) {
        // Shares are percentages, so out of 100000 draws a share of 50 expects 50000. The margin
        // of 600 either way leaves room for random spread.
        EXPECT_NEAR(c[i], shares[i] * 1000, 600) << "bucket " << i;
        total += c[i];
    }
    EXPECT_EQ(total, 100000);
    LogCapture cap;
    GameObject::Create("P")->AddComponent<PelligTest>();
    Frames(1);
    EXPECT_TRUE(cap.Contains("type1="));
}

TEST_F(TestComponentsTest, OsbrueReadsTheCannedReply) {
    LogCapture cap;
    GameObject::Create("O")->AddComponent<OsbrueTest>();
    Frames(1);
    EXPECT_TRUE(cap.Has(LogLevel::Info, "2018-04-08 15:29:32"));
    auto users = Json::parse(OsbrueTest::BuildUsersJson());
    EXPECT_EQ(users.size(), 50u);
    EXPECT_EQ(users["7"]["profile"]["name"], "Name User 7");
    auto rows = Json::parse(OsbrueTest::BuildTournamentJson());
    EXPECT_EQ(rows["0"]["score"], 49);
}
