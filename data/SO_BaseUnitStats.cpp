#include "data/SO_BaseUnitStats.h"

#include "data/StatAssetCache.h"

using statasset::ReadField;

std::shared_ptr<const SO_BaseUnitStats> SO_BaseUnitStats::FromJson(const Json& j, std::string* error) {
    try {
        if (!j.is_object()) throw std::invalid_argument("asset must be an object");
        auto asset = std::make_shared<SO_BaseUnitStats>();
        asset->ReadFields(j);
        return asset;
    } catch (const std::exception& e) {
        if (error) *error = e.what();
    }
    return nullptr;
}

std::shared_ptr<const SO_BaseUnitStats> SO_BaseUnitStats::Load(std::string_view path) {
    return StatAssetCache::Load<SO_BaseUnitStats>(path);
}

void SO_BaseUnitStats::ReadFields(const Json& j) {
    ReadField(j, "_damage", _damage);
    ReadField(j, "_bulletSpeed", _bulletSpeed);
    ReadField(j, "_hp", _hp);
    ReadField(j, "_moveSpeed", _moveSpeed);
    ReadField(j, "_attackTimePerSecond", _attackTimePerSecond);
    ReadField(j, "_criticalRate", _criticalRate);
    ReadField(j, "_criticalDamageBonus", _criticalDamageBonus);
}
