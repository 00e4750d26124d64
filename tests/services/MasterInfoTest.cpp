/*
 * Checks how MasterInfo fetches the date, keeps it running and answers its callers. The date comes
 * from a real clock service over loopback, from a fake source that can hold its reply back, or
 * from the local clock when the address is empty. The address is set before the component is
 * created, because the first fetch starts without being asked for; some tests later point the live
 * component at another service. Frames advance simulated time while a loopback reply needs wall
 * time, so waiting has to spend both.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <optional>
#include <thread>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "services/MasterInfo.h"
#include "support/ClockService.h"
#include "support/EngineFixture.h"
#include "support/FakeClockSource.h"

using namespace engine;

namespace {
using Reply = std::optional<MasterInfoResponse>;

class MasterInfoTest : public EngineFixture {
protected:
    // The address, source override, clock source and time scale are shared by the whole process
    // and would otherwise reach into the next test.
    void TearDown() override {
        MasterInfo::commandLineUrl().clear();
        MasterInfo::SetSourceOverride(nullptr);
        Clock::SetSource(nullptr);
        Time::timeScale = 1;
        EngineFixture::TearDown();
    }
    // A clock aimed at `url` (empty: the local clock), its first fetch done.
    MasterInfo* Make(const std::string& url) {
        MasterInfo::commandLineUrl() = url;
        auto* info = GameObject::Create("MasterInfo")->AddComponent<MasterInfo>();
        // EXPECT is used because ASSERT cannot return from a function with a result. A failed
        // fetch ends the waiting as well, so callers check response() themselves.
        EXPECT_TRUE(WaitFor([info] { return !info->isWaitingResponse(); }));
        return info;
    }
    // Steps frames, a millisecond of wall time apart, so a loopback reply can
    // arrive before the simulated 10 s run out.
    static bool WaitFor(const std::function<bool()>& done, int frames = 500) {
        // 500 frames are about 8.3 simulated seconds, so the wait ends before the 10 s time-out,
        // after at least half a second of wall time.
        for (int i = 0; i < frames && !done(); ++i) {
            Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }
    // The list is captured by reference and must outlive the request. Its size tells how often the
    // callback ran, and an empty entry is a failed fetch.
    static void Fetch(MasterInfo* info, bool force, std::vector<Reply>& into) {
        info->StartGetData(force, [&into](Reply r) { into.push_back(r); });
    }
};
}  // namespace

TEST_F(MasterInfoTest, WeekKeysAndTimeLeftFollowTheServiceDate) {
    // A key is the Monday as day and month, then the Sunday as day, month and year. 2018-12-31 is
    // itself a Monday and gives 3112 followed by 06012019, so the year is that of the Sunday.
    struct Case {
        const char* dateTime;
        const char* week;
        const char* previousWeek;
        // Counted to Sunday 23:59:59 rather than to midnight: from 15:29:32 that Sunday it is 8 h
        // 30 min 27 s.
        double secondsLeft;
    } cases[] = {
        {"2018-04-08T15:29:32Z", "020408042018", "260301042018", 8 * 3600 + 30 * 60 + 27},               // a Sunday
        {"2018-12-31T10:00:00Z", "311206012019", "241230122018", 6 * 86400 + 13 * 3600 + 59 * 60 + 59},  // new year
        {"2018-04-02T00:00:00Z", "020408042018", "260301042018", 6 * 86400 + 86399},  // Monday 00:00:00
        {"2018-04-08T23:59:59Z", "020408042018", "260301042018", 0},                  // Sunday's last second
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dateTime);
        ClockService service({"--time", c.dateTime});
        ASSERT_TRUE(service.running());
        MasterInfo* info = Make(service.url());
        ASSERT_TRUE(info->response());
        EXPECT_EQ(info->GetCurrentWeekRangeString(), c.week);
        EXPECT_EQ(info->GetPreviousWeekRangeString(), c.previousWeek);
        const double left = info->GetTournamentTimeleftInSecond();
        EXPECT_LE(left, c.secondsLeft);
        // The held date runs on between the reply and this check, so up to 3 s may be missing, but
        // none may be added.
        EXPECT_GT(left, c.secondsLeft - 3);
        if (c.secondsLeft == 0) {
            Frames(30);  // half a second after 23:59:59: negative until midnight
            EXPECT_LT(info->GetTournamentTimeleftInSecond(), 0);
            EXPECT_EQ(info->GetCurrentWeekRangeString(), c.week);
        }
        GameObject::Destroy(info->gameObject());
        Frames(1);
        // The cases are not in date order and an older reply does not replace a held date, so
        // nothing may carry over into the next case.
        MasterInfo::Reset();
    }
}

TEST_F(MasterInfoTest, ForcedCallsShareOneRequestAndAnswerLastPushedFirst) {
    ClockService service({"--code", "2", "--time", "2018-04-08T15:29:32Z"});
    ASSERT_TRUE(service.running());
    MasterInfo* info = Make(service.url());
    // Both calls are made before a frame runs, so the second one finds the first still waiting.
    // The waiting callbacks are answered like a stack, hence 2 before 1.
    std::vector<int> order;
    std::vector<int> codes;
    // -1 stands for a failed fetch, so an empty reply is recorded instead of being read.
    info->StartGetData(true, [&](Reply r) { order.push_back(1), codes.push_back(r ? r->code : -1); });
    info->StartGetData(true, [&](Reply r) { order.push_back(2), codes.push_back(r ? r->code : -1); });
    ASSERT_TRUE(WaitFor([&] { return order.size() == 2; }));
    EXPECT_EQ(order, (std::vector<int>{2, 1}));
    EXPECT_EQ(codes, (std::vector<int>{2, 2})) << "the service's code 2 reaches the caller";
}

TEST_F(MasterInfoTest, AnOlderOrEqualReplyKeepsTheHeldDateButHandsOutTheNewCode) {
    ClockService first({"--time", "2018-04-08T15:29:32Z"});
    ASSERT_TRUE(first.running());
    MasterInfo* info = Make(first.url());
    ASSERT_TRUE(info->response());
    // The first round replies with the held date itself, the second with one over a day older. In
    // both the caller gets the new code 2 joined to the old date.
    for (const char* later : {"2018-04-08T15:29:32Z", "2018-04-07T10:00:00Z"}) {
        SCOPED_TRACE(later);
        ClockService second({"--code", "2", "--time", later});
        ASSERT_TRUE(second.running());
        info->webServiceUrl = second.url();
        // Taken before the fetch so that a step back shows as a negative difference. Had the
        // 2018-04-07 reply been adopted, it would be about -106172 s.
        const DateTime before = info->GetCurrentDateTime();
        std::vector<Reply> got;
        Fetch(info, true, got);
        ASSERT_TRUE(WaitFor([&] { return !got.empty(); }));
        ASSERT_TRUE(got[0]);
        EXPECT_EQ(got[0]->code, 2);
        EXPECT_EQ(got[0]->data.dateTime, (DateTime{2018, 4, 8, 15, 29, 32}));
        EXPECT_GE(DateTime::SecondsBetween(before, info->GetCurrentDateTime()), 0) << "the held date stays";
        EXPECT_LT(DateTime::SecondsBetween(before, info->GetCurrentDateTime()), 5);
    }
}

TEST_F(MasterInfoTest, BadRepliesFailAndLeaveTheHeldReply) {
    ClockService good({"--time", "2019-01-01T12:00:00Z"});
    ASSERT_TRUE(good.running());
    MasterInfo* info = Make(good.url());
    ASSERT_TRUE(info->response());
    // The two plain dates are well formed but out of range, the first by one second before 2018.
    // Being older than the held date is not what fails it, since an older reply within range still
    // gives the caller an answer.
    const std::vector<std::vector<std::string>> bad = {{"--broken"},
                                                       {"--no-date"},
                                                       {"--status", "500"},
                                                       {"--time", "2017-12-31T23:59:59Z"},
                                                       {"--time", "2099-01-01T00:00:00Z"},
                                                       {"--time", "tomorrow"}};
    for (const auto& args : bad) {
        SCOPED_TRACE(args[0] + (args.size() > 1 ? " " + args[1] : ""));
        ClockService service(args);
        ASSERT_TRUE(service.running());
        info->webServiceUrl = service.url();
        std::vector<Reply> got;
        Fetch(info, true, got);
        ASSERT_TRUE(WaitFor([&] { return !got.empty(); }));
        EXPECT_FALSE(got[0]) << "the callback gets none";
        // A failure costs the caller its answer but not the component its date, so the next round
        // starts from the same held reply.
        ASSERT_TRUE(info->response());
        EXPECT_EQ(info->response()->data.dateTime, (DateTime{2019, 1, 1, 12, 0, 0}));
    }
}

TEST_F(MasterInfoTest, TheTimeOutCountsRealTimeCancelsAndIgnoresALateReply) {
    // At scale 0 scaled time stands still and a time-out measured on it would never fire; both
    // rounds must give up after the same number of frames.
    for (float scale : {1.0f, 0.0f}) {
        SCOPED_TRACE(scale);
        ClockService slow({"--delay", "700", "--time", "2018-04-08T15:29:32Z"});
        ASSERT_TRUE(slow.running());
        Time::timeScale = scale;
        LogCapture cap;
        MasterInfo::commandLineUrl() = slow.url();
        auto* info = GameObject::Create("MasterInfo")->AddComponent<MasterInfo>();
        std::vector<Reply> got;
        // Called before the first frame, so this callback is waiting when the time-out strikes and
        // must be told of it exactly once.
        Fetch(info, true, got);
        // 10 simulated real seconds pass in far less than the service's delay.
        Frames(int(MasterInfo::kTimeoutSeconds * 60) + 2);
        ASSERT_EQ(got.size(), 1u);
        EXPECT_FALSE(got[0]);
        EXPECT_TRUE(cap.Has(LogLevel::Info, "MasterInfo Error: Timeout 10s"));
        EXPECT_TRUE(cap.Has(LogLevel::Error, "MasterInfo get data error:  ||| isDone: False"));
        // The reply comes later and is never read.
        for (int i = 0; i < 100; ++i) {
            Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        EXPECT_EQ(got.size(), 1u);
        EXPECT_FALSE(info->response());
        GameObject::Destroy(info->gameObject());
        Frames(1);
        MasterInfo::Reset();
        Time::timeScale = 1;
    }
}

TEST_F(MasterInfoTest, ACachedAnswerNeverServesAForcedCaller) {
    auto fake = std::make_shared<FakeClockSource>();
    fake->Reply(0, "2018-04-08T10:00:00Z");
    MasterInfo::SetSourceOverride(fake);
    MasterInfo::commandLineUrl() = "http://clock.test/api";
    auto* info = GameObject::Create("MasterInfo")->AddComponent<MasterInfo>();
    Frames(2);
    ASSERT_TRUE(info->response());
    // The component appends the query itself; the configured address has none.
    EXPECT_EQ(fake->lastUrl, "http://clock.test/api?platform=0&version=1");
    ASSERT_EQ(fake->lastHeaders.size(), 1u);
    EXPECT_EQ(fake->lastHeaders[0].first, "Content-Type");
    EXPECT_EQ(fake->lastHeaders[0].second, "application/json");

    // The fake now keeps its reply until Release, which leaves the forced request open while the
    // second caller asks.
    fake->held = true;
    fake->Reply(2, "2018-04-08T11:00:00Z");
    std::vector<Reply> forced, cached;
    Fetch(info, true, forced);
    // No frame runs between this call and the check, so the answer must come from inside
    // StartGetData. Code 0 shows it is the old reply and not the held-back one with code 2.
    Fetch(info, false, cached);
    ASSERT_EQ(cached.size(), 1u) << "answered at once from the held reply";
    EXPECT_EQ(cached[0]->code, 0);
    EXPECT_TRUE(forced.empty()) << "the forced caller waits for its request";
    fake->Release();
    Frames(2);
    ASSERT_EQ(forced.size(), 1u);
    EXPECT_EQ(forced[0]->code, 2);
    EXPECT_EQ(forced[0]->data.dateTime.hour, 11);
    // One request for the first fetch and one for the forced call; the cached answer sends none.
    EXPECT_EQ(fake->requests, 2);
}

TEST_F(MasterInfoTest, WithoutAServiceTheLocalClockAnswersAndTimeRunsOnAtScaleZero) {
    // The source returns the same moment at every call, so the 5 s measured below can come only
    // from elapsed time added to the held date, not from reading the clock again.
    Clock::SetSource([] { return LocalDateTime{2018, 12, 31, 9, 0, 0, 0}; });
    MasterInfo* info = Make("");
    ASSERT_TRUE(info->response());
    EXPECT_EQ(info->response()->code, 0);
    EXPECT_EQ(info->GetCurrentWeekRangeString(), "311206012019");
    Time::timeScale = 0;
    const DateTime a = info->GetCurrentDateTime();
    Frames(300);  // 5 real seconds
    EXPECT_EQ(DateTime::SecondsBetween(a, info->GetCurrentDateTime()), 5);
}

TEST(MasterInfoCountDown, TheShortFormsDropTheLargerUnits) {
    // 1 day, 2 h, 3 min and 4 s. The short forms leave the larger units out instead of folding
    // them in: hours are 2 and not 26, minutes 3 and not 1563.
    const TimeSpan span{86400 + 2 * 3600 + 3 * 60 + 4};
    int d, h, m, s;
    MasterInfo::CountDownTimer(span, d, h, m, s);
    EXPECT_EQ((std::vector<int>{d, h, m, s}), (std::vector<int>{1, 2, 3, 4}));
    MasterInfo::CountDownTimer(span, h, m, s);
    EXPECT_EQ(h, 2);
    MasterInfo::CountDownTimer(span, m, s);
    EXPECT_EQ(m, 3);
    EXPECT_EQ(s, 4);
}
