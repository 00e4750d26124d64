/*
 * Covers the tournament popup: what an entry costs, when the season ends, which rank reward can be
 * claimed and how the ranking list is drawn. Most tests enter the menu, open the popup, set the
 * shared GameData or profile values directly and call FillInformation to redraw from them. Dates
 * come either from the server's reply or from a device clock that a test freezes at a chosen
 * moment. The season is a week from Monday to Sunday, and both the score and the claim depend on
 * it.
 */
#include "menus/HudTournamentRanking.h"

#include <optional>
#include <string>
#include <vector>

#include "core/DisplayText.h"
#include "data/GameData.h"
#include "data/GameResourcesUtils.h"
#include "data/PlayerResourcesData.h"
#include "data/ProfileManager.h"
#include "engine/core/Clock.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "menus/CellViewTournamentRank.h"
#include "menus/MenuFixture.h"
#include "ui/BattleFlow.h"

namespace {

class HudTournamentRankingTest : public MenuFixture {
protected:
    HudTournamentRanking* hud = nullptr;

    void TearDown() override {
        // The clock source is shared by the whole program, so a frozen date left in place would
        // leak into the next test.
        engine::Clock::SetSource({});
        MenuFixture::TearDown();
    }

    // The popup as the menu's button opens it on a reply.
    void OpenPopup() {
        ASSERT_TRUE(menu->hudTournament);
        hud = menu->hudTournament.get();
        menu->popupRank->SetActive(true);
        // Filled directly, without the server request behind the menu's button; the frame lets the
        // popup's own update run once.
        hud->FillInformation();
        Frames(1);
    }
    static void Plays(int n) { ProfileManager::UserProfile()->countPlayTournament.Set(n); }
    // Rows are stored in the order of the rank enum, so the rank's value is its index; at() throws
    // if a row was not built.
    CellViewRankReward& Row(TournamentRank rank) { return *hud->cellViewRewards.at(static_cast<size_t>(rank)); }
    // Installs a clock frozen at d: frames do not move it, so time passes for the popup when a
    // test sets another date.
    static void DeviceDate(DateTime d) {
        engine::Clock::SetSource(
            [d] { return engine::LocalDateTime{d.year, d.month, d.day, d.hour, d.minute, d.second}; });
    }
};

}  // namespace

TEST_F(HudTournamentRankingTest, TheEntryPriceFollowsTheTicketsAndTheDaysPlays) {
    // A ticket is used first if there is one. Without it the gem price doubles over the last
    // plays, 75, 150 and 300 for 2, 3 and 4 plays made, and after five plays neither is offered.
    struct Case {
        int plays, tickets;
        int price;         // 0: a ticket
        bool ticketShown;  // else the gem price, unless the day is over
        bool dayOver;
    };
    const Case cases[] = {
        {0, 2, 0, true, false},
        {1, 1, 0, true, false},
        {2, 0, 75, false, false},
        {3, 0, 150, false, false},
        {4, 0, 300, false, false},
        {4, 1, 0, true, false},
        // No ticket on the first plays: gems, and no tickets out of a redraw.
        {0, 0, 75, false, false},
        {5, 2, -1, false, true},
    };
    EnterMenu();
    OpenPopup();
    for (const Case& c : cases) {
        SCOPED_TRACE("plays " + std::to_string(c.plays) + ", tickets " + std::to_string(c.tickets));
        Plays(c.plays);
        GameData::playerResources->tournamentTicket = c.tickets;
        GameData::playerResources->gem = 1000;
        // A value no payable entry has, so a price left over from the previous case cannot pass
        // for a fresh one.
        hud->priceChallenge = -1;
        hud->FillInformation();
        // The second call is the point: redrawing the popup must not hand out or take tickets.
        hud->FillInformation();
        EXPECT_EQ(hud->priceChallenge, c.price);
        EXPECT_EQ(GameData::playerResources->tournamentTicket, c.tickets) << "tickets come from the new day only";
        EXPECT_EQ(Shown(hud->groupTicket), c.ticketShown);
        // After the fifth play both groups are hidden, so neither the ticket nor the gem side
        // offers an entry.
        EXPECT_EQ(Shown(hud->groupGem), !c.ticketShown && !c.dayOver);
        if (!c.ticketShown && !c.dayOver) {
            EXPECT_EQ(hud->textGemChallenge->text, std::to_string(c.price));
        }
        if (c.ticketShown) {
            EXPECT_EQ(hud->textFreeEntrance->text, std::to_string(c.tickets));
        }
    }
}

