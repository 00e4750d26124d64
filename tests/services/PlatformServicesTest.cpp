/*
 * Checks the return reminder, the push client and the local game services. Each test plugs its own
 * clock, client or platform into a static slot, creates the component that uses it, and then reads
 * the outcome from the service or the log. What is saved goes to the fixture's temporary data
 * folder, which lets a test play a second start of the game by creating a new object over the same
 * folder.
 */
#include <gtest/gtest.h>

#include "engine/core/Clock.h"
#include "engine/core/Core.h"
#include "services/DesktopNotificationService.h"
#include "services/GameServices.h"
#include "services/GooglePlayService.h"
#include "services/LocalGameServices.h"
#include "services/MobileNotification.h"
#include "services/PushClient.h"
#include "services/PushNotification.h"
#include "support/EngineFixture.h"
#include "support/TempDataDir.h"

using namespace engine;

namespace {
class PlatformServicesTest : public EngineFixture {
protected:
    // The installed client and platform are locals of the test body and are already destroyed when
    // this runs, so the static slots must be emptied before the engine shuts down.
    void TearDown() override {
        Clock::SetSource(nullptr);
        PushClient::Install(nullptr);
        GameServicesPlatform::Install(nullptr);
        EngineFixture::TearDown();
    }
    // Plays one start of the game. The hours are set before the first frame, in which the
    // component starts, and destroying it afterwards lets the next call act as a fresh launch.
    static void StartReminder(int hours) {
        auto* n = GameObject::Create("MobileNotification")->AddComponent<MobileNotification>();
        n->NotificationHour = hours;
        Frames(1);
        GameObject::Destroy(n->gameObject());
        Frames(1);
    }
    TempDataDir dataDir;
};
}  // namespace

TEST_F(PlatformServicesTest, StartingTheReminderTwiceLeavesOneDueAfterTheSecondStart) {
    Clock::SetSource([] { return LocalDateTime{2026, 1, 5, 10, 0, 0, 0}; });
    StartReminder(24);
    // Two and a half hours after the first start, so the fire time tells which reminder survived:
    // the first would be due at 10:00, the second at 12:30.
    Clock::SetSource([] { return LocalDateTime{2026, 1, 5, 12, 30, 0, 0}; });
    StartReminder(24);
    const auto scheduled = NotificationService::Current().Scheduled();
    ASSERT_EQ(scheduled.size(), 1u);
    EXPECT_EQ(scheduled[0].fireTime, "2026-01-06T12:30:00");
    EXPECT_EQ(scheduled[0].channelId, "channel_id");
    EXPECT_EQ(scheduled[0].title, "We miss you !");
    EXPECT_TRUE(std::filesystem::exists(dataDir.path() / DesktopNotificationService::kFileName))
        << "kept in the data folder across starts";
}

TEST_F(PlatformServicesTest, ARegistrationTokenIsNeverLogged) {
    PushClient client;
    PushClient::Install(&client);
    GameObject::Create("PushNotification")->AddComponent<PushNotification>();
    Frames(1);
    LogCapture cap;
    // The component puts its handlers into the client as it starts. If this one is not set the
    // test ends here, before calling it.
    ASSERT_TRUE(client.token);
    client.token("secret-token-1234");
    client.message("sender-7");
    EXPECT_TRUE(cap.Has(LogLevel::Info, "Received Registration Token: "));
    EXPECT_FALSE(cap.Contains("secret-token-1234"));
    EXPECT_TRUE(cap.Has(LogLevel::Info, "Received a new message from: sender-7"));
}

TEST_F(PlatformServicesTest, TheLocalGameServicesSignInAndKeepTheBestReports) {
    LocalGameServices local;
    GameServicesPlatform::Install(&local);
    // Starts as true so that only a callback that really runs with false can satisfy the check.
    bool accepted = true;
    GameServices::ReportProgress("ach_1", 100, [&](bool ok) { accepted = ok; });
    EXPECT_FALSE(accepted) << "not signed in yet";
    // Adding the component is enough to sign in; no frame is run before the check.
    auto* gps = GameObject::Create("GooglePlayService")->AddComponent<GooglePlayService>();
    EXPECT_TRUE(gps->isConnectToGooglePlayServices());
    GameServices::ReportProgress("ach_1", 100, [&](bool ok) { accepted = ok; });
    EXPECT_TRUE(accepted);
    local.ReportScore(500, "board", {});
    // A lower score sent later must not replace the 500.
    local.ReportScore(300, "board", {});
    LocalGameServices again;  // a later start reads the same folder
    // The first object is still alive here, so its reports must have been written as they came,
    // not when it is destroyed.
    EXPECT_EQ(again.Scores().at("board"), 500);
    EXPECT_EQ(again.Achievements().at("ach_1"), 100);
}
