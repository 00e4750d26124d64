#pragma once
// The enemy layout of one campaign stage, shipped as the JSON object
// "JSON/Map Enemy Data/" + stage id with the keys "enemyData", "bomberData",
// "helicopterData" and "bossData", in any order. A key that is missing (or
// null) leaves its part absent, which the map tells apart from an empty list:
// no list means no coin split and no trigger-point group at all.
#include <optional>
#include <utility>
#include <vector>

#include "core/JsonIO.h"
#include "data/ItemDropData.h"
#include "engine/core/Math.h"

// One placed enemy.
struct EnemySpawnData {
    int index = 0;  // its position in enemyData, from 0
    int id = 0;     // enemy unit id; one of the map's enemy templates
    int level = 0;  // kept for the file's sake: placed enemies take the stage's level
    engine::Vector2 position;
    int zoneId = 0;
    int packId = 0;           // 1 at the start; k when the load-next-pack point k is touched
    bool isMainUnit = false;  // must die to clear its zone; always carries a bounty
    bool isCanMove = false;
    bool isCanJump = false;
    bool isRunPassArea = false;
    int bounty = 0;  // coins at death, written by the map's coin split
    std::vector<ItemDropData> items;

    EnemySpawnData() = default;
    EnemySpawnData(int id_, int level_, engine::Vector2 position_, int zoneId_, int packId_, bool isMainUnit_,
                   bool isCanMove_, bool isCanJump_, bool isRunPassArea_, std::vector<ItemDropData> items_)
        : id(id_),
          level(level_),
          position(position_),
          zoneId(zoneId_),
          packId(packId_),
          isMainUnit(isMainUnit_),
          isCanMove(isCanMove_),
          isCanJump(isCanJump_),
          isRunPassArea(isRunPassArea_),
          items(std::move(items_)) {}
};
JSON_RECORD(EnemySpawnData, index, id, level, position, zoneId, packId, isMainUnit, isCanMove, isCanJump, isRunPassArea,
            bounty, items)

struct BomberPointData {
    engine::Vector2 position;
    bool isFromLeft = false;
    int levelInNormal = 0;

    BomberPointData() = default;
    BomberPointData(engine::Vector2 position_, bool isFromLeft_, int levelInNormal_)
        : position(position_), isFromLeft(isFromLeft_), levelInNormal(levelInNormal_) {}
};
JSON_RECORD(BomberPointData, position, isFromLeft, levelInNormal)

struct HelicopterPointData {
    engine::Vector2 position;
    int levelInNormal = 0;
    bool isFinalBoss = false;

    HelicopterPointData() = default;
    HelicopterPointData(engine::Vector2 position_, int levelInNormal_, bool isFinalBoss_)
        : position(position_), levelInNormal(levelInNormal_), isFinalBoss(isFinalBoss_) {}
};
JSON_RECORD(HelicopterPointData, position, levelInNormal, isFinalBoss)

// Read by nothing in the battle: bosses come from the map's own trigger points.
struct BossPointData {
    engine::Vector2 position;
    int bossId = 0;

    BossPointData() = default;
    BossPointData(engine::Vector2 position_, int bossId_) : position(position_), bossId(bossId_) {}
};
JSON_RECORD(BossPointData, position, bossId)

struct MapData {
    std::optional<std::vector<EnemySpawnData>> enemyData;
    std::optional<std::vector<BomberPointData>> bomberData;
    std::optional<std::vector<HelicopterPointData>> helicopterData;
    std::optional<BossPointData> bossData;
};

namespace mapdata_json {
template <class T>
void Put(Json& j, const char* key, const std::optional<T>& part) {
    if (part) j[key] = *part;
}
template <class T>
void Get(const Json& j, const char* key, std::optional<T>& part) {
    part.reset();
    if (auto it = j.find(key); it != j.end() && !it->is_null()) part = it->template get<T>();
}
}  // namespace mapdata_json

// Absent parts are left out when written.
inline void to_json(Json& j, const MapData& t) {
    j = Json::object();
    mapdata_json::Put(j, "enemyData", t.enemyData);
    mapdata_json::Put(j, "bomberData", t.bomberData);
    mapdata_json::Put(j, "helicopterData", t.helicopterData);
    mapdata_json::Put(j, "bossData", t.bossData);
}
inline void from_json(const Json& j, MapData& t) {
    if (!j.is_object()) throw nlohmann::json::type_error::create(302, "layout must be an object", &j);
    mapdata_json::Get(j, "enemyData", t.enemyData);
    mapdata_json::Get(j, "bomberData", t.bomberData);
    mapdata_json::Get(j, "helicopterData", t.helicopterData);
    mapdata_json::Get(j, "bossData", t.bossData);
}
