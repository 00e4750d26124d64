// A tournament run through the menus, pressed as a player presses it: the
// login's play button, the main screen's tournament button, the popup's play
// with a ticket; the test bot plays the survival run to its end, the result
// screen's menu button goes back, and the tournament popup then shows the
// run's score as the season's.
#include <string>

#include "core/TextFormat.h"
#include "data/PlayerResourcesData.h"
#include "data/UserProfile.h"
#include "e2e/BotFixture.h"
#include "engine/core/Clock.h"
#include "engine/core/World.h"
#include "engine/ui/UI.h"
#include "menus/HudTournamentRanking.h"
#include "survival/HudSurvivalResult.h"
#include "survival/SurvivalModeController.h"

namespace {

class TournamentBotTest : public BotFixture {
protected:
    // The clock source is shared by the whole process, and TearDown runs even when an ASSERT
    // leaves the body early. Clearing the source here keeps the fixed date out of the tests that
    // follow.
    void TearDown() override {
        engine::Clock::SetSource({});
        BotFixture::TearDown();
    }
};

constexpr const char* kPlay = "Canvas/ButtonPlay";
constexpr const char* kDailyGift = "Canvas/Panel Daily Gift";
constexpr const char* kTournamentButton = "Canvas/Panel Main Menu/Button Tournament";
constexpr const char* kPopup = "Canvas/Panel Tournament";
constexpr const char* kPopupPlay = "Canvas/Panel Tournament/Rank/Player/Button Play";

// Gives null when no object is found at the path or it lacks the component, so callers check the
// pointer before they read the score.
HudTournamentRanking* Popup() {
    engine::GameObject* o = engine::GameObject::Find(kPopup);
    return o ? o->GetComponent<HudTournamentRanking>() : nullptr;
}

}  // namespace

