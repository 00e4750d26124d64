// The battle HUD over a headless engine: each action reaches the bus once
// per press whatever pressed it, and the save-me, booster and notice screens
// behave as the battle relies on.
#include "battle/HudFixture.h"
#include "core/Fa.h"
#include "hud/HudPause.h"

// No StartBattle call here: the checks describe the state the fixture leaves behind, which is why
// the panel is still down when the key arrives.
TEST_F(HudTest, CampaignOpensTheBoosterSelectionAndHidesThePanel) {
    EXPECT_TRUE(engine::UI::IsShown("HUD/HUD Select Booster/Popup"));
    EXPECT_FALSE(engine::UI::IsShown("HUD/Panel Ingame"));
    // Keys do nothing while the panel is down.
    ASSERT_TRUE(engine::Input::StartReplayFromText(R"([{"frame":0,"down":"Jump"},{"frame":1,"up":"Jump"}])"));
    // Three frames run past both script entries (0 and 1), so a zero count means the press was
    // ignored, not that it was still waiting to be played.
    Frames(3);
    EXPECT_EQ(posted[EventID::ClickButtonJump], 0);
}

// Each action, pressed by a key (script down/up), by a tap on its on-screen
// button and by a replayed click, reaches the bus exactly once per press.
TEST_F(HudTest, EachActionPostsOncePerPressWhateverPressedIt) {
    // Needed before any press: with the panel still down, keys post nothing.
    StartBattle();
    struct Case {
        const char* input;
        const char* button;
        EventID event;
    };
    const Case cases[] = {
        {"Jump", "Button Jump", EventID::ClickButtonJump},
        {"Grenade", "Button Grenade", EventID::ClickButtonThrowGrenade},
        {"SwitchGun", "Button Switch Gun", EventID::ToggleSwitchGun},
        {"Skill", "Button Skill", EventID::DudodActiveSkill},
        {"AutoFire", "Button Auto Fire", EventID::ToggleAutoFire},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.input);
        // Cleared once per action and not between the three ways of pressing, so the expected
        // counts run up as 1, 2, 3.
        posted.clear();
        // For Jump this builds [{"frame":0,"down":"Jump"},{"frame":4,"up":"Jump"}]. The key is
        // held over several frames and released inside the eight that run, so a post per held
        // frame, or another on release, would push the count above 1.
        std::string key =
            std::string(R"([{"frame":0,"down":")") + c.input + R"("},{"frame":4,"up":")" + c.input + R"("}])";
        ASSERT_TRUE(engine::Input::StartReplayFromText(key));
        Frames(8);
        EXPECT_EQ(posted[c.event], 1) << "key";

        // The same path serves the direct tap and the replayed click below, so both aim at one
        // button.
        std::string path = std::string(kPanel) + c.button;
        ASSERT_TRUE(engine::UI::Click(path));
        Frames(3);
        EXPECT_EQ(posted[c.event], 2) << "on-screen button";

        ASSERT_TRUE(engine::Input::StartReplayFromText(R"([{"frame":0,"click":")" + path + R"("}])"));
        Frames(3);
        EXPECT_EQ(posted[c.event], 3) << "replayed click";
        // Ends this action's replay state before the next one starts a script of its own.
        engine::Input::Reset();
    }
}

TEST_F(HudTest, FireDownShootsTrueAndUpShootsFalse) {
    StartBattle();
    ASSERT_TRUE(engine::Input::StartReplayFromText(R"([{"frame":0,"down":"Fire"},{"frame":10,"up":"Fire"}])"));
    // Frame 5 falls inside the hold, which lasts from frame 0 to 10. The ten frames after it reach
    // frame 15, past the release, so the two checks see the press and the release apart.
    Frames(5);
    EXPECT_EQ(shots, std::vector<bool>({true})) << "held: one press, no repeat";
    Frames(10);
    EXPECT_EQ(shots, std::vector<bool>({true, false}));
    engine::Input::Reset();

    // Emptied so that the on-screen button is judged alone. Press holds the button down until
    // Release, unlike Click, which gives a whole tap.
    shots.clear();
    std::string fire = std::string(kPanel) + "Button Fire";
    ASSERT_TRUE(engine::UI::Press(fire));
    Frames(3);
    EXPECT_EQ(shots, std::vector<bool>({true}));
    engine::UI::Release();
    Frames(2);
    EXPECT_EQ(shots, std::vector<bool>({true, false}));
}

