// The win and lose screens over the headless HUD: what the win screen shows
// of the stage and the rewards it is given, the double reward paid once by
// the ads service, the act reports that are recorded only when accepted, and
// the lose screen's steering; plus the HUD's ties to the battle kernel.
#include <string>
#include <tuple>
#include <vector>

#include "battle/BattleTimeScale.h"
#include "battle/GameController.h"
#include "battle/HudFixture.h"
#include "battle/TestUnit.h"
#include "data/PlayerCampaignStageProgressData.h"
#include "data/PlayerTutorialData.h"
#include "engine/core/World.h"
#include "engine/storage/PlayerPrefs.h"
#include "hud/HudLose.h"
#include "hud/HudPause.h"
#include "hud/HudWin.h"
#include "hud/IBattleTutorial.h"
#include "services/GameServices.h"
#include "testkit/StandInModeController.h"
#include "ui/MenuNavigation.h"
#include "ui/ResourcesChangeText.h"

namespace {

// A component, so it can live on a game object, and a tutorial, so the HUD can register it. It
// notes only the two recommendations, in call order, since those are what the lose screen's
// steering is judged by.
class RecordingTutorial final : public engine::Component, public IBattleTutorial {
public:
    const char* TypeName() const override { return "RecordingTutorial"; }
    void ShowTutorialActionIngame() override {}
    void ShowTutorialBooster() override {}
    void ShowTutorialRecommendUpgradeWeapon() override { shown.push_back("weapon"); }
    void ShowTutorialRecommendUpgradeCharacter() override { shown.push_back("character"); }
    std::vector<std::string> shown;
};

}  // namespace

class HudResultScreensTest : public HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        // Fresh tables for each test, because the tests mark stages and tutorial steps as complete
        // in them.
        GameData::playerCampaignStageProgress = std::make_shared<_PlayerCampaignStageProgressData>();
        GameData::playerTutorials = std::make_shared<_PlayerTutorialData>();
        // The navigation requests are static and outlive a test. They are cleared here and again
        // in TearDown, so a request seen later was made by this test.
        MenuNavigation::mainMenu = MainMenuNavigation::None;
        MenuNavigation::worldMap = WorldMapNavigation::None;
        auto* bus = EventDispatcher::Instance();
        bus->RegisterListener<bool>(EventID::ViewAdsx2CoinEndGame, [this](EventDispatcher::Sender, bool&) {
            ++posted[EventID::ViewAdsx2CoinEndGame];
        });
    }
    void TearDown() override {
        // A reporter may capture locals of the test body, which are gone by now, so it is taken
        // out before the rest is torn down.
        GameServices::SetReporter(nullptr);
        engine::Ads::SetProvider(nullptr);
        MenuNavigation::mainMenu = MainMenuNavigation::None;
        MenuNavigation::worldMap = WorldMapNavigation::None;
        HudTest::TearDown();
    }
    // The ads service owns the provider; the returned pointer is for use within the test body,
    // since TearDown takes the provider away. It is set before the GoogleAds component is created,
    // so that component never starts without it.
    HeldRewardAdsProvider* UseHeldAds() {
        auto* ads = new HeldRewardAdsProvider;
        engine::Ads::SetProvider(std::unique_ptr<engine::AdsProvider>(ads));
        engine::GameObject::Create("Ads")->AddComponent<GoogleAds>();
        return ads;
    }
    // Marks stages 1 to 8 of an act, such as "1.1" to "1.8", as passed at one difficulty. Flags
    // already set for the other difficulties are kept, so calls for the same act add up.
    static void PassAct(int act, Difficulty d) {
        for (int s = 1; s <= 8; ++s) {
            std::vector<bool> flags(3, false);
            std::string id = std::to_string(act) + "." + std::to_string(s);
            // Find gives null for a stage without progress, and the three cleared flags are used
            // then. Otherwise the flags are copied, changed and stored back.
            if (const auto* had = GameData::playerCampaignStageProgress->Find(id)) flags = *had;
            flags[static_cast<size_t>(d)] = true;
            GameData::playerCampaignStageProgress->Set(id, flags);
        }
    }
    // Opens the win screen and lets its delayed work (ads, fonts, reports) run.
    void Win(std::vector<RewardData> rewards = {}) {
        ui->hudWin->Open(rewards);
        Frames(3);
    }
};