TEST_F(HudTournamentRankingTest, PlayPaysThePriceRefusesTheSixthAndWhatCannotBePaid) {
    // box is the text expected in the modal notice and toast the one in the passing message; an
    // empty string means that none is expected. The refused cases expect gems and tickets to be
    // unchanged.
    struct Case {
        const char* name;
        int plays, tickets, gems;
        int gemsAfter, ticketsAfter;
        bool starts;
        std::string box, toast;
    };
    const std::vector<Case> cases = {
        {"with a ticket", 0, 2, 10, 10, 1, true, "", ""},
        {"the third play: 75 gems", 2, 0, 200, 125, 0, true, "", ""},
        {"the fifth play: 300 gems, 299 owned", 4, 0, 299, 299, 0, false, "", "Not enough gems!"},
        {"the sixth play", 5, 2, 1000, 1000, 2, false,
         "you have exceeded the number of times you can play tournament today.", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EnterMenu();
        // Entry is paid for on a good server reply, so one is prepared for each case before
        // Challenge is called.
        ClockAnswers(MasterInfoResponse{});
        OpenPopup();
        Plays(c.plays);
        GameData::playerResources->tournamentTicket = c.tickets;
        GameData::playerResources->gem = c.gems;
        // Marks the starting point: a refused entry must leave this scene name alone, while a
        // started one changes it to GamePlay.
        Loading::nextScene = "Login";
        hud->FillInformation();
        // Selects the case with 299 gems against a price of 300, one short, where the price
        // changes colour before the button is pressed.
        if (c.gems < 300 && c.plays == 4) {
            EXPECT_EQ(hud->textGemChallenge->color, StaticValue::colorNotEnoughMoney) << "an unaffordable price";
        }
        hud->Challenge();
        // The reply and the start that follows it need a few frames.
        Frames(3);
        EXPECT_EQ(GameData::playerResources->gem, c.gemsAfter);
        EXPECT_EQ(GameData::playerResources->tournamentTicket, c.ticketsAfter);
        // A refused entry must not use up one of the day's plays.
        EXPECT_EQ(static_cast<int>(ProfileManager::UserProfile()->countPlayTournament), c.plays + (c.starts ? 1 : 0));
        EXPECT_EQ(Loading::nextScene, c.starts ? "GamePlay" : "Login");
        EXPECT_EQ(popup->IsShowing(), !c.box.empty());
        if (!c.box.empty()) {
            EXPECT_EQ(popup->textContent->text, DisplayText::ToUpper(c.box)) << "the box writes in capitals";
            EXPECT_EQ(popup->textTitle->text, "NOTICE");
        }
        if (!c.toast.empty()) {
            EXPECT_EQ(popup->textToastContent->text, DisplayText::ToUpper(c.toast));
        }
        popup->Hide();
        // A started game leaves the loading screen up; it is switched off so that the next case
        // begins with a clear menu.
        if (c.starts) popup->loading->gameObject()->SetActive(false);
    }
}

TEST_F(HudTournamentRankingTest, OnASundayTheSeasonIsTheWeekEndingThatNight) {
    // The fixture's server date, 2018-04-08 15:29:32, is a Sunday.
    EnterMenu();
    ClockAnswers(MasterInfoResponse{});
    bool replied = false;
    // Fetches the server's date before the popup opens, so that the season is worked out from it
    // and not from the device's clock.
    MasterInfo::Instance()->StartGetData(true, [&](const std::optional<MasterInfoResponse>& r) { replied = bool(r); });
    Frames(2);
    ASSERT_TRUE(replied);
    OpenPopup();
    // Dates read day first: Monday 2 April to Sunday 8 April. A Sunday belongs to the week it
    // closes, not to the one starting the next day.
    EXPECT_EQ(hud->textStartDate->text, "START: 02/04");
    EXPECT_EQ(hud->textEndDate->text, "END: 08/04");
    // To 23:59:59 that night: 8 h 30 min 27 s, less the frames since the reply.
    EXPECT_EQ(hud->textRemainingTime->text.rfind("0D 8H 30M ", 0), 0u) << hud->textRemainingTime->text;
}

TEST_F(HudTournamentRankingTest, SeasonDaysAndTheTimerText) {
    DateTime monday, sunday;
    // Across a new year: Monday 2018-12-31 to Sunday 2019-01-06, from either end.
    for (const DateTime& d :
         {DateTime{2018, 12, 31, 0, 0, 1}, DateTime{2019, 1, 2, 12, 0, 0}, DateTime{2019, 1, 6, 23, 59, 59}}) {
        // The three dates are the first second, the middle and the last second of one week. The
        // results carry no time of day, so both compare equal to plain dates.
        HudTournamentRanking::SeasonDays(d, monday, sunday);
        EXPECT_EQ(monday, (DateTime{2018, 12, 31})) << d.day;
        EXPECT_EQ(sunday, (DateTime{2019, 1, 6})) << d.day;
    }
    // 90061 is 86400 + 3600 + 60 + 1, one of each unit.
    EXPECT_EQ(HudTournamentRanking::TimerText(90061), "1D 1H 1M 1S");
    // Fractions are cut off, not rounded up, unlike the free gift's count down.
    EXPECT_EQ(HudTournamentRanking::TimerText(90061.9), "1D 1H 1M 1S");
    // Half a second left still counts as running and shows zeros; at 0 or below the text is empty.
    EXPECT_EQ(HudTournamentRanking::TimerText(0.5), "0D 0H 0M 0S");
    EXPECT_EQ(HudTournamentRanking::TimerText(0), "");
    EXPECT_EQ(HudTournamentRanking::TimerText(-3), "");
}

TEST_F(HudTournamentRankingTest, TheTimerReadsTheClockNotTheFrames) {
    EnterMenu();
    DeviceDate({2026, 12, 23, 12, 0, 0});  // a Wednesday; no server reply held
    OpenPopup();
    // From Wednesday noon to Sunday 23:59:59 is four days and 11:59:59.
    EXPECT_EQ(hud->textRemainingTime->text, "4D 11H 59M 59S");
    // The app suspended for an hour comes back to an hour less, not a frame less.
    DeviceDate({2026, 12, 23, 13, 0, 0});
    Frames(1);
    EXPECT_EQ(hud->textRemainingTime->text, "4D 10H 59M 59S");
    // Game time stopped does not stop the season.
    engine::Time::timeScale = 0;
    // One second before the season's last, with game time stopped: the timer must go by the date
    // and not by scaled frame time.
    DeviceDate({2026, 12, 27, 23, 59, 58});
    Frames(1);
    EXPECT_EQ(hud->textRemainingTime->text, "0D 0H 0M 1S");
    DeviceDate({2026, 12, 28, 0, 0, 0});
    Frames(1);
    // Midnight on Monday opens a new week, so the timer goes from one second to nearly seven days
    // without passing through an empty text.
    EXPECT_EQ(hud->textRemainingTime->text, "6D 23H 59M 59S") << "the next season's";
    // Hiding the popup has to stop the timer; nothing would show its text.
    menu->popupRank->SetActive(false);
    EXPECT_FALSE(hud->IsTimerRunning());
}

TEST_F(HudTournamentRankingTest, ProgressAndTheRankRows) {
    // The bar measures progress inside the current rank while the text shows the whole score. For
    // 1000 points, between Bronze at 500 and the next rank at 1500, the fill is (1000 - 500) /
    // (1500 - 500) = 0.5 and the text is 1000/1500. Legend has no next threshold, so its bar is
    // full and the text is the score alone.
    struct Case {
        int score;
        TournamentRank rank;
        float fill;
        std::string text;
    };
    const Case cases[] = {
        {0, TournamentRank::Ducky, 0.0f, "0/500"},           {1000, TournamentRank::Bronze, 0.5f, "1000/1500"},
        {1499, TournamentRank::Bronze, 0.999f, "1499/1500"}, {15000, TournamentRank::Diamond, 0.0f, "15000/25000"},
        {30000, TournamentRank::Legend, 1.0f, "30000"},
    };
    EnterMenu();
    OpenPopup();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.score);
        GameData::playerTournamentData.score = c.score;
        hud->FillInformation();
        EXPECT_EQ(CellViewRankReward::CurrentRank(), c.rank);
        EXPECT_NEAR(hud->imgRankProgress->fillAmount, c.fill, 0.001f);
        EXPECT_EQ(hud->textRankProgress->text, c.text);
    }

    // Bronze again, so that the rows below include a rank already passed, the current one and
    // ranks still ahead.
    GameData::playerTournamentData.score = 1000;
    hud->SwitchTabReward();
    EXPECT_FALSE(Shown(hud->groupRank));
    // point is empty for the lowest rank, which needs no score, and rewards is the number of
    // reward cells that should be visible in the row.
    struct RowCase {
        TournamentRank rank;
        const char* name;
        const char* point;
        size_t rewards;
        bool button;
    };
    const RowCase rows[] = {
        {TournamentRank::Ducky, "DUCKY", "", 0, false},
        {TournamentRank::Bronze, "BRONZE", "Score: 500", 2, true},
        {TournamentRank::Silver, "SILVER", "Score: 1500", 3, false},
        {TournamentRank::Legend, "LEGEND", "Score: 25000", 4, false},
    };
    for (const RowCase& r : rows) {
        SCOPED_TRACE(r.name);
        CellViewRankReward& row = Row(r.rank);
        EXPECT_EQ(row.rankName->text, r.name);
        EXPECT_EQ(row.rankPoint->text, r.point);
        size_t shown = 0;
        for (const auto& cell : row.rewardCells) shown += Shown(cell->gameObject()) ? 1 : 0;
        EXPECT_EQ(shown, r.rewards);
        // Of these rows, the current rank's alone offers a claim: Ducky is passed and has nothing
        // to give, Silver and Legend are not reached.
        EXPECT_EQ(Shown(row.btnClaim->gameObject()), r.button);
        EXPECT_FALSE(Shown(row.labelAchieved));
        // The current rank's row is drawn slightly larger to stand out.
        EXPECT_FLOAT_EQ(row.background->transform()->localScale().x, r.rank == TournamentRank::Bronze ? 1.05f : 1.0f);
    }
    EXPECT_EQ(hud->GetUnclaimRankRewards(), 1);
    // The score was set directly, so the dot is asked to refresh before it is read.
    hud->CheckNotification();
    EXPECT_TRUE(Shown(hud->notiRankReward));
}

