/*
 * Builds one grenade asset from JSON; Load goes through the cache, which calls FromJson back only
 * for a path not yet held.
 */
#include "data/SO_GrenadeStats.h"

#include "data/StatAssetCache.h"

using statasset::ReadField;

std::shared_ptr<const SO_GrenadeStats> SO_GrenadeStats::FromJson(const Json& json, std::string* error) {
    return statasset::Read<SO_GrenadeStats>(json, error, [](const Json& j, const std::string& kind) {
        // An empty kind passes, so a file without assetType is accepted; the throw becomes nullptr
        // and *error in statasset::Read.
        if (!kind.empty() && kind != AssetType()) throw std::invalid_argument("not a grenade stats kind: " + kind);
        auto asset = std::make_shared<SO_GrenadeStats>();
        ReadField(j, "_damage", asset->_damage);
        ReadField(j, "_radius", asset->_radius);
        ReadField(j, "_cooldown", asset->_cooldown);
        ReadField(j, "_criticalRate", asset->_criticalRate);
        ReadField(j, "_criticalDamageBonus", asset->_criticalDamageBonus);
        return asset;
    });
}

std::shared_ptr<const SO_GrenadeStats> SO_GrenadeStats::Load(std::string_view path) {
    return StatAssetCache::Load<SO_GrenadeStats>(path);
}
