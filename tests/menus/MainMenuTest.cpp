/*
 * Drives the main menu as a whole: moving between screens and back, the badges, the tournament and
 * survival entries, the language toggle and the new day's gift. Much of the state involved is
 * static, such as the pending navigation request, the tutorial flag, the game mode and the next
 * scene, so it outlives one visit of the menu. Tests set that state first, call EnterMenu to have
 * it read, then check panels and values. Server replies and new days are fed in through the
 * fixture's clock and the event dispatcher.
 */
#include <functional>
#include <string>
#include <vector>

#include "core/DisplayText.h"
#include "core/EventDispatcher.h"
#include "data/MapUtils.h"
#include "data/PlayerAchievementData.h"
#include "data/PlayerDailyQuestData.h"
#include "data/PlayerGunData.h"
#include "data/PlayerResourcesData.h"
#include "data/PlayerTutorialData.h"
#include "data/ProfileManager.h"
#include "engine/input/Input.h"
#include "menus/MainMenu.h"
#include "menus/MenuFixture.h"
#include "sdk/DateTime.h"

namespace {

// A returning player: the menu's own lessons are behind him, so none comes
// up over these screens (the tutorial's tests lead a new player).
class MainMenuTest : public MenuFixture {
protected:
    // The lessons are marked after the base SetUp, which has the player's data ready by then.
    // Tests about a new player replace this data with a fresh set before entering the menu.
    void SetUp() override {
        MenuFixture::SetUp();
        for (TutorialType t : {TutorialType::WorldMap, TutorialType::Mission, TutorialType::FreeGift,
                               TutorialType::Weapon, TutorialType::Character})
            GameData::playerTutorials->SetComplete(t);
    }
};

using Scene = MainMenu::SceneMenu;

}  // namespace