TEST_F(HudResultScreensTest, WinShowsTheStarsOfTheDifficultyAndTheRewardsItIsGiven) {
    const std::tuple<Difficulty, int> cases[] = {
        {Difficulty::Normal, 1}, {Difficulty::Hard, 2}, {Difficulty::Crazy, 3}};
    // The three turns share one HUD, so each must also undo what the screen showed in the turn
    // before.
    for (auto [difficulty, starCount] : cases) {
        SCOPED_TRACE(EnumToName(difficulty));
        GameData::currentStage = StageData{"1.3", difficulty};
        StartBattle();
        ui->hudWin->Open({{RewardType::Coin, 1500}, {RewardType::Gem, 5}});
        Frames(1);
        HudWin* win = ui->hudWin.get();
        int stars = 0;
        // Each active star adds 1, so the sum is the number of stars lit.
        for (auto& s : win->stars) stars += s->activeSelf();
        EXPECT_EQ(stars, starCount);
        for (size_t i = 0; i < win->difficultyIcons.size(); ++i)
            EXPECT_EQ(win->difficultyIcons[i]->activeSelf(), static_cast<int>(i) == static_cast<int>(difficulty));
        // The screen has five fixed cells. Two rewards light cells 0 and 1 and must leave 2, 3 and
        // 4 dark.
        ASSERT_EQ(win->rewardCells.size(), 5u);
        for (size_t i = 0; i < win->rewardCells.size(); ++i)
            EXPECT_EQ(win->rewardCells[i]->gameObject()->activeSelf(), i < 2) << "cell " << i;
        EXPECT_EQ(win->rewardCells[0]->value->text, "1,500");
        EXPECT_EQ(win->rewardCells[1]->value->text, "5");
        EXPECT_TRUE(engine::UI::IsShown("HUD/HUD Win"));
        EXPECT_FALSE(engine::UI::IsShown("HUD/Panel Ingame"));
        // Hidden again so that the next turn opens the screen from a closed state.
        win->gameObject()->SetActive(false);
    }
    // The cells were filled by the last turn, so an empty list has to switch them off and not just
    // leave them alone.
    ui->hudWin->Open({});
    for (auto& cell : ui->hudWin->rewardCells) EXPECT_FALSE(cell->gameObject()->activeSelf()) << "no rewards, no cells";
}

TEST_F(HudResultScreensTest, DoubleRewardByVideoIsGrantedOnceAndNeverAfterTheScreenCloses) {
    HeldRewardAdsProvider* ads = UseHeldAds();
    // A balance other than zero shows that the payout is added to it: 100 + 1500 = 1600.
    GameData::playerResources->coin = 100;
    StartBattle();
    Win({{RewardType::Coin, 1500}});
    EXPECT_EQ(GameData::playerResources->coin, 100) << "the campaign grants the first time, not the screen";

    ASSERT_TRUE(engine::UI::Click("HUD/HUD Win/Box/Button Video"));
    EXPECT_FALSE(ui->hudWin->btnWatchAds->interactable) << "no second request while one is showing";
    // The video is showing and its reward callback is held, but nothing has been granted yet.
    ASSERT_TRUE(ads->pending);
    ads->Pay();
    // The payout gets a few frames to travel through the ads service to the screen.
    Frames(5);
    EXPECT_EQ(GameData::playerResources->coin, 1600);
    EXPECT_EQ(posted[EventID::ViewAdsx2CoinEndGame], 1);
    EXPECT_FALSE(engine::UI::IsShown("HUD/HUD Win/Box/Button Video"));

    // A second payout (a late duplicate) grants nothing.
    ui->hudWin->OnRewardedAdPaid();
    EXPECT_EQ(GameData::playerResources->coin, 1600);

    // A fresh screen that closed before its video paid: nothing either.
    ui->hudWin->gameObject()->SetActive(false);
    // Success reported to an inactive screen must change neither the balance nor the event count.
    ui->hudWin->CompleteMethod(true, "test");
    EXPECT_EQ(GameData::playerResources->coin, 1600);
    EXPECT_EQ(posted[EventID::ViewAdsx2CoinEndGame], 1);
}