TEST_F(HudTest, DisabledButtonsKeysDoNothing) {
    StartBattle();
    // The argument means "usable", not "cooling down": false dims the picture and blocks the key,
    // true brings the normal alpha back.
    ui->SetCooldownButtonGrenade(false);
    auto* grenade = engine::UI::Find<ButtonActionIngame>(std::string(kPanel) + "Button Grenade");
    ASSERT_NE(grenade, nullptr);
    EXPECT_FLOAT_EQ(grenade->image()->color.a, ButtonActionIngame::kAlphaDisabled);
    ASSERT_TRUE(engine::Input::StartReplayFromText(R"([{"frame":0,"down":"Grenade"},{"frame":1,"up":"Grenade"}])"));
    Frames(3);
    EXPECT_EQ(posted[EventID::ClickButtonThrowGrenade], 0);
    ui->SetCooldownButtonGrenade(true);
    EXPECT_FLOAT_EQ(grenade->image()->color.a, ButtonActionIngame::kAlphaNormal);
}

TEST_F(HudTest, HealthBoosterIsUsedOnceThenDisabled) {
    // The choice has to be filled before ActiveBoosters is called, and both come before the battle
    // starts, so that the HP icon and its count are ready when the panel shows.
    GameData::selectingBoosters->push_back(BoosterType::Hp);
    ui->ActiveBoosters();
    StartBattle();
    EXPECT_TRUE(engine::UI::IsShown("HUD/Panel Ingame/Active Boosters/0"));
    EXPECT_FALSE(engine::UI::IsShown("HUD/Panel Ingame/Active Boosters/2"));
    // Two full presses, at frames 0 and 3, against a single booster. One post and a remaining
    // total of 0 show that the first press used it and the second was refused.
    ASSERT_TRUE(engine::Input::StartReplayFromText(
        R"([{"frame":0,"down":"BoosterHP"},{"frame":1,"up":"BoosterHP"},{"frame":3,"down":"BoosterHP"},{"frame":4,"up":"BoosterHP"}])"));
    Frames(8);
    EXPECT_EQ(posted[EventID::UseBoosterHP], 1);
    EXPECT_EQ(ui->totalBoosterHP, 0);
    EXPECT_TRUE(ui->buttonUseBoosterHP->isDisabled);
}

TEST_F(HudTest, AutoFireSwapsPicturesPerLanguageAndHidesTheFireButton) {
    StartBattle();
    // One toggle switches auto fire on, and the manual fire button disappears with it. The second
    // toggle below must undo both.
    ui->ToggleAutoFire();
    auto* img = ui->btnAutoFire->GetComponent<engine::Image>();
    EXPECT_EQ(img->sprite, ui->sprAutoFireOn);
    EXPECT_FALSE(ui->btnFire->activeSelf());
    engine::Localization::SetCurrentLanguage(engine::Localization::kPersian);
    // The picture is read only after this call, which has to choose it again for the new language
    // without losing the on state.
    ui->ActiveIngameUI(true);
    EXPECT_EQ(img->sprite, ui->sprAutoFireOn_Fa) << "keeps on, in the Persian picture";
    ui->ToggleAutoFire();
    EXPECT_EQ(img->sprite, ui->sprAutoFireOff_Fa);
    EXPECT_TRUE(ui->btnFire->activeSelf());
}

TEST_F(HudTest, SettersFormatTheirTexts) {
    // Two minutes and -1 seconds must read "02:00": negative seconds count as zero and do not
    // borrow from the minutes, which would give "01:59".
    ui->UpdateGameTime(2, -1);
    EXPECT_EQ(ui->textGameTime->text, "02:00");
    ui->UpdateGrenadeText(1234);
    EXPECT_EQ(ui->textNumberOfGrenade->text, "x1,234");
    // Many calls with a value above 1 must leave the icon exactly at kMapProgressWidth, so
    // progress that overshoots is held at the end of the bar.
    for (int i = 0; i < 200; ++i) ui->UpdateMapProgress(1.5f);
    EXPECT_FLOAT_EQ(ui->iconDudodMapProgress->anchoredPosition.x, UIController::kMapProgressWidth);
}

TEST_F(HudTest, SaveMeByGemsSpendsThirtyAndRevives) {
    // Exactly the price, so the purchase must succeed and leave 0. The countdown test takes the
    // other side of the limit with 29.
    GameData::playerResources->gem = 30;
    StartBattle();
    HudSaveMe* saveMe = ui->hudSaveMe.get();
    ASSERT_NE(saveMe, nullptr);
    saveMe->Open(0.5f);
    // One frame lets the opened screen write its first countdown text and hide the panel before
    // either is read.
    Frames(1);
    EXPECT_EQ(engine::UI::GetText("HUD/HUD Save Me/Box/Countdown"), "10");
    EXPECT_FALSE(engine::UI::IsShown("HUD/Panel Ingame"));
    ASSERT_TRUE(engine::UI::Click("HUD/HUD Save Me/Box/Button Gem"));
    Frames(1);
    EXPECT_EQ(posted[EventID::ReviveByGem], 1);
    EXPECT_EQ(GameData::playerResources->gem, 0);
    EXPECT_FALSE(saveMe->IsOpen());
    EXPECT_TRUE(engine::UI::IsShown("HUD/Panel Ingame"));
    // Twelve seconds at 60 frames each, longer than the ten-second countdown. A countdown still
    // running behind the closed screen would post GameEnd in this time.
    Frames(12 * 60);
    EXPECT_EQ(posted[EventID::GameEnd], 0) << "the countdown ended with the screen";
}

