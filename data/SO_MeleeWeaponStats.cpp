#include "data/SO_MeleeWeaponStats.h"

#include "data/StatAssetCache.h"

using statasset::ReadField;

std::shared_ptr<const SO_MeleeWeaponStats> SO_MeleeWeaponStats::FromJson(const Json& j, std::string* error) {
    try {
        if (!j.is_object()) throw std::invalid_argument("asset must be an object");
        const std::string kind = statasset::AssetTypeOf(j);
        if (!kind.empty() && kind != AssetType()) throw std::invalid_argument("not a melee weapon stats kind: " + kind);
        auto asset = std::make_shared<SO_MeleeWeaponStats>();
        ReadField(j, "_damage", asset->_damage);
        ReadField(j, "_attackTimePerSecond", asset->_attackTimePerSecond);
        ReadField(j, "_criticalRate", asset->_criticalRate);
        ReadField(j, "_criticalDamageBonus", asset->_criticalDamageBonus);
        return asset;
    } catch (const std::exception& e) {
        if (error) *error = e.what();
    }
    return nullptr;
}

std::shared_ptr<const SO_MeleeWeaponStats> SO_MeleeWeaponStats::Load(std::string_view path) {
    return StatAssetCache::Load<SO_MeleeWeaponStats>(path);
}
