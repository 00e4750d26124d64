/*
 * Drives the campaign map and its stage popup through the real menu scene and checks what a player
 * would see for a given progress. Each test writes stage results into GameData first, since the
 * map works out its page, locks, stars and chests from them as it opens. The menu scene is then
 * loaded, and the tests call the map's methods or click by scene path. The map and popup pointers
 * belong to the scene loaded last, so another load needs them fetched again.
 */
#include <string>
#include <vector>

#include "data/MapUtils.h"
#include "data/PlayerCampaignRewardProgressData.h"
#include "data/PlayerCampaignStageProgressData.h"
#include "data/PlayerResourcesData.h"
#include "menus/CampaignBoxReward.h"
#include "menus/MapChooser.h"
#include "menus/MenuFixture.h"
#include "menus/StageButton.h"
#include "menus/StageInformation.h"

namespace {

class MapChooserTest : public MenuFixture {
protected:
    MapChooser* map = nullptr;
    StageInformation* info = nullptr;

    // Can be called more than once in a test: each call reloads the scene and replaces both
    // pointers, so a button or chest kept from an earlier call must not be used after it.
    void OpenMap() {
        EnterMenu();
        menu->ShowCampaign();
        Frames(1);
        map = engine::GameObject::Find("Canvas/Panel Select Stage")->GetComponent<MapChooser>();
        ASSERT_NE(map, nullptr);
        info = map->stageInfoController.get();
        ASSERT_NE(info, nullptr);
    }
    // The flags stand for Normal, Hard and Crazy in that order, one star each: {true, true, false}
    // is a stage won on the first two.
    static void Pass(const std::string& id, std::vector<bool> flags) {
        (*GameData::playerCampaignStageProgress).Set(id, std::move(flags));
    }
    // Map 1 with n stars won: whole stages first.
    static void StarsOnMap1(int n) {
        // Clearing first lets a loop over several star counts start each pass from nothing; n = 0
        // then leaves no stage passed at all.
        GameData::playerCampaignStageProgress->Clear();
        // Eight stars become 1.1 and 1.2 with three each and 1.3 with two. Keep n at 24 or less:
        // map 1 ends at 1.8, and a larger n would write ids past it.
        for (int s = 1; n > 0; ++s) {
            const int k = std::min(n, 3);
            Pass("1." + std::to_string(s), {k > 0, k > 1, k > 2});
            n -= k;
        }
    }
    // Searches the pages by stage id, whichever page is on screen.
    StageButton* Button(const std::string& id) const {
        for (const auto& page : map->mapOverviews)
            for (const auto& b : page->stageButtons)
                if (b && b->stageNameId == id) return b.get();
        ADD_FAILURE() << "no button " << id;
        // The failure above does not stop the test, so the caller still needs something to
        // dereference. The static object outlives the call, where a null would crash the run and
        // hide the message.
        static StageButton none;
        return &none;
    }
    // Reads the amounts back from the text of the active cells, in cell order, so a comparison
    // also checks the order of the rewards. Cells switched off are skipped because the popup may
    // hold more cells than the stage has rewards.
    std::vector<int> RewardValues() const {
        std::vector<int> out;
        for (const auto& cell : info->rewardCells)
            if (cell && cell->gameObject()->activeSelf()) out.push_back(std::stoi(cell->value->text));
        return out;
    }
};

}  // namespace