TEST_F(HudTest, SaveMeCountdownLosesTheBattleAndALatePayoutGrantsNothing) {
    // The unique_ptr below hands ownership to engine::Ads, so this raw pointer must not be deleted
    // here. It is kept only to control when the reward is paid.
    auto* ads = new HeldRewardAdsProvider;
    engine::Ads::SetProvider(std::unique_ptr<engine::AdsProvider>(ads));
    engine::GameObject::Create("Ads")->AddComponent<GoogleAds>();
    GameData::playerResources->gem = 29;
    StartBattle();
    HudSaveMe* saveMe = ui->hudSaveMe.get();
    saveMe->Open(0.2f);
    Frames(1);
    EXPECT_FALSE(saveMe->btnReviveByGem->interactable) << "29 gems are not enough";
    ASSERT_TRUE(engine::UI::Click("HUD/HUD Save Me/Box/Button Video"));
    ASSERT_TRUE(ads->pending) << "the video is showing";
    // With the frame already run this makes 541 frames, about 9.0 s and short of the ten-second
    // limit. The next 120 bring it to 661, about 11.0 s, so the loss must fall between the two
    // checks. It also shows that the countdown goes on while the video is up.
    Frames(9 * 60);
    EXPECT_EQ(posted[EventID::GameEnd], 0);
    Frames(2 * 60);
    EXPECT_EQ(posted[EventID::GameEnd], 1);
    EXPECT_FALSE(lastGameEndWin);
    // The reward arrives after the battle is lost. It must neither revive the hero nor cause a
    // second GameEnd.
    ads->Pay();
    Frames(10);
    EXPECT_EQ(posted[EventID::ReviveByAds], 0);
    EXPECT_EQ(posted[EventID::GameEnd], 1);
    // Takes the test's provider out of the static service so it does not outlive this test. The
    // raw ads pointer must not be used past this point.
    engine::Ads::SetProvider(nullptr);
}

TEST_F(HudTest, SaveMeByVideoRevivesThroughTheAdsService) {
    auto* ads = new HeldRewardAdsProvider;
    engine::Ads::SetProvider(std::unique_ptr<engine::AdsProvider>(ads));
    engine::GameObject::Create("Ads")->AddComponent<GoogleAds>();
    StartBattle();
    ui->hudSaveMe->Open(0.2f);
    Frames(1);
    ASSERT_TRUE(engine::UI::Click("HUD/HUD Save Me/Box/Button Video"));
    // The video runs for one second, well inside the countdown, so this payout is in time, unlike
    // the late one in the test before.
    Frames(60);
    ads->Pay();
    Frames(5);
    EXPECT_EQ(posted[EventID::ReviveByAds], 1);
    EXPECT_FALSE(ui->hudSaveMe->IsOpen());
    // Takes the total past twelve seconds, beyond the moment when an unstopped countdown would
    // have ended the battle.
    Frames(11 * 60);
    EXPECT_EQ(posted[EventID::GameEnd], 0);
    engine::Ads::SetProvider(nullptr);
}