TEST_F(TournamentBotTest, ATicketEntryIsPlayedAndItsScoreShowsOnTheTournamentScreen) {
    // A Wednesday: the whole run stays in one season.
    engine::Clock::SetSource([] { return engine::LocalDateTime{2026, 12, 23, 10, 0, 0}; });
    StartProcess(4);
    // The bot is attached before Boot loads and plays only the battle; the loop below does the
    // menu presses.
    BattleBot bot(BattleBot::Options{});
    bot.Attach();
    engine::SceneManager::LoadNow("Boot");

    // Steps advance strictly in this order, and a step that cannot act yet simply tries again on
    // the next frame.
    enum class Step { Login, Enter, Battle, Back, Look, Done } step = Step::Login;
    int cooldown = 0;
    int ticketsBefore = -1;
    int runScore = -1;
    std::string shownScore;
    // Returns true only when a press was made. A press blocks the next ones for 20 frames: one
    // made on frame 100 leaves the counter at 0 on frame 120, the first that can press again. The
    // counter is set before Click answers, so a failed press waits as well.
    auto click = [&cooldown](const std::string& path) {
        if (cooldown > 0 || !engine::UI::IsShown(path)) return false;
        cooldown = 20;
        return engine::Input::Click(path);
    };
    // The limit is 108000 frames, 30 minutes at 60 a second. Running out leaves step short of
    // Done, which the first ASSERT after the loop reports.
    for (int i = 0; i < 60 * 1800 && step != Step::Done; ++i) {
        engine::Engine::StepFrames(1);
        if (cooldown > 0) --cooldown;
        if (engine::UI::IsShown("Popup/Loading")) continue;
        const std::string& scene = engine::SceneManager::ActiveSceneName();
        // The gift panel is dealt with ahead of the switch because it can cover the menu in more
        // than one step; the continue keeps the step where it is until the panel is gone.
        if (scene == "Menu" && engine::UI::IsShown(kDailyGift)) {
            click(std::string(kDailyGift) + "/Button Back");
            continue;
        }
        switch (step) {
            case Step::Login:
                if (scene == "Login" && click(kPlay)) step = Step::Enter;
                break;
            case Step::Enter:
                if (scene != "Menu") break;
                if (!engine::UI::IsShown(kPopup)) {
                    // This branch is entered on each frame until the popup shows, and the -1 start
                    // value lets the profile be applied just once. The tickets are counted after
                    // that, so the later check compares with the balance the entry was paid from.
                    if (ticketsBefore < 0) {
                        // What a player who has just opened survival owns.
                        ASSERT_TRUE(BotProgress::Apply(SurvivalProgress::ProfileStage(), "Normal"));
                        ticketsBefore = GameData::playerResources->tournamentTicket;
                    }
                    click(kTournamentButton);
                } else if (click(kPopupPlay)) {
                    step = Step::Battle;
                }
                break;
            case Step::Battle:
                // More than 90 frames, 1.5 s at 60 a second, must pass after the bot's result. The
                // score is copied here because it is read from the battle scene's mode, while the
                // checks run once the menu is back.
                if (scene == "GamePlay" && bot.result() != BattleBot::Result::None && bot.framesSinceResult() > 90) {
                    auto* mode = engine::World::Get().FindObjectOfType<SurvivalModeController>(true);
                    ASSERT_NE(mode, nullptr);
                    runScore = mode->totalScore;
                    step = Step::Back;
                }
                break;
            // The menu button is pressed again whenever the cooldown allows, until the active
            // scene is Menu. The click helper ignores the button's path while it is not shown.
            case Step::Back: {
                auto* result = engine::World::Get().FindObjectOfType<HudSurvivalResult>(true);
                if (scene == "Menu") {
                    step = Step::Look;
                } else if (result && result->buttonMainMenu) {
                    click(engine::UI::PathOf(result->buttonMainMenu->gameObject()));
                }
                break;
            }
            case Step::Look:
                if (scene != "Menu") break;
                if (!engine::UI::IsShown(kPopup)) {
                    // If the popup is not up after the return, it is opened from the main screen
                    // again.
                    click(kTournamentButton);
                } else if (HudTournamentRanking* hud = Popup(); hud && hud->textPlayerScore) {
                    shownScore = hud->textPlayerScore->text;
                    step = Step::Done;
                }
                break;
            case Step::Done: break;
        }
    }
    // Detached before the checks, since a failed ASSERT returns at once, and before the second
    // process starts.
    bot.Detach();

    ASSERT_EQ(step, Step::Done) << "stopped before the tournament screen showed again";
    EXPECT_GE(ticketsBefore, 1);
    EXPECT_EQ(GameData::playerResources->tournamentTicket, ticketsBefore - 1) << "the entry took one ticket";
    EXPECT_EQ(static_cast<int>(ProfileManager::UserProfile()->countPlayTournament), 1);
    ASSERT_GT(runScore, 0);
    EXPECT_EQ(GameData::playerTournamentData.score, runScore);
    EXPECT_EQ(shownScore, TextFormat::N0(runScore));

    // A restart within the week keeps the week's score.
    StartProcess(5);
    engine::SceneManager::LoadNow("Boot");
    std::string shownAfterRestart;
    // At most 7200 frames, and no bot, as no battle is entered. Any cooldown left by the first
    // loop just runs down here.
    for (int i = 0; i < 60 * 120 && shownAfterRestart.empty(); ++i) {
        engine::Engine::StepFrames(1);
        if (cooldown > 0) --cooldown;
        if (engine::UI::IsShown("Popup/Loading")) continue;
        const std::string& scene = engine::SceneManager::ActiveSceneName();
        if (scene == "Login") {
            click(kPlay);
        } else if (scene == "Menu" && engine::UI::IsShown(kDailyGift)) {
            click(std::string(kDailyGift) + "/Button Back");
        } else if (scene == "Menu" && !engine::UI::IsShown(kPopup)) {
            // The branch above the last one takes the menu with the popup hidden, so the score is
            // read only once the popup is shown.
            click(kTournamentButton);
        } else if (HudTournamentRanking* hud = Popup(); scene == "Menu" && hud && hud->textPlayerScore) {
            shownAfterRestart = hud->textPlayerScore->text;
        }
    }
    // A loop that ran out leaves the string empty, which cannot equal a formatted score above
    // zero.
    EXPECT_EQ(shownAfterRestart, TextFormat::N0(runScore));
    EXPECT_EQ(GameData::playerTournamentData.score, runScore);
}