TEST_F(HudResultScreensTest, ActKeyIsWrittenOnlyWhenTheReportIsAccepted) {
    std::vector<std::string> reported;
    // The reporter captures this by reference, so changing it later changes the answer without
    // installing a new reporter.
    bool accept = false;
    // The answer is given inside the call, so the frames run by Win are enough for the key to be
    // written.
    GameServices::SetReporter([&](const std::string& id, double progress, std::function<void(bool)> done) {
        EXPECT_DOUBLE_EQ(progress, 100);
        reported.push_back(id);
        done(accept);
    });
    // Two finished acts wait at once. Over four wins the reports run: act 1 refused, act 1
    // accepted, act 2 accepted, then none.
    PassAct(1, Difficulty::Normal);
    PassAct(2, Difficulty::Normal);
    StartBattle();

    Win();
    ASSERT_EQ(reported.size(), 1u) << "one act per win screen";
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("Act.1 Normal")) << "refused: tried again on a later win";

    // The screen is closed before every further win, so each Win is a new opening with its own
    // round of reports.
    ui->hudWin->gameObject()->SetActive(false);
    accept = true;
    Win();
    ASSERT_EQ(reported.size(), 2u);
    EXPECT_EQ(reported[1], reported[0]) << "the refused act first";
    // The stored key is what stops an accepted act from being reported again, which is why a
    // refusal must not write it.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Act.1 Normal"), 3);
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("Act.2 Normal"));

    ui->hudWin->gameObject()->SetActive(false);
    Win();
    ASSERT_EQ(reported.size(), 3u);
    EXPECT_NE(reported[2], reported[0]) << "act 2 on the next win";
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Act.2 Normal"), 3);

    ui->hudWin->gameObject()->SetActive(false);
    Win();
    EXPECT_EQ(reported.size(), 3u) << "nothing left to report";
    // Act 3 was never passed, and neither act was passed on Crazy, so none of these may be marked.
    for (const char* key : {"Act.3 Normal", "Act.1 Crazy", "Act.2 Crazy", "Act.3 Crazy"})
        EXPECT_FALSE(engine::PlayerPrefs::HasKey(key)) << key;
}

TEST_F(HudResultScreensTest, WithoutAGameServicesPlatformNoActIsMarked) {
    // The act is complete here and would qualify for a report, so the missing key comes from the
    // absent reporter and not from missing progress.
    PassAct(1, Difficulty::Crazy);
    StartBattle();
    Win();
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("Act.1 Crazy"));
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("Act.1 Normal")) << "Crazy passes are not Normal passes";
}

TEST_F(HudResultScreensTest, LateRevivePayoutAfterTheLoseScreenDoesNothing) {
    HeldRewardAdsProvider* ads = UseHeldAds();
    // The campaign opens the lose screen on the lost battle.
    EventDispatcher::Instance()->RegisterListener<bool>(EventID::GameEnd, [this](EventDispatcher::Sender, bool& win) {
        // Plays the campaign's part: it reacts to the lost battle only, so the lose screen opens
        // from the same event the fixture counts.
        if (!win) ui->hudLose->Open();
    });
    StartBattle();
    ui->hudSaveMe->Open(0.3f);
    Frames(1);
    ASSERT_TRUE(engine::UI::Click("HUD/HUD Save Me/Box/Button Video"));
    // These 660 frames let the revive offer run out while the video is still unpaid, which ends
    // the battle as a loss exactly once.
    Frames(11 * 60);
    ASSERT_EQ(posted[EventID::GameEnd], 1);
    ASSERT_TRUE(ui->hudLose->IsOpen());

    // The reward arrives when the loss is already decided. It must not post a revive, bring back
    // the offer or the battle panel, or close the lose screen.
    ads->Pay();
    Frames(10);
    EXPECT_EQ(posted[EventID::ReviveByAds], 0);
    EXPECT_FALSE(ui->hudSaveMe->IsOpen());
    EXPECT_TRUE(ui->hudLose->IsOpen());
    EXPECT_FALSE(engine::UI::IsShown("HUD/Panel Ingame"));
}

