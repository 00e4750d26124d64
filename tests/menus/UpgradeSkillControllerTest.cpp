/*
 * Drives the skill tree screen through node clicks and direct controller calls, then compares
 * labels, marks and buttons with the player data behind them. Open writes the hero level and
 * trained skills first, then shows the panel, so the screen starts from that state; gems are set
 * directly in the shared resources. A hero of level n has n - 1 points, a trained skill takes one
 * whatever its level, and further levels cost gems. A recording reporter, set before the menu
 * opens, collects achievement reports.
 */
#include "menus/UpgradeSkillController.h"

#include <string>

#include "core/DisplayText.h"
#include "data/GameResourcesUtils.h"
#include "data/PlayerDudodData.h"
#include "data/PlayerDudodSkillData.h"
#include "data/PlayerResourcesData.h"
#include "engine/storage/PlayerPrefs.h"
#include "menus/MenuFixture.h"
#include "menus/NodeSkill.h"
#include "menus/SkillTreeText.h"
#include "services/GameServices.h"

namespace {

constexpr const char* kPanel = "Canvas/Panel Skill Tree";

class UpgradeSkillTest : public MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        // Success is passed back inside the call itself, so tests can read reports straight after
        // an upgrade without waiting.
        GameServices::SetReporter([this](const std::string& id, double progress, std::function<void(bool)> done) {
            reports.emplace_back(id, progress);
            done(true);
        });
        EnterMenu();
    }
    void TearDown() override {
        // The reporter captures this fixture, so it must be gone before the fixture is destroyed.
        GameServices::SetReporter(nullptr);
        MenuFixture::TearDown();
    }

    // The screen shown for a hero of `heroLevel` with these skills trained.
    void Open(int heroLevel, std::initializer_list<std::pair<int, int>> trained = {}) {
        // Skills left out of the list keep the level they already have; nothing is cleared here.
        GameData::playerDudods->Find(0)->level = heroLevel;
        for (const auto& [id, level] : trained) (*Skills())[id] = level;
        menu->ShowSkillTree();
        Frames(1);
        engine::GameObject* panel = engine::GameObject::Find(kPanel);
        ASSERT_NE(panel, nullptr);
        tree = panel->GetComponent<UpgradeSkillController>();
        ASSERT_NE(tree, nullptr);
    }
    static PlayerDudodSkillData* Skills() { return GameData::playerDudodSkills->GetDudodSkillProgress(0); }
    static int Level(int id) { return Skills()->GetSkillLevel(id); }
    static int& Gems() { return GameData::playerResources->gem; }
    // Searches the three rows and skips empty slots. Mark and Highlight dereference the result, so
    // they need the id of a skill that has a node.
    NodeSkill* Node(int id) const {
        for (auto* row : {&tree->nodeOffense, &tree->nodeDefense, &tree->nodeUtility})
            for (const auto& n : *row)
                if (n && n->id == id) return n.get();
        return nullptr;
    }
    bool Mark(int id) const { return Node(id)->notiCanLearn->activeSelf(); }
    bool Highlight(int id) const { return Node(id)->highlight->activeSelf(); }
    bool TrainShown() const { return tree->btnTrain->gameObject()->activeSelf(); }
    bool UpgradeShown() const { return tree->btnUpgrade->gameObject()->activeSelf(); }
    // Reads the label's text, not whether the toast is visible; before the label exists the answer
    // is an empty string.
    std::string Toast() const { return popup->textToastContent ? popup->textToastContent->text : ""; }
    static std::string NodePath(const char* row, int id) {
        return std::string(kPanel) + "/Tree/" + row + "/Node " + std::to_string(id);
    }

    UpgradeSkillController* tree = nullptr;
    std::vector<std::pair<std::string, double>> reports;
};

}  // namespace

