/*
 * Exercises the hero upgrade screen on hero 0: levels are bought with coins through UpgradeDudod,
 * and labels, colours, lesson events and reports are compared with the static price and stat
 * tables. The price table is indexed by the current level, so Prices()[1] pays for level 2 and the
 * table's size is the level cap. SetUp marks the Character lesson done before entering the menu,
 * which keeps the lesson away; the lesson tests reopen it or raise the tutorial flag themselves.
 */
#include "menus/UpgradeSoldierController.h"

#include <numeric>
#include <string>

#include "core/EventDispatcher.h"
#include "core/StaticValue.h"
#include "data/PlayerDudodData.h"
#include "data/PlayerResourcesData.h"
#include "data/PlayerTutorialData.h"
#include "data/SO_BaseUnitStats.h"
#include "data/StatAssetCache.h"
#include "data/StaticDudodData.h"
#include "menus/MenuFixture.h"
#include "services/GameServices.h"

namespace {

class UpgradeSoldierTest : public MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        GameData::playerTutorials->SetComplete(TutorialType::Character);
        EnterMenu();
        menu->ShowSoldiers();
        Frames(1);
        engine::GameObject* panel = engine::GameObject::Find("Panel Soldier");
        // A fatal failure in SetUp makes the test framework skip the test body, so the tests may
        // use soldier without checking it.
        ASSERT_NE(panel, nullptr);
        soldier = panel->GetComponent<UpgradeSoldierController>();
        ASSERT_NE(soldier, nullptr);
    }
    static int Level() { return GameData::playerDudods->GetDudodLevel(0); }
    static int& Coins() { return GameData::playerResources->coin; }
    static const std::vector<int>& Prices() { return GameData::staticDudodData->GetData(0)->upgradeInfo; }
    // The path is built from hero id 0 and the level, with levels starting at 1.
    static std::shared_ptr<const SO_BaseUnitStats> Stats(int level) {
        return SO_BaseUnitStats::Load(
            StatAssetCache::FormatPath(StaticValue::FORMAT_PATH_BASE_STATS_DUDOD, {0, level}));
    }
    bool PriceShown() const { return soldier->textCoinUpgrade->transform()->parent()->gameObject()->activeSelf(); }

    UpgradeSoldierController* soldier = nullptr;
};

}  // namespace

TEST(UpgradeSoldierFormats, NumbersAndLevelCaption) {
    EXPECT_EQ(UpgradeSoldierController::GroupedNumber(125), "125");
    EXPECT_EQ(UpgradeSoldierController::GroupedNumber(0.05f * 100), "5");
    EXPECT_EQ(UpgradeSoldierController::GroupedNumber(12500), "12,500");
    EXPECT_EQ(UpgradeSoldierController::GroupedNumber(1234567), "1,234,567");
    // The number follows the caption in English and precedes it in Persian; for a third language
    // the caption stands alone.
    EXPECT_EQ(UpgradeSoldierController::LevelCaption("LEVEL ", 3, "English"), "LEVEL 3");
    EXPECT_EQ(UpgradeSoldierController::LevelCaption(" L", 3, "Persian"), "3 L");
    EXPECT_EQ(UpgradeSoldierController::LevelCaption("L", 3, "French"), "L");
}

TEST_F(UpgradeSoldierTest, ContentCapIsTheReportLevel) {
    EXPECT_EQ(static_cast<int>(Prices().size()), UpgradeSoldierController::kAchievementLevel);
    for (int lv = 1; lv <= static_cast<int>(Prices().size()); ++lv) EXPECT_NE(Stats(lv), nullptr) << lv;
}