// A week's reward pays once, whatever the device's date does after.
TEST_F(HudTournamentRankingTest, AWeeksRankRewardIsClaimedOnce) {
    GameData::playerTournamentData.score = 600;  // Bronze: 1000 coins and a ticket
    // The week is recorded when the menu and popup open, so the date has to be set before them.
    DeviceDate({2026, 12, 23, 12, 0, 0});
    EnterMenu();
    OpenPopup();
    hud->SwitchTabReward();
    // Both start from zero so that the amounts below are exactly what one claim paid.
    GameData::playerResources->coin = 0;
    GameData::playerResources->tournamentTicket = 0;
    ASSERT_TRUE(Shown(Row(TournamentRank::Bronze).btnClaim->gameObject()));
    ASSERT_TRUE(Click("Canvas/Panel Tournament/Rewards/Row 1/Button Claim"));
    EXPECT_EQ(GameData::playerResources->coin, 1000);
    EXPECT_EQ(GameData::playerResources->tournamentTicket, 1);
    EXPECT_TRUE(popup->IsShowing()) << "the reward box";
    popup->Hide();
    EXPECT_FALSE(Shown(Row(TournamentRank::Bronze).btnClaim->gameObject()));
    EXPECT_TRUE(Shown(Row(TournamentRank::Bronze).labelAchieved));
    EXPECT_FALSE(Shown(hud->notiRankReward));
    // Called directly because the button is hidden by now; the claim itself must refuse, not just
    // its button.
    Row(TournamentRank::Bronze).Claim();  // a second press, however it comes
    EXPECT_EQ(GameData::playerResources->coin, 1000);

    // Each step reopens the menu on another date. The claim comes back when the date reaches a
    // week later than the one recorded; going back a week and returning does not free it.
    struct Step {
        const char* name;
        DateTime date;
        bool claimable;
    };
    const Step steps[] = {
        {"the menu again, the same week", {2026, 12, 26, 9, 0, 0}, false},
        {"the device set a week back", {2026, 12, 16, 9, 0, 0}, false},
        {"and forward again", {2026, 12, 24, 9, 0, 0}, false},
        {"the next week", {2026, 12, 29, 9, 0, 0}, true},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        DeviceDate(s.date);
        EnterMenu();
        OpenPopup();
        // Set after the popup opens, because opening in a new week clears the season score and
        // would wipe out an earlier value.
        GameData::playerTournamentData.score = 600;  // a new season's run reaches Bronze again
        hud->SwitchTabReward();
        EXPECT_EQ(Row(TournamentRank::Bronze).IsAvailableClaim(), s.claimable ? 1 : 0);
        // Called in every step, including those where nothing can be claimed, so the coin total at
        // the end catches any wrong payment.
        Row(TournamentRank::Bronze).Claim();
        popup->Hide();
    }
    // 1000 from the first claim and 1000 from the step dated 29 December; the other three steps
    // add nothing.
    EXPECT_EQ(GameData::playerResources->coin, 2000) << "paid once per week";
    // The recorded week in digits: 28/12 to 03/01, then the year 2027 of its closing Sunday. It is
    // the week that holds 29 December 2026.
    EXPECT_EQ(ProfileManager::UserProfile()->weekLastLogin.ToString(), "281203012027");
}