TEST_F(UpgradeSkillTest, ContentFitsTheScreen) {
    Open(1);
    const auto& table = *GameData::staticDudodSkillData;
    int rows[3] = {0, 0, 0};
    for (const auto& s : table) {
        if (s.dudodId != 0) continue;
        // The category's number picks the counter, so categories must stay within 0 to 2, in the
        // order offense, defense, utility compared below.
        ++rows[static_cast<int>(s.catergory)];
        // Every skill tops out at the level the maximum report is made at, and
        // the table has a value per level and a price for every step up.
        EXPECT_EQ(s.maxLevel, NodeSkill::kMaximumReportLevel) << s.id;
        EXPECT_EQ(static_cast<int>(s.values.size()), s.maxLevel) << s.id;
        ASSERT_EQ(static_cast<int>(s.upgradePrice.size()), s.maxLevel) << s.id;
        // upgradePrice[l] is the price of going from level l to l + 1. Entry 0 belongs to
        // training, which costs a point instead of gems, but it still has to lie below entry 1.
        for (int l = 1; l < s.maxLevel; ++l) EXPECT_GT(s.upgradePrice[l], s.upgradePrice[l - 1]) << s.id;
        if (s.isRequirePreviousSkill) {
            const StaticDudodSkillData* before = table.GetData(s.requireSkillId);
            ASSERT_NE(before, nullptr) << s.id;
            EXPECT_EQ(before->dudodId, s.dudodId) << s.id;
            EXPECT_NE(before->id, s.id);
        }
        EXPECT_NE(GameResourcesUtils::GetSkillLockImage(s.id), nullptr) << s.id;
        EXPECT_NE(GameResourcesUtils::GetSkillUnlockImage(s.id), nullptr) << s.id;
        ASSERT_NE(*UpgradeSkillController::ValueCaptionTerm(s.id), '\0') << s.id;
        for (const char* lang : {"English", "Persian"}) {
            std::string t;
            for (const std::string& term : {std::string(UpgradeSkillController::ValueCaptionTerm(s.id)),
                                            "MainMenu.SkillTree.SkillName" + std::to_string(s.id + 1),
                                            "MainMenu.SkillTree.SkillDescriptionMain" + std::to_string(s.id + 1)}) {
                // Getting the term itself back counts as a missing translation. Term numbers start
                // at 1, so skill 0 uses SkillName1.
                EXPECT_NE(engine::Localization::GetTranslation(term, lang), term) << lang << " " << term;
            }
        }
    }
    // A row has exactly a node per skill of its category.
    EXPECT_EQ(static_cast<int>(tree->nodeOffense.size()), rows[0]);
    EXPECT_EQ(static_cast<int>(tree->nodeDefense.size()), rows[1]);
    EXPECT_EQ(static_cast<int>(tree->nodeUtility.size()), rows[2]);
    for (const char* term : {UpgradeSkillController::kTermPointText, UpgradeSkillController::kTermNotEnoughSkill,
                             UpgradeSkillController::kTermNotEnoughGems, UpgradeSkillController::kTermSpendSkill,
                             UpgradeSkillController::kTermResetGems, UpgradeSkillController::kTermResetDescription,
                             UpgradeSkillController::kTermResetTitle})
        for (const char* lang : {"English", "Persian"})
            EXPECT_NE(engine::Localization::GetTranslation(term, lang), term) << lang << " " << term;
}

TEST_F(UpgradeSkillTest, PointsAndResetPriceCountTrainedSkillsNotLevels) {
    Open(5, {{0, 1}, {6, 3}});
    // Level 5 gives 4 points and two skills are trained, which leaves 2. Skill 6 at level 3 counts
    // once, so the reset costs 2 x 30 = 60, not 120.
    EXPECT_EQ(tree->remainingPoints, 2);
    EXPECT_NE(tree->textSkillPoint->text.find("<color=yellow>2</color>"), std::string::npos)
        << tree->textSkillPoint->text;
    EXPECT_EQ(tree->textPriceResetSkill->text, "60");
    Gems() = 59;
    // Writing the gems directly redraws nothing, so the colour is refreshed by hand; 59 is one
    // short of the price.
    tree->UpdateResetSkillCost();
    EXPECT_EQ(tree->textPriceResetSkill->color, StaticValue::colorNotEnoughMoney);
    // Trained nodes show their level; untrained ones whose previous skill is
    // trained show the mark, the others none.
    EXPECT_TRUE(Node(6)->textLevel->transform()->parent()->gameObject()->activeSelf());
    EXPECT_EQ(Node(6)->textLevel->text, "3");
    EXPECT_FALSE(Node(7)->textLevel->transform()->parent()->gameObject()->activeSelf());
    EXPECT_FALSE(Mark(0));
    EXPECT_TRUE(Mark(1));   // needs 0
    EXPECT_FALSE(Mark(2));  // needs 1
    EXPECT_TRUE(Mark(12));  // a root
}

TEST_F(UpgradeSkillTest, LevelOneHasNoPointToSpend) {
    Open(1);
    EXPECT_EQ(tree->remainingPoints, 0);
    for (int id : {0, 6, 12}) EXPECT_FALSE(Mark(id)) << id;
    ASSERT_TRUE(Click((NodePath("Offense", 0)).c_str()));
    EXPECT_TRUE(TrainShown());
    // The button stays visible without points; the refusal comes when training is tried, as a
    // toast and with nothing changed.
    tree->TrainSkill();
    EXPECT_EQ(Toast(), DisplayText::ToUpper(engine::Localization::GetTranslation("MainMenu.NotEnoughSkill")));
    EXPECT_EQ(Level(0), 0);
    EXPECT_EQ(tree->remainingPoints, 0);
}

