// Every shipped stage is structurally winnable: its layout names only the
// map's kinds, every zone past the first has an enter point, main units stand
// inside their zone's walls, none belongs to zone -1, and a final zone ends
// it. Each map template also builds and initialises in a battle.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>

#include <nlohmann/json.hpp>

#include "battle/KernelFixture.h"
#include "battle/campaign/Map.h"
#include "data/MapUtils.h"

namespace {

// Maps a template's prefab path to the id that the layout files use for the same kind. The ids
// have gaps, and a template that names a prefab not listed here fails the test, so a new kind has
// to be added here first.
const std::map<std::string, int> kKinds = {
    {"Enemy/Enemy Rifle", 0},  {"Enemy/Enemy General", 1}, {"Enemy/Enemy Grenade", 2}, {"Enemy/Enemy Knife", 3},
    {"Enemy/Enemy Sniper", 4}, {"Enemy/Enemy Fire", 5},    {"Enemy/Enemy Monkey", 8},  {"Enemy/Enemy Bazooka", 11}};

nlohmann::json Read(const std::string& rel) {
    std::ifstream in(std::string(GAME_RESOURCES_DIR) + "/" + rel);
    // A file that can't be opened gives a null value, and one that can't be parsed gives a
    // discarded value since exceptions are turned off. Neither is an object, so the callers'
    // is_object check catches both.
    if (!in) return nullptr;
    return nlohmann::json::parse(in, nullptr, false);
}

// Returns the first direct child of that name, or null. The pointer leads into obj, so it's valid
// only while that document lives unchanged.
const nlohmann::json* Child(const nlohmann::json& obj, const std::string& name) {
    if (!obj.contains("children")) return nullptr;
    for (const auto& c : obj["children"])
        if (c.value("name", "") == name) return &c;
    return nullptr;
}

std::vector<std::string> Stages() {
    std::vector<std::string> ids;
    // Three maps of eight stages give 24 ids, from "1.1" to "3.8".
    for (int m = 1; m <= 3; ++m)
        for (int s = 1; s <= 8; ++s) ids.push_back(std::to_string(m) + "." + std::to_string(s));
    return ids;
}

TEST(CampaignStageData, EveryStageIsStructurallyWinnable) {
    for (const std::string& id : Stages()) {
        SCOPED_TRACE(id);
        const nlohmann::json tmpl = Read("Map/" + id + ".json");
        const nlohmann::json layout = Read("JSON/Map Enemy Data/" + id + ".json");
        ASSERT_TRUE(tmpl.is_object());
        ASSERT_TRUE(layout.is_object());
        // Points into tmpl at its Map component, wherever that stands in the list. It stays null
        // if there is none, which the fatal check below catches before it is used.
        const nlohmann::json* mapc = nullptr;
        for (const auto& c : tmpl["components"])
            if (c["type"] == "Map") mapc = &c;
        ASSERT_NE(mapc, nullptr);
        EXPECT_EQ((*mapc)["stageNameId"], id);
        std::set<int> kinds;
        for (const auto& p : (*mapc)["enemyPrefabs"]) {
            ASSERT_TRUE(kKinds.count(p.get<std::string>())) << p;
            kinds.insert(kKinds.at(p.get<std::string>()));
        }
        EXPECT_TRUE(kinds.count(0)) << "the rifle soldier exists today";

        const nlohmann::json* zones = Child(tmpl, "Zones");
        ASSERT_NE(zones, nullptr);
        struct Span {
            float x0, x1;
            bool final;
        };
        std::map<int, Span> spans;
        int finals = 0;
        // Zero also means that no arena was found, so zone ids have to start above zero for the
        // checks below to tell the two apart.
        int arenaZone = 0;  // a boss stage ends by its boss's death in the last zone
        for (const auto& z : (*zones)["children"]) {
            if (const nlohmann::json* arena = Child(z, "Boss Arena")) {
                arenaZone = z["components"][0]["id"];
                // Read by position: the trigger has to be the arena's second component, just as a
                // zone's own data is its first. Reordering components in a template breaks these
                // reads.
                const auto& trigger = (*arena)["components"][1];
                EXPECT_TRUE(trigger["bossPrefab"].get<std::string>().starts_with("Boss/")) << trigger;
                EXPECT_NE(Child(*arena, "Wall Left"), nullptr);
                EXPECT_NE(Child(*arena, "Wall Right"), nullptr);
            }
            const auto& zc = z["components"][0];
            const int zid = zc["id"];
            const float x0 = (*Child(z, "Wall Start"))["position"]["x"];
            const float x1 = (*Child(z, "Wall End"))["position"]["x"];
            spans[zid] = {x0, x1, zc["isFinalZone"]};
            finals += zc["isFinalZone"].get<bool>() ? 1 : 0;
            // Zone 1 is where the stage starts, so it needs no enter point.
            if (zid > 1) {
                ASSERT_NE(Child(z, "Enter"), nullptr) << "zone " << zid;
                EXPECT_EQ((*Child(z, "Enter"))["components"][1]["triggerType"], 0);
            }
        }
        // A stage ends in one of two ways: through exactly one final zone, or through an arena
        // with no zone marked final.
        EXPECT_EQ(finals, arenaZone ? 0 : 1);
        EXPECT_TRUE(spans.count(1));
        if (arenaZone) {
            // The map is ordered by zone id, so its last entry is the zone with the highest id,
            // whatever the order in the file.
            EXPECT_EQ(arenaZone, spans.rbegin()->first) << "the boss waits in the last zone";
        } else {
            EXPECT_TRUE(spans.rbegin()->second.final) << "the last zone ends the stage";
        }

        std::map<int, int> mainsOfExistingKind;
        for (const auto& r : layout["enemyData"]) {
            const int kind = r["id"], zid = r["zoneId"];
            EXPECT_TRUE(kinds.count(kind)) << "kind " << kind;
            // Units that aren't main ones only need a known kind; their zone and position are left
            // unchecked.
            if (!r["isMainUnit"].get<bool>()) continue;
            EXPECT_NE(zid, -1);
            ASSERT_TRUE(spans.count(zid)) << "zone " << zid;
            const float x = r["position"]["x"];
            // Both comparisons are strict, so a main unit placed exactly on a wall fails.
            EXPECT_GT(x, spans[zid].x0);
            EXPECT_LT(x, spans[zid].x1);
            // Only riflemen, kind 0, are counted. A zone whose main units are all of other kinds
            // stays at zero and fails the lock check below.
            if (kind == 0) ++mainsOfExistingKind[zid];
        }
        // Each zone's lock can be broken with the kinds built so far.
        for (const auto& [zid, span] : spans) {
            // The arena's zone is exempt because the boss's death ends it. For other zones the
            // lookup adds a zero when no rifleman was counted, so a zone without one fails instead
            // of being passed over.
            if (zid != arenaZone) {
                EXPECT_GT(mainsOfExistingKind[zid], 0) << "zone " << zid;
            }
        }
    }
}

class CampaignStageBuildTest : public KernelFixture {};

TEST_F(CampaignStageBuildTest, EveryMapTemplateBuildsWithItsLayout) {
    for (const std::string& id : Stages()) {
        SCOPED_TRACE(id);
        // Set before the map is built and initialised, so the current stage already matches this
        // id when Init runs.
        GameData::currentStage = StageData(id, Difficulty::Normal);
        engine::GameObject* go = MapUtils::GetMapPrefab(id).Instantiate();
        ASSERT_NE(go, nullptr);
        Map* map = go->GetComponent<Map>();
        ASSERT_NE(map, nullptr);
        map->Init();
        ASSERT_TRUE(map->mapData.enemyData);
        EXPECT_EQ(map->CurrentZoneId(), 1);
        // Zone 1 must start with main units left to kill.
        EXPECT_GT(map->remainingMainUnit, 0);
        EXPECT_NE(map->GetCurrentZone(), nullptr);
        EXPECT_TRUE(map->playerSpawnPoint);
        EXPECT_TRUE(map->FindEnemyPrefab(0));
        // Nothing in this test hands the map to the controller, so the map has to register itself
        // while it is built or initialised.
        EXPECT_EQ(controller->CampaignMap(), map);
        engine::GameObject::Destroy(go);
        // A frame passes after the destroy so that the old map is gone before the next one
        // registers.
        Frames(1);
    }
}

}  // namespace