TEST_F(MapChooserTest, ChestsOpenAtEightSixteenAndTwentyFourStars) {
    struct Case {
        int stars;
        CampaignBoxReward::State a, b, c;
    };
    using S = CampaignBoxReward::State;
    // The pairs 7 and 8, then 15 and 16, sit on both sides of a threshold, so a chest that opens
    // one star early or late fails. At 16 the first chest is still Ready: reaching the next one
    // does not claim it.
    const Case cases[] = {
        {0, S::Normal, S::Normal, S::Normal}, {7, S::Normal, S::Normal, S::Normal}, {8, S::Ready, S::Normal, S::Normal},
        {15, S::Ready, S::Normal, S::Normal}, {16, S::Ready, S::Ready, S::Normal},  {24, S::Ready, S::Ready, S::Ready},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stars);
        StarsOnMap1(c.stars);
        OpenMap();
        // With 24 stars, 1.1 to 1.8 are all passed. With 16, the stars end at 1.6 and the map
        // opens on page 0 by itself, hence the condition.
        if (map->currentMapIndex > 0) map->PreviousMap();  // all of map 1 passed: the map opens on map 2
        EXPECT_EQ(map->currentStar->text, std::to_string(c.stars));
        EXPECT_EQ(map->maxStar->text, "24");
        EXPECT_EQ(map->boxes[0]->state, c.a);
        EXPECT_EQ(map->boxes[1]->state, c.b);
        EXPECT_EQ(map->boxes[2]->state, c.c);
        EXPECT_EQ(map->boxes[0]->button->interactable, c.a == S::Ready);
        // Only a ready chest rocks.
        for (const auto& box : map->boxes) {
            ASSERT_TRUE(box->animation);
            // Compares both ways: a Ready chest must be playing the clip and any other must not.
            EXPECT_EQ(box->animation->IsPlaying(CampaignBoxReward::kClipReady), box->state == S::Ready);
        }
    }
}

TEST_F(MapChooserTest, AClaimedChestPaysOnceAndStaysOpenAfterAReload) {
    // Nine stars are enough for the chest at 8 but not for the one at 16, so the second chest
    // stays Normal as a control.
    StarsOnMap1(9);
    OpenMap();
    const int coins = GameData::playerResources->coin;
    map->boxes[0]->Claim();
    EXPECT_EQ(map->boxes[0]->state, CampaignBoxReward::State::Opened);
    EXPECT_GT(GameData::playerResources->coin + GameData::playerResources->gem, coins) << "the chest paid";
    EXPECT_TRUE(popup->IsShowing()) << "the reward box";
    popup->Hide();
    // Taken after the first claim, so only what the second claim adds would show.
    const int after = GameData::playerResources->coin;
    map->boxes[0]->Claim();
    EXPECT_EQ(GameData::playerResources->coin, after) << "an opened chest pays nothing more";

    // A new run over the store finds the chest opened.
    NewRun();
    // OpenMap only loads the scene. Tables and player collections have to be loaded before it, in
    // the same order as in the fixture's SetUp.
    ResetHub();
    Login::LoadStaticData();
    Login::LoadPlayerData();
    OpenMap();
    EXPECT_EQ(map->boxes[0]->state, CampaignBoxReward::State::Opened);
    EXPECT_EQ(map->boxes[1]->state, CampaignBoxReward::State::Normal);
}

// Progress is placed on two maps with gaps, to separate the rule for maps already left behind from
// the rule for the map being played.
TEST_F(MapChooserTest, ButtonsOpenWhatCanBePlayed) {
    Pass("1.1", {true, true, false});
    Pass("2.1", {true, false, false});
    OpenMap();
    // Page indexes count from 0 while stage ids count from 1, so index 1 is the page of the 2.x
    // stages.
    EXPECT_EQ(map->currentMapIndex, 1) << "the page the progress reached";
    EXPECT_FALSE(Button("1.1")->isLock);
    EXPECT_FALSE(Button("1.4")->isLock) << "skipped on an earlier map: open";
    EXPECT_FALSE(Button("2.2")->isLock) << "the next to play";
    EXPECT_TRUE(Shown(Button("2.2")->focus));
    EXPECT_TRUE(Button("2.3")->isLock);
    EXPECT_FALSE(Shown(Button("2.3")->focus));
    // Stage 1.1 was passed with {true, true, false}: the second star is lit and the third is not.
    EXPECT_EQ(Button("1.1")->stars[1]->sprite, Button("1.1")->starUnlock);
    EXPECT_EQ(Button("1.1")->stars[2]->sprite, Button("1.1")->starLock);

    // A locked stage only clicks.
    EXPECT_TRUE(Click("Canvas/Panel Select Stage/Map Overview 2/Stage 2.3"));
    // The click reached the button, as the line above expects, so the closed popup comes from the
    // lock and not from a wrong path.
    EXPECT_FALSE(info->gameObject()->activeSelf());
    EXPECT_TRUE(Click("Canvas/Panel Select Stage/Map Overview 2/Stage 2.2"));
    EXPECT_TRUE(info->gameObject()->activeSelf());
    EXPECT_EQ(info->stageId, "2.2");

    // The fourth page never tells its stars.
    map->NextMap();
    // From index 1, two steps reach index 3, the last page, where the button for going further
    // disappears.
    map->NextMap();
    EXPECT_EQ(map->currentMapIndex, 3);
    EXPECT_EQ(map->currentStar->text, "??");
    EXPECT_EQ(map->maxStar->text, "??");
    EXPECT_FALSE(map->btnNextMap->gameObject()->activeSelf());
}

