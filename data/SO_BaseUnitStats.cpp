/*
 * Builds unit stat assets from JSON and checks their base numbers. FromJson picks the concrete
 * class by the asset's kind name, lets that class read its fields through the virtual ReadFields,
 * and only then validates. Load goes through StatAssetCache and answers the base type; LoadAs in
 * the header narrows it to the kind a unit needs.
 */
#include "data/SO_BaseUnitStats.h"

#include <functional>
#include <stdexcept>

#include "core/DebugCustom.h"
#include "data/SO_BossMegatankStats.h"
#include "data/SO_BossMegatronStats.h"
#include "data/SO_BossMonkeyStats.h"
#include "data/SO_BossProfessorStats.h"
#include "data/SO_BossSubmarineStats.h"
#include "data/SO_BossVenomStats.h"
#include "data/SO_EnemyFireStats.h"
#include "data/SO_EnemyHasProjectileStats.h"
#include "data/SO_EnemyHelicopterStats.h"
#include "data/SO_EnemySniperStats.h"
#include "data/StatAssetCache.h"

using statasset::ReadField;

using statasset::Make;

namespace {
// Each name must equal the asset's "assetType" text. A derived kind left out of this table would
// be built as the plain base class, and LoadAs would then report the wrong kind and return
// nullptr.
constexpr statasset::Kind<SO_BaseUnitStats> kKinds[] = {
    {"SO_EnemyFireStats", Make<SO_BaseUnitStats, SO_EnemyFireStats>},
    {"SO_EnemyHasProjectileStats", Make<SO_BaseUnitStats, SO_EnemyHasProjectileStats>},
    {"SO_EnemyHelicopterStats", Make<SO_BaseUnitStats, SO_EnemyHelicopterStats>},
    {"SO_EnemySniperStats", Make<SO_BaseUnitStats, SO_EnemySniperStats>},
    {"SO_BossMegatankStats", Make<SO_BaseUnitStats, SO_BossMegatankStats>},
    {"SO_BossMegatronStats", Make<SO_BaseUnitStats, SO_BossMegatronStats>},
    {"SO_BossVenomStats", Make<SO_BaseUnitStats, SO_BossVenomStats>},
    {"SO_BossMonkeyStats", Make<SO_BaseUnitStats, SO_BossMonkeyStats>},
    {"SO_BossProfessorStats", Make<SO_BaseUnitStats, SO_BossProfessorStats>},
    {"SO_BossSubmarineStats", Make<SO_BaseUnitStats, SO_BossSubmarineStats>},
};
}  // namespace

std::shared_ptr<const SO_BaseUnitStats> SO_BaseUnitStats::FromJson(const Json& json, std::string* error) {
    return statasset::Read<SO_BaseUnitStats>(json, error, [](const Json& j, const std::string& kind) {
        auto asset = statasset::MakeKind(kKinds, kind);
        // An unlisted name, including "SO_BaseUnitStats" itself, ends up here and gets the base
        // fields alone.
        if (!asset) asset = std::make_shared<SO_BaseUnitStats>();
        // A virtual call: for a boss it runs the boss's override, which reads the base fields
        // first. It must come before the checks, because a new asset has 0 health.
        asset->ReadFields(j);
        // Written as a negated comparison so that NaN is refused too: NaN > 0 is false, while a
        // test for `_hp <= 0` would let it through.
        if (!(asset->_hp > 0)) throw std::invalid_argument("_hp must be above 0");
        // Zero is allowed for these, unlike health. Fields added by a derived kind are not covered
        // by this loop.
        for (float v : {asset->_damage, asset->_bulletSpeed, asset->_moveSpeed, asset->_attackTimePerSecond,
                        asset->_criticalRate, asset->_criticalDamageBonus})
            if (!(v >= 0)) throw std::invalid_argument("a base number is below 0");
        return asset;
    });
}

std::shared_ptr<const SO_BaseUnitStats> SO_BaseUnitStats::Load(std::string_view path) {
    return StatAssetCache::Load<SO_BaseUnitStats>(path);
}

void SO_BaseUnitStats::LogWrongKind(std::string_view path, const char* kind) {
    DebugCustom::LogError("[LoadStatAsset] Wrong asset kind=" + std::string(kind) + " path=" + std::string(path));
}

// Overrides call this first, then read their own fields.
void SO_BaseUnitStats::ReadFields(const Json& j) {
    ReadField(j, "_damage", _damage);
    ReadField(j, "_bulletSpeed", _bulletSpeed);
    ReadField(j, "_hp", _hp);
    ReadField(j, "_moveSpeed", _moveSpeed);
    ReadField(j, "_attackTimePerSecond", _attackTimePerSecond);
    ReadField(j, "_criticalRate", _criticalRate);
    ReadField(j, "_criticalDamageBonus", _criticalDamageBonus);
}
