// The stage quests and the stars they give at a win.
#include <gtest/gtest.h>

#include "battle/GameController.h"
#include "battle/TestUnit.h"
#include "battle/UnitDieData.h"
#include "core/EventDispatcher.h"
#include "core/StaticValue.h"
#include "data/GameData.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/text/Localization.h"
#include "progression/QuestController.h"
#include "progression/StageQuestKinds.h"
#include "support/EngineFixture.h"

namespace {

// Checks how stage quests follow the notices of a battle and how QuestController turns them into
// stars. Quest makes a single quest and sets its requirement, and either the test or Controller
// then calls Init, which has to come before the notices that should count. Results are read
// through IsCompleted, the progress text and the star count. The mode, the descriptions and the
// language are global, so SetUp and TearDown put them back around each test.
class StageQuestTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Set for each test, because the boss test leaves its own mode behind.
        GameData::mode = GameMode::Campaign;
        GameData::questDescriptions = std::make_unique<Dictionary<std::string, std::string>>();
        // Kinds that take a requirement get a text with a placeholder, so a test can see the
        // number filled in: 2 gives "Reach 2".
        for (const StageQuestKind& k : StageQuestKinds::All())
            GameData::questDescriptions->Set(k.key, k.takesRequirement ? std::string("Reach {0}") : "Just do it");
    }
    void TearDown() override {
        GameData::questDescriptions.reset();
        // Without this, a test that ends in Persian would change the texts in the tests after it.
        engine::Localization::SetCurrentLanguage(engine::Localization::kEnglish);
        EngineFixture::TearDown();
    }
    // Does not call Init, so the caller can still choose the moment from which notices count.
    static BaseQuest* Quest(const std::string& kind, float requirement = 0) {
        auto* q = engine::GameObject::Create(kind)->AddComponent<BaseQuest>();
        EXPECT_TRUE(q->SetKind(kind));
        q->requirement = requirement;
        return q;
    }
    // The quests are added before Init, as Init is what starts them: the star test posts its
    // notices without calling Init on any quest.
    static QuestController* Controller(std::initializer_list<BaseQuest*> quests) {
        auto* c = engine::GameObject::Create("Quests")->AddComponent<QuestController>();
        for (BaseQuest* q : quests) c->listQuest.emplace_back(q);
        c->Init();
        return c;
    }
    static void Post(EventID id) { EventDispatcher::Instance()->PostEvent(id, nullptr); }
    template <class T>
    static void Post(EventID id, T v) {
        EventDispatcher::Instance()->PostEvent(id, nullptr, v);
    }
};

// With no notices only the win counts, which gives 1 star. With the booster used and 2 of 2
// grenade kills, both other quests are met and the result is 3.
TEST_F(StageQuestTest, StarsAreOneForTheWinAndOneForEachOfTheOtherTwoMet) {
    {
        QuestController* c = Controller(
            {Quest("QuestFinishStage"), Quest("QuestUseBoosterDamage"), Quest("QuestKillEnemyByGrenade", 2)});
        c->LoadQuestProgressWhenWin();
        EXPECT_EQ(c->GetStar(), 1);
    }
    {
        QuestController* c = Controller(
            {Quest("QuestFinishStage"), Quest("QuestUseBoosterDamage"), Quest("QuestKillEnemyByGrenade", 2)});
        Post(EventID::UseBoosterDamage);
        Post(EventID::KillEnemyByGrenade);
        Post(EventID::KillEnemyByGrenade);
        c->LoadQuestProgressWhenWin();
        EXPECT_EQ(c->GetStar(), 3);
        EXPECT_EQ(c->GetDescription(2), "Reach 2");
        EXPECT_EQ(c->GetProgress(2), "2/2");
        // Three quests have indexes 0 to 2. One past the end or a negative one gives an empty text
        // or false.
        EXPECT_EQ(c->GetDescription(3), "");
        EXPECT_EQ(c->GetProgress(-1), "");
        EXPECT_FALSE(c->IsAlreadyCompleted(3));
    }
}

