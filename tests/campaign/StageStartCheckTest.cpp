// A campaign stage that could not be played to its end is refused before its
// battle starts: the player is told and sent back, and nothing is played.
#include <gtest/gtest.h>

#include "battle/GameController.h"
#include "battle/KernelFixture.h"
#include "campaign/CampaignModeController.h"
#include "campaign/Map.h"
#include "campaign/MapTriggerPoint.h"
#include "campaign/StageStartCheck.h"
#include "campaign/Zone.h"
#include "data/MapData.h"
#include "ui/Popup.h"

namespace {

class StageStartCheckTest : public KernelFixture {
protected:
    // Zones 1 and 2, and a point that spawns pack 2.
    Map* BuildMap() {
        auto* go = engine::GameObject::Create("Map");
        Map* map = go->AddComponent<Map>();
        for (int id : {1, 2}) {
            auto* z = engine::GameObject::Create("Zone " + std::to_string(id), go->transform());
            Zone* zone = z->AddComponent<Zone>();
            zone->id = id;
            map->mainZones.push_back(zone);
        }
        auto* point = engine::GameObject::Create("2", go->transform());
        point->AddComponent<MapTriggerPoint>()->triggerType = MapTriggerPointType::LoadNextEnemyPack;
        return map;
    }
    static EnemySpawnData Record(int zone, int pack, bool main) {
        EnemySpawnData r;
        r.zoneId = zone;
        r.packId = pack;
        r.isMainUnit = main;
        return r;
    }
    static MapData Layout(std::vector<EnemySpawnData> records) {
        MapData d;
        for (size_t i = 0; i < records.size(); ++i) records[i].index = static_cast<int>(i);
        d.enemyData = std::move(records);
        return d;
    }
};

}  // namespace

TEST_F(StageStartCheckTest, AStageWhoseZonesCouldNeverClearIsRefusedWithTheReason) {
    Map* map = BuildMap();
    const MapData fine = Layout({Record(1, 1, true), Record(2, 2, true), Record(2, 1, false)});
    EXPECT_EQ(StageStartCheck::MapProblem(map, &fine), "");

    struct Case {
        MapData layout;
        const char* reason;
    } cases[] = {
        {Layout({Record(1, 1, true), Record(3, 1, true)}), "zone 3, not a main zone"},
        {Layout({Record(1, 1, true), Record(2, 5, true)}), "pack 5, which no point of the map spawns"},
        {MapData{}, "places no enemies"},
    };
    for (const Case& c : cases) {
        const std::string problem = StageStartCheck::MapProblem(map, &c.layout);
        EXPECT_NE(problem.find(c.reason), std::string::npos) << problem;
    }
    EXPECT_EQ(StageStartCheck::MapProblem(map, nullptr), "the enemy layout cannot be read");
    EXPECT_EQ(StageStartCheck::MapProblem(nullptr, &fine), "the map cannot be read");
    map->mainZones.clear();
    EXPECT_EQ(StageStartCheck::MapProblem(map, &fine), "the map has no main zones");
}

TEST_F(StageStartCheckTest, AHeroThatCannotBeBuiltIsRefused) {
    EXPECT_EQ(StageStartCheck::HeroProblem(0, 1), "") << "the shipped hero at level 1";
    EXPECT_NE(StageStartCheck::HeroProblem(77, 1).find("hero 77 has no template"), std::string::npos);
    // Past the last stat asset the hero used to be built with 1 HP.
    EXPECT_NE(StageStartCheck::HeroProblem(0, 9999).find("no readable stats"), std::string::npos);
}

TEST_F(StageStartCheckTest, ARefusedStageTellsThePlayerAndNeverStarts) {
    GameData::currentStage = StageData("7.7", Difficulty::Normal);  // no map, no layout
    auto* go = engine::GameObject::Create("Mode");
    auto* mode = go->AddComponent<CampaignModeController>();
    engine::LogCapture log;
    mode->InitMode();
    EXPECT_TRUE(log.Contains("Stage 7.7 cannot be played"));
    Frames(2);
    // The kernel has no message box drawn; the popup was asked to show one.
    ASSERT_TRUE(Popup::Exists());
    EXPECT_TRUE(log.Contains("Stage unavailable")) << "the player is told";
    // The boosters' end would start the battle; a refused stage has none.
    EventDispatcher::Instance()->PostEvent(EventID::SelectBoosterDone, nullptr);
    Frames(2);
    EXPECT_EQ(controller->Player(), nullptr);
    EXPECT_FALSE(controller->IsGameStarted());
    Popup::Instance()->Yes();
    Frames(1);
}
