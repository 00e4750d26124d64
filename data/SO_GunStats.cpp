#include "data/SO_GunStats.h"

#include "data/StatAssetCache.h"

using statasset::ReadField;

namespace {
template <class Kind>
std::shared_ptr<SO_GunStats> Make() {
    return std::make_shared<Kind>();
}

struct KindEntry {
    const char* name;
    std::shared_ptr<SO_GunStats> (*make)();
};
constexpr KindEntry kKinds[] = {
    {"SO_GunStats", Make<SO_GunStats>},
    {"SO_GunLaserStats", Make<SO_GunLaserStats>},
    {"SO_GunFireBallStats", Make<SO_GunFireBallStats>},
    {"SO_GunFlameStats", Make<SO_GunFlameStats>},
    {"SO_GunKamePowerStats", Make<SO_GunKamePowerStats>},
    {"SO_GunTeslaStats", Make<SO_GunTeslaStats>},
    {"SO_GunRocketChaserStats", Make<SO_GunRocketChaserStats>},
    {"SO_GunSplitStats", Make<SO_GunSplitStats>},
    {"SO_GunTeslaMiniStats", Make<SO_GunTeslaMiniStats>},
};
}  // namespace

std::shared_ptr<const SO_GunStats> SO_GunStats::FromJson(const Json& j, std::string* error) {
    try {
        if (!j.is_object()) throw std::invalid_argument("asset must be an object");
        std::string kind = statasset::AssetTypeOf(j);
        if (kind.empty()) kind = "SO_GunStats";
        for (const auto& entry : kKinds) {
            if (kind != entry.name) continue;
            auto asset = entry.make();
            asset->ReadFields(j);
            return asset;
        }
        if (error) *error = "not a gun stats kind: " + kind;
    } catch (const std::exception& e) {
        if (error) *error = e.what();
    }
    return nullptr;
}

std::shared_ptr<const SO_GunStats> SO_GunStats::Load(std::string_view path) {
    return StatAssetCache::Load<SO_GunStats>(path);
}

void SO_GunStats::ReadFields(const Json& j) {
    ReadField(j, "_hasCartouche", _hasCartouche);
    ReadField(j, "_damage", _damage);
    ReadField(j, "_attackTimePerSecond", _attackTimePerSecond);
    ReadField(j, "_bulletSpeed", _bulletSpeed);
    ReadField(j, "_bulletPerShoot", _bulletPerShoot);
    ReadField(j, "_ammo", _ammo);
    ReadField(j, "_criticalRate", _criticalRate);
    ReadField(j, "_criticalDamageBonus", _criticalDamageBonus);
}

void SO_GunLaserStats::ReadFields(const Json& j) {
    SO_GunStats::ReadFields(j);
    ReadField(j, "_timeApplyDamage", _timeApplyDamage);
}

void SO_GunFireBallStats::ReadFields(const Json& j) {
    SO_GunStats::ReadFields(j);
    ReadField(j, "_timeApplyDamage", _timeApplyDamage);
    ReadField(j, "_distance", _distance);
}

void SO_GunFlameStats::ReadFields(const Json& j) {
    SO_GunStats::ReadFields(j);
    ReadField(j, "_timeApplyDamage", _timeApplyDamage);
}

void SO_GunKamePowerStats::ReadFields(const Json& j) {
    SO_GunStats::ReadFields(j);
    ReadField(j, "_chargeTime", _chargeTime);
}

void SO_GunTeslaStats::ReadFields(const Json& j) {
    SO_GunStats::ReadFields(j);
    ReadField(j, "_timeApplyDamage", _timeApplyDamage);
    ReadField(j, "_numberEnemyChain", _numberEnemyChain);
}

void SO_GunRocketChaserStats::ReadFields(const Json& j) {
    SO_GunStats::ReadFields(j);
    ReadField(j, "_radiusDealDamage", _radiusDealDamage);
}

void SO_GunSplitStats::ReadFields(const Json& j) {
    SO_GunStats::ReadFields(j);
    ReadField(j, "_damageSplit", _damageSplit);
}

void SO_GunTeslaMiniStats::ReadFields(const Json& j) {
    SO_GunStats::ReadFields(j);
    ReadField(j, "_stunChance", _stunChance);
    ReadField(j, "_stunDuration", _stunDuration);
}