// The star for the win does not need a quest, so an empty list still gives 1.
TEST_F(StageQuestTest, FewerThanThreeQuestsGiveStarsForWhatIsThere) {
    QuestController* one = Controller({Quest("QuestFinishStage")});
    one->LoadQuestProgressWhenWin();
    EXPECT_EQ(one->GetStar(), 1);
    QuestController* none = Controller({});
    none->LoadQuestProgressWhenWin();
    EXPECT_EQ(none->GetStar(), 1);
}

TEST_F(StageQuestTest, AWonStageMeetsTheFinishQuestAndALostOneDoesNot) {
    BaseQuest* q = Quest("QuestFinishStage");
    q->Init();
    // The value sent with GameEnd tells whether the stage was won, so the notice alone is not
    // enough.
    Post(EventID::GameEnd, false);
    EXPECT_FALSE(q->IsCompleted());
    Post(EventID::GameEnd, true);
    EXPECT_TRUE(q->IsCompleted());
}

TEST_F(StageQuestTest, TheBestComboIsKeptAndShownAgainstTheRequirement) {
    BaseQuest* q = Quest("QuestComboKill", 4);
    q->Init();
    // Only the highest value is kept, so 3, 5, 2 leaves 5. The progress text is not capped at the
    // requirement and reads "5/4".
    for (int combo : {3, 5, 2}) Post(EventID::GetComboKill, combo);
    EXPECT_EQ(q->GetCurrentProgress(), "5/4");
    EXPECT_TRUE(q->IsCompleted());
    q->Init();
    EXPECT_EQ(q->highestComboKill(), 5) << "the best is not reset";
}

TEST_F(StageQuestTest, ASecondInitDoesNotCountTwice) {
    BaseQuest* q = Quest("QuestUseGrenade", 3);
    // If the second Init added another listener, a single grenade would give "2/3".
    q->Init();
    q->Init();
    Post(EventID::UseGrenade);
    EXPECT_EQ(q->GetCurrentProgress(), "1/3");
}

TEST_F(StageQuestTest, TheFailingQuestsStartMetAndFailForGood) {
    for (auto [kind, notice] : {std::pair{"QuestFinishStageWithoutRevive", EventID::ReviveByAds},
                                std::pair{"QuestRubberBoatNotHitObstacles", EventID::BoatTriggerObstacle}}) {
        BaseQuest* q = Quest(kind);
        q->Init();
        EXPECT_TRUE(q->IsCompleted()) << kind;
        Post(notice);
        EXPECT_FALSE(q->IsCompleted()) << kind;
        // Completion is set again by hand to show that the quest stopped listening after its first
        // notice.
        q->SetComplete(true);
        Post(notice);
        EXPECT_TRUE(q->IsCompleted()) << kind << ": only the first notice fails it";
    }
}

TEST_F(StageQuestTest, TheApeBossCountsOnlyWhenAGrenadeKillsItInTheCampaign) {
    auto* ape = engine::GameObject::Create("Ape")->AddComponent<TestUnit>();
    ape->id = StaticValue::ID_BOSS_MONKEY;
    auto* soldier = engine::GameObject::Create("Soldier")->AddComponent<TestUnit>();
    soldier->id = 1;
    AttackData grenade, gun;
    grenade.weapon = WeaponType::Grenade;
    gun.weapon = WeaponType::NormalGun;
    // Each of the first three rows breaks one condition: the weapon, the unit or the mode. Only
    // the last row meets all three.
    const struct {
        BaseUnit* unit;
        AttackData* attack;
        GameMode mode;
        bool met;
    } table[] = {{ape, &gun, GameMode::Campaign, false},
                 {soldier, &grenade, GameMode::Campaign, false},
                 {ape, &grenade, GameMode::Survival, false},
                 {ape, &grenade, GameMode::Campaign, true}};
    for (const auto& row : table) {
        BaseQuest* q = Quest("QuestKillBossMonkeyByGrenade");
        q->Init();
        // Set after Init on purpose. The last quest is initialised while the mode is still
        // Survival and is met all the same, so the mode is read when the unit dies.
        GameData::mode = row.mode;
        Post(EventID::UnitDie, UnitDieData(row.unit, *row.attack));
        EXPECT_EQ(q->IsCompleted(), row.met);
        engine::GameObject::Destroy(q->gameObject());
        // Destroy takes effect with the frame, so the old quest is gone before the next row posts
        // its kill.
        Frames(1);
    }
}