TEST_F(UpgradeSoldierTest, ShowsLevelStatsAndPriceThenStopsAtTheCap) {
    ASSERT_EQ(Level(), 1);
    const int cap = static_cast<int>(Prices().size());
    EXPECT_EQ(soldier->textDudodLevel->text, "LEVEL 1");
    // The labels scale the raw stats: health by 10, speed by 100.
    EXPECT_EQ(soldier->textCurHp->text, UpgradeSoldierController::GroupedNumber(Stats(1)->HP() * 10));
    EXPECT_EQ(soldier->textMaxHp->text, UpgradeSoldierController::GroupedNumber(Stats(cap)->HP() * 10));
    EXPECT_EQ(soldier->textMaxSpeed->text, UpgradeSoldierController::GroupedNumber(Stats(cap)->MoveSpeed() * 100));
    EXPECT_EQ(soldier->textCurHp->color, soldier->colorNormal);
    EXPECT_TRUE(PriceShown());
    EXPECT_EQ(soldier->requireCoinUpgrade, Prices()[1]);

    // Short of coins: nothing is spent or saved, the price reads red.
    Coins() = Prices()[1] - 1;
    // The coins were changed behind the screen's back, so the labels are refreshed before the
    // colour is read.
    soldier->UpdateDudodInfomation();
    EXPECT_EQ(soldier->textCoinUpgrade->color, StaticValue::colorNotEnoughMoney);
    soldier->UpgradeDudod();
    EXPECT_EQ(Level(), 1);
    EXPECT_EQ(Coins(), Prices()[1] - 1);

    // Sums from entry 1, since the hero already starts at level 1. A table of 10 prices takes 9
    // upgrades, and finishing on 0 coins rules out a charge from entry 0.
    const int total = std::accumulate(Prices().begin() + 1, Prices().end(), 0);
    Coins() = total;
    for (int i = 1; i < cap; ++i) soldier->UpgradeDudod();
    EXPECT_EQ(Level(), cap);
    EXPECT_EQ(Coins(), 0);
    EXPECT_FALSE(PriceShown());
    EXPECT_EQ(soldier->textCurHp->color, soldier->colorMax);
    EXPECT_EQ(soldier->textCurHp->text, soldier->textMaxHp->text);
    Coins() = 100000;
    soldier->UpgradeDudod();  // at the cap: no price past the table, no change
    EXPECT_EQ(Level(), cap);
    EXPECT_EQ(Coins(), 100000);
}

TEST_F(UpgradeSoldierTest, LessonStepPostsOnlyOnTheWayToLevelTwo) {
    int posts = 0;
    EventDispatcher::Instance()->RegisterListener(
        EventID::SubStepUpgradeDudodToLevel2, [&](EventDispatcher::Sender) { ++posts; }, soldier);
    GameData::isShowingTutorial = true;
    // Enough for levels 2 and 3: the first upgrade posts the event, the second must not, though
    // the tutorial flag is still set.
    Coins() = Prices()[1] + Prices()[2];
    soldier->UpgradeDudod();
    EXPECT_EQ(posts, 1);
    soldier->UpgradeDudod();
    EXPECT_EQ(Level(), 3);
    EXPECT_EQ(posts, 1);
    // The flag is static and would carry over into later tests.
    GameData::isShowingTutorial = false;
}

TEST_F(UpgradeSoldierTest, LessonGate) {
    auto& steps = GameData::playerTutorials;
    // Already done: nothing.
    EXPECT_FALSE(soldier->CheckTutorial());
    // Not done and the first upgrade affordable: the lesson shows, the step stays open.
    steps->Clear();
    Coins() = Prices()[1];
    EXPECT_TRUE(soldier->CheckTutorial());
    EXPECT_FALSE(steps->IsCompletedStep(TutorialType::Character));
    // Not affordable: marked done without showing.
    Coins() = Prices()[1] - 1;
    // One coin short, CheckTutorial has a side effect: it completes the step itself, so the lesson
    // is not left pending.
    EXPECT_FALSE(soldier->CheckTutorial());
    EXPECT_TRUE(steps->IsCompletedStep(TutorialType::Character));
}

TEST_F(UpgradeSoldierTest, SkillPointDotFollowsUnusedPoints) {
    EXPECT_FALSE(soldier->notification->activeSelf());  // level 1: no points
    // Level 2 brings the first skill point, and it is unspent.
    Coins() = Prices()[1];
    soldier->UpgradeDudod();
    EXPECT_TRUE(soldier->notification->activeSelf());
}

TEST_F(UpgradeSoldierTest, ReportsTheTopLevelOnceWhenItIsReached) {
    std::vector<std::string> reports;
    GameServices::SetReporter([&](const std::string& id, double progress, std::function<void(bool)> done) {
        EXPECT_EQ(progress, 100);
        reports.push_back(id);
        done(true);
    });
    const int cap = static_cast<int>(Prices().size());
    ASSERT_EQ(cap, 10);
    // The extra 100000 coins make sure the upgrade past the cap is stopped by the cap and not by
    // an empty purse.
    Coins() = std::accumulate(Prices().begin() + 1, Prices().end(), 0) + 100000;
    for (int level = 2; level <= cap; ++level) {
        soldier->UpgradeDudod();
        ASSERT_EQ(Level(), level);
        EXPECT_EQ(reports.size(), level == cap ? 1u : 0u) << level;
    }
    soldier->UpgradeDudod();  // past the cap: no level, no second report
    EXPECT_EQ(Level(), cap);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0], UpgradeSoldierController::kAchievementMaxLevel);
    // The reporter refers to local variables, so it is removed before they go out of scope.
    GameServices::SetReporter(nullptr);
}
