#include <gtest/gtest.h>

#include "battle/BattleStartOptions.h"
#include "battle/GameController.h"
#include "app/GameScenes.h"
#include "data/GameData.h"
#include "engine/core/CommandLine.h"
#include "engine/physics/Layers.h"
#include "engine/core/Resources.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include "support/EngineFixture.h"

TEST(BattleStartOptions, WritesTheStageRecordOrRefusesBadValues) {
    GameData::currentStage.reset();
    std::string error;
    ASSERT_TRUE(BattleStartOptions::Apply("2.3", "Hard", "", &error));
    EXPECT_EQ(GameData::mode, GameMode::Campaign);
    ASSERT_TRUE(GameData::currentStage);
    EXPECT_EQ(*GameData::currentStage, StageData("2.3", Difficulty::Hard));

    ASSERT_TRUE(BattleStartOptions::Apply("", "", "survival", &error));
    EXPECT_EQ(GameData::mode, GameMode::Survival);

    const struct {
        const char* stage;
        const char* difficulty;
        const char* mode;
    } bad[] = {{"1", "", ""}, {"1.0", "", ""}, {"a.b", "", ""}, {"1.1", "Easy", ""}, {"", "", "arcade"}};
    for (const auto& b : bad) {
        GameData::mode = GameMode::Campaign;
        error.clear();
        EXPECT_FALSE(BattleStartOptions::Apply(b.stage, b.difficulty, b.mode, &error)) << b.stage << b.mode;
        EXPECT_FALSE(error.empty());
        EXPECT_EQ(GameData::mode, GameMode::Campaign);
    }
}

TEST(BattleStartOptions, TheEngineCommandLineCarriesTheGameOptions) {
    auto cl = engine::CommandLine::Parse({"--headless", "--scene", "GamePlay", "--stage", "1.1", "--mode", "survival"},
                                         {"--stage", "--difficulty", "--mode"});
    ASSERT_TRUE(cl.error.empty()) << cl.error;
    ASSERT_NE(cl.AppOption("--stage"), nullptr);
    EXPECT_EQ(*cl.AppOption("--stage"), "1.1");
    EXPECT_EQ(*cl.AppOption("--mode"), "survival");
    EXPECT_EQ(cl.AppOption("--difficulty"), nullptr);
    EXPECT_FALSE(engine::CommandLine::Parse({"--stage", "1.1"}).error.empty());
}

class BattleSceneTest : public EngineFixture {};

TEST_F(BattleSceneTest, BothStandInModesPutAPlayerInPlay) {
    GameScenes::RegisterAll();
    for (GameMode m : {GameMode::Campaign, GameMode::Survival}) {
        GameData::mode = m;
        engine::SceneManager::LoadNow("GamePlay");
        GameController::Reset();
        Frames(3);
        GameController* gc = GameController::Instance();
        ASSERT_TRUE(gc->modeController);
        EXPECT_EQ(gc->modeController->gameObject()->name, m == GameMode::Campaign ? "Campaign Mode" : "Survival Mode");
        ASSERT_NE(gc->Player(), nullptr);
        EXPECT_TRUE(gc->IsGameStarted());
        EXPECT_FALSE(gc->IsPaused());
        EXPECT_EQ(gc->FindUnit(gc->Player()->gameObject()), gc->Player());
        EXPECT_GT(gc->Player()->stats.hp, 0);
        Frames(120);
        EXPECT_FALSE(gc->Player()->isDead);
    }
    GameData::mode = GameMode::Campaign;
}

TEST(BattleSettings, TheTagsTheBattleNamesAreListed) {
    engine::Resources::SetRoot(GAME_RESOURCES_DIR);
    auto text = engine::Resources::TryLoadText("Settings/layers");
    ASSERT_TRUE(text);
    auto j = nlohmann::json::parse(*text);
    std::vector<std::string> tags = j.at("tags").get<std::vector<std::string>>();
    for (const char* tag : {"Player", "Enemy", "Enemy Body Part", "Ground Upstairs", "Map", "Destructible Obstacle"})
        EXPECT_NE(std::find(tags.begin(), tags.end(), tag), tags.end()) << tag;
    for (const char* layer : {"Ground", "Obstacle", "Body Enemy", "Foot Enemy", "Vehicle Enemy", "Bullet Dudod",
                              "Bullet Enemy", "Player", "Item", "Trigger"})
        EXPECT_GE(engine::Layers::NameToLayer(layer), 0) << layer;
}