TEST_F(StageQuestTest, TheBossTimeIsMeasuredFromTheFightsStart) {
    // 60 frames make one second here, so 240 frames are 4 s and lie above the limit of 2.5 s. If
    // time ran from start-up, the first fight would already fail.
    BaseQuest* q = Quest("QuestKillFinalBossInTime", 2.5f);
    q->Init();
    EXPECT_TRUE(q->IsCompleted()) << "nothing seen: 0 s";
    Frames(240);  // well past the requirement since start-up
    Post(EventID::FinalBossStart);
    Frames(60);
    Post(EventID::FinalBossDie, 1005);
    EXPECT_TRUE(q->IsCompleted()) << "one second of fight";
    EXPECT_EQ(q->GetDescription(), "Reach 2.5");
    // A second start measures afresh, and this fight of 4 s undoes the earlier success.
    Post(EventID::FinalBossStart);
    Frames(240);
    Post(EventID::FinalBossDie, 1005);
    EXPECT_FALSE(q->IsCompleted());
}

TEST_F(StageQuestTest, RemainingHealthIsJudgedAtTheWinAndHalfMeetsFifty) {
    auto* gc = engine::GameObject::Create("GameController")->AddComponent<GameController>();
    auto* hero = engine::GameObject::Create("Hero")->AddComponent<TestUnit>();
    gc->SetPlayer(hero);
    BaseQuest* q = Quest("QuestRemainingHp", 50);
    q->Init();
    hero->stats.maxHp = 1000;
    // The limit is a percentage of full health: 500 of 1000 is exactly 50 and passes, while 499 is
    // 49.9 and is not rounded up. The last pair shows that a failed check is not kept.
    for (auto [hp, met] : {std::pair{500.0f, true}, std::pair{499.0f, false}, std::pair{1000.0f, true}}) {
        hero->stats.hp = hp;
        EXPECT_EQ(q->IsCompleted(), met) << hp;
    }
    // The time limit includes its last second: 40 passes and 41 does not.
    gc->SetPlayTime(40);
    BaseQuest* inTime = Quest("QuestFinishStageInTime", 40);
    inTime->Init();
    EXPECT_TRUE(inTime->IsCompleted());
    gc->SetPlayTime(41);
    EXPECT_FALSE(inTime->IsCompleted());
}

TEST_F(StageQuestTest, AMissingKeyLeavesAnEmptyDescriptionAndIsLogged) {
    GameData::questDescriptions->Remove(StaticValue::KEY_DESCRIPTION_QUEST_USE_GRENADES);
    // Capturing starts before the quest is made, so an error logged at any step from here on is
    // caught.
    engine::LogCapture cap;
    BaseQuest* q = Quest("QuestUseGrenade", 3);
    q->Init();
    EXPECT_EQ(q->GetDescription(), "");
    EXPECT_TRUE(cap.Has(engine::LogLevel::Error, "[Quest description] Key not found=use_grenades"));
}

TEST_F(StageQuestTest, TheShippedDescriptionsReadInBothLanguages) {
    engine::Resources::SetRoot(GAME_RESOURCES_DIR);
    auto table = jsonio::Parse<Dictionary<std::string, std::string>>(
        *engine::Resources::LoadText("JSON/Mix/stage_quest_description"));
    ASSERT_TRUE(table);
    // Replaces the placeholder texts from SetUp, and TearDown drops this table again.
    GameData::questDescriptions = std::make_unique<Dictionary<std::string, std::string>>(*table);
    engine::Localization::Reload();
    for (const char* language : {engine::Localization::kEnglish, engine::Localization::kPersian}) {
        engine::Localization::SetCurrentLanguage(language);
        for (const StageQuestKind& k : StageQuestKinds::All()) {
            // A new quest is made for each language, so its text is built after the language has
            // changed. All kinds get 30, but only those that take a requirement must show it.
            BaseQuest* q = Quest(k.name, 30);
            q->Init();
            const std::string text = q->GetDescription();
            EXPECT_FALSE(text.empty()) << language << " " << k.name;
            EXPECT_EQ(text.find("{0}"), std::string::npos) << language << " " << k.name;
            if (k.takesRequirement) {
                EXPECT_NE(text.find("30"), std::string::npos) << language << " " << k.name;
            }
        }
    }
}

}  // namespace
