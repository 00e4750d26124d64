#pragma once
// What the gun, grenade and melee weapon tables share: records keyed by
// weapon id, each naming its per-level stat asset by a path in which "{0}"
// stands for the level. A table derives from this with itself as Table and
// names its lookup in the error line:
//   static constexpr const char* kGetDataName = "GetStaticGunData";
#include <memory>
#include <string>

#include "core/DebugCustom.h"
#include "core/Dictionary.h"
#include "core/JsonIO.h"
#include "data/StatAssetCache.h"

template <class Table, class Record, class Stats>
class StaticWeaponTable : public Dictionary<int, Record> {
public:
    // The record, or nullptr with the error "[<kGetDataName>] NULL: <id>".
    const Record* GetData(int id) const {
        if (const Record* data = this->Find(id)) return data;
        DebugCustom::LogError(std::string("[") + Table::kGetDataName + "] NULL: " + std::to_string(id));
        return nullptr;
    }

    // The stat asset at the record's statsPath for that level; nullptr (logged)
    // for an unknown id or a missing or malformed asset.
    std::shared_ptr<const Stats> GetBaseStats(int id, int level) const {
        const Record* data = GetData(id);
        if (data == nullptr) return nullptr;
        return Stats::Load(StatAssetCache::FormatPath(data->statsPath, {level}));
    }

    friend void to_json(Json& j, const Table& t) { j = static_cast<const Dictionary<int, Record>&>(t); }
    friend void from_json(const Json& j, Table& t) { j.get_to(static_cast<Dictionary<int, Record>&>(t)); }
};
