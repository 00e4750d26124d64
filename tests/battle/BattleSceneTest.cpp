/*
 * Follows the way into a battle: start options are written into GameData or refused, the engine's
 * command line carries them, and the GamePlay scene is played from its load to a living hero in
 * both modes. GameData::mode and GameData::currentStage are static and shared by the tests in the
 * process, so they are set before the scene loads and put back afterwards. A last test checks that
 * the settings list the tags and layers the battle uses.
 */
#include <gtest/gtest.h>

#include "core/EventDispatcher.h"

#include "app/GameScenes.h"
#include "battle/BattleStartOptions.h"
#include "battle/GameController.h"
#include "core/EventDispatcher.h"
#include "data/GameData.h"
#include "engine/core/CommandLine.h"
#include "engine/core/Resources.h"
#include "engine/physics/Layers.h"
#include "engine/ui/UI.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include "support/EngineFixture.h"

TEST(BattleStartOptions, WritesTheStageRecordOrRefusesBadValues) {
    // Emptied first, so that a stage found after Apply must have been written by it.
    GameData::currentStage.reset();
    std::string error;
    ASSERT_TRUE(BattleStartOptions::Apply("2.3", "Hard", "", &error));
    EXPECT_EQ(GameData::mode, GameMode::Campaign);
    ASSERT_TRUE(GameData::currentStage);
    EXPECT_EQ(*GameData::currentStage, StageData("2.3", Difficulty::Hard));

    // Empty stage and difficulty are accepted when a mode is given.
    ASSERT_TRUE(BattleStartOptions::Apply("", "", "survival", &error));
    EXPECT_EQ(GameData::mode, GameMode::Survival);

    // The rows are a stage without its second part, a zero second part, letters for numbers, an
    // unknown difficulty and an unknown mode.
    const struct {
        const char* stage;
        const char* difficulty;
        const char* mode;
    } bad[] = {{"1", "", ""}, {"1.0", "", ""}, {"a.b", "", ""}, {"1.1", "Easy", ""}, {"", "", "arcade"}};
    for (const auto& b : bad) {
        // Mode and message are set back for each row, so the checks below can't pass on what an
        // earlier row left: a refused call must leave the mode alone and fill in its own message.
        GameData::mode = GameMode::Campaign;
        error.clear();
        EXPECT_FALSE(BattleStartOptions::Apply(b.stage, b.difficulty, b.mode, &error)) << b.stage << b.mode;
        EXPECT_FALSE(error.empty());
        EXPECT_EQ(GameData::mode, GameMode::Campaign);
    }
}

TEST(BattleStartOptions, TheEngineCommandLineCarriesTheGameOptions) {
    // The second list names the options the game adds to the engine's own; one that is listed but
    // not given comes back as null.
    auto cl = engine::CommandLine::Parse({"--headless", "--scene", "GamePlay", "--stage", "1.1", "--mode", "survival"},
                                         {"--stage", "--difficulty", "--mode"});
    ASSERT_TRUE(cl.error.empty()) << cl.error;
    ASSERT_NE(cl.AppOption("--stage"), nullptr);
    EXPECT_EQ(*cl.AppOption("--stage"), "1.1");
    EXPECT_EQ(*cl.AppOption("--mode"), "survival");
    EXPECT_EQ(cl.AppOption("--difficulty"), nullptr);
    // Without that list the parser doesn't know --stage and reports an error.
    EXPECT_FALSE(engine::CommandLine::Parse({"--stage", "1.1"}).error.empty());
}

// Each battle starts from no chosen stage (the scene's own default), whatever
// an earlier test left in the hub.
class BattleSceneTest : public EngineFixture {
protected:
    void SetUp() override {
        GameData::currentStage.reset();
        GameData::mode = GameMode::Campaign;
        EngineFixture::SetUp();
    }
    // The hub is put back after the engine is down, so later tests don't inherit this battle's
    // mode or stage.
    void TearDown() override {
        EngineFixture::TearDown();
        GameData::currentStage.reset();
        GameData::mode = GameMode::Campaign;
    }
};

// The campaign brings the hero in once the boosters are chosen, the survival
// once its guide's start is pressed.
TEST_F(BattleSceneTest, BothModesPutAPlayerInPlay) {
    GameScenes::RegisterAll();
    // Both modes run in one engine, so the second pass also covers loading a battle over a
    // finished one.
    for (GameMode m : {GameMode::Campaign, GameMode::Survival}) {
        GameData::mode = m;
        engine::SceneManager::LoadNow("GamePlay");
        // Called between the load and the first use of Instance, so that the second pass doesn't
        // look at the first battle's controller.
        GameController::Reset();
        Frames(3);
        GameController* gc = GameController::Instance();
        ASSERT_TRUE(gc->modeController);
        EXPECT_EQ(gc->modeController->gameObject()->name, m == GameMode::Campaign ? "Campaign Mode" : "Survival Mode");
        if (m == GameMode::Campaign) {
            // The campaign's player comes in once the HUD's booster choice is made.
            EXPECT_EQ(gc->Player(), nullptr);
            EXPECT_TRUE(engine::UI::IsShown("HUD/HUD Select Booster/Popup"));
            // Asserted, because without this click the campaign has no player and the checks after
            // the branch would have nothing to look at.
            ASSERT_TRUE(engine::UI::Click("HUD/HUD Select Booster/Popup/Box/Button Start"));
            Frames(2);
            EXPECT_TRUE(engine::UI::IsShown("HUD/Panel Ingame"));
        } else {
            // The survival hero enters when the guide's start is pressed.
            EXPECT_TRUE(gc->IsPaused());
            EXPECT_EQ(gc->Player(), nullptr);
            EventDispatcher::Instance()->PostEvent(EventID::StartFirstWave, nullptr);
        }
        ASSERT_NE(gc->Player(), nullptr);
        EXPECT_TRUE(gc->IsGameStarted());
        EXPECT_FALSE(gc->IsPaused());
        // The player must also be registered with the controller, which finds units by their game
        // object.
        EXPECT_EQ(gc->FindUnit(gc->Player()->gameObject()), gc->Player());
        EXPECT_GT(gc->Player()->stats.hp, 0);
        // Two seconds at 60 frames a second, to see that the hero outlives the start of the
        // battle.
        Frames(120);
        EXPECT_FALSE(gc->Player()->isDead);
    }
    GameData::mode = GameMode::Campaign;
}

TEST(BattleSettings, TheTagsTheBattleNamesAreListed) {
    // A plain TEST has no engine fixture to set the resource root, so it is set here before the
    // load.
    engine::Resources::SetRoot(GAME_RESOURCES_DIR);
    auto text = engine::Resources::TryLoadText("Settings/layers");
    ASSERT_TRUE(text);
    auto j = nlohmann::json::parse(*text);
    std::vector<std::string> tags = j.at("tags").get<std::vector<std::string>>();
    for (const char* tag : {"Player", "Enemy", "Enemy Body Part", "Ground Upstairs", "Map", "Destructible Obstacle"})
        EXPECT_NE(std::find(tags.begin(), tags.end(), tag), tags.end()) << tag;
    // Layers are asked of the engine and not read from the file; a negative number means the name
    // is unknown.
    for (const char* layer : {"Ground", "Obstacle", "Body Enemy", "Foot Enemy", "Vehicle Enemy", "Bullet Dudod",
                              "Bullet Enemy", "Player", "Item", "Trigger"})
        EXPECT_GE(engine::Layers::NameToLayer(layer), 0) << layer;
}
