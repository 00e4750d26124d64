/*
 * Turns a gun's JSON into an object of the class its assetType names. Load asks the cache, which
 * calls FromJson on a miss; FromJson creates the kind from a table and then lets that object's own
 * ReadFields fill it, base fields first. Callers get a pointer to const, so the shared asset stays
 * as read.
 */
#include "data/SO_GunStats.h"

#include "data/StatAssetCache.h"

using statasset::ReadField;

using statasset::Make;

namespace {
// A kind missing here is rejected by FromJson even if its class exists. Each name repeats the text
// its class returns from AssetType().
constexpr statasset::Kind<SO_GunStats> kKinds[] = {
    {"SO_GunStats", Make<SO_GunStats, SO_GunStats>},
    {"SO_GunLaserStats", Make<SO_GunStats, SO_GunLaserStats>},
    {"SO_GunFireBallStats", Make<SO_GunStats, SO_GunFireBallStats>},
    {"SO_GunFlameStats", Make<SO_GunStats, SO_GunFlameStats>},
    {"SO_GunKamePowerStats", Make<SO_GunStats, SO_GunKamePowerStats>},
    {"SO_GunTeslaStats", Make<SO_GunStats, SO_GunTeslaStats>},
    {"SO_GunRocketChaserStats", Make<SO_GunStats, SO_GunRocketChaserStats>},
    {"SO_GunSplitStats", Make<SO_GunStats, SO_GunSplitStats>},
    {"SO_GunTeslaMiniStats", Make<SO_GunStats, SO_GunTeslaMiniStats>},
};
}  // namespace

std::shared_ptr<const SO_GunStats> SO_GunStats::FromJson(const Json& json, std::string* error) {
    return statasset::Read<SO_GunStats>(json, error, [](const Json& j, const std::string& kind) {
        // No assetType means the plain gun; any other text has to match a table name exactly, case
        // included.
        auto asset = statasset::MakeKind(kKinds, kind.empty() ? std::string("SO_GunStats") : kind);
        if (!asset) throw std::invalid_argument("not a gun stats kind: " + kind);
        // Virtual call: a SO_GunTeslaStats reads its chain count here although the pointer is to
        // the base.
        asset->ReadFields(j);
        return asset;
    });
}

std::shared_ptr<const SO_GunStats> SO_GunStats::Load(std::string_view path) {
    return StatAssetCache::Load<SO_GunStats>(path);
}

void SO_GunStats::ReadFields(const Json& j) {
    // An omitted or null entry leaves this true, while the numbers below stay 0.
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
    // Qualified so that it runs the base reader; without it _damage, _ammo and the rest would keep
    // their defaults.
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