TEST_F(UpgradeSkillTest, TrainThenUpgradeWithGemsToTheTop) {
    Open(3);
    Gems() = 0;
    // A skill behind an untrained one cannot be trained.
    ASSERT_TRUE(Click(NodePath("Offense", 1).c_str()));
    EXPECT_FALSE(TrainShown());
    EXPECT_FALSE(UpgradeShown());
    // Called past the hidden button to show that TrainSkill itself checks the required skill: both
    // points are left.
    tree->TrainSkill();
    EXPECT_EQ(Level(1), 0);
    EXPECT_EQ(tree->remainingPoints, 2);

    ASSERT_TRUE(Click(NodePath("Offense", 0).c_str()));
    EXPECT_TRUE(Highlight(0));
    EXPECT_FALSE(Highlight(1));
    EXPECT_FALSE(tree->textGuide->gameObject()->activeSelf());
    EXPECT_EQ(tree->textSkillName->text, "BLADE MASTER");
    // An untrained skill previews the value of level 1.
    EXPECT_EQ(tree->textSkillDescriptionMain->text, "Melee weapon damage +<color=green>10</color>%.");
    ASSERT_TRUE(TrainShown());
    ASSERT_TRUE(Click((std::string(kPanel) + "/Info/Button Train").c_str()));
    EXPECT_EQ(Level(0), 1);
    EXPECT_EQ(tree->remainingPoints, 1);
    EXPECT_EQ(tree->textPriceResetSkill->text, "30");
    EXPECT_FALSE(TrainShown());
    ASSERT_TRUE(UpgradeShown());
    const auto& prices = GameData::staticDudodSkillData->GetData(0)->upgradePrice;
    // Training cost a point and no gems, as the purse was empty. The next price is read at the
    // current level: at level 1, prices[1] pays for level 2.
    EXPECT_EQ(tree->priceUpgrade, prices[1]);
    EXPECT_EQ(tree->textPriceUpgrade->color, StaticValue::colorNotEnoughMoney);
    EXPECT_TRUE(Mark(1)) << "the next skill opens";

    // Short of gems: the toast, nothing spent or raised.
    Gems() = prices[1] - 1;
    tree->UpgradeSkill();
    EXPECT_EQ(Toast(), DisplayText::ToUpper(engine::Localization::GetTranslation("MainMenu.NotEnoughGems")));
    EXPECT_EQ(Level(0), 1);
    EXPECT_EQ(Gems(), prices[1] - 1);

    // Exactly the four steps from level 1 to 5. Ending on 0 gems shows that the total charged is
    // prices[1] to prices[4], without prices[0].
    Gems() = prices[1] + prices[2] + prices[3] + prices[4];
    for (int i = 0; i < 4; ++i) tree->UpgradeSkill();
    EXPECT_EQ(Level(0), 5);
    EXPECT_EQ(Gems(), 0);
    EXPECT_FALSE(TrainShown());
    EXPECT_FALSE(UpgradeShown());
    Gems() = 1000;
    tree->UpgradeSkill();  // at the top: nothing read past the table, nothing bought
    EXPECT_EQ(Level(0), 5);
    EXPECT_EQ(Gems(), 1000);
    EXPECT_EQ(tree->textSkillDescriptionMain->text, "Melee weapon damage +<color=green>50</color>%.");

    // The first skill at its top makes the report once, for good.
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].first, NodeSkill::kAchievementMaximum);
    EXPECT_EQ(reports[0].second, 100);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(NodeSkill::kKeyFirstMaximum), 5);
    EXPECT_TRUE(Node(0)->effectUpgrade->activeSelf());
    (*Skills())[6] = 4;
    // Raised to 4 directly, then selected so the panel works on that skill. The gems left over pay
    // the last step; a second skill at the top adds no report.
    ASSERT_TRUE(Click(NodePath("Defense", 6).c_str()));
    tree->UpgradeSkill();
    EXPECT_EQ(Level(6), 5);
    EXPECT_EQ(reports.size(), 1u);
}

TEST_F(UpgradeSkillTest, TheHeroPortraitClearsTheSelection) {
    Open(3);
    ASSERT_TRUE(Click(NodePath("Utility", 12).c_str()));
    ASSERT_EQ(tree->selectingSkillId, 12);
    ASSERT_TRUE(Click((std::string(kPanel) + "/Info/Hero").c_str()));
    // -1 stands for no selection: the guide text returns and the skill name and train button go.
    EXPECT_EQ(tree->selectingSkillId, -1);
    EXPECT_FALSE(Highlight(12));
    EXPECT_TRUE(tree->textGuide->gameObject()->activeSelf());
    EXPECT_EQ(tree->textSkillName->text, "");
    EXPECT_FALSE(TrainShown());
}

