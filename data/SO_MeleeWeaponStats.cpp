/*
 * Reads a melee weapon's four numbers from JSON into one flat class, with no kinds to choose from.
 * Load shares one parsed object per path through the cache, while FromJson builds a fresh one at
 * each successful call.
 */
#include "data/SO_MeleeWeaponStats.h"

#include "data/StatAssetCache.h"

using statasset::ReadField;

std::shared_ptr<const SO_MeleeWeaponStats> SO_MeleeWeaponStats::FromJson(const Json& json, std::string* error) {
    return statasset::Read<SO_MeleeWeaponStats>(json, error, [](const Json& j, const std::string& kind) {
        // Checked before reading, so another family's file fails instead of passing on whatever
        // fields share a name.
        if (!kind.empty() && kind != AssetType()) throw std::invalid_argument("not a melee weapon stats kind: " + kind);
        auto asset = std::make_shared<SO_MeleeWeaponStats>();
        ReadField(j, "_damage", asset->_damage);
        ReadField(j, "_attackTimePerSecond", asset->_attackTimePerSecond);
        ReadField(j, "_criticalRate", asset->_criticalRate);
        ReadField(j, "_criticalDamageBonus", asset->_criticalDamageBonus);
        return asset;
    });
}

std::shared_ptr<const SO_MeleeWeaponStats> SO_MeleeWeaponStats::Load(std::string_view path) {
    return StatAssetCache::Load<SO_MeleeWeaponStats>(path);
}