TEST_F(HudTournamentRankingTest, ANewWeekStartsTheSeasonScoreAgain) {
    DeviceDate({2026, 12, 23, 12, 0, 0});
    EnterMenu();
    OpenPopup();
    GameData::playerTournamentData.score = 4200;
    // Five seconds into the Monday after, the earliest kind of date that already belongs to a new
    // season.
    DeviceDate({2026, 12, 28, 0, 0, 5});
    EnterMenu();
    OpenPopup();
    // The score is cleared on reopening the menu and popup, and the label must show the cleared
    // value.
    EXPECT_EQ(GameData::playerTournamentData.score, 0);
    EXPECT_EQ(hud->textPlayerScore->text, "0");
}

TEST_F(HudTournamentRankingTest, OnlyATournamentRunScoresForTheSeason) {
    EnterMenu();
    OpenPopup();  // the season's rule is in place
    // The battle side calls this hook without knowing the popup, so it has to be set before a run
    // can score.
    ASSERT_TRUE(BattleFlow::tournamentScore);
    BattleResult run;
    run.mode = GameMode::Survival;
    run.survivalScore = 700;
    GameData::playerTournamentData.score = 100;
    // The run handed over is the same both times. What decides is the request prepared last, so
    // Prepare must come before the score is passed on.
    BattleFlow::Prepare(BattleRequest::Survival(false));
    BattleFlow::tournamentScore(run);
    EXPECT_EQ(GameData::playerTournamentData.score, 100) << "plain survival";
    BattleFlow::Prepare(BattleRequest::Survival(true));
    BattleFlow::tournamentScore(run);
    // The run adds to the season score instead of replacing it: 100 + 700.
    EXPECT_EQ(GameData::playerTournamentData.score, 800);
    hud->FillInformation();
    EXPECT_EQ(hud->textPlayerScore->text, "800");
}