TEST_F(HudResultScreensTest, LoseSteersTheTutorialStepByStep) {
    using T = TutorialType;
    // One row holds the steps done beforehand, the recommendations the tutorial is asked to show,
    // and the steps done afterwards.
    struct Case {
        std::vector<T> completed;
        std::vector<std::string> shown;
        std::vector<T> completedAfter;
    };
    // One call takes one step at most. With only Weapon done, the weapon recommendation is marked
    // complete and nothing is shown; the character recommendation waits for the next call, as the
    // third row shows. Once both recommendations are complete, nothing changes.
    const Case cases[] = {
        {{}, {"weapon"}, {}},
        {{T::Weapon}, {}, {T::Weapon, T::RecommendUpgradeWeapon}},
        {{T::RecommendUpgradeWeapon}, {"character"}, {T::RecommendUpgradeWeapon}},
        {{T::RecommendUpgradeWeapon, T::Character},
         {},
         {T::RecommendUpgradeWeapon, T::Character, T::RecommendUpgradeCharacter}},
        {{T::RecommendUpgradeWeapon, T::RecommendUpgradeCharacter},
         {},
         {T::RecommendUpgradeWeapon, T::RecommendUpgradeCharacter}},
    };
    auto* tutorial = engine::GameObject::Create("Tutorial")->AddComponent<RecordingTutorial>();
    ui->RegisterTutorial(tutorial);
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        // Each row starts from an empty table, so steps completed by the row before do not leak
        // in.
        GameData::playerTutorials = std::make_shared<_PlayerTutorialData>();
        for (T t : cases[i].completed) GameData::playerTutorials->SetComplete(t);
        tutorial->shown.clear();
        // Called directly, without opening the screen, so that the row tests the steering alone.
        ui->hudLose->CheckTutorial();
        EXPECT_EQ(tutorial->shown, cases[i].shown);
        for (T t : {T::Weapon, T::Character, T::RecommendUpgradeWeapon, T::RecommendUpgradeCharacter}) {
            // All four steps are compared, the incomplete ones too, so a step marked too early
            // fails as surely as one that was missed.
            bool expected = std::find(cases[i].completedAfter.begin(), cases[i].completedAfter.end(), t) !=
                            cases[i].completedAfter.end();
            EXPECT_EQ(GameData::playerTutorials->IsCompletedStep(t), expected) << EnumToName(t);
        }
    }
}

TEST_F(HudResultScreensTest, LoseOpensWithoutATutorialAndAsksTheMenuForTheUpgradeScreens) {
    StartBattle();
    ui->hudLose->Open();  // no tutorial registered: nothing to steer, no crash
    EXPECT_TRUE(engine::UI::IsShown("HUD/HUD Lose"));
    EXPECT_FALSE(engine::UI::IsShown("HUD/Panel Ingame"));

    ASSERT_TRUE(engine::UI::Click("HUD/HUD Lose/Box/Button Weapons"));
    // The buttons leave a request in static fields for the menu to read. Every click overwrites
    // the last request, so the checks have to follow each click directly.
    EXPECT_EQ(MenuNavigation::mainMenu, MainMenuNavigation::ShowUpgradeWeapon);
    ASSERT_TRUE(engine::UI::Click("HUD/HUD Lose/Box/Button Skills"));
    EXPECT_EQ(MenuNavigation::mainMenu, MainMenuNavigation::ShowUpgradeSoldier) << "skills wait for the hero step";
    GameData::playerTutorials->SetComplete(TutorialType::Character);
    ASSERT_TRUE(engine::UI::Click("HUD/HUD Lose/Box/Button Skills"));
    EXPECT_EQ(MenuNavigation::mainMenu, MainMenuNavigation::ShowUpgradeSkill);
    ASSERT_TRUE(engine::UI::Click("HUD/HUD Lose/Box/Button Stages"));
    EXPECT_EQ(MenuNavigation::mainMenu, MainMenuNavigation::OpenWorldMap);
    // The lose screen asks for the map without a further wish, while the win screen's Next below
    // also asks for the next stage.
    EXPECT_EQ(MenuNavigation::worldMap, WorldMapNavigation::None);

    // The lose screen is put away first so that the win screen's button is clicked with no other
    // result screen open.
    ui->hudLose->gameObject()->SetActive(false);
    ui->hudWin->Open({});
    ASSERT_TRUE(engine::UI::Click("HUD/HUD Win/Box/Button Next"));
    EXPECT_EQ(MenuNavigation::mainMenu, MainMenuNavigation::OpenWorldMap);
    EXPECT_EQ(MenuNavigation::worldMap, WorldMapNavigation::NextStageFromGame);
}