// Back, the scene's back button and the device's: the first rule that applies.
TEST_F(MainMenuTest, BackFollowsItsRulesInOrder) {
    // Each case opens a state, presses the device's back and checks the result. Several cases
    // leave the weapon screen open under something else, which shows that the earlier rule wins
    // and the screen below stays. clicks is the number of click sounds the press should make.
    struct Case {
        const char* name;
        std::function<void(MainMenu&, Popup&)> arrange;
        std::function<void(MainMenu&, Popup&)> check;
        int clicks = 1;
    };
    const std::vector<Case> cases = {
        {"tutorial showing: nothing, not even the click",
         [](MainMenu& m, Popup&) {
             // With a lesson up, Back has to leave the weapon screen open and stay silent.
             GameData::isShowingTutorial = true;
             m.ShowWeapon();
         },
         [](MainMenu& m, Popup&) { EXPECT_TRUE(Shown(m.panelWeapon)); }, 0},
        {"wait overlay: only the click",
         [](MainMenu& m, Popup& p) {
             m.ShowWeapon();
             p.ShowInstantLoading(15);
         },
         [](MainMenu& m, Popup& p) {
             // The wait must survive Back as well, since its request is still running.
             EXPECT_TRUE(Shown(m.panelWeapon));
             EXPECT_TRUE(p.IsInstantLoading());
         }},
        {"settings open: closed",
         [](MainMenu& m, Popup& p) {
             m.ShowWeapon();
             p.setting->SetActive(true);
         },
         [](MainMenu& m, Popup& p) {
             EXPECT_FALSE(p.IsShowing());
             EXPECT_TRUE(Shown(m.panelWeapon));
         }},
        {"shop from the weapon screen: back to it",
         [](MainMenu& m, Popup&) {
             m.ShowWeapon();
             m.ShowBuyGemPack();
         },
         [](MainMenu& m, Popup&) {
             EXPECT_FALSE(Shown(m.panelIap));
             EXPECT_TRUE(Shown(m.panelWeapon));
             // The shop remembers the scene it was opened from, so the current scene has to be
             // restored along with the panel.
             EXPECT_EQ(m.currentScene, Scene::Weapons);
         }},
        {"shop from the main screen: the main screen", [](MainMenu& m, Popup&) { m.ShowBuyCoinPack(); },
         [](MainMenu& m, Popup&) {
             EXPECT_FALSE(Shown(m.panelIap));
             EXPECT_TRUE(Shown(m.panelMainMenu));
         }},
        {"skill tree: the hero screen",
         [](MainMenu& m, Popup&) {
             m.ShowSoldiers();
             m.ShowSkillTree();
         },
         [](MainMenu& m, Popup&) {
             EXPECT_FALSE(Shown(m.panelSkillTree));
             EXPECT_TRUE(Shown(m.panelSoldier));
             // The expected two clicks both come from the press, since the sound history is
             // cleared after the screens are opened.
             EXPECT_EQ(m.currentScene, Scene::Soldier);
         },
         2},
        {"daily gift: hidden", [](MainMenu& m, Popup&) { m.ShowDailyGift(); },
         [](MainMenu& m, Popup&) {
             EXPECT_FALSE(Shown(m.panelDailyGift));
             EXPECT_TRUE(Shown(m.panelMainMenu));
         }},
        {"free gifts: closed", [](MainMenu& m, Popup&) { m.ShowFreeGift(); },
         [](MainMenu& m, Popup&) { EXPECT_FALSE(Shown(m.panelFreeGift)); }},
        {"quests: the main screen", [](MainMenu& m, Popup&) { m.ShowQuests(); },
         [](MainMenu& m, Popup&) {
             EXPECT_FALSE(Shown(m.panelQuests));
             EXPECT_TRUE(Shown(m.panelMainMenu));
             EXPECT_EQ(m.currentScene, Scene::Main);
         }},
        {"world map: the main screen", [](MainMenu& m, Popup&) { m.ShowCampaign(); },
         [](MainMenu& m, Popup&) {
             EXPECT_FALSE(Shown(m.panelSelectStage));
             EXPECT_TRUE(Shown(m.panelMainMenu));
         }},
        {"tournament popup: closed, the main screen", [](MainMenu& m, Popup&) { m.popupRank->SetActive(true); },
         [](MainMenu& m, Popup&) {
             EXPECT_FALSE(Shown(m.popupRank));
             EXPECT_TRUE(Shown(m.panelMainMenu));
         }},
        {"rewarded video: the main screen", [](MainMenu& m, Popup&) { m.ShowRewardedVideoPanel(); },
         [](MainMenu& m, Popup&) {
             EXPECT_FALSE(Shown(m.panelRewardedVideo));
             EXPECT_TRUE(Shown(m.panelMainMenu));
             EXPECT_TRUE(Shown(m.gotoPanelRewardedVideo));
         }},
        {"main screen: asks before quitting", [](MainMenu&, Popup&) {},
         [](MainMenu&, Popup& p) {
             // Nothing is left to close here, so this is the last rule: the player is asked first
             // and the menu stays.
             EXPECT_TRUE(p.IsShowing());
             EXPECT_EQ(engine::UI::GetText("Popup/Notice Popup/Box/Title"), "EXIT GAME");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EnterMenu();
        c.arrange(*menu, *popup);
        Frames(1);
        // Opening the screens may have made clicks of its own; they are dropped so that only the
        // press is counted.
        engine::AudioMixer::ClearHistory();
        engine::Input::SetVirtualButton(engine::Input::kCancel, true);  // the device's back
        // The button is held for two frames, yet Back must act once per press and not once per
        // frame.
        Frames(2);
        engine::Input::SetVirtualButton(engine::Input::kCancel, false);
        Frames(1);
        c.check(*menu, *popup);
        EXPECT_EQ(Clicks(), c.clicks);
        // Static state and popups are put back by hand, because EnterMenu for the next case would
        // otherwise begin with a tutorial flag or an overlay still set.
        GameData::isShowingTutorial = false;
        popup->HideInstantLoading();
        popup->Hide();
    }
}

TEST_F(MainMenuTest, ARequestFromALostBattleOpensItsScreenOnce) {
    // A battle leaves its wish here before the menu loads; the menu reads it on entry and resets
    // it to None.
    MenuNavigation::mainMenu = MainMenuNavigation::ShowUpgradeSkill;
    EnterMenu();
    EXPECT_TRUE(Shown(menu->panelSkillTree));
    EXPECT_FALSE(Shown(menu->panelSoldier));
    EXPECT_EQ(menu->currentScene, Scene::SkillTree);
    EXPECT_EQ(MenuNavigation::mainMenu, MainMenuNavigation::None);

    // Entering again with the request used up must lead to the main screen, or the player would
    // land on the skill tree at each visit.
    EnterMenu();
    EXPECT_TRUE(Shown(menu->panelMainMenu));
    EXPECT_FALSE(Shown(menu->panelSkillTree));
    EXPECT_EQ(menu->currentScene, Scene::Main);

    MenuNavigation::mainMenu = MainMenuNavigation::OpenWorldMap;
    EnterMenu();
    EXPECT_TRUE(Shown(menu->panelSelectStage));
    EXPECT_FALSE(Shown(menu->panelMainMenu));
    // The menu has to run at normal speed, since its animations and waits depend on it.
    EXPECT_EQ(engine::Time::timeScale, 1);
}

// The main screen's buttons pop in as the menu opens and settle at their size.
TEST_F(MainMenuTest, TheMainScreenEntersOnceAndSettles) {
    EnterMenu();
    ASSERT_FALSE(menu->starterAnims.empty());
    // Checked right after entry, before the animations have had time to finish.
    for (const auto& anim : menu->starterAnims) EXPECT_TRUE(anim && anim->isPlaying());
    auto* campaign = engine::UI::Find("Canvas/Panel Main Menu/Button Campaign");
    ASSERT_NE(campaign, nullptr);
    EXPECT_LT(campaign->transform()->localScale().x, 1.0f);
    Frames(60);
    for (const auto& anim : menu->starterAnims) EXPECT_FALSE(anim->isPlaying()) << "played once";
    // Compared exactly: the animation must end on the full size, not just close to it, because
    // nothing corrects the scale afterwards.
    EXPECT_EQ(campaign->transform()->localScale(), engine::Vector3(1, 1, 1));
}

TEST_F(MainMenuTest, BadgesShowWhatWaits) {
    EnterMenu();
    // A new player: nothing ready, no new gun, no skill points.
    EXPECT_EQ(menu->notiQuests->text, "0");
    // The number sits inside the badge, so the parent is the object that is hidden when the count
    // is 0.
    EXPECT_FALSE(menu->notiQuests->transform()->parent()->gameObject()->activeSelf());
    EXPECT_FALSE(Shown(menu->notiWeapon));
    EXPECT_FALSE(Shown(menu->notiSoldier));
    EXPECT_FALSE(menu->numberUnusedSkillPoints->transform()->parent()->gameObject()->activeSelf());
    EXPECT_TRUE(Shown(menu->notiDailyGift)) << "today's gift is not taken";

    GameData::playerGuns->begin()->second.isNew = true;
    ProfileManager::UserProfile()->isReceivedDailyGiftToday.Set(true);
    // Far beyond what a quest asks for, so the first one counts as ready whatever its goal is.
    GameData::playerDailyQuests->begin()->progress = 1000000;
    // The values were written directly into the data, so the badges have to be told to look again.
    menu->CheckAllNotifications();
    EXPECT_TRUE(Shown(menu->notiWeapon));
    EXPECT_FALSE(Shown(menu->notiDailyGift));
    EXPECT_EQ(menu->notiQuests->text, "1");
    EXPECT_TRUE(menu->notiQuests->transform()->parent()->gameObject()->activeSelf());
}

TEST_F(MainMenuTest, TheTournamentEntryPaysOnlyForAServerReply) {
    // price is what the popup would send along: 0 means a ticket, another value is paid in gems.
    // An empty reply stands for no answer from the server, and code 2 for a build that must be
    // updated.
    struct Case {
        const char* name;
        std::optional<MasterInfoResponse> reply;
        int price;
        int gemsPaid, ticketsPaid;
        bool starts;
    };
    MasterInfoResponse ok;
    MasterInfoResponse late;
    late.code = 2;
    const Case cases[] = {
        {"free entry: one ticket", ok, 0, 0, 1, true},
        {"paid entry: gems", ok, 75, 75, 0, true},
        {"the build must update: nothing", late, 75, 0, 0, false},
        {"no reply: nothing", std::nullopt, 0, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EnterMenu();
        GameData::playerResources->gem = 200;
        GameData::playerResources->tournamentTicket = 2;
        // Set to something other than survival so that a refused entry can be seen to leave the
        // mode alone.
        GameData::mode = GameMode::Campaign;
        Loading::nextScene = "Login";
        // Read anew for each case, because the count carries over from the entries that started
        // before.
        const int played = ProfileManager::UserProfile()->countPlayTournament;
        ClockAnswers(c.reply);
        // Sent straight to the menu without the popup, which keeps this test to the menu's half of
        // the work.
        EventDispatcher::Instance()->PostEvent(EventID::ClickStartTournament, menu, c.price);
        Frames(3);
        EXPECT_FALSE(popup->IsInstantLoading()) << "the reply hides the wait";
        // The paid case leaves 200 - 75 = 125 gems; both failures leave 200, as payment waits for
        // a good reply.
        EXPECT_EQ(GameData::playerResources->gem, 200 - c.gemsPaid);
        EXPECT_EQ(GameData::playerResources->tournamentTicket, 2 - c.ticketsPaid);
        EXPECT_EQ(ProfileManager::UserProfile()->countPlayTournament, played + (c.starts ? 1 : 0));
        EXPECT_EQ(Loading::nextScene, c.starts ? "GamePlay" : "Login");
        EXPECT_EQ(GameData::mode, c.starts ? GameMode::Survival : GameMode::Campaign);
        // A started entry goes to loading without a box, and each of the two failures has to tell
        // the player why nothing happened.
        EXPECT_EQ(popup->IsShowing(), !c.starts) << "a failure is told";
        popup->Hide();
        if (c.starts) popup->loading->gameObject()->SetActive(false);
    }
}

TEST_F(MainMenuTest, TheTournamentButtonOpensThePopupOnAReply) {
    EnterMenu();
    // No answer: the popup stays shut and the wait overlay is taken down, or the menu would remain
    // blocked.
    ClockAnswers(std::nullopt);
    menu->ShowTournament();
    Frames(3);
    EXPECT_FALSE(Shown(menu->popupRank));
    EXPECT_FALSE(popup->IsInstantLoading());

    ClockAnswers(MasterInfoResponse{});
    // Keeps the reply back until Release, so the state between the request and its answer can be
    // examined.
    clock->held = true;
    menu->ShowTournament();
    Frames(3);
    EXPECT_TRUE(popup->IsInstantLoading()) << "waiting for the server";
    menu->Back();
    EXPECT_TRUE(popup->IsInstantLoading()) << "Back does not abandon the request";
    clock->Release();
    Frames(3);
    EXPECT_FALSE(popup->IsInstantLoading());
    // The popup opens once the reply arrives, even though Back was pressed meanwhile.
    EXPECT_TRUE(Shown(menu->popupRank));
}

TEST_F(MainMenuTest, SurvivalOpensWithItsStage) {
    EnterMenu();
    // The stage is written both in the scene and in the code; if they drift apart, the rest of
    // this test checks the wrong one.
    ASSERT_EQ(menu->unlockedLevelString, MainMenu::kSurvivalUnlockStage) << "the scene and the bot agree";
    menu->PlaySurvival();
    EXPECT_NE(Loading::nextScene, "GamePlay") << "locked";
    EXPECT_FALSE(Shown(menu->New));

    // One stage short of the unlock. The menu is entered again after each change because the
    // button's picture is chosen on entry.
    MapUtils::UnlockCampaignProgress(StageData("1.7", Difficulty::Normal));
    EnterMenu();
    EXPECT_EQ(menu->SurvivalState[0]->sprite, menu->SurvivalLocked[0]);
    MapUtils::UnlockCampaignProgress(StageData("1.8", Difficulty::Normal));
    EnterMenu();
    EXPECT_EQ(menu->SurvivalState[0]->sprite, menu->SurvivalUnlocked[0]);
    menu->PlaySurvival();
    EXPECT_EQ(Loading::nextScene, "GamePlay");
    EXPECT_EQ(GameData::mode, GameMode::Survival);
}

TEST_F(MainMenuTest, TheLanguageToggleAlwaysLandsOnASupportedLanguage) {
    // English is the one value that leads to Persian; anything else, even an empty or unknown
    // name, leads to English.
    EXPECT_EQ(MainMenu::ToggledLanguage("English"), "Persian");
    EXPECT_EQ(MainMenu::ToggledLanguage("Persian"), "English");
    EXPECT_EQ(MainMenu::ToggledLanguage("French"), "English") << "an unsupported language comes back to English";
    EXPECT_EQ(MainMenu::ToggledLanguage(""), "English");

    EnterMenu();
    menu->OnMainLanguageChanges();
    EXPECT_EQ(engine::Localization::CurrentLanguage(), "Persian");
    // A new player has survival locked, so the Persian version of the locked picture is expected.
    EXPECT_EQ(menu->surivvalText->sprite, menu->survivalTextLockedFa);
    EXPECT_TRUE(DisplayText::HasPersian(engine::UI::GetText("Canvas/Panel Main Menu/Button Campaign/Label")));
    menu->OnMainLanguageChanges();
    EXPECT_EQ(engine::Localization::CurrentLanguage(), "English");
}

TEST_F(MainMenuTest, ANewDayAwayFromTheMainScreenWaitsForIt) {
    EnterMenu();
    menu->ShowWeapon();
    // The event carries the new date. Away from the main screen the gift is noted as waiting and
    // the date is kept, so the gift can be shown for the right day later.
    EventDispatcher::Instance()->PostEvent(EventID::NewDay, menu, DateTime{2026, 12, 27, 0, 0, 0});
    EXPECT_FALSE(Shown(menu->panelDailyGift));
    EXPECT_TRUE(menu->isWaitingShowDailyGift);
    EXPECT_EQ(MainMenu::dailyGiftDate, (DateTime{2026, 12, 27, 0, 0, 0}));
    // Returning to the main screen opens the waiting gift and clears the flag, so the gift does
    // not open a second time.
    menu->Back();
    EXPECT_TRUE(Shown(menu->panelDailyGift));
    EXPECT_FALSE(menu->isWaitingShowDailyGift);
}

TEST_F(MainMenuTest, ANewDaysGiftOverANewPlayersLessonPutsTheLessonAsideUntilItCloses) {
    // Replaces the completed lessons from SetUp with an untouched set, which must happen before
    // the menu opens.
    GameData::playerTutorials = std::make_shared<_PlayerTutorialData>();
    EnterMenu();
    Frames(40);  // the intro ends: the world map's lesson
    ASSERT_TRUE(GameData::isShowingTutorial);
    ASSERT_TRUE(Shown("Tutorial Menu/Step WorldMap"));

    EventDispatcher::Instance()->PostEvent(EventID::NewDay, menu, DateTime{2026, 12, 27, 0, 0, 0});
    EXPECT_TRUE(Shown(menu->panelDailyGift));
    // While this flag is set Back does nothing at all, so the gift could not be closed if the
    // lesson kept it.
    EXPECT_FALSE(GameData::isShowingTutorial) << "Back must close the gift";
    EXPECT_FALSE(Shown("Tutorial Menu/Step WorldMap"));

    menu->Back();
    EXPECT_FALSE(Shown(menu->panelDailyGift));
    EXPECT_TRUE(GameData::isShowingTutorial);
    // Closing the gift brings the lesson back at its first hint and sets the flag again.
    EXPECT_TRUE(Shown("Tutorial Menu/Step WorldMap/Hint 1"));
}

TEST_F(MainMenuTest, TheSkillTreeButtonShowsOnceTheSoldiersLessonEnds) {
    GameData::playerTutorials = std::make_shared<_PlayerTutorialData>();
    EnterMenu();
    EXPECT_FALSE(Shown(menu->btnSkill)) << "a new player";
    GameData::playerTutorials->SetComplete(TutorialType::Character);
    // One frame is enough: the button follows the lesson's state while the menu is open and does
    // not wait for the next entry.
    Frames(1);
    EXPECT_TRUE(Shown(menu->btnSkill)) << "in the same visit of the menu";
}