TEST_F(MapChooserTest, ThePopupOffersTheNextDifficultyAndItsRewards) {
    Pass("1.1", {true, false, false});
    OpenMap();
    map->ShowStageInformation("1.1");
    // Normal is already won, so the popup preselects the first difficulty not yet passed.
    EXPECT_EQ(info->selectingDifficulty, Difficulty::Hard);
    // Expected amounts come from the same tables the game reads, so a change of balance in the
    // data does not break the test.
    const auto hardFirst = *MapUtils::GetFirstTimeRewards("1.1", Difficulty::Hard);
    std::vector<int> expected;
    for (const auto& r : hardFirst) expected.push_back(r.value);
    EXPECT_EQ(RewardValues(), expected);
    EXPECT_TRUE(Shown(info->ticks[0]));
    EXPECT_FALSE(Shown(info->locks[1]));
    // Winning Normal unlocks Hard only; Crazy, at index 2, waits for Hard.
    EXPECT_TRUE(Shown(info->locks[2]));

    info->SelectDifficulty(Difficulty::Normal);
    expected.clear();
    for (const auto& r : *MapUtils::GetStaticRewards("1.1", Difficulty::Normal)) expected.push_back(r.value);
    EXPECT_EQ(RewardValues(), expected) << "passed: the repeat rewards";
    EXPECT_TRUE(info->btnStartEnable->gameObject()->activeSelf());

    info->SelectDifficulty(Difficulty::Crazy);
    EXPECT_FALSE(info->btnStartEnable->gameObject()->activeSelf()) << "locked: seen, not started";
    EXPECT_TRUE(info->btnStartDisable->gameObject()->activeSelf());

    // A stage the table lacks shows nothing to win and cannot start.
    map->ShowStageInformation("4.1");
    EXPECT_TRUE(RewardValues().empty());
    EXPECT_FALSE(info->btnStartEnable->gameObject()->activeSelf());

    // Starting hands the stage to the loading screen.
    map->ShowStageInformation("1.1");
    // The popup has just shown another stage, so the difficulty is picked again before Start is
    // pressed.
    info->SelectDifficulty(Difficulty::Hard);
    EXPECT_TRUE(Click("Canvas/Panel Select Stage/Stage Information/Box/Button Start"));
    // Must hold before the next line dereferences the optional.
    ASSERT_TRUE(GameData::currentStage.has_value());
    EXPECT_EQ(*GameData::currentStage, StageData("1.1", Difficulty::Hard));
    EXPECT_EQ(GameData::mode, GameMode::Campaign);
    EXPECT_EQ(Loading::nextScene, "GamePlay");
}

// OpenMap is not used here: the menu itself has to open the map from the navigation values, so
// these are set before the scene loads. The info pointer therefore stays null and the popup is
// reached through the map.
TEST_F(MapChooserTest, AWonStageAsksForTheNextOnesPopup) {
    Pass("1.8", {true, false, false});
    GameData::currentStage = StageData("1.8", Difficulty::Normal);
    MenuNavigation::mainMenu = MainMenuNavigation::OpenWorldMap;
    MenuNavigation::worldMap = WorldMapNavigation::NextStageFromGame;
    EnterMenu();
    map = engine::GameObject::Find("Canvas/Panel Select Stage")->GetComponent<MapChooser>();
    EXPECT_EQ(map->currentMapIndex, 1);
    // 1.8 is the last stage of map 1, so the next one crosses to the following page.
    EXPECT_EQ(map->stageInfoController->stageId, "2.1");
    EXPECT_TRUE(map->stageInfoController->gameObject()->activeSelf());
    // The request is used up once served; left set, it would bring the popup back on a later visit
    // to the menu.
    EXPECT_EQ(MenuNavigation::worldMap, WorldMapNavigation::None);
}