TEST_F(HudTournamentRankingTest, TheRankingListShowsOneRowPerPlaceAndTheTopThreeApart) {
    EnterMenu();
    OpenPopup();
    std::vector<CellViewTournamentRank*> cells;
    engine::World::Get().FindObjectsOfType(cells);
    EXPECT_TRUE(cells.empty()) << "no source of other players: no rows";

    const engine::SpritePtr gold = GameResourcesUtils::GetTournamentRankImage(3);
    for (int i = 0; i < 4; ++i) {
        CellViewTournamentRankData d;
        d.indexRank = i;
        d.sprRankIcon = gold;
        d.rankName = "GOLD";
        // The fourth player has no name, to bring out the text used in its place.
        d.playerName = i == 3 ? "" : "Player " + std::to_string(i);
        d.score = 5000 - i * 100;
        // Two rewards against at least three reward cells in a row, which leaves the third one
        // spare.
        d.rewards = {{RewardType::Coin, 30000}, {RewardType::Gem, 300}};
        hud->rankData.push_back(d);
    }
    EXPECT_FLOAT_EQ(hud->GetCellViewSize(*hud->scroller, 3), 100);
    EXPECT_FLOAT_EQ(hud->GetCellViewSize(*hud->scroller, 4), 61);
    // Adding to rankData draws nothing by itself; the scroller builds its rows when told to
    // reload.
    hud->scroller->ReloadData();
    Frames(1);
    cells.clear();
    engine::World::Get().FindObjectsOfType(cells);
    ASSERT_EQ(cells.size(), 4u);
    for (CellViewTournamentRank* cell : cells) {
        // The search promises no order, so each row is matched to its data by the place it shows,
        // which counts from 1.
        const int place = std::stoi(cell->textRankIndex->text) - 1;
        SCOPED_TRACE(place);
        const bool top = place < 3;
        EXPECT_EQ(Shown(cell->header->gameObject()), top);
        EXPECT_EQ(Shown(cell->imgRankIconNormal->gameObject()), !top);
        // Places one to three have a background each, and the places after them share the normal
        // one.
        EXPECT_EQ(cell->bgInfo->sprite, top ? (place == 0   ? cell->bgInfoTop1
                                               : place == 1 ? cell->bgInfoTop2
                                                            : cell->bgInfoTop3)
                                            : cell->bgInfoNormal);
        // The fourth place was given rewards too, but a normal row does not show them.
        EXPECT_EQ(Shown(cell->rewardDisplays[0]->gameObject()), top);
        EXPECT_FALSE(Shown(cell->rewardDisplays[2]->gameObject())) << "a spare cell";
        if (top) {
            EXPECT_EQ(cell->rewardDisplays[0]->value->text, "30,000");
        }
        EXPECT_EQ(cell->textPlayerName->text, place == 3 ? "Player Unknown" : "Player " + std::to_string(place));
        EXPECT_EQ(cell->textScore->text, std::to_string(5000 - place * 100));
        EXPECT_EQ(cell->imgAvatar->sprite, cell->loadingSpr) << "no avatar yet";
    }
}
