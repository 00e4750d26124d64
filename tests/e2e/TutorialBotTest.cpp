// A new player led by the tutorial's hints alone, on one data folder: from
// Login through the world map into stage 1.1 (its boosters and actions), the
// lost battle's lesson to the weapon screen and its lesson, the quests and
// free-gift lessons on the way back, and a second lost battle's lesson to the
// soldier screen and its lesson. Between lessons the test only presses what
// the hints leave to the player: Login's play, the daily gift's back, a
// panel's back, the road to stage 1.1.
#include "bot/TutorialFollower.h"
#include "data/PlayerTutorialData.h"
#include "e2e/BotFixture.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/UI.h"
#include "progression/TutorialStep.h"

namespace {

using T = TutorialType;

constexpr const char* kPlay = "Canvas/ButtonPlay";
constexpr const char* kDailyGift = "Canvas/Panel Daily Gift";
constexpr const char* kCampaign = "Canvas/Panel Main Menu/Button Campaign";
constexpr const char* kStage = "Canvas/Panel Select Stage/Map Overview 1/Stage 1.1";
constexpr const char* kStart = "Canvas/Panel Select Stage/Stage Information/Box/Button Start";
constexpr const char* kBackOf[] = {"Canvas/Panel Weapon/Button Back", "Canvas/Panel Quests/Button Back",
                                   "Canvas/Panel Free Gift/Button Back", "Canvas/Panel Soldier/Button Back"};

// Where the player is, for a failure's message.
std::string Where() {
    std::string s = engine::SceneManager::ActiveSceneName();
    s += " t=" + std::to_string(engine::Time::time) + (engine::UI::IsShown("HUD/HUD Lose") ? " lose" : "") +
         (engine::UI::IsShown("HUD/HUD Save Me") ? " saveme" : "") +
         (engine::UI::IsShown("HUD/HUD Win") ? " win" : "") +
         (engine::UI::IsShown("HUD/HUD Select Booster/Popup") ? " booster" : "");
    if (TutorialStep* step = TutorialStep::Showing())
        s += std::string(", lesson ") + EnumToName(step->type) + " hint " + std::to_string(step->curSubStepIndex);
    else
        s += ", no lesson";
    return s;
}

bool Done(T type) { return GameData::playerTutorials && GameData::playerTutorials->IsCompletedStep(type); }

class TutorialBotTest : public BotFixture {
protected:
    TutorialFollower follower;
    int cooldown = 0;
    int sceneId = -1;

    // What the player does when no hint shows; a new screen is looked at
    // for a second first (the menu's intro).
    void Wander() {
        if (engine::SceneManager::ActiveSceneId() != sceneId) {
            sceneId = engine::SceneManager::ActiveSceneId();
            cooldown = 60;
        }
        if (--cooldown > 0 || engine::UI::IsShown("Popup/Loading")) return;
        cooldown = TutorialFollower::kClickInterval;
        const std::string& scene = engine::SceneManager::ActiveSceneName();
        auto press = [](const char* path) {
            if (!engine::UI::IsShown(path)) return false;
            engine::Input::Click(path);
            return true;
        };
        if (scene == "Login") {
            press(kPlay);
        } else if (scene == "Menu") {
            if (engine::UI::IsShown(kDailyGift)) {
                press("Canvas/Panel Daily Gift/Button Back");
                return;
            }
            for (const char* back : kBackOf)
                if (press(back)) return;
            press(kStart) || press(kStage) || press(kCampaign);
        } else if (scene == "GamePlay") {
            press("HUD/HUD Select Booster/Popup/Box/Button Start");
        }
    }

    // Steps frames until `until` holds; false when `maxFrames` pass first.
    template <class Pred>
    bool Walk(Pred until, int maxFrames) {
        for (int i = 0; i < maxFrames; ++i) {
            if (until()) return true;
            if (!follower.Update() && !TutorialFollower::HintShowing()) Wander();
            engine::Engine::StepFrames(1);
        }
        return until();
    }
};

}  // namespace

TEST_F(TutorialBotTest, ANewPlayerFollowsTheHintsThroughEveryLessonOfTheFirstBattlesAndTheMenu) {
    StartProcess(1);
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
    // The gun's upgrades took the coins; a player comes back to the soldier
    // with what a few won stages pay (the lesson needs the first upgrade's price).
    GameData::playerResources->coin += 1500;
    GameData::playerResources->Save();
    ASSERT_TRUE(Walk([] { return Done(T::RecommendUpgradeCharacter); }, 60 * 300))
        << "the second lost battle's soldier lesson; at " << Where();
    ASSERT_TRUE(Walk([] { return Done(T::Character); }, 60 * 60)) << "the soldier lesson; at " << Where();
    EXPECT_FALSE(GameData::isShowingTutorial);

    // Every lesson was followed hint by hint, none skipped.
    std::vector<T> lessons;
    for (const auto& f : follower.followed())
        if (lessons.empty() || lessons.back() != f.type) lessons.push_back(f.type);
    EXPECT_EQ(lessons, (std::vector<T>{T::WorldMap, T::Booster, T::ActionInGame, T::RecommendUpgradeWeapon, T::Weapon,
                                       T::Mission, T::FreeGift, T::RecommendUpgradeCharacter, T::Character}));
    int actionHints = 0;
    for (const auto& f : follower.followed()) actionHints += f.type == T::ActionInGame;
    EXPECT_EQ(actionHints, 5) << "move, jump, shoot, grenade, melee";
}