// The HUD over a battle root with its mode: the pause goes through the
// battle's time scale, leaving stops the units.
TEST_F(HudResultScreensTest, PauseGoesThroughTheBattleTimeAndLeavingStopsTheUnits) {
    auto* root = engine::GameObject::Create("GameController");
    auto* controller = root->AddComponent<GameController>();
    auto* mode = engine::GameObject::Create("Mode")->AddComponent<StandInModeController>();
    mode->mapTemplate.path.clear();
    mode->waitForBoosterChoice = true;
    controller->modeController = mode;
    auto* unitObj = engine::GameObject::Create("Unit");
    auto* unit = unitObj->AddComponent<TestUnit>();
    // Registered with the controller, because leaving the battle reaches the units through it.
    controller->AddUnit(unitObj, unit);
    StartBattle();

    // The slow motion is on before the pause, so a resume that simply set the scale to 1 would be
    // noticed.
    BattleTimeScale::BeginSlowMotion();
    // The back key, as a replayed script presses it.
    ASSERT_TRUE(engine::Input::StartReplayFromText(R"([{"frame":0,"down":"Cancel"},{"frame":1,"up":"Cancel"}])"));
    // The script presses the key in frame 0 and lets go in frame 1, so three frames play it out.
    // The reset after it ends the replay before the clicks begin.
    Frames(3);
    engine::Input::Reset();
    ASSERT_TRUE(ui->hudPause->IsOpen());
    EXPECT_TRUE(BattleTimeScale::IsPaused());
    EXPECT_FLOAT_EQ(engine::Time::timeScale, 0);
    ASSERT_TRUE(engine::UI::Click("HUD/HUD Pause/Popup/Box/Button Resume"));
    // Time runs again as soon as the button is clicked, while the popup needs the frames below to
    // close.
    EXPECT_FALSE(BattleTimeScale::IsPaused());
    EXPECT_FLOAT_EQ(engine::Time::timeScale, BattleTimeScale::kSlowMotionScale) << "back to the slow motion";
    Frames(60);  // 0.1 s of game time at the slow motion's pace
    EXPECT_FALSE(ui->hudPause->IsOpen());

    // Opened directly this time, still within the slow motion, so leaving has two things to clear:
    // the pause and the slow motion. Only then is the scale back at 1.
    ui->hudPause->Open();
    ASSERT_TRUE(engine::UI::Click("HUD/HUD Pause/Popup/Box/Button Leave"));
    Frames(30);
    EXPECT_FALSE(unit->IsBehaviourActive()) << "the units stop when the battle is left";
    EXPECT_FLOAT_EQ(engine::Time::timeScale, 1);
    EXPECT_FALSE(BattleTimeScale::IsSlowMotion());
    // The battle's time state is static, so it is cleared for the tests that follow.
    BattleTimeScale::Reset();
}

TEST_F(HudResultScreensTest, BoosterPurchaseFloatsTheCostAndTheLabelReturnsToThePool) {
    // Enough for both purchases: each costs 300, which leaves 400.
    GameData::playerResources->coin = 1000;
    Frames(1);
    // The pool is static and may hold labels from earlier, so the later checks count from this
    // value and not from zero.
    const size_t pooled = ResourcesChangeText::pool.Count();
    ASSERT_TRUE(engine::UI::Click("HUD/HUD Select Booster/Popup/Box/Boosters/Booster 3/Buy"));
    std::vector<ResourcesChangeText*> labels;
    engine::World::Get().FindObjectsOfType<ResourcesChangeText>(labels);
    // A single label exists after the purchase, so the pointer kept here is the one whose return
    // is followed below.
    ASSERT_EQ(labels.size(), 1u);
    EXPECT_EQ(labels[0]->content->text, "-300");
    EXPECT_TRUE(labels[0]->gameObject()->activeInHierarchy());
    // The label needs these frames to finish floating. It is then switched off and not destroyed,
    // so the pointer can still be read.
    Frames(90);
    EXPECT_FALSE(labels[0]->gameObject()->activeSelf());
    EXPECT_EQ(ResourcesChangeText::pool.Count(), pooled + 1);

    ASSERT_TRUE(engine::UI::Click("HUD/HUD Select Booster/Popup/Box/Boosters/Booster 4/Buy"));
    std::vector<ResourcesChangeText*> again;
    engine::World::Get().FindObjectsOfType<ResourcesChangeText>(again);
    EXPECT_EQ(again.size(), 1u) << "the pooled label is used again";
    // Starting from 0, the count goes to 1 when the label returns and back to 0 when the second
    // purchase takes it out again.
    EXPECT_EQ(ResourcesChangeText::pool.Count(), pooled);
}
