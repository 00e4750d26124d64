/*
 * Pins the game's shared constants in three ways: by the size of each group table, by rules that
 * the texts in a table must obey, and by exact values for a selection. Layer numbers and the store
 * address are compared with their sources, the engine's layer table and the shipped settings file.
 * Adding or removing a grouped constant therefore means updating the counts here, and changing a
 * pinned text means updating the literal too.
 */
#include "core/StaticValue.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/physics/Layers.h"

namespace {

// Equal texts collapse in the set, so a result smaller than the table means that two entries share
// a value. It works only for tables whose values convert to a string, so the numeric groups are
// counted but not tested for duplicates.
template <class Table>
std::set<std::string> Values(const Table& table) {
    std::set<std::string> values;
    for (const auto& e : table) values.insert(e.value);
    return values;
}

TEST(StaticValueTest, GroupsHoldEveryConstant) {
    using G = StaticValueGroups;
    // The input constants are split over a table of texts and a table of floats, so the expected 4
    // is the sum of both.
    EXPECT_EQ(std::size(G::InputTexts) + std::size(G::InputFloats), 4u);
    EXPECT_EQ(std::size(G::Tags), 10u);
    EXPECT_EQ(std::size(G::Scenes), 7u);
    EXPECT_EQ(std::size(G::Ids), 30u);
    EXPECT_EQ(std::size(G::Limits), 19u);
    EXPECT_EQ(std::size(G::Paths), 55u);
    EXPECT_EQ(std::size(G::StatPaths), 46u);
    EXPECT_EQ(std::size(G::QuestKeys), 16u);
    EXPECT_EQ(std::size(G::Sounds), 31u);
}

TEST(StaticValueTest, TextsOfAGroupAreDistinct) {
    using G = StaticValueGroups;
    EXPECT_EQ(Values(G::Tags).size(), std::size(G::Tags));
    EXPECT_EQ(Values(G::Scenes).size(), std::size(G::Scenes));
    EXPECT_EQ(Values(G::Paths).size(), std::size(G::Paths));
    EXPECT_EQ(Values(G::StatPaths).size(), std::size(G::StatPaths));
    EXPECT_EQ(Values(G::QuestKeys).size(), std::size(G::QuestKeys));
    EXPECT_EQ(Values(G::Sounds).size(), std::size(G::Sounds));
}

TEST(StaticValueTest, PathsAreResourcePathsWithTheirLetterCase) {
    for (const auto& e : StaticValueGroups::Paths) {
        std::string_view v = e.value;
        EXPECT_FALSE(v.empty() || v.front() == '/' || v.find('\\') != v.npos || v.find("..") != v.npos) << e.name;
        EXPECT_EQ(v.find(".json"), v.npos) << e.name;  // loaded without extension
    }
    // Every stat asset path takes the level; the hero's also takes its id.
    for (const auto& e : StaticValueGroups::StatPaths) {
        std::string_view v = e.value;
        EXPECT_TRUE(v.starts_with("Scriptable Object/")) << e.name;
        // The hero's path has the id at {0} and the level at {1}. Looking for {0} there would
        // succeed even if the level were missing, so {1} is required for that one entry.
        EXPECT_NE(v.find(std::string_view(e.name) == "FORMAT_PATH_BASE_STATS_DUDOD" ? "{1}" : "{0}"), v.npos) << e.name;
    }
    EXPECT_STREQ(StaticValue::FORMAT_PATH_BASE_STATS_GUN_M4, "Scriptable Object/Gun/M4CQB/gun_M4_lv{0}");
    EXPECT_STREQ(StaticValue::FORMAT_PATH_BASE_STATS_GUN_SCAR_H, "Scriptable Object/Gun/ScarH/gun_scar_H_lv{0}");
    EXPECT_STREQ(StaticValue::FORMAT_PATH_BASE_STATS_GRENADE_TET,
                 "Scriptable Object/Grenade/Grenade Tet/grenade_Tet_lv{0}");
    EXPECT_STREQ(StaticValue::FORMAT_PATH_BASE_STATS_DUDOD, "Scriptable Object/Dudod/{0}/dudod_{0}_lv{1}");
    EXPECT_STREQ(StaticValue::PATH_JSON_NEW_PLAYER_GRENADE_DATA, "JSON/New Player Data/new_player_grenades_data");
    EXPECT_STREQ(StaticValue::PATH_JSON_MAP_ENEMY_DATA, "JSON/Map Enemy Data/");
    EXPECT_STREQ(StaticValue::PATH_IMAGE_TOURNAMENT_RANK_ICON, "Sprites/Tournament Rank Icon/");
}

TEST(StaticValueTest, ExactValues) {
    EXPECT_STREQ(StaticValue::JOYSTICK_HORIZONTAL, "Horizontal");
    EXPECT_EQ(StaticValue::VERTICAL_VALUE_CHANGE, 0.25f);
    EXPECT_STREQ(StaticValue::TAG_NONE, "Untagged");
    EXPECT_STREQ(StaticValue::TAG_GETOUT_VEHICLE, "Get out Vehicle");
    EXPECT_STREQ(StaticValue::TAG_ENEMY_BODY_PART, "Enemy Body Part");
    EXPECT_STREQ(StaticValue::SCENE_GAME_PLAY, "GamePlay");
    EXPECT_STREQ(StaticValue::NAME_MAP_2_LAB, "MUTANT LAB");
    EXPECT_EQ(StaticValue::ID_BOSS_MONKEY, 1005);
    EXPECT_EQ(StaticValue::GUN_ID_TESLA_MINI, 8);
    EXPECT_EQ(StaticValue::GUN_ID_FLAME, 108);
    EXPECT_EQ(StaticValue::MELEE_WEAPON_ID_GUITAR, 602);
    EXPECT_EQ(StaticValue::LEVEL_INCREASE_MODE_CRAZY, 7);
    EXPECT_EQ(StaticValue::COST_SUPPORT_ITEM_GRENADE, 5000);
    EXPECT_EQ(StaticValue::COST_ENTRANCE_TOURNAMENT_5TH, 300);
    EXPECT_STREQ(StaticValue::KEY_DESCRIPTION_KILL_BOSS_MONKEY_BY_GRENADE, "kill_boss_monkey_by_grenade");
    EXPECT_STREQ(StaticValue::SOUND_SFX_ONE_STAR, "sfx_get_1_star");
    EXPECT_STREQ(StaticValue::SOUND_MUSIC_MAP_3, "music_map_3");

    EXPECT_EQ(StaticValue::colorNotEnoughMoney, engine::Color(0.96f, 0.18f, 0.38f, 1.0f));
    // The float colour is this one divided by 255 and rounded to two decimals: 245 / 255 is 0.961,
    // 45 / 255 is 0.176 and 98 / 255 is 0.384. Converting back does not restore the bytes, since
    // 0.38 * 255 is 96.9, so each constant is pinned on its own.
    EXPECT_EQ(StaticValue::color32NotEnoughMoney, (engine::Color32{245, 45, 98, 255}));
    EXPECT_EQ(StaticValue::defaultDate, (DateTime{1991, 11, 9, 0, 0, 0}));
    EXPECT_EQ(StaticValue::waitHalfSec.seconds, 0.5f);
    EXPECT_EQ(StaticValue::waitOneSec.seconds, 1.0f);
    EXPECT_EQ(StaticValue::waitTwoSec.seconds, 2.0f);
}

TEST(StaticValueTest, LayersComeFromTheEngineTable) {
    EXPECT_EQ(StaticValue::LAYER_DEFAULT(), 0);
    // The layer constants are functions, so the table holds their addresses and the number is
    // asked for when the loop calls them.
    const std::pair<int (*)(), const char*> layers[] = {
        {&StaticValue::LAYER_OBSTACLE, "Obstacle"},           {&StaticValue::LAYER_GROUND, "Ground"},
        {&StaticValue::LAYER_BODY_ENEMY, "Body Enemy"},       {&StaticValue::LAYER_FOOT_ENEMY, "Foot Enemy"},
        {&StaticValue::LAYER_VEHICLE_ENEMY, "Vehicle Enemy"}, {&StaticValue::LAYER_BULLET_DUDOD, "Bullet Dudod"},
        {&StaticValue::LAYER_BULLET_ENEMY, "Bullet Enemy"},
    };
    std::set<int> seen;
    for (const auto& [layer, name] : layers) {
        EXPECT_EQ(layer(), engine::Layers::NameToLayer(name)) << name;
        // Equality with the engine's answer would also hold if both sides gave the same negative
        // number or the default layer 0, so a positive number is required as well.
        EXPECT_GT(layer(), 0) << name;
        seen.insert(layer());
    }
    EXPECT_EQ(seen.size(), std::size(layers));
}

TEST(StaticValueTest, StoreUrlIsTheShippedSetting) {
    std::ifstream in(std::string(GAME_RESOURCES_DIR) + "/Settings/game.json");
    // Parsing an unopened stream would throw, so the test stops here with a readable message. The
    // check for the key below does the same for the string conversion, which throws on a missing
    // value.
    ASSERT_TRUE(in) << "resources/Settings/game.json is shipped";
    auto settings = nlohmann::json::parse(in);
    ASSERT_TRUE(settings.contains("storeUrl"));
    EXPECT_EQ(StaticValue::storeUrl(), settings["storeUrl"].get<std::string>());
}

}  // namespace
