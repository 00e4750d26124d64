// Every shipped stage is structurally winnable: its layout names only the
// map's kinds, every zone past the first has an enter point, main units stand
// inside their zone's walls, none belongs to zone -1, and a final zone ends
// it. Each map template also builds and initialises in a battle.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "battle/KernelFixture.h"
#include "campaign/Map.h"
#include "data/MapUtils.h"

namespace {

const std::map<std::string, int> kKinds = {
    {"Enemy/Enemy Rifle", 0},   {"Enemy/Enemy General", 1},  {"Enemy/Enemy Grenade", 2},
    {"Enemy/Enemy Knife", 3},   {"Enemy/Enemy Sniper", 4},   {"Enemy/Enemy Fire", 5},
    {"Enemy/Enemy Monkey", 8},  {"Enemy/Enemy Bazooka", 11}, {"Enemy/Enemy Parachutist", 7},
    {"Enemy/Enemy Spider", 20}, {"Enemy/Enemy Tank", 102},   {"Enemy/Enemy Tank Cannon", 103}};

nlohmann::json Read(const std::string& rel) {
    std::ifstream in(std::string(GAME_RESOURCES_DIR) + "/" + rel);
    if (!in) return nullptr;
    return nlohmann::json::parse(in, nullptr, false);
}

const nlohmann::json* Child(const nlohmann::json& obj, const std::string& name) {
    if (!obj.contains("children")) return nullptr;
    for (const auto& c : obj["children"])
        if (c.value("name", "") == name) return &c;
    return nullptr;
}

std::vector<std::string> Stages() {
    std::vector<std::string> ids;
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
        // A boat stage is one ride with no zone lock to break: its boss ends it.
        const bool boat = mapc->value("controllerType", 0) == 1;
        if (boat) {
            EXPECT_TRUE(layout.contains("bossData")) << "a boat stage is won by its boss";
            continue;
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
        int arenaZone = 0;  // a boss stage ends by its boss's death in the last zone
        for (const auto& z : (*zones)["children"]) {
            if (const nlohmann::json* arena = Child(z, "Boss Arena")) {
                arenaZone = z["components"][0]["id"];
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
            if (zid > 1) {
                ASSERT_NE(Child(z, "Enter"), nullptr) << "zone " << zid;
                EXPECT_EQ((*Child(z, "Enter"))["components"][1]["triggerType"], 0);
            }
        }
        EXPECT_EQ(finals, arenaZone ? 0 : 1);
        EXPECT_TRUE(spans.count(1));
        if (arenaZone) {
            EXPECT_EQ(arenaZone, spans.rbegin()->first) << "the boss waits in the last zone";
        } else {
            EXPECT_TRUE(spans.rbegin()->second.final) << "the last zone ends the stage";
        }

        std::map<int, int> mainsOfExistingKind;
        for (const auto& r : layout["enemyData"]) {
            const int kind = r["id"], zid = r["zoneId"];
            EXPECT_TRUE(kinds.count(kind)) << "kind " << kind;
            if (!r["isMainUnit"].get<bool>()) continue;
            EXPECT_NE(zid, -1);
            ASSERT_TRUE(spans.count(zid)) << "zone " << zid;
            const float x = r["position"]["x"];
            EXPECT_GT(x, spans[zid].x0);
            EXPECT_LT(x, spans[zid].x1);
            if (kind == 0) ++mainsOfExistingKind[zid];
        }
        // Each zone's lock can be broken with the kinds built so far.
        for (const auto& [zid, span] : spans) {
            if (zid != arenaZone) {
                EXPECT_GT(mainsOfExistingKind[zid], 0) << "zone " << zid;
            }
        }
    }
}

// A solid box of the stage's world objects, in world space.
struct Solid {
    std::string path;
    float x0, x1, y0, y1;
    bool breakable;
};

float Num(const nlohmann::json& obj, const char* key, const char* axis, float fallback) {
    if (!obj.contains(key)) return fallback;
    const auto& v = obj[key];
    if (v.is_array()) return v[axis[0] == 'x' ? 0 : 1].get<float>();
    return v.value(axis, fallback);
}

void CollectSolids(const nlohmann::json& node, const std::string& path, float px, float py, std::vector<Solid>& out,
                   std::set<std::string>& closedAtStart) {
    const float x = px + Num(node, "position", "x", 0), y = py + Num(node, "position", "y", 0);
    const float sx = Num(node, "scale", "x", 1), sy = Num(node, "scale", "y", 1);
    const std::string me = path + "/" + node.value("name", "");
    bool breakable = false;
    const nlohmann::json* box = nullptr;
    static const nlohmann::json kNone = nlohmann::json::array();
    for (const auto& c : node.contains("components") ? node["components"] : kNone) {
        if (c["type"] == "DestructibleUnit") breakable = true;
        if (c["type"] == "BoxCollider2D" && !c.value("isTrigger", false)) box = &c;
        if (c["type"] == "Elevator")
            for (const auto& side : c["sideColliders"]) closedAtStart.insert(side.get<std::string>().substr(1));
    }
    if (box) {
        const float w = Num(*box, "size", "x", 1) * sx, h = Num(*box, "size", "y", 1) * sy;
        out.push_back({me.substr(1), x - w / 2, x + w / 2, y - h / 2, y + h / 2, breakable});
    }
    for (const auto& child : node.value("children", nlohmann::json::array()))
        CollectSolids(child, me, x, y, out, closedAtStart);
}

// The hero's jump, from his template and his first-level stats: how far he
// flies with nothing over his head, and with a ceiling that stops his rise.
struct HeroJump {
    float speed = 0, lift = 0, gravity = 0, height = 0, width = 0;

    float Apex() const { return lift * lift / (2 * gravity); }
    // `room`: from the top of his head, standing, to the ceiling over him.
    float Reach(float room) const {
        if (room <= 0) return 0;
        if (room >= Apex()) return speed * 2 * lift / gravity;
        const float up = (lift - std::sqrt(lift * lift - 2 * gravity * room)) / gravity;
        return speed * (up + std::sqrt(2 * room / gravity));
    }
};

HeroJump ReadHeroJump() {
    HeroJump j;
    const nlohmann::json hero = Read("Dudod/dudod_0.json");
    const nlohmann::json stats = Read("Scriptable Object/Dudod/0/dudod_0_lv1.json");
    const nlohmann::json physics = Read("Settings/physics.json");
    if (!hero.is_object() || !stats.is_object() || !physics.is_object()) return j;
    float mass = 1, scale = 1;
    for (const auto& c : hero["components"]) {
        if (c["type"] == "Rigidbody2D") {
            mass = c.value("mass", 1.f);
            scale = c.value("gravityScale", 1.f);
        } else if (c["type"] == "BoxCollider2D") {
            j.height = c["offset"][1].get<float>() + c["size"][1].get<float>() / 2;
            j.width = c["size"][0].get<float>();
        } else if (c.contains("jumpForce")) {
            j.lift = c["jumpForce"]["y"].get<float>() / mass;  // an impulse
        }
    }
    j.gravity = -physics["gravity"]["y"].get<float>() * scale;
    j.speed = stats["_moveSpeed"];
    return j;
}

// Where a thing moving by waypoints sweeps: its box stretched over the
// waypoints it names (siblings in its group).
// The array under `key`, or an empty one; a reference into `j` itself, so
// pointers to its elements stay valid (value() would hand out a copy).
const nlohmann::json& ArrayAt(const nlohmann::json& j, const char* key) {
    static const nlohmann::json kEmpty = nlohmann::json::array();
    const auto it = j.find(key);
    return it != j.end() && it->is_array() ? *it : kEmpty;
}

void AddSweeps(const nlohmann::json& group, float px, float py, std::vector<Solid>& out) {
    const float gx = px + Num(group, "position", "x", 0), gy = py + Num(group, "position", "y", 0);
    for (const auto& node : ArrayAt(group, "children")) {
        float w = 0, h = 0;
        const nlohmann::json* route = nullptr;
        for (const auto& c : ArrayAt(node, "components")) {
            if (c.value("type", "") == "BoxCollider2D" && !c.value("isTrigger", false)) {
                w = Num(c, "size", "x", 1) * Num(node, "scale", "x", 1);
                h = Num(c, "size", "y", 1) * Num(node, "scale", "y", 1);
            }
            if (c.value("type", "") == "MoveByWaypoints") route = &ArrayAt(c, "waypoints");
        }
        if (!route || w <= 0) {
            AddSweeps(node, gx, gy, out);
            continue;
        }
        Solid s{group.value("name", "") + "/" + node.value("name", ""), 1e9f, -1e9f, 1e9f, -1e9f, false};
        for (const auto& ref : *route) {
            const std::string name = ref.get<std::string>().substr(ref.get<std::string>().rfind('/') + 1);
            const nlohmann::json* point = Child(group, name);
            if (!point) continue;
            const float x = gx + Num(*point, "position", "x", 0), y = gy + Num(*point, "position", "y", 0);
            s.x0 = std::min(s.x0, x - w / 2);
            s.x1 = std::max(s.x1, x + w / 2);
            s.y0 = std::min(s.y0, y - h / 2);
            s.y1 = std::max(s.y1, y + h / 2);
        }
        if (s.x0 < s.x1) out.push_back(s);
    }
}

TEST(CampaignStageData, WorldObjectsNeverCloseTheWay) {
    constexpr float kJump = 1.3f;      // the widest gap and the highest step the hero always clears
    constexpr float kHeadroom = 1.3f;  // what he needs to walk under something
    // A jump over a gap starts up to this far before its edge (and the hero
    // must still land with his whole foot on the far side).
    constexpr float kRunUp = 1.0f;
    const HeroJump jump = ReadHeroJump();
    ASSERT_GT(jump.gravity, 0);
    ASSERT_GT(jump.lift, 0);
    ASSERT_GT(jump.Reach(jump.Apex()), 2 * kJump) << "the hero clears the gaps of the stages";
    for (const std::string& id : Stages()) {
        SCOPED_TRACE(id);
        const nlohmann::json tmpl = Read("Map/" + id + ".json");
        ASSERT_TRUE(tmpl.is_object());
        const nlohmann::json* back = Child(tmpl, "Background");
        ASSERT_NE(back, nullptr);
        EXPECT_EQ((*back)["components"][0]["type"], "ParalaxObject");
        // A racing-boat stage has no walkway: its course is water.
        if (tmpl["components"][0].value("controllerType", 0) == 1) continue;
        ASSERT_NE(Child(tmpl, "Ground"), nullptr);
        // A river is crossed by boat, from its dock to its stop.
        std::vector<std::pair<float, float>> ferried;
        if (const nlohmann::json* river = Child(tmpl, "River")) {
            const nlohmann::json* dock = Child(*river, "Boat Dock");
            const nlohmann::json* stop = Child(*river, "Boat Stop");
            // The boat is about 2 long each way of its mark.
            if (dock && stop)
                ferried.push_back(
                    {(*dock)["position"]["x"].get<float>() - 2, (*stop)["position"]["x"].get<float>() + 2});
        }

        // The walkway: its segments and the cuts between them.
        std::vector<std::pair<float, float>> walk;
        float top = 0;
        for (const auto& g : (*Child(tmpl, "Ground"))["children"]) {
            if (g["name"].get<std::string>().rfind("Ground ", 0) != 0) continue;
            const float x = g["position"]["x"], w = g["scale"]["x"];
            top = g["position"]["y"].get<float>() + g["scale"]["y"].get<float>() / 2;
            walk.push_back({x - w / 2, x + w / 2});
        }
        std::sort(walk.begin(), walk.end());
        std::vector<Solid> solids;
        std::set<std::string> closedAtStart;
        if (const nlohmann::json* w = Child(tmpl, "World")) CollectSolids(*w, "", 0, 0, solids, closedAtStart);
        if (const nlohmann::json* t = Child(tmpl, "Triggers")) CollectSolids(*t, "", 0, 0, solids, closedAtStart);

        // What hangs over the walkway: platforms, and where bars and lifts go.
        std::vector<Solid> ceilings = solids;
        for (const auto& g : (*Child(tmpl, "Ground"))["children"])
            if (g["name"].get<std::string>().rfind("Platform", 0) == 0)
                CollectSolids(g, "Ground", 0, 0, ceilings, closedAtStart);
        if (const nlohmann::json* w = Child(tmpl, "World")) AddSweeps(*w, 0, 0, ceilings);

        for (size_t i = 1; i < walk.size(); ++i) {
            const float a = walk[i - 1].second, b = walk[i].first;
            if (std::any_of(ferried.begin(), ferried.end(),
                            [&](const auto& f) { return f.first <= a + 0.05f && f.second >= b - 0.05f; }))
                continue;
            bool floored = false;
            for (const Solid& s : solids)
                if (s.x0 <= a + 0.05f && s.x1 >= b - 0.05f && s.y1 <= top && s.y1 >= top - kJump) floored = true;
            // A wide cut needs a floor under it that the hero climbs out of.
            if (b - a > kJump) {
                EXPECT_TRUE(floored) << "cut " << a << ".." << b;
            }
            if (floored) continue;
            // One without is jumped: from a run-up before its edge, under
            // whatever hangs over the take-off and the flight.
            float room = jump.Apex();
            for (const Solid& s : ceilings)
                if (s.x1 > a - kRunUp && s.x0 < b + jump.width && s.y0 > top)
                    room = std::min(room, s.y0 - top - jump.height);
            EXPECT_GE(jump.Reach(room), b - a + kRunUp)
                << "cut " << a << ".." << b << ": a jump there rises " << room << " and reaches " << jump.Reach(room);
        }
        std::vector<Solid> above = solids;  // what could wedge a hero standing on an obstacle
        for (const auto& g : (*Child(tmpl, "Ground"))["children"])
            if (g["name"].get<std::string>().rfind("Platform", 0) == 0)
                CollectSolids(g, "Ground", 0, 0, above, closedAtStart);
        for (const Solid& s : solids) {
            if (closedAtStart.count(s.path)) continue;
            const bool onWalkway = s.y1 > top + 0.05f && s.y0 < top + kHeadroom;
            if (!onWalkway) continue;
            EXPECT_TRUE(s.breakable) << s.path << " stands in the way";
            EXPECT_LE(s.y1 - top, 0.8f) << s.path << " is too high to jump";
            for (const Solid& o : above)
                if (o.x1 > s.x0 - 0.3f && o.x0 < s.x1 + 0.3f && o.y0 > s.y1 && o.y0 < s.y1 + kHeadroom)
                    ADD_FAILURE() << o.path << " leaves no room over " << s.path;
        }
        // Every breakable obstacle has its stat asset.
        std::function<void(const nlohmann::json&)> assets = [&](const nlohmann::json& node) {
            for (const auto& c : node.value("components", nlohmann::json::array()))
                if (c["type"] == "DestructibleUnit") {
                    const nlohmann::json asset = Read(c["statsPath"].get<std::string>() + ".json");
                    ASSERT_TRUE(asset.is_object()) << c["statsPath"];
                    EXPECT_GT(asset["_hp"].get<float>(), 0);
                }
            for (const auto& child : node.value("children", nlohmann::json::array())) assets(child);
        };
        if (const nlohmann::json* w = Child(tmpl, "World")) assets(*w);
    }
}

// ---- the stages' placements: everything that appears stands on ground ----

// The walkway's segments (the ground pieces "Ground <n>"), sorted.
std::vector<std::pair<float, float>> Walkway(const nlohmann::json& tmpl) {
    std::vector<std::pair<float, float>> walk;
    const nlohmann::json* ground = Child(tmpl, "Ground");
    if (!ground) return walk;
    for (const auto& g : (*ground)["children"]) {
        if (g["name"].get<std::string>().rfind("Ground ", 0) != 0) continue;
        const float x = g["position"]["x"], w = g["scale"]["x"];
        walk.push_back({x - w / 2, x + w / 2});
    }
    std::sort(walk.begin(), walk.end());
    return walk;
}

// True when [x0, x1] lies on one segment, `margin` clear of its ends.
bool OnGround(const std::vector<std::pair<float, float>>& walk, float x0, float x1, float margin) {
    return std::any_of(walk.begin(), walk.end(),
                       [&](const auto& s) { return s.first + margin <= x0 && x1 <= s.second - margin; });
}

// Every node's world position by its path from the map's root ("Triggers/Base/Spawn"),
// and every component with the path of its node.
struct Scene {
    std::map<std::string, std::pair<float, float>> at;
    std::vector<std::pair<std::string, const nlohmann::json*>> components;
};

void Walk(const nlohmann::json& node, const std::string& path, float px, float py, Scene& out) {
    const float x = px + Num(node, "position", "x", 0), y = py + Num(node, "position", "y", 0);
    out.at[path] = {x, y};
    for (const auto& c : ArrayAt(node, "components")) out.components.push_back({path, &c});
    for (const auto& child : ArrayAt(node, "children")) Walk(child, path + "/" + child.value("name", ""), x, y, out);
}

Scene ReadScene(const nlohmann::json& tmpl) {
    Scene s;
    for (const auto& child : ArrayAt(tmpl, "children")) Walk(child, child.value("name", ""), 0, 0, s);
    return s;
}

// A reference "@A/B" to a node's world position; nullopt when it names none.
std::optional<std::pair<float, float>> PointAt(const Scene& s, const nlohmann::json& ref) {
    if (!ref.is_string() || !ref.get<std::string>().starts_with("@")) return std::nullopt;
    const auto it = s.at.find(ref.get<std::string>().substr(1));
    if (it == s.at.end()) return std::nullopt;
    return it->second;
}

TEST(CampaignStageData, EveryEnemyAndSpawnerStandsOnGround) {
    constexpr float kFoot = 0.3f;     // a soldier's foot, with a little to spare
    constexpr float kScatter = 5.0f;  // an enemy group's drop either side of its centre
    int spawners = 0;
    for (const std::string& id : Stages()) {
        SCOPED_TRACE(id);
        const nlohmann::json tmpl = Read("Map/" + id + ".json");
        const nlohmann::json layout = Read("JSON/Map Enemy Data/" + id + ".json");
        ASSERT_TRUE(tmpl.is_object());
        ASSERT_TRUE(layout.is_object());
        if (tmpl["components"][0].value("controllerType", 0) == 1) continue;  // a boat stage: water
        const auto walk = Walkway(tmpl);
        ASSERT_FALSE(walk.empty());
        for (const auto& r : layout["enemyData"]) {
            const float x = r["position"]["x"];
            EXPECT_TRUE(OnGround(walk, x, x, kFoot)) << "enemy " << r["index"] << " (kind " << r["id"] << ", zone "
                                                     << r["zoneId"] << ") at x " << x << " stands over no ground";
        }
        const Scene scene = ReadScene(tmpl);
        for (const auto& entry : scene.components) {
            // Named, not bound: a lambda below captures them.
            const auto& path = entry.first;
            const auto& c = entry.second;
            const std::string type = c->value("type", "");
            auto expectOnGround = [&](const nlohmann::json& ref, float reach, const char* what) {
                const auto p = PointAt(scene, ref);
                ASSERT_TRUE(p.has_value()) << path << ": " << what << " " << ref << " names no node";
                EXPECT_TRUE(OnGround(walk, p->first - reach, p->first + reach, kFoot))
                    << path << ": " << what << " at x " << p->first << " stands over no ground";
            };
            if (type == "HouseSpawnEnemy") {
                ++spawners;
                const auto l = PointAt(scene, (*c)["mostLeftPoint"]), r = PointAt(scene, (*c)["mostRightPoint"]);
                ASSERT_TRUE(l && r) << path;
                EXPECT_TRUE(OnGround(walk, std::min(l->first, r->first), std::max(l->first, r->first), kFoot))
                    << path << ": the posts " << l->first << ".." << r->first << " cross a cut";
            } else if (type == "MilitaryBase" || type == "LabDoorSpawnEnemy") {
                ++spawners;
                ASSERT_FALSE(ArrayAt(*c, "spawnPoints").empty()) << path;
                for (const auto& ref : ArrayAt(*c, "spawnPoints")) expectOnGround(ref, 0, "spawn point");
                EXPECT_FALSE(ArrayAt(*c, "enemyPrefabs").empty()) << path;
            } else if (type == "TriggerPointSpawnWaveEnemy") {
                ++spawners;
                expectOnGround((*c)["spawnPointCenter"], kScatter, "group centre");
            }
        }
    }
    EXPECT_GT(spawners, 0) << "the maps carry spawners";
}

// What would make a shipped stage unplayable: an unreadable map or layout,
// an enemy of a zone or pack that does not exist (its zone could never
// clear), no main zones, a zone reference that names no zone, or a hero that
// cannot be built (no template, or a level without its stat asset).
TEST(CampaignStageData, EveryShippedStageCanBePlayed) {
    for (const std::string& id : Stages()) {
        SCOPED_TRACE(id);
        const nlohmann::json tmpl = Read("Map/" + id + ".json");
        const nlohmann::json layout = Read("JSON/Map Enemy Data/" + id + ".json");
        ASSERT_TRUE(tmpl.is_object()) << "the map is unreadable";
        ASSERT_TRUE(layout.is_object()) << "the layout is unreadable";
        ASSERT_TRUE(layout.contains("enemyData") && layout["enemyData"].is_array());
        const nlohmann::json* mapc = nullptr;
        for (const auto& c : ArrayAt(tmpl, "components"))
            if (c.value("type", "") == "Map") mapc = &c;
        ASSERT_NE(mapc, nullptr);
        const Scene scene = ReadScene(tmpl);
        std::map<std::string, int> zoneAt;  // node path -> zone id
        for (const auto& [path, c] : scene.components)
            if (c->value("type", "") == "Zone") zoneAt[path] = c->value("id", 0);
        std::set<int> zones, packs = {1};  // the first pack comes with the stage
        ASSERT_FALSE(ArrayAt(*mapc, "mainZones").empty()) << "no main zones";
        for (const auto& ref : ArrayAt(*mapc, "mainZones")) {
            const std::string path = ref.get<std::string>().substr(1);
            ASSERT_TRUE(zoneAt.count(path)) << ref << " names no zone";
            zones.insert(zoneAt[path]);
        }
        for (const auto& [path, c] : scene.components)
            if (c->value("type", "") == "MapTriggerPoint" && c->value("triggerType", 0) == 2) {
                const std::string name = path.substr(path.rfind('/') + 1);
                packs.insert(std::stoi(name));
            }
        for (const auto& r : layout["enemyData"]) {
            EXPECT_TRUE(zones.count(r["zoneId"].get<int>()))
                << "enemy " << r["index"] << " belongs to zone " << r["zoneId"] << ", which the map lacks";
            EXPECT_TRUE(packs.count(r["packId"].get<int>()))
                << "enemy " << r["index"] << " comes with pack " << r["packId"] << ", which no trigger loads";
        }
    }
    // Every hero of the hero table is built from its template and has the
    // stat asset of every level it can reach.
    const nlohmann::json heroes = Read("JSON/Static Data/static_dudod_data.json");
    ASSERT_TRUE(heroes.is_object());
    ASSERT_FALSE(heroes.empty());
    for (const auto& [key, hero] : heroes.items()) {
        SCOPED_TRACE("hero " + key);
        EXPECT_TRUE(Read("Dudod/dudod_" + key + ".json").is_object()) << "no hero template";
        const size_t levels = hero["upgradeInfo"].size();
        ASSERT_GT(levels, 0u);
        for (size_t level = 1; level <= levels; ++level) {
            const nlohmann::json stats =
                Read("Scriptable Object/Dudod/" + key + "/dudod_" + key + "_lv" + std::to_string(level) + ".json");
            ASSERT_TRUE(stats.is_object()) << "no stats for level " << level;
            const float hp = stats.value("_hp", 0.f);
            EXPECT_TRUE(std::isfinite(hp) && hp > 1) << "level " << level << " health " << hp;
        }
    }
}

class CampaignStageBuildTest : public KernelFixture {};

TEST_F(CampaignStageBuildTest, EveryMapTemplateBuildsWithItsLayout) {
    for (const std::string& id : Stages()) {
        SCOPED_TRACE(id);
        GameData::currentStage = StageData(id, Difficulty::Normal);
        engine::GameObject* go = MapUtils::GetMapPrefab(id).Instantiate();
        ASSERT_NE(go, nullptr);
        Map* map = go->GetComponent<Map>();
        ASSERT_NE(map, nullptr);
        map->Init();
        ASSERT_TRUE(map->mapData.enemyData);
        EXPECT_EQ(map->CurrentZoneId(), 1);
        const bool boat = map->controllerType == ControllerType::Boat;
        EXPECT_EQ(map->remainingMainUnit > 0, !boat) << "only a boat stage has no lock in its first zone";
        EXPECT_NE(map->GetCurrentZone(), nullptr);
        EXPECT_TRUE(map->playerSpawnPoint);
        EXPECT_EQ(static_cast<bool>(map->FindEnemyPrefab(0)), !boat);
        EXPECT_EQ(controller->CampaignMap(), map);
        engine::GameObject::Destroy(go);
        Frames(1);
    }
}

}  // namespace
