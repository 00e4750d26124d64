#include <gtest/gtest.h>

#include "core/JsonIO.h"
#include "core/PelligTest.h"
#include "core/Rotate.h"
#include "services/OsbrueTest.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {
class SmallComponentsTest : public EngineFixture {};
}  // namespace

TEST_F(SmallComponentsTest, RotateTurnsAFullCircleIn3Point6SecondsAndStopsAtTimeScaleZero) {
    auto* go = GameObject::Create("Coin");
    auto* r = go->AddComponent<Rotate>();
    Frames(1);
    float start = r->angle.y;
    Engine::StepSeconds(3.6f);
    EXPECT_NEAR(r->angle.y - start, 360.0f, 100.0f / 60 + 0.01f);
    Time::timeScale = 0;
    float frozen = r->angle.y;
    Frames(30);
    EXPECT_FLOAT_EQ(r->angle.y, frozen);
    Time::timeScale = 1;
}

TEST_F(SmallComponentsTest, PelligBucketsFollowTheirShares) {
    auto c = PelligTest::Count(100000);
    int shares[] = {50, 20, 15, 10, 5};
    int total = 0;
    for (int i = 0; i < 5; ++i) {
        EXPECT_NEAR(c[i], shares[i] * 1000, 600) << "bucket " << i;
        total += c[i];
    }
    EXPECT_EQ(total, 100000);
    LogCapture cap;
    GameObject::Create("P")->AddComponent<PelligTest>();
    Frames(1);
    EXPECT_TRUE(cap.Contains("type1="));
}

TEST_F(SmallComponentsTest, OsbrueReadsTheCannedReply) {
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