TEST_F(HudTest, BoosterPurchaseSpendsOnlyWhenTheCoinsReach) {
    // Lets the selection popup settle for a frame before its buttons are clicked. StartBattle is
    // not called, as this test goes through the popup itself.
    Frames(1);
    const std::string buy = "HUD/HUD Select Booster/Popup/Box/Boosters/Booster 2/Buy";
    // One coin short of the price of 300. The click itself still succeeds, but coins, stock and
    // event count must all stay as they were.
    GameData::playerResources->coin = 299;
    ASSERT_TRUE(engine::UI::Click(buy));
    EXPECT_EQ(GameData::playerResources->coin, 299);
    EXPECT_EQ(GameData::playerBoosters->GetQuantityHave(BoosterType::Damage), 0);
    EXPECT_EQ(posted[EventID::BuyBooster], 0);

    // The exact price is enough: 300 coins become 0, and one booster is owned and chosen.
    GameData::playerResources->coin = 300;
    ASSERT_TRUE(engine::UI::Click(buy));
    EXPECT_EQ(GameData::playerResources->coin, 0);
    EXPECT_EQ(GameData::playerBoosters->GetQuantityHave(BoosterType::Damage), 1);
    EXPECT_EQ(posted[EventID::BuyBooster], 1);
    ASSERT_EQ(GameData::selectingBoosters->size(), 1u) << "a bought booster joins the choice";

    // Start turns the choice into use: the booster leaves the owned stock (1 to 0) and its icon
    // lights up in the panel.
    ASSERT_TRUE(engine::UI::Click("HUD/HUD Select Booster/Popup/Box/Button Start"));
    Frames(1);
    EXPECT_EQ(posted[EventID::SelectBoosterDone], 1);
    EXPECT_EQ(GameData::playerBoosters->GetQuantityHave(BoosterType::Damage), 0) << "consumed at the start";
    EXPECT_TRUE(ui->activeBoosters[1]->activeSelf()) << "the Damage icon";
    EXPECT_FALSE(ui->activeBoosters[0]->activeSelf());
}

TEST_F(HudTest, BossWarningEndsWithOneNoticeAndComboFadesOnce) {
    ui->hudBoss->WarningBoss();
    // Three seconds is enough for the warning to finish, and the count of exactly 1 shows that its
    // end is not posted again on later frames.
    Frames(60 * 3);
    EXPECT_EQ(posted[EventID::WarningBossDone], 1);

    // The second combo comes at frame 60. At the first check 150 frames have passed since the
    // first combo but only 90 since the second, so a timer that was not restarted would already
    // have run out. Sixty frames later the second combo is 150 old and its single timeout is due.
    ui->hudComboKill->UpdateComboKills(1);
    Frames(60);
    ui->hudComboKill->UpdateComboKills(2);
    Frames(90);
    EXPECT_EQ(posted[EventID::TimeOutComboKill], 0) << "restarted by the second combo";
    Frames(60);
    EXPECT_EQ(posted[EventID::TimeOutComboKill], 1);
}

TEST_F(HudTest, ThePersianStageTitleReadsStageNumberThenDifficultyRightToLeft) {
    StartBattle();
    // Set before Open, so the title is already built in Persian when the pause screen shows.
    engine::Localization::SetCurrentLanguage(engine::Localization::kPersian);
    ASSERT_TRUE(ui->hudPause);
    ui->hudPause->Open();
    Frames(1);
    // The renderer draws left to right: the first word read (rightmost) is
    // "stage", then the number, then the separator, the difficulty leftmost.
    const std::string shown = engine::UI::GetText("HUD/HUD Pause/Popup/Box/Campaign/Stage");
    // The words searched for go through the same conversion as displayed Persian text, because the
    // plain spelling would not match the converted letters.
    const size_t difficulty = shown.find(Fa::faConvertLine("عادی"));
    const size_t number = shown.find("1.1");
    const size_t stage = shown.find(Fa::faConvertLine("مرحله"));
    // These checks must stop the test before the comparisons: npos is the largest size_t, so a
    // missing "stage" would still pass as lying after the number.
    ASSERT_NE(difficulty, std::string::npos) << shown;
    ASSERT_NE(number, std::string::npos) << shown;
    ASSERT_NE(stage, std::string::npos) << shown;
    EXPECT_LT(difficulty, number) << shown;
    EXPECT_LT(number, stage) << shown;
    // Nothing but a space between "stage" and its number: the separator
    // stands between the number and the difficulty.
    const std::string between = shown.substr(number + 3, stage - number - 3);
    // The 3 is the length of "1.1". With the number at 7 and "stage" at 11, the cut starts at 10
    // and is 11 - 7 - 3 = 1 character long, the single space.
    EXPECT_EQ(between, " ") << shown;
    ui->hudPause->Resume();
}

TEST_F(HudTest, TheBattlesStageLineReadsInThePlayersLanguage) {
    StartBattle();
    engine::Localization::SetCurrentLanguage(engine::Localization::kPersian);
    // Read straight after the language change with no frame in between, so the line has to follow
    // the change at once and not wait for an update.
    const std::string shown = engine::UI::GetText("HUD/HUD Quest/Stage Name");
    EXPECT_NE(shown.find(Fa::faConvertLine("مرحله")), std::string::npos) << shown;
    EXPECT_NE(shown.find("1.1"), std::string::npos) << shown;
    // The English word must be gone altogether, not just joined by the Persian one.
    EXPECT_EQ(shown.find("STAGE"), std::string::npos) << shown;
    engine::Localization::SetCurrentLanguage(engine::Localization::kEnglish);
}
