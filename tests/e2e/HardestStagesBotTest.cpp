// Each map's longest stage (x.7, with the helicopter at its end) played by
// the test bot: on the way it meets every kind of enemy its map uses.
#include <set>
#include <string>

#include "campaign/Map.h"
#include "e2e/BotFixture.h"
#include "enemies/BaseEnemy.h"
#include "engine/core/World.h"

namespace {

class HardestStagesBotTest : public BotFixture, public ::testing::WithParamInterface<int> {};

TEST_P(HardestStagesBotTest, TheLongestStageMeetsEveryKindItsMapUses) {
    const int map = GetParam();
    const std::string stage = std::to_string(map) + ".7";
    const Run run = Play(stage, "Normal", {}, 1, 480);
    EXPECT_EQ(run.result, BattleBot::Result::Won) << stage;

    // The kinds of the map's eight layouts, by the templates of this stage.
    const Map* shown = engine::World::Get().FindObjectOfType<Map>();
    ASSERT_NE(shown, nullptr);
    std::set<std::string> expected;
    for (int s = 1; s <= 8; ++s) {
        const MapData* layout = MapUtils::GetMapData(std::to_string(map) + "." + std::to_string(s));
        ASSERT_NE(layout, nullptr) << map << "." << s;
        if (layout->enemyData)
            for (const EnemySpawnData& record : *layout->enemyData) {
                const BaseEnemy* kind = shown->FindEnemyPrefab(record.id);
                EXPECT_NE(kind, nullptr) << "kind " << record.id << " of " << map << "." << s << " is not on " << stage;
                if (kind) expected.insert(kind->TypeName());
            }
        if (layout->bomberData && !layout->bomberData->empty()) expected.insert("EnemyBomber");
        if (layout->helicopterData && !layout->helicopterData->empty()) expected.insert("EnemyHelicopter");
    }
    for (const std::string& kind : expected) EXPECT_TRUE(run.kindsMet.count(kind)) << stage << " never met " << kind;
}

INSTANTIATE_TEST_SUITE_P(Maps, HardestStagesBotTest, ::testing::Values(1, 2, 3));

}  // namespace