TEST_F(UpgradeSkillTest, ValueListReadsInTheLanguagesOrder) {
    Open(3, {{0, 2}});
    ASSERT_TRUE(Click(NodePath("Offense", 0).c_str()));
    EXPECT_EQ(tree->textSkillDescriptionSub->text, "Damage increase (%): 10/<color=green>20</color>/30/40/50");
    EXPECT_EQ(tree->textSkillDescriptionSub->alignment, engine::TextAnchor::MiddleLeft);

    engine::Localization::SetCurrentLanguage(engine::Localization::kPersian);
    tree->ResetUI();
    ASSERT_TRUE(Click(NodePath("Offense", 0).c_str()));
    const std::string& fa = tree->textSkillDescriptionSub->text;
    // The list runs backwards in Persian, from level 5 down to 1, and the label is aligned right.
    EXPECT_NE(fa.find("50/40/30/<color=green>20</color>/10"), std::string::npos) << fa;
    EXPECT_TRUE(DisplayText::HasPersian(fa)) << "the caption comes along";
    EXPECT_EQ(tree->textSkillDescriptionSub->alignment, engine::TextAnchor::MiddleRight);
}

TEST(UpgradeSkillText, ResetPriceWordsByLanguage) {
    // In English the colour tag spans number and word; in Persian the word comes first and the tag
    // holds the number alone. A language outside the two gets no text.
    EXPECT_EQ(UpgradeSkillController::ResetPriceWords(90, "gems", "English"), "<color=yellow>90 gems</color>");
    EXPECT_EQ(UpgradeSkillController::ResetPriceWords(90, "جواهر", "Persian"), "جواهر <color=yellow>90</color>");
    EXPECT_EQ(UpgradeSkillController::ResetPriceWords(90, "gems", "French"), "");
}

TEST_F(UpgradeSkillTest, ResetRefusesWithNothingTrainedOrTooFewGems) {
    Open(4);
    Gems() = 500;
    // With 500 gems at hand, the lack of trained skills is the sole reason to refuse, so this
    // toast comes from a check separate from the price.
    tree->ResetPoints();
    EXPECT_EQ(Toast(), DisplayText::ToUpper(engine::Localization::GetTranslation("MainMenu.SpendSkill")));
    EXPECT_FALSE(popup->IsShowing());
    EXPECT_EQ(Gems(), 500);

    (*Skills())[0] = 2;
    (*Skills())[6] = 1;
    (*Skills())[12] = 5;
    // Three trained skills cost 90 whatever their levels, so 89 is one short. The skills were
    // written after the screen opened, so the price has to come from the current data.
    Gems() = 89;
    tree->ResetPoints();
    EXPECT_EQ(Toast(), DisplayText::ToUpper(engine::Localization::GetTranslation("MainMenu.NotEnoughGems")));
    EXPECT_FALSE(popup->IsShowing());
    EXPECT_EQ(Gems(), 89);
    EXPECT_EQ(Level(12), 5);
}

TEST_F(UpgradeSkillTest, ConfirmedResetCostsThirtyPerSkillAndGivesThePointsBack) {
    Open(4, {{0, 2}, {6, 1}, {12, 5}});
    EXPECT_EQ(tree->remainingPoints, 0);
    ASSERT_TRUE(Click(NodePath("Offense", 0).c_str()));
    Gems() = 100;
    ASSERT_TRUE(Click((std::string(kPanel) + "/Button Reset").c_str()));
    ASSERT_TRUE(popup->IsShowing());
    EXPECT_NE(popup->textContent->text.find("90 GEMS"), std::string::npos) << popup->textContent->text;
    EXPECT_EQ(Gems(), 100) << "nothing is spent before Yes";
    popup->No();
    EXPECT_EQ(Level(0), 2);

    // No closed the first request, so the reset is asked for again. Yes takes 90 of the 100 gems;
    // gems spent on levels are not returned.
    tree->ResetPoints();
    popup->Yes();
    Frames(1);
    EXPECT_EQ(Gems(), 10);
    for (int id = 0; id < 18; ++id) EXPECT_EQ(Level(id), 0) << id;
    // The points return by count: three skills, three points, although their levels add up to 8.
    EXPECT_EQ(tree->remainingPoints, 3);
    EXPECT_EQ(tree->selectingSkillId, -1);
    EXPECT_EQ(tree->textPriceResetSkill->text, "0");
    EXPECT_TRUE(Mark(0));
    EXPECT_FALSE(Node(0)->textLevel->transform()->parent()->gameObject()->activeSelf());
}
