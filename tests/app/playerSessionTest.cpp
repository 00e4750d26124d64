/*
 * Plays successive runs of the game over one data folder to check how the free gift countdown in
 * GameData survives the time the game is closed. StartRun begins a run, QuitRun ends it, and
 * AdvanceClock between the two sets how long the game was away. The wall clock moves only when a
 * test changes `now`, while Time::realtimeSinceStartup grows with the stepped engine time.
 * GameData's countdown fields are zeroed at each start, so what one run passes to the next goes
 * through PlayerPrefs, under the keys NextGiftTime and dateQuit.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/playerSession.h"
#include "data/FreeGiftWait.h"
#include "data/GameData.h"
#include "engine/core/Clock.h"
#include "engine/core/Core.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/storage/PlayerPrefs.h"
#include "support/TempDataDir.h"

using namespace engine;

namespace {

// Runs of the game over one data folder, on a clock the test sets.
class playerSessionTest : public ::testing::Test {
protected:
    TempDataDir dir;
    LocalDateTime now{2024, 3, 10, 12, 0, 0, 0};

    void SetUp() override {
        // The source reads `now` at each call, so a changed `now` counts at once. It holds the
        // fixture's pointer, which is why TearDown replaces it before the fixture goes away.
        Clock::SetSource([this] { return now; });
        StartRun();
    }
    void TearDown() override {
        Engine::Shutdown();
        Clock::SetSource({});
        GameData::durationNextGift = 0;
        GameData::timeCloseFreeGift = 0;
    }

    // A fresh process: the hub at its start values, the store read from disk,
    // one session object that wakes and starts.
    void StartRun() {
        // Statics outlive a simulated run; without the reset a countdown could carry over in
        // memory and hide a failure to store it.
        GameData::durationNextGift = 0;
        GameData::timeCloseFreeGift = 0;
        EngineOptions o;
        o.headless = true;
        ASSERT_TRUE(Engine::Init(o));
        SceneManager::Register("Test", [] {});
        SceneManager::LoadNow("Test");
        session = GameObject::Create("playerSession")->AddComponent<playerSession>();
        Engine::StepFrames(1);
    }
    // An orderly quit (the session stores its keys, the store is flushed),
    // then the process ends.
    void QuitRun() {
        // The order matters: the session writes its keys during ApplicationQuit, so that comes
        // before Shutdown, and the store is closed last so that the next run has to read the file.
        Engine::ApplicationQuit();
        Engine::Shutdown();
        PlayerPrefs::Close();
    }
    void AdvanceClock(int64_t seconds, int milliseconds = 0) {
        // The milliseconds replace the old ones and are not added: from 12:00:00, AdvanceClock(10,
        // 500) gives 12:00:10.500. Negative seconds set the clock back.
        DateTime d{now.year, now.month, now.day, now.hour, now.minute, now.second};
        d = d.AddSeconds(seconds);
        now = {d.year, d.month, d.day, d.hour, d.minute, d.second, milliseconds};
    }

    // Belongs to the current run's game object and is replaced by StartRun; don't use it between
    // QuitRun and the next StartRun.
    playerSession* session = nullptr;
};

}  // namespace

// The folder is new, so neither key has been stored: there is no countdown to restore and no quit
// time to count from.
TEST_F(playerSessionTest, FirstStartEverHasAGiftReady) {
    EXPECT_EQ(GameData::durationNextGift, 0);
    EXPECT_EQ(session->secondPassedAfterQuiteGame, 0);
    EXPECT_EQ(playerSession::Instace(), session);
}

TEST_F(playerSessionTest, CountdownCarriesOverTheTimeTheGameWasClosed) {
    // 3,600 s left, the gift list hidden 600 s before the quit.
    Engine::StepSeconds(700);
    GameData::durationNextGift = 3600;
    // The 700 s stepped above make sure that a moment 600 s ago still lies within this run.
    GameData::timeCloseFreeGift = static_cast<float>(Time::realtimeSinceStartup) - 600;
    LogCapture log;
    QuitRun();
    EXPECT_TRUE(log.Has(LogLevel::Info, "App Quite"));
    EXPECT_TRUE(log.Has(LogLevel::Info, "quit at: 2024-03-10 12:00:00"));

    {
        PlayerPrefs::Close();
        // 3600 s left minus the 600 s since the list was hidden.
        EXPECT_EQ(PlayerPrefs::GetInt("NextGiftTime"), 3000);
        EXPECT_EQ(PlayerPrefs::GetString("dateQuit"), "2024-03-10 12:00:00");
    }

    AdvanceClock(1000);
    StartRun();
    EXPECT_EQ(session->secondPassedAfterQuiteGame, 1000);
    // The stored 3000 s minus the 1000 s away.
    EXPECT_EQ(GameData::durationNextGift, 2000);
    EXPECT_TRUE(PlayerPrefs::GetString("dateQuit").empty()) << "cleared at start";
    EXPECT_EQ(PlayerPrefs::GetInt("NextGiftTime"), 3000) << "kept until the next quit";

    // A run killed without a quit writes nothing: the next start counts from
    // the last orderly quit's values, with no quit time to subtract.
    PlayerPrefs::Save();
    Engine::Shutdown();
    PlayerPrefs::Close();
    AdvanceClock(500);
    StartRun();
    EXPECT_EQ(session->secondPassedAfterQuiteGame, 0);
    EXPECT_EQ(GameData::durationNextGift, 3000);
}

TEST_F(playerSessionTest, TheQuitTakesOffOnlyTheSecondsTheGiftCountdownHasNotCounted) {
    FreeGiftWait::Begin(3600, Time::realtimeSinceStartup);
    Engine::StepSeconds(100);
    // Settling takes the first 100 s off, 3600 to 3500, so the quit may take only the 50 s after
    // it. Counting from Begin again would take 150 s and leave 3350. The clock stands still
    // between the runs, so no time away is mixed in.
    FreeGiftWait::Settle(Time::realtimeSinceStartup);  // the open panel's countdown
    ASSERT_EQ(GameData::durationNextGift, 3500);
    Engine::StepSeconds(50);
    QuitRun();
    StartRun();
    EXPECT_EQ(GameData::durationNextGift, 3450);
}

TEST_F(playerSessionTest, SecondsAwayRoundHalvesToEvenAndMayTakeTheCountdownBelowZero) {
    struct Case {
        int64_t seconds;
        int ms;
        int passed;
    };
    // 10.5 and 11.5 are exact ties and go to the even neighbours 10 and 12, while 11.499 and 0.4
    // simply round down. The last case outlasts the countdown of 100 and leaves it at -900.
    const Case cases[] = {{10, 500, 10}, {11, 500, 12}, {11, 499, 11}, {0, 400, 0}, {1000, 0, 1000}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.seconds) + "." + std::to_string(c.ms));
        GameData::durationNextGift = 100;
        // Hidden just now, so the quit itself takes nothing off and only the time away is
        // measured.
        GameData::timeCloseFreeGift = static_cast<float>(Time::realtimeSinceStartup);
        QuitRun();
        AdvanceClock(c.seconds, c.ms);
        StartRun();
        EXPECT_EQ(session->secondPassedAfterQuiteGame, c.passed);
        EXPECT_EQ(GameData::durationNextGift, 100 - c.passed);
        // The text in dateQuit holds whole seconds, so each case quits on a whole second.
        now.millisecond = 0;
    }
}

TEST_F(playerSessionTest, AClockSetBackOrAnUnreadableQuitTimeCountsAsNoTimeAway) {
    GameData::durationNextGift = 300;
    GameData::timeCloseFreeGift = static_cast<float>(Time::realtimeSinceStartup);
    QuitRun();
    // The clock now reads an hour before the stored quit. Taken as it is, the difference of -3600
    // s would lengthen the countdown to 3900.
    AdvanceClock(-3600);
    StartRun();
    EXPECT_EQ(session->secondPassedAfterQuiteGame, 0);
    EXPECT_EQ(GameData::durationNextGift, 300);
    EXPECT_TRUE(PlayerPrefs::GetString("dateQuit").empty()) << "cleared all the same";

    QuitRun();
    // Written after the orderly quit, then saved and closed, so the next run finds a good
    // NextGiftTime of 300 beside a quit time it can't parse.
    PlayerPrefs::SetString("dateQuit", "the tenth of March");
    PlayerPrefs::Save();
    PlayerPrefs::Close();
    AdvanceClock(99);
    LogCapture log;
    StartRun();
    EXPECT_EQ(session->secondPassedAfterQuiteGame, 0);
    EXPECT_EQ(GameData::durationNextGift, 300);
    EXPECT_TRUE(log.Contains("[playerSession] Unreadable dateQuit=the tenth of March"));
    EXPECT_TRUE(PlayerPrefs::GetString("dateQuit").empty());
}

TEST_F(playerSessionTest, ALaterCopyRemovesItselfAndDoesNothing) {
    // 42 was never stored, so a start step run by the copy would replace it.
    GameData::durationNextGift = 42;
    LogCapture log;
    auto* copy = GameObject::Create("playerSession 2")->AddComponent<playerSession>();
    Engine::StepFrames(2);
    EXPECT_EQ(GameData::durationNextGift, 42) << "the copy runs no start step";
    EXPECT_FALSE(log.Has(LogLevel::Info, "App Start"));
    EXPECT_EQ(playerSession::Instace(), session);
    EXPECT_EQ(GameObject::Find("playerSession 2"), nullptr);
    (void)copy;

    // Kept across scene loads.
    SceneManager::Register("Other", [] {});
    SceneManager::LoadScene("Other");
    Engine::StepFrames(1);
    EXPECT_EQ(playerSession::Instace(), session);
}
