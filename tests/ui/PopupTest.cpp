/*
 * Exercises the popup root as a player would: a test opens a box, toast, reward list or rating
 * prompt, presses buttons by path and reads back the texts, sounds and visibility. Box actions are
 * lambdas that count or set a flag, which shows whether they ran, and how often. Toasts are timed
 * in frames. Language tests switch between English, shown in upper case, and Persian, shown
 * shaped. The single popup made by the fixture serves a whole test, so later steps also check that
 * nothing is left over from earlier ones.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PopupFixture.h"
#include "core/Fa.h"
#include "data/PlayerDataFeedback.h"
#include "engine/core/World.h"
#include "engine/text/Font.h"
#include "engine/ui/RectTransform.h"
#include "ui/Rate.h"

using namespace engine;

namespace {
constexpr double kFrame = 1.0 / 60.0;

class PopupTest : public PopupFixture {
protected:
    static std::string Tr(const char* term) { return Localization::GetTranslation(term); }
    // at() throws for an index past the last cell instead of reading beyond it.
    RewardElement* Cell(int i) const { return popup->rewardCells.at(i).get(); }
};
}  // namespace

TEST_F(PopupTest, AnOkBoxShowsUpperCaseTextsRunsItsActionOnceAndCloses) {
    int a = 0;
    popup->Show("you have no gems left", "notice", PopupType::Ok, [&] { ++a; });
    EXPECT_EQ(UI::GetText(kTitle), "NOTICE");
    EXPECT_EQ(UI::GetText(kContent), "YOU HAVE NO GEMS LEFT");
    EXPECT_TRUE(UI::IsShown(kOk));
    EXPECT_FALSE(UI::IsShown(kYes));
    EXPECT_FALSE(UI::IsShown(kNo));
    EXPECT_FALSE(UI::IsShown(kReward));
    EXPECT_EQ(UI::GetText(std::string(kOk) + "/Label"), "OK");
    EXPECT_TRUE(popup->IsShowing());
    // Comparing the whole list also proves that no second effect was started. The dialog sound
    // starts at -20 decibels, while the reward sound further down starts at 0.
    EXPECT_EQ(Effects(), (std::vector<std::pair<std::string, float>>{{"sfx_show_dialog", -20.0f}}));

    // Leaves out the opening sound, so the history holds what the press alone plays.
    AudioMixer::ClearHistory();
    EXPECT_TRUE(UI::Click(kOk));
    EXPECT_EQ(a, 1);
    EXPECT_FALSE(UI::IsShown(kBox));
    EXPECT_FALSE(popup->IsShowing());
    EXPECT_EQ(Played("sfx_button_click"), 1);
    EXPECT_FALSE(UI::Click(kOk)) << "a closed box takes no press";
    // Calls the handler directly, past the closed button, to show that the stored action is gone
    // and not merely out of reach.
    popup->Yes();
    EXPECT_EQ(a, 1) << "the action ran once";
}

TEST_F(PopupTest, AYesNoBoxRunsTheActionOfTheButtonPressedOnly) {
    int yes = 0, no = 0;
    popup->Show(
        "Leave the game?", "Exit", PopupType::YesNo, [&] { ++yes; }, [&] { ++no; });
    EXPECT_TRUE(UI::IsShown(kYes));
    EXPECT_TRUE(UI::IsShown(kNo));
    EXPECT_FALSE(UI::IsShown(kOk));
    EXPECT_TRUE(UI::Click(kNo));
    EXPECT_EQ(yes, 0);
    EXPECT_EQ(no, 1);
    EXPECT_FALSE(popup->IsShowing());

    // The No action is left out here, and the earlier box had one. A leftover from that box would
    // raise no to 2, which the last check would catch.
    popup->Show("Leave the game?", "Exit", PopupType::YesNo, [&] { ++yes; });
    EXPECT_TRUE(UI::Click(kNo)) << "no action: the box simply closes";
    EXPECT_FALSE(popup->IsShowing());
    popup->Show(
        "Leave the game?", "Exit", PopupType::YesNo, [&] { ++yes; }, [&] { ++no; });
    EXPECT_TRUE(UI::Click(kYes));
    EXPECT_EQ(yes, 1);
    EXPECT_EQ(no, 1);
}

TEST_F(PopupTest, AnActionThatOpensTheNextBoxLeavesItOpen) {
    bool secondDone = false;
    // The inner Show runs while the first press is still being handled. The first box therefore
    // has to be closed, and its action released, before the action is called; closing afterwards
    // would take the second box down too.
    popup->Show("First", "One", PopupType::YesNo,
                [&] { popup->Show("Second", "Two", PopupType::Ok, [&] { secondDone = true; }); });
    EXPECT_TRUE(UI::Click(kYes));
    EXPECT_TRUE(popup->IsShowing());
    EXPECT_EQ(UI::GetText(kContent), "SECOND");
    EXPECT_TRUE(UI::Click(kOk));
    EXPECT_TRUE(secondDone);
    EXPECT_FALSE(popup->IsShowing());
}

TEST_F(PopupTest, HideClosesTheBoxAndTheSettingsScreen) {
    ASSERT_TRUE(popup->setting);
    // Opened directly, without a box, so IsShowing can be true because of the settings screen
    // alone.
    popup->setting->SetActive(true);
    EXPECT_TRUE(popup->IsShowing()) << "the settings screen counts while the box is closed";
    bool ran = false;
    popup->Show("text", "title", PopupType::Ok, [&] { ran = true; });
    popup->Hide();
    EXPECT_FALSE(popup->IsShowing());
    EXPECT_FALSE(popup->setting->activeSelf());
    // Unlike a press, Hide must drop the action without running it, and a late Yes finds nothing
    // to run.
    popup->Yes();
    EXPECT_FALSE(ran) << "Hide forgets the actions";
}

TEST_F(PopupTest, ToastsSlideInAndCloseByThemselvesAfterTheirLength) {
    struct Case {
        ToastLength length;
        double seconds;
    } cases[] = {{ToastLength::Normal, 2.0}, {ToastLength::Long, 3.5}};
    for (const auto& c : cases) {
        popup->ShowToastMessage("not enough coins", c.length);
        EXPECT_EQ(UI::GetText(std::string(kToast) + "/Text"), "NOT ENOUGH COINS");
        // Half a second is enough for the slide to finish, so the toast rests at its shown height.
        Frames(30);
        EXPECT_FLOAT_EQ(popup->toastAnim->anchoredPosition.y, popup->toastShownY);
        // The 30 frames already stepped belong to the toast's time. For the normal length about 90
        // more follow, 120 in all or 2 seconds.
        int frames = 30 + FramesUntil([] { return !UI::IsShown(kToast); });
        EXPECT_NEAR(frames * kFrame, c.seconds, 3 * kFrame);
        EXPECT_FLOAT_EQ(popup->toastAnim->anchoredPosition.y, popup->toastHiddenY);
    }
    // A new toast starts over, and a paused game does not hold it.
    Time::timeScale = 0;
    popup->ShowToastMessage("first", ToastLength::Normal);
    // 1.5 seconds of the first toast's 2 are used up. If its timer went on, the second would close
    // after half a second and not after the 2 expected below.
    Frames(90);
    popup->ShowToastMessage("second", ToastLength::Normal);
    EXPECT_EQ(UI::GetText(std::string(kToast) + "/Text"), "SECOND");
    int frames = FramesUntil([] { return !UI::IsShown(kToast); });
    EXPECT_NEAR(frames * kFrame, 2.0, 3 * kFrame);
}

TEST_F(PopupTest, TheRewardBoxShowsOneCellPerRewardWithGroupedAmounts) {
    ASSERT_EQ(popup->rewardCells.size(), 4u);
    bool ok = false;
    // With nullopt in place of a text, the box falls back to the translated congratulation.
    popup->ShowReward({{RewardType::Coin, 12500}, {RewardType::Gem, 50}}, std::nullopt, [&] { ok = true; });
    EXPECT_EQ(UI::GetText(kTitle), Tr("Game.Notice.CongratTitle"));
    EXPECT_EQ(UI::GetText(kRewardText), Tr("Game.Notice.CongratDescript"));
    // Guards the check above: were the term missing and returned as it is, both sides could match
    // without any translation.
    EXPECT_NE(Tr("Game.Notice.CongratDescript"), "Game.Notice.CongratDescript");
    EXPECT_FALSE(UI::IsShown(kContent));
    EXPECT_TRUE(UI::IsShown(kReward));
    EXPECT_TRUE(UI::IsShown(kOk));
    EXPECT_FALSE(UI::IsShown(kYes));
    EXPECT_TRUE(Cell(0)->gameObject()->activeSelf());
    EXPECT_TRUE(Cell(1)->gameObject()->activeSelf());
    // Cells beyond the number of rewards are switched off, here the last two of four.
    EXPECT_FALSE(Cell(2)->gameObject()->activeSelf());
    EXPECT_FALSE(Cell(3)->gameObject()->activeSelf());
    EXPECT_EQ(Cell(0)->value->text, "12,500");
    EXPECT_EQ(Cell(1)->value->text, "50");
    EXPECT_EQ(Cell(0)->icon->sprite->path, "Sprites/Reward Icon/reward_coin");
    EXPECT_EQ(Cell(1)->icon->sprite->path, "Sprites/Reward Icon/reward_gem");
    // Two cells sit evenly around the middle, one spacing apart: with a spacing of 100 they would
    // be at -50 and 50.
    EXPECT_FLOAT_EQ(Cell(0)->GetComponent<RectTransform>()->anchoredPosition.x, -popup->rewardCellSpacing / 2);
    EXPECT_FLOAT_EQ(Cell(1)->GetComponent<RectTransform>()->anchoredPosition.x, popup->rewardCellSpacing / 2);
    EXPECT_EQ(Effects(), (std::vector<std::pair<std::string, float>>{{"sfx_get_reward", 0.0f}}));
    EXPECT_TRUE(UI::Click(kOk));
    EXPECT_TRUE(ok);
    EXPECT_FALSE(popup->IsShowing());

    // Has to exist before the call whose warning it should catch.
    LogCapture log;
    // Six rewards for four cells: the first four are shown and the warning counts the other two.
    std::vector<RewardData> six(6, RewardData(RewardType::Medal, 3));
    popup->ShowReward(six, std::string("From the chest"));
    EXPECT_EQ(UI::GetText(kRewardText), "From the chest") << "given text, as it is";
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(Cell(i)->gameObject()->activeSelf());
    EXPECT_TRUE(log.Has(LogLevel::Warning, "[ShowReward] More rewards than cells, not shown=2"));

    // Without a type or actions the defaults apply. The content text hidden by the reward box has
    // to come back.
    popup->Show("message", "title");
    EXPECT_FALSE(UI::IsShown(kReward)) << "a message box hides the reward part";
    EXPECT_TRUE(UI::IsShown(kContent));
}

TEST_F(PopupTest, RewardCellsTakeTheFontAndSizeOfTheLanguage) {
    RewardElement* cell = nullptr;
    popup->ShowReward({{RewardType::Coin, 100}});
    cell = Cell(0);
    // Both fonts must be set, or the comparisons below could pass with two empty references.
    ASSERT_TRUE(cell->English && cell->Persian);
    EXPECT_EQ(cell->value->font, cell->English);
    EXPECT_EQ(cell->value->fontSize, 17);

    Localization::SetCurrentLanguage(Localization::kPersian);
    EXPECT_EQ(cell->value->font, cell->Persian) << "a shown cell follows the language";
    EXPECT_EQ(cell->value->fontSize, 21);
    popup->Hide();
    // The language changes twice while the box is closed. The cells must still be right when next
    // shown, including the second one, which this test has not shown before.
    Localization::SetCurrentLanguage(Localization::kEnglish);
    Localization::SetCurrentLanguage(Localization::kPersian);
    popup->ShowReward({{RewardType::Coin, 100}, {RewardType::Exp, 2000}});
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(Cell(i)->value->font, Cell(i)->Persian);
        EXPECT_EQ(Cell(i)->value->fontSize, 21);
    }
    EXPECT_EQ(UI::GetText(kTitle), Fa::faConvert(Tr("Game.Notice.CongratTitle"))) << "Persian is shaped";
    EXPECT_EQ(UI::GetText(std::string(kOk) + "/Label"), Fa::faConvert(Tr("Popup.Ok")));
}

TEST_F(PopupTest, PersianBoxTextsAreShapedAndNotUpperCased) {
    Localization::SetCurrentLanguage(Localization::kPersian);
    // Takes the raw translation as the source, so the expected text is shaped once, by the test
    // itself.
    const std::string title = Localization::GetTranslation("PopupDemo.Title");
    const std::string content = Localization::GetTranslation("PopupDemo.Content");
    popup->Show(content, title, PopupType::YesNo);
    EXPECT_EQ(UI::GetText(kTitle), Fa::faConvert(title));
    EXPECT_EQ(UI::GetText(kContent), Fa::faConvert(content));
    EXPECT_EQ(UI::GetText(std::string(kYes) + "/Label"), Fa::faConvert(Tr("Popup.Yes")));
    EXPECT_EQ(UI::GetText(std::string(kNo) + "/Label"), Fa::faConvert(Tr("Popup.No")));
}

TEST_F(PopupTest, TheRatingPromptIsShownWhenThereIsOne) {
    ASSERT_TRUE(popup->rate) << "the shipped popup root holds the prompt";
    // Keeps the prompt that came with the popup root, which must start out hidden.
    Rate* shipped = popup->rate.get();
    EXPECT_FALSE(shipped->gameObject()->activeSelf());
    popup->ShowRateUs();
    EXPECT_TRUE(shipped->gameObject()->activeSelf());

    LogCapture log;
    // With the reference cleared, ShowRateUs has to report an error and return instead of using a
    // null prompt.
    popup->rate = nullptr;
    popup->ShowRateUs();
    EXPECT_TRUE(log.Has(LogLevel::Error, "[ShowRateUs] No rating prompt"));
}

TEST_F(PopupTest, OneRootForTheRunThatThePlayerDataCanReach) {
    SceneManager::Register("Elsewhere", [] {});
    // Goes to another scene and back, so a root that was lost or made anew on a scene change would
    // show up in the count or the pointer check below.
    for (int i = 0; i < 2; ++i) {
        SceneManager::LoadScene(i ? "Test" : "Elsewhere");
        Frames(2);
    }
    std::vector<Popup*> roots;
    World::Get().FindObjectsOfType(roots, true);
    ASSERT_EQ(roots.size(), 1u);
    EXPECT_EQ(roots[0], popup);
    EXPECT_EQ(Popup::Instance(), popup);
    ASSERT_TRUE(popup->loading && popup->instantLoading && popup->setting);

    // Goes through the player data's own entry point and not through popup, yet the result must
    // appear in the same box.
    PlayerDataFeedback::ShowReward({{RewardType::Gem, 20}}, "Rank up!");
    EXPECT_TRUE(UI::IsShown(kReward));
    EXPECT_EQ(UI::GetText(kRewardText), "Rank up!");
    EXPECT_EQ(Cell(0)->value->text, "20");
}
