// A new player led by the tutorial's hints alone, on one data folder: from
// Login through the world map into stage 1.1 (its boosters and actions), the
// lost battle's lesson to the weapon screen and its lesson, the quests and
// free-gift lessons on the way back, and a second lost battle's lesson to the
// soldier screen and its lesson. Between lessons the test only presses what
// the hints leave to the player (TutorialRoad).
#include "bot/TutorialRoad.h"
#include "data/PlayerDudodSkillData.h"
#include "data/PlayerTutorialData.h"
#include "e2e/BotFixture.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/UI.h"
#include "menus/NodeSkill.h"
#include "progression/TutorialStep.h"

namespace {

using T = TutorialType;

// Where the player is, for a failure's message.
std::string Where() {
    std::string s = engine::SceneManager::ActiveSceneName() + " t=" + std::to_string(engine::Time::time);
    for (const char* screen : {"HUD/HUD Select Booster/Popup", "HUD/HUD Save Me", "HUD/HUD Lose", "HUD/HUD Win"})
        if (engine::UI::IsShown(screen)) s += std::string(", ") + screen;
    if (TutorialStep* step = TutorialStep::Showing())
        s += std::string(", lesson ") + EnumToName(step->type) + " hint " + std::to_string(step->curSubStepIndex);
    else
        s += ", no lesson";
    return s;
}

bool Done(T type) { return GameData::playerTutorials && GameData::playerTutorials->IsCompletedStep(type); }

class TutorialBotTest : public BotFixture {
protected:
    // The gun's lesson spends what a new player owns; he comes back to the
    // soldier with what a few won stages pay (that lesson needs the first
    // upgrade's price).
    TutorialRoad road{TutorialRoad::Options{"", false, 1500}};

    void TearDown() override {
        road.Detach();
        BotFixture::TearDown();
    }

    // Steps frames until `until` holds; false when `maxFrames` pass first.
    template <class Pred>
    bool Walk(Pred until, int maxFrames) {
        for (int i = 0; i < maxFrames && !until(); ++i) engine::Engine::StepFrames(1);
        return until();
    }
};

}  // namespace

TEST_F(TutorialBotTest, ANewPlayerFollowsTheHintsThroughEveryLessonOfTheFirstBattlesAndTheMenu) {
    StartProcess(1);
    road.Attach();
    engine::SceneManager::LoadNow("Boot");

    ASSERT_TRUE(Walk([] { return Done(T::WorldMap); }, 60 * 60)) << "the world map lesson led to stage 1.1";
    ASSERT_TRUE(Walk([] { return Done(T::Booster) && Done(T::ActionInGame); }, 60 * 60))
        << "the booster and action lessons of 1.1";
    EXPECT_TRUE(GameData::currentStage && GameData::currentStage->id == "1.1");

    // The hero stands still from here and loses; the lose screen's lesson
    // sends him to the weapon screen, whose lesson follows.
    ASSERT_TRUE(Walk([] { return Done(T::RecommendUpgradeWeapon); }, 60 * 300))
        << "the lose screen's weapon lesson; at " << Where();
    ASSERT_TRUE(Walk([] { return Done(T::Weapon); }, 60 * 60)) << "the weapon lesson; at " << Where();
    EXPECT_GE(GameData::playerGuns->GetGunLevel(0), 3) << "the hints had the first gun upgraded twice";

    ASSERT_TRUE(Walk([] { return Done(T::Mission) && Done(T::FreeGift); }, 60 * 60))
        << "the menu's lessons; at " << Where();
    ASSERT_TRUE(Walk([] { return Done(T::RecommendUpgradeCharacter); }, 60 * 300))
        << "the second lost battle's soldier lesson; at " << Where();
    ASSERT_TRUE(Walk([] { return Done(T::Character); }, 60 * 60)) << "the soldier lesson; at " << Where();
    EXPECT_FALSE(GameData::isShowingTutorial);
    EXPECT_TRUE(TutorialRoad::AllDone());
    // The soldier lesson led through the skill tree: its skill is learned.
    ASSERT_NE(GameData::playerDudodSkills, nullptr);
    const PlayerDudodSkillData* skills = GameData::playerDudodSkills->GetDudodSkillProgress(0);
    ASSERT_NE(skills, nullptr);
    EXPECT_EQ(skills->GetSkillLevel(NodeSkill::kSkillPhoenixDown), 1);

    // Every lesson was followed hint by hint, none skipped.
    std::vector<T> lessons;
    for (const auto& f : road.follower().followed())
        if (lessons.empty() || lessons.back() != f.type) lessons.push_back(f.type);
    EXPECT_EQ(lessons, (std::vector<T>{T::WorldMap, T::Booster, T::ActionInGame, T::RecommendUpgradeWeapon, T::Weapon,
                                       T::Mission, T::FreeGift, T::RecommendUpgradeCharacter, T::Character}));
    int actionHints = 0;
    for (const auto& f : road.follower().followed()) actionHints += f.type == T::ActionInGame;
    EXPECT_EQ(actionHints, 5) << "move, jump, shoot, grenade, melee";
}
