// The new-day check against a scripted server clock.
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "core/JsonIO.h"
#include "core/StaticValue.h"
#include "data/UserProfile.h"
#include "progression/DailyChecker.h"
#include "services/MasterInfo.h"
#include "support/ClockService.h"
#include "tests/progression/ProgressionFixture.h"

namespace {

// Listeners on the bus write down each notice by name, so the tests can check the order as well as
// the presence. A menu start goes through a scripted clock or, with serverClock left null, through
// MasterInfo.
class DailyCheckerTest : public ProgressionFixture {
protected:
    std::vector<std::string> notices;
    // Left empty until NewDay arrives, so a missing notice differs from one with a wrong date.
    std::optional<DateTime> newDay;

    void SetUp() override {
        // The base set-up runs first, because the listeners below are registered on the bus it
        // leaves in place.
        ProgressionFixture::SetUp();
        auto* bus = EventDispatcher::Instance();
        bus->RegisterListener<DateTime>(EventID::NewDay, [this](engine::Component*, DateTime& d) {
            notices.push_back("NewDay");
            newDay = d;
        });
        bus->RegisterListener(EventID::CheckTimeNewDayDone,
                              [this](engine::Component*) { notices.push_back("CheckTimeNewDayDone"); });
        bus->RegisterListener(EventID::NewVersionAvailable,
                              [this](engine::Component*) { notices.push_back("NewVersionAvailable"); });
    }
    void TearDown() override {
        // The clock is static and would outlive the test; a scripted reply left here would also
        // answer in the test that needs the real service.
        DailyChecker::serverClock = nullptr;
        ProgressionFixture::TearDown();
    }
    // A menu start whose clock answers `reply` at once (none: the fetch failed).
    void MenuStart(std::optional<MasterInfoResponse> reply) {
        // The reply is copied into the lambda and handed over inside the call, so one frame is
        // enough for the whole check and no waiting is needed.
        DailyChecker::serverClock = [reply](bool forceRenew, DailyChecker::Reply cb) {
            EXPECT_FALSE(forceRenew);
            cb(reply);
        };
        // Every menu start makes a new checker, whose check runs in the frame that follows.
        engine::GameObject::Create("DailyChecker")->AddComponent<DailyChecker>();
        Frames(1);
    }
    // A code of 1 in the reply is what leads to the new-version notice; the default of 0 leaves it
    // out.
    static MasterInfoResponse At(DateTime t, int code = 0) {
        MasterInfoResponse r;
        r.code = code;
        r.data.dateTime = t;
        return r;
    }
    static ::UserProfile& P() { return *ProfileManager::UserProfile(); }
};

TEST_F(DailyCheckerTest, ANewDayComesOnceADateAfterTheLastLogin) {
    const struct {
        DateTime server;
        bool isNewDay;
    } table[] = {{{2024, 3, 11, 0, 5, 0}, true}, {{2024, 3, 10, 23, 59, 0}, false}, {{2024, 3, 9, 12, 0, 0}, false}};
    for (const auto& row : table) {
        // The profile is set anew for each row, because the first one moves the login date to the
        // 11th and clears both counters.
        P().dateLastLogin.Set(DateTime{2024, 3, 10, 0, 0, 0});
        P().countViewAdsFreeCoin.Set(3);
        P().countPlayTournament.Set(2);
        notices.clear();
        newDay.reset();
        MenuStart(At(row.server));
        if (row.isNewDay) {
            // The day's own notice comes before the one that ends the check, so whoever waits for
            // the end finds the daily values already reset.
            EXPECT_EQ(notices, (std::vector<std::string>{"NewDay", "CheckTimeNewDayDone"}));
            EXPECT_EQ(newDay, (DateTime{2024, 3, 11, 0, 0, 0})) << "today at midnight";
            EXPECT_EQ(DateTime(P().dateLastLogin), (DateTime{2024, 3, 11, 0, 0, 0}));
            EXPECT_EQ(int(P().countViewAdsFreeCoin), 0);
            EXPECT_EQ(int(P().countPlayTournament), 0);
        } else {
            EXPECT_EQ(notices, (std::vector<std::string>{"CheckTimeNewDayDone"})) << row.server.day;
            EXPECT_EQ(DateTime(P().dateLastLogin), (DateTime{2024, 3, 10, 0, 0, 0}));
            EXPECT_EQ(int(P().countViewAdsFreeCoin), 3);
        }
    }
}

TEST_F(DailyCheckerTest, AFailedFetchChangesAndPostsNothingAndANewVersionIsAlwaysTold) {
    P().dateLastLogin.Set(DateTime{2024, 3, 10, 0, 0, 0});
    MenuStart(std::nullopt);
    // Without a reply even CheckTimeNewDayDone stays away: it reports a finished check, not an
    // attempted one.
    EXPECT_TRUE(notices.empty());
    EXPECT_EQ(DateTime(P().dateLastLogin), (DateTime{2024, 3, 10, 0, 0, 0}));
    MenuStart(At({2024, 3, 10, 9, 0, 0}, 1));
    EXPECT_EQ(notices, (std::vector<std::string>{"CheckTimeNewDayDone", "NewVersionAvailable"}));
    notices.clear();
    // Two dates after the last login still give one NewDay, not one for each date missed. The
    // version notice comes last.
    MenuStart(At({2024, 3, 12, 9, 0, 0}, 1));
    EXPECT_EQ(notices, (std::vector<std::string>{"NewDay", "CheckTimeNewDayDone", "NewVersionAvailable"}));
}

TEST_F(DailyCheckerTest, ANewDayRefillsTicketsAndMovesTheGiftCalendar) {
    const struct {
        int ticketsBefore, ticketsAfter;
        int giftDay;
        bool receivedToday;
        int giftDayAfter;
        // Tickets are topped up to 2 and a larger stock is kept, as with 3. The calendar turns
        // from 8 to 1 and marks the first week as passed when the gift of day 8 was received; day
        // 8 without it, and day 7 either way, stay where they are.
        bool passFirstWeek;
    } table[] = {
        {0, 2, 8, true, 1, true}, {1, 2, 8, false, 8, false}, {3, 3, 7, true, 7, false}, {2, 2, 7, false, 7, false}};
    int day = 1;
    for (const auto& row : table) {
        GameData::playerResources->tournamentTicket = row.ticketsBefore;
        P().getDailyGiftDay.Set(row.giftDay);
        P().isReceivedDailyGiftToday.Set(row.receivedToday);
        P().isPassFirstWeek.Set(false);
        // The day is raised before use, giving 2 to 5 January. The login date is not reset between
        // rows, so each start needs a later date than the one before to count as new.
        MenuStart(At({2025, 1, ++day, 8, 0, 0}));
        EXPECT_EQ(GameData::playerResources->tournamentTicket, row.ticketsAfter) << row.ticketsBefore;
        EXPECT_EQ(int(P().getDailyGiftDay), row.giftDayAfter) << row.giftDay << row.receivedToday;
        EXPECT_EQ(bool(P().isPassFirstWeek), row.passFirstWeek);
        // The mark is cleared in every row, whether the calendar moved or not.
        EXPECT_FALSE(bool(P().isReceivedDailyGiftToday));
    }
}

TEST_F(DailyCheckerTest, ANewPlayerGetsANewDayAndTheDailyQuestsStartAgain) {
    // A new player carries the default date, which lies before any date the server gives here, so
    // the first check counts as a new day without a special case.
    EXPECT_EQ(DateTime(P().dateLastLogin), StaticValue::defaultDate);
    *GameData::playerDailyQuests = {{DailyQuestType::KILL_ENEMY, 40, true}};
    // The tracker has to exist before the check, since it is what answers NewDay by replacing the
    // one claimed record with five fresh ones.
    MakeDailyTracker();
    MenuStart(At({2024, 3, 11, 10, 0, 0}));
    ASSERT_EQ(GameData::playerDailyQuests->size(), 5u);
    for (const auto& r : *GameData::playerDailyQuests) {
        EXPECT_EQ(r.progress, 0);
        EXPECT_FALSE(r.isClaimed);
    }
}

// The whole road over HTTP: the project's clock service says what day it is,
// the menu's check asks the game's clock (MasterInfo, over libcurl), and a
// new day starts the daily quests again, in memory and in the store.
TEST_F(DailyCheckerTest, ANewDayFromTheClockServiceStartsTheDailyQuestsAgain) {
    const struct {
        const char* serviceTime;
        bool isNewDay;
    } table[] = {{"2024-03-10T21:00:00Z", false}, {"2024-03-11T08:30:00Z", true}};
    for (const auto& row : table) {
        SCOPED_TRACE(row.serviceTime);
        ClockService service({"--time", row.serviceTime});
        ASSERT_TRUE(service.running());
        // The address is set before the component is made, so its requests go to this row's
        // service.
        MasterInfo::commandLineUrl() = service.url();
        auto* info = engine::GameObject::Create("MasterInfo")->AddComponent<MasterInfo>();
        P().dateLastLogin.Set(DateTime{2024, 3, 10, 0, 0, 0});
        GameData::playerDailyQuests->clear();
        // Progress 2 and claimed differ from a fresh record in both fields, so a reset and an
        // untouched record cannot be confused.
        for (DailyQuestType type : DailyQuestKinds::kDaySet) GameData::playerDailyQuests->emplace_back(type, 2, true);
        GameData::playerDailyQuests->Save();
        // Taken after Save and before the check, this text is what the store must still hold if no
        // new day comes.
        const std::string yesterday = P().playerDailyQuestData.ToString();
        auto* tracker = MakeDailyTracker();
        // Anything noted by the row before, or while this one was set up, would end the wait below
        // at once.
        notices.clear();
        engine::GameObject::Create("DailyChecker")->AddComponent<DailyChecker>();
        // The answer comes over a real connection, so the loop gives it real time: a millisecond
        // of sleep per frame, at least two seconds in all before giving up. It stops at the first
        // notice.
        for (int i = 0; i < 2000 && notices.empty(); ++i) {
            Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_FALSE(notices.empty()) << "the service answered";
        // The stored text is parsed again, so the comparison below covers what was written and not
        // just the list in memory.
        const auto stored = jsonio::Parse<_PlayerDailyQuestData>(P().playerDailyQuestData.ToString());
        ASSERT_TRUE(stored);
        ASSERT_EQ(GameData::playerDailyQuests->size(), 5u);
        if (row.isNewDay) {
            EXPECT_EQ(notices.front(), "NewDay");
            EXPECT_EQ(DateTime(P().dateLastLogin), (DateTime{2024, 3, 11, 0, 0, 0}));
            for (const auto& r : *GameData::playerDailyQuests)
                EXPECT_EQ(std::make_pair(r.progress, r.isClaimed), std::make_pair(0, false));
            EXPECT_EQ(*stored, *GameData::playerDailyQuests) << "and stored";
        } else {
            EXPECT_EQ(notices, (std::vector<std::string>{"CheckTimeNewDayDone"}));
            for (const auto& r : *GameData::playerDailyQuests)
                EXPECT_EQ(std::make_pair(r.progress, r.isClaimed), std::make_pair(2, true));
            // Comparing the text itself shows that nothing in the stored quests changed, field by
            // field or in their order.
            EXPECT_EQ(P().playerDailyQuestData.ToString(), yesterday);
        }
        // The tracker must be gone before the next row makes its own. The frame completes both
        // removals, and the address is cleared because it is kept outside the fixture.
        engine::GameObject::Destroy(tracker->gameObject());
        engine::GameObject::Destroy(info->gameObject());
        Frames(1);
        MasterInfo::commandLineUrl().clear();
    }
}

}  // namespace
