// The data check of the shipped weapon, hero, skill and booster tables, their
// per-level stat assets and the localisation terms they name. Every fault is
// reported as "<resource>: <record and field>: <what is wrong>".
#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "WeaponTestResources.h"
#include "core/StaticValue.h"
#include "data/SO_BaseUnitStats.h"
#include "data/StatAssetCache.h"
#include "data/StaticBoosterData.h"
#include "data/StaticDudodData.h"
#include "data/StaticDudodSkillData.h"
#include "data/StaticGrenadeData.h"
#include "data/StaticGunData.h"
#include "data/StaticMeleeWeaponData.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace {

using SV = StaticValue;

// Gives the shortest text that reads back as the same float, so 0.1f prints as 0.1. to_chars
// writes no terminator, so the string is built up to the returned end pointer. 32 bytes are more
// than a float needs in this form.
std::string Num(float v) {
    char buf[32];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

// Collects faults instead of stopping at the first, so that one run lists everything wrong with
// the data. The checks below all add to the same object.
class Problems {
public:
    // Fixes the layout of a report line. BadValuesAreNamedByFileAndField searches for this text,
    // separators included.
    void Add(const std::string& file, const std::string& field, const std::string& what) {
        list_.push_back(file + ": " + field + ": " + what);
    }
    void Positive(const std::string& file, const std::string& field, float v) {
        // The comparison is negated so that NaN, which compares false with everything, is reported
        // too. isfinite adds positive infinity.
        if (!(v > 0.0f) || !std::isfinite(v)) Add(file, field, Num(v) + " must be above 0");
    }
    void AtLeast(const std::string& file, const std::string& field, float v, float low) {
        if (!(v >= low) || !std::isfinite(v)) Add(file, field, Num(v) + " must be at least " + Num(low));
    }
    void Percent(const std::string& file, const std::string& field, float v) {
        // Both ends are allowed. No finite test is needed here: NaN and infinity fail the range
        // itself.
        if (!(v >= 0.0f && v <= 100.0f)) Add(file, field, Num(v) + " must be within 0..100");
    }
    // Matches any part of a line, so an expected text may stop before a number that would be
    // awkward to predict.
    bool Has(const std::string& text) const {
        return std::any_of(list_.begin(), list_.end(),
                           [&](const std::string& s) { return s.find(text) != std::string::npos; });
    }
    const std::vector<std::string>& List() const { return list_; }
    std::string Text() const {
        std::string out;
        for (const auto& s : list_) out += s + "\n";
        return out;
    }

private:
    std::vector<std::string> list_;
};

// Reads one table and tells a missing file from one that can't be parsed. Either way the fault is
// already in p and the result is empty, so a caller only has to skip its checks.
template <class T>
std::optional<T> LoadTable(const char* path, Problems& p) {
    auto text = engine::Resources::TryLoadText(path);
    if (!text) {
        p.Add(path, "file", "missing");
        return std::nullopt;
    }
    std::string error;
    auto table = jsonio::Parse<T>(*text, &error);
    if (!table) p.Add(path, "file", "cannot be read: " + error);
    return table;
}

// Prices of rising from each level: entry 0 is never charged, the others
// must be positive and grow.
void CheckUpgradeInfo(Problems& p, const std::string& file, const std::string& who, const std::vector<int>& prices,
                      size_t minLevels) {
    // Too few entries don't end the check; the prices that are there are still examined.
    if (prices.size() < minLevels)
        p.Add(file, who + " upgradeInfo",
              "has " + std::to_string(prices.size()) + " levels, needs " + std::to_string(minLevels));
    // Starts at 1 because entry 0 is not a price.
    for (size_t i = 1; i < prices.size(); ++i) {
        const std::string field = who + " upgradeInfo[" + std::to_string(i) + "]";
        // Each entry gets at most one fault. The comparison with its predecessor starts at entry
        // 2, since entry 0 doesn't count. In {0, 500, 400}, entry 1 passes and entry 2 is reported
        // because 400 is not above 500.
        if (prices[i] <= 0)
            p.Add(file, field, std::to_string(prices[i]) + " must be above 0");
        else if (i > 1 && prices[i] <= prices[i - 1])
            p.Add(file, field, std::to_string(prices[i]) + " must be above upgradeInfo[" + std::to_string(i - 1) + "]");
    }
}

// A number in the JSON can be cast to the enumeration without being one of its values. Having no
// name is what shows that.
void CheckWays(Problems& p, const std::string& file, const std::string& who, const std::vector<WayToObtain>& ways) {
    for (size_t i = 0; i < ways.size(); ++i)
        if (!EnumToName(ways[i]))
            p.Add(file, who + " otherWayObtain[" + std::to_string(i) + "]",
                  std::to_string(static_cast<int>(ways[i])) + " is no way to obtain");
}

void CheckPrices(Problems& p, const std::string& file, const std::string& who, int coin, int gem, int medal) {
    if (coin < 0) p.Add(file, who + " coinUnlock", "must not be negative");
    if (gem < 0) p.Add(file, who + " gemUnlock", "must not be negative");
    if (medal < 0) p.Add(file, who + " medalUnlock", "must not be negative");
    // One positive price in any currency is enough. The fault is filed under coinUnlock although
    // it concerns all three prices, and it can come on top of a negative-price fault.
    if (coin <= 0 && gem <= 0 && medal <= 0) p.Add(file, who + " coinUnlock", "the weapon is sold for nothing");
}

// ------------------------------------------------------------------ guns --
struct ExpectedGun {
    int id;
    const char* name;
    // The path template expected in the table, with a placeholder for the level.
    const char* path;
    // The text AssetType() must return at each level of this gun.
    const char* kind;
};
// The reference for CheckGuns, in both directions: a row without a record is reported as missing,
// and a record without a row as no gun of the game. Adding a gun to the data therefore needs a row
// here.
const ExpectedGun kExpectedGuns[] = {
    {SV::GUN_ID_UZI, "UZI", SV::FORMAT_PATH_BASE_STATS_GUN_UZI, "SO_GunStats"},
    {SV::GUN_ID_M4, "M4 CQB", SV::FORMAT_PATH_BASE_STATS_GUN_M4, "SO_GunStats"},
    {SV::GUN_ID_SCAR_H, "SCAR H", SV::FORMAT_PATH_BASE_STATS_GUN_SCAR_H, "SO_GunStats"},
    {SV::GUN_ID_AWP, "AWP", SV::FORMAT_PATH_BASE_STATS_GUN_AWP, "SO_GunStats"},
    {SV::GUN_ID_SHOTGUN, "SHOTGUN", SV::FORMAT_PATH_BASE_STATS_SHOTGUN, "SO_GunStats"},
    {SV::GUN_ID_P100, "P100", SV::FORMAT_PATH_BASE_STATS_GUN_P100, "SO_GunStats"},
    {SV::GUN_ID_BULLPUP, "BULLPUP", SV::FORMAT_PATH_BASE_STATS_GUN_BULLPUP, "SO_GunStats"},
    {SV::GUN_ID_SNIPER_RIFLE, "SNIPER RIFLE", SV::FORMAT_PATH_BASE_STATS_GUN_SNIPER_RIFLE, "SO_GunStats"},
    {SV::GUN_ID_TESLA_MINI, "TESLA MINI", SV::FORMAT_PATH_BASE_STATS_GUN_TESLA_MINI, "SO_GunTeslaMiniStats"},
    {SV::GUN_ID_SPREAD, "SPREAD", SV::FORMAT_PATH_BASE_STATS_GUN_SPREAD, "SO_GunStats"},
    {SV::GUN_ID_ROCKET_CHASER, "ROCKET CHASER", SV::FORMAT_PATH_BASE_STATS_GUN_ROCKET_CHASER,
     "SO_GunRocketChaserStats"},
    {SV::GUN_ID_FAMAS, "FAMAS", SV::FORMAT_PATH_BASE_STATS_GUN_FAMAS, "SO_GunStats"},
    {SV::GUN_ID_LASER, "LASER", SV::FORMAT_PATH_BASE_STATS_GUN_LASER, "SO_GunLaserStats"},
    {SV::GUN_ID_SPLIT, "SPLIT", SV::FORMAT_PATH_BASE_STATS_GUN_SPLIT, "SO_GunSplitStats"},
    {SV::GUN_ID_FIRE_BALL, "FIRE BALL", SV::FORMAT_PATH_BASE_STATS_GUN_FIRE_BALL, "SO_GunFireBallStats"},
    {SV::GUN_ID_TESLA, "TESLA", SV::FORMAT_PATH_BASE_STATS_GUN_TESLA, "SO_GunTeslaStats"},
    {SV::GUN_ID_KAME_POWER, "KAME POWER", SV::FORMAT_PATH_BASE_STATS_GUN_KAME_POWER, "SO_GunKamePowerStats"},
    {SV::GUN_ID_FLAME, "FLAME", SV::FORMAT_PATH_BASE_STATS_GUN_FLAME, "SO_GunFlameStats"},
};

// The fields a gun kind adds, each a value the battle relies on.
void CheckGunKindFields(Problems& p, const std::string& file, const SO_GunStats& s) {
    // The pointer form of dynamic_cast gives null for another kind, so each test applies only to
    // its own kind and a plain SO_GunStats passes through untouched.
    if (auto k = dynamic_cast<const SO_GunLaserStats*>(&s)) p.Positive(file, "_timeApplyDamage", k->TimeApplyDamage());
    if (auto k = dynamic_cast<const SO_GunFlameStats*>(&s)) p.Positive(file, "_timeApplyDamage", k->TimeApplyDamage());
    if (auto k = dynamic_cast<const SO_GunFireBallStats*>(&s)) {
        p.Positive(file, "_timeApplyDamage", k->TimeApplyDamage());
        p.Positive(file, "_distance", k->Distance());
    }
    if (auto k = dynamic_cast<const SO_GunTeslaStats*>(&s)) {
        p.Positive(file, "_timeApplyDamage", k->TimeApplyDamage());
        // The count is an integer and is converted only because AtLeast takes floats. One enemy is
        // the minimum.
        p.AtLeast(file, "_numberEnemyChain", static_cast<float>(k->NumberEnemyChain()), 1);
    }
    if (auto k = dynamic_cast<const SO_GunKamePowerStats*>(&s)) p.Positive(file, "_chargeTime", k->ChargeTime());
    // The splash falloff divides by radius - 0.5.
    if (auto k = dynamic_cast<const SO_GunRocketChaserStats*>(&s))
        if (!(k->RadiusDealDamage() > 0.5f))
            p.Add(file, "_radiusDealDamage", Num(k->RadiusDealDamage()) + " must be above 0.5");
    if (auto k = dynamic_cast<const SO_GunSplitStats*>(&s)) p.Positive(file, "_damageSplit", k->DamageSplit());
    if (auto k = dynamic_cast<const SO_GunTeslaMiniStats*>(&s)) {
        p.Percent(file, "_stunChance", k->StunChance());
        p.Positive(file, "_stunDuration", k->StunDuration());
    }
}

// Works in three passes: each expected gun with its level assets, then battle power of special
// against normal guns, then their prices. The first pass fills the power lists that the second
// compares, so the order matters.
void CheckGuns(const _StaticGunData& guns, Problems& p) {
    const std::string file = SV::PATH_JSON_STATIC_GUN_DATA;
    std::set<int> expected;
    for (const auto& want : kExpectedGuns) expected.insert(want.id);
    // Looks for extra records. Missing ones are found by the loop over kExpectedGuns.
    for (const auto& [id, gun] : guns)
        if (!expected.count(id)) p.Add(file, "gun " + std::to_string(id), "is no gun of the game");

    // One set of used indexes for each kind, keyed by whether the gun is special. A normal and a
    // special gun may share an index.
    std::map<bool, std::set<int>> indexes;
    std::map<int, std::vector<float>> power;  // by gun, level 1 first
    for (const auto& want : kExpectedGuns) {
        const std::string who = "gun " + std::to_string(want.id);
        const StaticGunData* gun = guns.Find(want.id);
        if (gun == nullptr) {
            p.Add(file, who, "missing");
            // A missing gun gets no power list, so the comparison of the kinds ignores it.
            continue;
        }
        // The kind follows from the id, not from the record's own flag, so that a wrong flag can
        // be reported.
        const bool special = want.id >= 100;
        if (gun->id != want.id) p.Add(file, who + " id", std::to_string(gun->id) + " differs from its key");
        if (gun->isSpecialGun != special)
            p.Add(file, who + " isSpecialGun", special ? "must be true" : "must be false");
        if (gun->gunName != want.name)
            p.Add(file, who + " gunName", "\"" + gun->gunName + "\" must be \"" + want.name + "\"");
        if (gun->statsPath != want.path)
            p.Add(file, who + " statsPath", "\"" + gun->statsPath + "\" must be \"" + want.path + "\"");
        // A negative index is rejected before the insertion and doesn't occupy a place in the set.
        // insert() returns false in .second when the index is already taken.
        if (gun->index < 0 || !indexes[special].insert(gun->index).second)
            p.Add(file, who + " index", std::to_string(gun->index) + " must be unique among its kind and not negative");
        CheckPrices(p, file, who, gun->coinUnlock, gun->gemUnlock, gun->medalUnlock);
        // Special guns must charge for ammunition, while a normal gun may have a price of 0.
        if (special ? gun->ammoPrice <= 0 : gun->ammoPrice < 0)
            p.Add(file, who + " ammoPrice",
                  std::to_string(gun->ammoPrice) + (special ? " must be above 0" : " must not be negative"));
        CheckUpgradeInfo(p, file, who, gun->upgradeInfo, 2);
        CheckWays(p, file, who, gun->otherWayObtain);

        // The last level that loaded. After a gap, the next level is compared with the one before
        // the gap.
        std::shared_ptr<const SO_GunStats> previous;
        // The number of upgradeInfo entries is also the number of levels, and levels count from 1.
        // {0, 500, 400} therefore needs the assets for levels 1, 2 and 3.
        for (int level = 1; level <= static_cast<int>(gun->upgradeInfo.size()); ++level) {
            const std::string asset = StatAssetCache::FormatPath(gun->statsPath, {level});
            auto s = guns.GetBaseStats(want.id, level);
            if (!s) {
                p.Add(asset, "file", "missing or unreadable");
                // The 0 keeps the list aligned, so that entry l always belongs to level l + 1.
                // Without it, the later levels would move down and be compared with the wrong
                // level of other guns.
                power[want.id].push_back(0);
                continue;
            }
            // The remaining checks still run on an asset of the wrong kind. GetBattlePower gives 0
            // for a laser with plain stats, so such a level also gets a battle power fault.
            if (std::string(s->AssetType()) != want.kind)
                p.Add(asset, "assetType", std::string(s->AssetType()) + " must be " + want.kind);
            p.Positive(asset, "_damage", s->Damage());
            p.Positive(asset, "_attackTimePerSecond", s->AttackTimePerSecond());
            p.Positive(asset, "_bulletSpeed", s->BulletSpeed());
            p.Percent(asset, "_criticalRate", s->CriticalRate());
            p.AtLeast(asset, "_criticalDamageBonus", s->CriticalDamageBonus(), 0);
            // Only special guns must have ammunition, which matches the price rule above.
            if (special) p.Positive(asset, "_ammo", static_cast<float>(s->Ammo()));
            CheckGunKindFields(p, asset, *s);
            // Equal damage or ammunition is allowed from one level to the next. Battle power,
            // checked below, has to rise strictly.
            if (previous && s->Damage() < previous->Damage())
                p.Add(asset, "_damage", Num(s->Damage()) + " is below the level before");
            if (previous && s->Ammo() < previous->Ammo())
                p.Add(asset, "_ammo", std::to_string(s->Ammo()) + " is below the level before");
            const float bp = guns.GetBattlePower(want.id, level);
            if (!(bp > 0.0f) || !std::isfinite(bp)) p.Add(asset, "battle power", Num(bp) + " must be above 0");
            // The list is empty at level 1, so there is nothing to compare yet. back() is the
            // level directly before, including a 0 entered for a missing asset.
            if (!power[want.id].empty() && bp <= power[want.id].back())
                p.Add(asset, "battle power", Num(bp) + " must be above the level before");
            power[want.id].push_back(bp);
            previous = s;
        }
    }

    // Special guns are stronger and dearer than normal ones, level for level.
    size_t levels = SIZE_MAX;
    // Compares only as many levels as the shortest list has. If no gun has a list, levels stays at
    // SIZE_MAX, and the loop below tests for that before it uses it as a bound.
    for (const auto& [id, list] : power) levels = std::min(levels, list.size());
    for (size_t l = 0; levels != SIZE_MAX && l < levels; ++l) {
        // The starting values lose against any real entry: a normal gun has to beat 0 and a
        // special gun has to be below infinity. A 0 from a missing asset is therefore never the
        // best normal gun, but can be the weakest special one.
        float bestNormal = 0, weakestSpecial = INFINITY;
        int bestNormalId = -1, weakestSpecialId = -1;
        for (const auto& [id, list] : power) {
            if (id < 100 && list[l] > bestNormal) bestNormal = list[l], bestNormalId = id;
            if (id >= 100 && list[l] < weakestSpecial) weakestSpecial = list[l], weakestSpecialId = id;
        }
        // An id of -1 means that a kind has no candidate at this level, so nothing is compared.
        // Equal power is reported as well.
        if (bestNormalId >= 0 && weakestSpecialId >= 0 && !(weakestSpecial > bestNormal))
            p.Add(file, "gun " + std::to_string(weakestSpecialId) + " battle power",
                  "level " + std::to_string(l + 1) + " special gun is not stronger than gun " +
                      std::to_string(bestNormalId));
    }
    int dearestNormalGem = 0, cheapestSpecialGem = INT32_MAX;
    // For each upgrade step, the highest price any normal gun asks. The steps are map keys, so
    // guns with different numbers of levels can be combined.
    std::map<size_t, int> dearestNormalUpgrade;
    for (const auto& [id, gun] : guns) {
        // From here the kind comes from the record's flag, and all guns of the table take part,
        // not only the expected ones.
        if (!gun.isSpecialGun) {
            dearestNormalGem = std::max(dearestNormalGem, gun.gemUnlock);
            for (size_t i = 1; i < gun.upgradeInfo.size(); ++i)
                dearestNormalUpgrade[i] = std::max(dearestNormalUpgrade[i], gun.upgradeInfo[i]);
        } else if (gun.gemUnlock > 0) {
            cheapestSpecialGem = std::min(cheapestSpecialGem, gun.gemUnlock);
        }
    }
    for (const auto& [id, gun] : guns) {
        if (!gun.isSpecialGun) continue;
        const std::string who = "gun " + std::to_string(id);
        // A gem price of 0 is passed over, since the gun may be sold for another currency.
        if (gun.gemUnlock > 0 && gun.gemUnlock <= dearestNormalGem)
            p.Add(file, who + " gemUnlock", "must be above every normal gun's");
        // Steps that no normal gun has are skipped through count(). With a normal gun asking 500
        // for step 1, a special gun asking 300 is reported.
        for (size_t i = 1; i < gun.upgradeInfo.size(); ++i)
            if (dearestNormalUpgrade.count(i) && gun.upgradeInfo[i] <= dearestNormalUpgrade[i])
                p.Add(file, who + " upgradeInfo[" + std::to_string(i) + "]", "must be above every normal gun's");
    }
    (void)cheapestSpecialGem;
}

// -------------------------------------------------------------- grenades --
void CheckGrenades(const _StaticGrenadeData& grenades, Problems& p) {
    const std::string file = SV::PATH_JSON_STATIC_GRENADE_DATA;
    struct Expected {
        int id;
        // Null means that no particular name is required. The name must still not be empty.
        const char* name;
        const char* path;
    } specs[] = {{SV::GRENADE_ID_F1, "F1-NADE", SV::FORMAT_PATH_BASE_STATS_GRENADE},
                 {SV::GRENADE_ID_TET_HOLIDAY, nullptr, SV::FORMAT_PATH_BASE_STATS_GRENADE_TET}};
    // Catches extra grenades, which the loop below would not see. The number in the message is
    // plain text and has to change along with specs.
    if (grenades.size() != std::size(specs)) p.Add(file, "grenades", std::to_string(grenades.size()) + " instead of 2");
    for (const auto& want : specs) {
        const std::string who = "grenade " + std::to_string(want.id);
        const StaticGrenadeData* g = grenades.Find(want.id);
        if (g == nullptr) {
            p.Add(file, who, "missing");
            continue;
        }
        if (g->id != want.id) p.Add(file, who + " id", "differs from its key");
        if (want.name && g->grenadeName != want.name)
            p.Add(file, who + " grenadeName", "must be \"" + std::string(want.name) + "\"");
        if (g->grenadeName.empty()) p.Add(file, who + " grenadeName", "is empty");
        if (g->statsPath != want.path) p.Add(file, who + " statsPath", "must be \"" + std::string(want.path) + "\"");
        if (g->pricePerUnit <= 0) p.Add(file, who + " pricePerUnit", "must be above 0");
        CheckPrices(p, file, who, g->coinUnlock, g->gemUnlock, g->medalUnlock);
        CheckUpgradeInfo(p, file, who, g->upgradeInfo, 2);
        CheckWays(p, file, who, g->otherWayObtain);
        // Starting at 0 lets one comparison cover two rules: level 1 must be above 0, and each
        // later level above its predecessor.
        float lastPower = 0;
        for (int level = 1; level <= static_cast<int>(g->upgradeInfo.size()); ++level) {
            const std::string asset = StatAssetCache::FormatPath(g->statsPath, {level});
            auto s = grenades.GetBaseStats(want.id, level);
            if (!s) {
                p.Add(asset, "file", "missing or unreadable");
                // A missing level leaves lastPower alone, so the next one is measured against the
                // last level that loaded.
                continue;
            }
            p.Positive(asset, "_damage", s->Damage());
            if (!(s->Radius() > 0.5f)) p.Add(asset, "_radius", Num(s->Radius()) + " must be above 0.5");
            p.Positive(asset, "_cooldown", s->Cooldown());
            p.Percent(asset, "_criticalRate", s->CriticalRate());
            p.AtLeast(asset, "_criticalDamageBonus", s->CriticalDamageBonus(), 0);
            const float bp = grenades.GetBattlePower(want.id, level);
            if (!(bp > lastPower)) p.Add(asset, "battle power", Num(bp) + " must be above the level before and 0");
            // Stored even when it was just reported, so the next level is compared with its
            // neighbour and not with an older, higher value.
            lastPower = bp;
            // The battle throws every grenade with the base family's stats: the
            // screen must show those.
            auto battle =
                SO_GrenadeStats::Load(StatAssetCache::FormatPath(SV::FORMAT_PATH_BASE_STATS_GRENADE, {level}));
            // Exact comparison is intended, because any difference is a fault. If the base asset
            // is missing there is nothing to compare here. The critical values are not part of
            // this check.
            if (battle && (battle->Damage() != s->Damage() || battle->Radius() != s->Radius() ||
                           battle->Cooldown() != s->Cooldown()))
                p.Add(asset, "_damage", "differs from the stats the battle throws (grenade_base)");
        }
    }
}

// --------------------------------------------------------- melee weapons --
void CheckMeleeWeapons(const _StaticMeleeWeaponData& weapons, Problems& p) {
    // Follows the same steps as the grenade check: the number of records, each expected weapon's
    // fields, then its level assets with rising battle power.
    const std::string file = SV::PATH_JSON_STATIC_MELEE_WEAPON_DATA;
    struct Expected {
        int id;
        const char* name;
        const char* path;
    } specs[] = {{SV::MELEE_WEAPON_ID_KNIFE, "KNIFE", SV::FORMAT_PATH_BASE_STATS_KNIFE},
                 {SV::MELEE_WEAPON_ID_PAN, "PANUBG", SV::FORMAT_PATH_BASE_STATS_PAN},
                 {SV::MELEE_WEAPON_ID_GUITAR, "GUITAR", SV::FORMAT_PATH_BASE_STATS_GUITAR}};
    // Reports extra records, which the loop over specs can't notice. As with the grenades, the 3
    // in the message is fixed text.
    if (weapons.size() != std::size(specs))
        p.Add(file, "melee weapons", std::to_string(weapons.size()) + " instead of 3");
    for (const auto& want : specs) {
        const std::string who = "melee weapon " + std::to_string(want.id);
        const StaticMeleeWeaponData* m = weapons.Find(want.id);
        if (m == nullptr) {
            p.Add(file, who, "missing");
            continue;
        }
        if (m->id != want.id) p.Add(file, who + " id", "differs from its key");
        if (m->weaponName != want.name) p.Add(file, who + " weaponName", "must be \"" + std::string(want.name) + "\"");
        if (m->statsPath != want.path) p.Add(file, who + " statsPath", "must be \"" + std::string(want.path) + "\"");
        CheckPrices(p, file, who, m->coinUnlock, m->gemUnlock, m->medalUnlock);
        CheckUpgradeInfo(p, file, who, m->upgradeInfo, 2);
        CheckWays(p, file, who, m->otherWayObtain);
        float lastPower = 0;
        // Each upgradeInfo entry stands for one level, so a longer price list also demands more
        // stat assets.
        for (int level = 1; level <= static_cast<int>(m->upgradeInfo.size()); ++level) {
            const std::string asset = StatAssetCache::FormatPath(m->statsPath, {level});
            auto s = weapons.GetBaseStats(want.id, level);
            if (!s) {
                p.Add(asset, "file", "missing or unreadable");
                continue;
            }
            p.Positive(asset, "_damage", s->Damage());
            p.Positive(asset, "_attackTimePerSecond", s->AttackTimePerSecond());
            p.Percent(asset, "_criticalRate", s->CriticalRate());
            p.AtLeast(asset, "_criticalDamageBonus", s->CriticalDamageBonus(), 0);
            const float bp = weapons.GetBattlePower(want.id, level);
            // The negated form also reports NaN, which a plain "bp <= lastPower" would let
            // through.
            if (!(bp > lastPower)) p.Add(asset, "battle power", Num(bp) + " must be above the level before and 0");
            lastPower = bp;
        }
    }
}

// ------------------------------------------------------------------ hero --
void CheckHeroes(const _StaticDudodData& heroes, Problems& p) {
    const std::string file = SV::PATH_JSON_STATIC_DUDOD_DATA;
    // Only this hero must exist and gets the full check. Any other hero in the table is checked
    // only for an id that equals its key.
    const StaticDudodData* hero = heroes.Find(SV::DUDOD_ID_JOHN);
    if (hero == nullptr) {
        p.Add(file, "hero 0", "missing");
        // Everything after this point reads the hero's record, so there is nothing more to check
        // without it.
        return;
    }
    for (const auto& [id, h] : heroes)
        if (h.id != id) p.Add(file, "hero " + std::to_string(id) + " id", "differs from its key");
    if (hero->dudodName.empty()) p.Add(file, "hero 0 dudodName", "is empty");
    // The hero needs at least ten levels, where weapons need two.
    CheckUpgradeInfo(p, file, "hero 0", hero->upgradeInfo, 10);
    std::shared_ptr<const SO_BaseUnitStats> previous;
    for (int level = 1; level <= static_cast<int>(hero->upgradeInfo.size()); ++level) {
        // This template takes two values, first the hero's id and then the level. Swapping them
        // would name another file.
        const std::string asset = StatAssetCache::FormatPath(SV::FORMAT_PATH_BASE_STATS_DUDOD, {hero->id, level});
        auto s = SO_BaseUnitStats::Load(asset);
        if (!s) {
            p.Add(asset, "file", "missing or unreadable");
            continue;
        }
        p.Positive(asset, "_hp", s->HP());
        p.Positive(asset, "_moveSpeed", s->MoveSpeed());
        p.Positive(asset, "_attackTimePerSecond", s->AttackTimePerSecond());
        // A hero may have 0 damage of his own, unlike the weapons, whose damage must be positive.
        p.AtLeast(asset, "_damage", s->Damage(), 0);
        p.Percent(asset, "_criticalRate", s->CriticalRate());
        p.AtLeast(asset, "_criticalDamageBonus", s->CriticalDamageBonus(), 0);
        // Health must rise with each level, while the speed checked next may stay the same but not
        // drop.
        if (previous && !(s->HP() > previous->HP()))
            p.Add(asset, "_hp", Num(s->HP()) + " must be above the level before");
        if (previous && s->MoveSpeed() < previous->MoveSpeed())
            p.Add(asset, "_moveSpeed", Num(s->MoveSpeed()) + " is below the level before");
        previous = s;
    }
}

// ---------------------------------------------------------------- skills --
void CheckSkills(const _StaticDudodSkillData& skills, Problems& p) {
    const std::string file = SV::PATH_JSON_STATIC_DUDOD_SKILL_DATA;
    // The ids that must be of type Active. Any other id in the table must be Passive.
    const std::set<int> active = {5, 11, 17};
    // Points into the skills table, which stays unchanged while this function runs. The map serves
    // the search for gaps and the walk along the requirements.
    std::map<int, const StaticDudodSkillData*> byId;
    for (size_t i = 0; i < skills.size(); ++i)
        if (!byId.emplace(skills[i].id, &skills[i]).second)
            p.Add(file, "skill " + std::to_string(skills[i].id) + " id", "appears twice");
    // Ids run from 0 to 17 without gaps. An id outside that range is reported in the loop over the
    // records.
    for (int id = 0; id < 18; ++id)
        if (!byId.count(id)) p.Add(file, "skill " + std::to_string(id), "missing");
    // Runs over the records and not over byId, so that the second of two records with the same id
    // is checked too.
    for (const auto& s : skills) {
        const std::string who = "skill " + std::to_string(s.id);
        if (s.id < 0 || s.id > 17) p.Add(file, who + " id", "is no skill of hero 0's tree");
        if (s.dudodId != SV::DUDOD_ID_JOHN) p.Add(file, who + " dudodId", "must be 0");
        // Compares two yes-or-no answers, so one test catches both an active skill marked Passive
        // and a passive one marked Active.
        if ((s.type == SkillType::Active) != (active.count(s.id) != 0))
            p.Add(file, who + " type", active.count(s.id) ? "must be Active" : "must be Passive");
        if (!EnumToName(s.catergory)) p.Add(file, who + " catergory", "is no category");
        if (s.skillName.empty()) p.Add(file, who + " skillName", "is empty");
        if (s.maxLevel < 1) p.Add(file, who + " maxLevel", "must be at least 1");
        // There must be a value for each level. More values than levels are accepted.
        if (static_cast<int>(s.values.size()) < s.maxLevel)
            p.Add(file, who + " values",
                  std::to_string(s.values.size()) + " values for " + std::to_string(s.maxLevel) + " levels");
        for (size_t i = 1; i < s.values.size(); ++i)
            if (!(s.values[i] > s.values[i - 1]))
                p.Add(file, who + " values[" + std::to_string(i) + "]", "must be above the level before");
        for (size_t i = 0; i < s.values.size(); ++i)
            if (!(s.values[i] > 0.0f)) p.Add(file, who + " values[" + std::to_string(i) + "]", "must be above 0");
        // Prices are indexed by the level being left. With maxLevel 5 the loop below checks
        // entries 1 to 4, and entry 0 is not looked at. The second bound in that loop keeps it
        // inside a list that is too short.
        if (static_cast<int>(s.upgradePrice.size()) < s.maxLevel)
            p.Add(file, who + " upgradePrice", "needs a price for every level below " + std::to_string(s.maxLevel));
        for (int level = 1; level < s.maxLevel && level < static_cast<int>(s.upgradePrice.size()); ++level)
            if (s.upgradePrice[level] <= 0)
                p.Add(file, who + " upgradePrice[" + std::to_string(level) + "]", "must be above 0");
        if (s.isRequirePreviousSkill) {
            auto it = byId.find(s.requireSkillId);
            // The order of the tests matters: it->second may be read only after the search is
            // known to have succeeded. A skill that requires itself is reported here and again as
            // a loop below.
            if (it == byId.end() || s.requireSkillId == s.id || it->second->dudodId != s.dudodId)
                p.Add(file, who + " requireSkillId",
                      std::to_string(s.requireSkillId) + " is no other skill of its hero");
        }
    }
    // The tutorial has the player train skill 6 with his first point.
    if (auto it = byId.find(6); it != byId.end() && it->second->isRequirePreviousSkill)
        p.Add(file, "skill 6 isRequirePreviousSkill", "must be false: the tutorial trains it first");
    // No chain of requirements may loop.
    for (const auto& [id, s] : byId) {
        // Counts the requirements followed from this skill. Eighteen skills without a loop can't
        // have more than 17 in a row, so passing 18 means that the walk has come round again. The
        // limit in the loop condition is also what ends the walk in that case, at 19.
        int steps = 0;
        for (const auto* at = s; at && at->isRequirePreviousSkill && steps <= 18; ++steps) {
            auto it = byId.find(at->requireSkillId);
            // An unknown id ends the walk quietly, because the loop above has already reported it.
            at = it == byId.end() ? nullptr : it->second;
        }
        if (steps > 18) p.Add(file, "skill " + std::to_string(id) + " requireSkillId", "requirements loop");
    }
}

// -------------------------------------------------------------- boosters --
void CheckBoosters(const _StaticBoosterData& boosters, Problems& p) {
    const std::string file = SV::PATH_JSON_STATIC_BOOSTER_DATA;
    // The boosters that must be on sale are listed by hand. A new enumeration value isn't checked
    // until it is added here.
    for (BoosterType type : {BoosterType::Hp, BoosterType::Grenade, BoosterType::Damage, BoosterType::CoinMagnet,
                             BoosterType::Speed, BoosterType::Critical}) {
        const std::string who = std::string("booster ") + EnumToName(type);
        const StaticBoosterData* b = boosters.Find(type);
        if (b == nullptr) {
            p.Add(file, who, "missing");
            continue;
        }
        if (b->type != type) p.Add(file, who + " type", "differs from its key");
        if (b->price <= 0) p.Add(file, who + " price", "must be above 0");
        if (b->boosterName.empty()) p.Add(file, who + " boosterName", "is empty");
        // A value of 0 is accepted here, but the price must be positive.
        if (b->value < 0) p.Add(file, who + " value", "must not be negative");
    }
    if (boosters.ContainsKey(BoosterType::None)) p.Add(file, "booster None", "is no booster to sell");
}

// ---------------------------------------------------------- localisation --
const std::map<std::string, std::string> kWeaponNameTerms = {
    {"UZI", "PlayerWeapon.UZIName"},
    {"M4 CQB", "PlayerWeapon.M4-CQBName"},
    {"SCAR H", "PlayerWeapon.SCAR-HName"},
    {"AWP", "PlayerWeapon.AWPName"},
    {"SHOTGUN", "PlayerWeapon.SHOTGUNName"},
    {"P100", "PlayerWeapon.P100Name"},
    {"BULLPUP", "PlayerWeapon.BULLPUPName"},
    {"SNIPER RIFLE", "PlayerWeapon.SNIPER-RIFLEName"},
    {"TESLA MINI", "PlayerWeapon.TESLA-MININame"},
    {"SPREAD", "PlayerWeapon.SPREADName"},
    {"ROCKET CHASER", "PlayerWeapon.ROCKET-CHASERName"},
    {"FAMAS", "PlayerWeapon.FAMASName"},
    {"LASER", "PlayerWeapon.LASERName"},
    {"SPLIT", "PlayerWeapon.SPLITName"},
    {"FIRE BALL", "PlayerWeapon.FIRE-BALLName"},
    {"TESLA", "PlayerWeapon.TESLAName"},
    {"KAME POWER", "PlayerWeapon.KAME-POWERName"},
    {"FLAME", "PlayerWeapon.FLAMEName"},
    {"F1-NADE", "PlayerWeapon.F1-NADEName"},
    {"KNIFE", "PlayerWeapon.KnifeName"},
    {"PANUBG", "PlayerWeapon.PANUBGName"},
    {"GUITAR", "PlayerWeapon.GUITARName"},
};

// One such letter is enough, so a text may mix Persian with Latin names or digits. The range is
// the whole Arabic block and can't tell Persian from Arabic.
bool HasPersianLetters(const std::string& text) {
    // UTF-8 lead bytes 0xD8..0xDB cover U+0600..U+06FF.
    return std::any_of(text.begin(), text.end(), [](char c) {
        // char may be signed, in which case 0xD8 would be negative and the range test would always
        // fail.
        auto u = static_cast<unsigned char>(c);
        return u >= 0xD8 && u <= 0xDB;
    });
}

void CheckTerms(Problems& p, const std::vector<std::string>& weaponNames) {
    // The list is built once and then applied to both languages, so each must have the same terms.
    std::vector<std::pair<std::string, bool>> terms;  // term, formatted with {0}
    for (const auto& name : weaponNames) {
        auto it = kWeaponNameTerms.find(name);
        // A weapon name without an entry in kWeaponNameTerms is passed over without a report, so a
        // new weapon's term is checked only after it is added there.
        if (it != kWeaponNameTerms.end()) terms.emplace_back(it->second, false);
    }
    // The terms count from 1 to 18, while the skill ids count from 0 to 17.
    for (int n = 1; n <= 18; ++n) {
        terms.emplace_back("MainMenu.SkillTree.SkillName" + std::to_string(n), false);
        // Descriptions are marked true because they must hold {0}, the place for the skill's
        // value.
        terms.emplace_back("MainMenu.SkillTree.SkillDescriptionMain" + std::to_string(n), true);
    }
    for (const char* caption :
         {"SDSDamageIncrease", "SDSStunDuration", "SDDuration", "SDHPIncrease", "SDEvadeChance", "SDDamageReduce",
          "SDHPRestore", "SDBonus", "SDSpeedIncrease", "SDHPRestoreIncrease", "SDCooldownDecrease", "SDStatsIncrease"})
        terms.emplace_back(std::string("MainMenu.SkillTree.") + caption, false);
    for (int n = 1; n <= 6; ++n) {
        terms.emplace_back("GamePlay.BoosterName" + std::to_string(n), false);
        terms.emplace_back("GamePlay.BoosterDescription" + std::to_string(n), false);
    }
    terms.emplace_back("MainMenu.Character0.Name", false);

    for (const char* language : {"English", "Persian"}) {
        const std::string file = std::string("Localization/") + language + "/weapons";
        auto json = engine::Resources::TryLoadText(file);
        Json dict;
        try {
            // A missing file leaves a null Json, which is reported below as no object. Text that
            // can't be parsed throws and gets its own message. Both cases go on to the next
            // language.
            dict = json ? Json::parse(*json) : Json();
        } catch (const std::exception& e) {
            p.Add(file, "file", std::string("cannot be read: ") + e.what());
            continue;
        }
        if (!dict.is_object()) {
            p.Add(file, "file", "missing or not an object of terms");
            continue;
        }
        for (const auto& [term, formatted] : terms) {
            auto it = dict.find(term);
            // The type is tested before the text is read, because get<std::string>() throws on a
            // value of another type.
            if (it == dict.end() || !it->is_string() || it->get<std::string>().empty()) {
                p.Add(file, term, "missing or empty");
                continue;
            }
            const std::string text = it->get<std::string>();
            if (formatted && text.find("{0}") == std::string::npos) p.Add(file, term, "has no {0} for the value");
            // Finds terms left untranslated: "AWP" in the Persian file is reported. The English
            // texts have no matching test.
            if (std::string(language) == "Persian" && !HasPersianLetters(text)) p.Add(file, term, "is not Persian");
        }
    }
}

// Every table and asset of the set under the current resources folder.
Problems CheckShippedSet() {
    Problems p;
    // Weapon names gathered from the three weapon tables for CheckTerms, which is why that call
    // comes last. A table that can't be loaded adds no names, and its name terms are then not
    // checked.
    std::vector<std::string> names;
    if (auto guns = LoadTable<_StaticGunData>(SV::PATH_JSON_STATIC_GUN_DATA, p)) {
        CheckGuns(*guns, p);
        for (const auto& [id, g] : *guns) names.push_back(g.gunName);
    }
    if (auto grenades = LoadTable<_StaticGrenadeData>(SV::PATH_JSON_STATIC_GRENADE_DATA, p)) {
        CheckGrenades(*grenades, p);
        for (const auto& [id, g] : *grenades) names.push_back(g.grenadeName);
    }
    if (auto melee = LoadTable<_StaticMeleeWeaponData>(SV::PATH_JSON_STATIC_MELEE_WEAPON_DATA, p)) {
        CheckMeleeWeapons(*melee, p);
        for (const auto& [id, m] : *melee) names.push_back(m.weaponName);
    }
    // The hero, skill and booster checks stand alone. None needs another table, so a failed load
    // skips only its own check.
    if (auto heroes = LoadTable<_StaticDudodData>(SV::PATH_JSON_STATIC_DUDOD_DATA, p)) CheckHeroes(*heroes, p);
    if (auto skills = LoadTable<_StaticDudodSkillData>(SV::PATH_JSON_STATIC_DUDOD_SKILL_DATA, p))
        CheckSkills(*skills, p);
    if (auto boosters = LoadTable<_StaticBoosterData>(SV::PATH_JSON_STATIC_BOOSTER_DATA, p))
        CheckBoosters(*boosters, p);
    CheckTerms(p, names);
    return p;
}

}  // namespace

TEST(WeaponDataCheck, ShippedSetIsComplete) {
    engine::LogCapture log;  // keeps misses out of the console; they are reported below
    const Problems p = CheckShippedSet();
    // Prints the whole list on failure, one fault to a line.
    EXPECT_TRUE(p.List().empty()) << p.Text();
}

TEST(WeaponDataCheck, BadValuesAreNamedByFileAndField) {
    // Has to exist before the first Write and stay alive through CheckShippedSet, which reads the
    // files written here.
    WeaponTestResources res;
    // Gun 3 has falling prices and lacks level 3. Gun 103 asks 300 for its first upgrade, below
    // the 500 of gun 3. The other expected guns are left out, so they count as missing.
    res.Write(SV::PATH_JSON_STATIC_GUN_DATA, R"({
        "3": {"id": 3, "gunName": "AWP", "statsPath": "Scriptable Object/Gun/AWP/gun_awp_lv{0}",
              "coinUnlock": 100, "upgradeInfo": [0, 500, 400]},
        "103": {"id": 103, "isSpecialGun": true, "gunName": "LASER", "ammoPrice": 5, "gemUnlock": 900,
                "statsPath": "Scriptable Object/Gun/Laser/gun_laser_lv{0}", "upgradeInfo": [0, 300]}})");
    res.Write("Scriptable Object/Gun/AWP/gun_awp_lv1",
              R"({"_damage": 30, "_attackTimePerSecond": 1, "_bulletSpeed": 20})");
    // Damage falls from 30 to 20. With one attack per second and no criticals, battle power falls
    // too, which gives two faults for one file.
    res.Write("Scriptable Object/Gun/AWP/gun_awp_lv2",
              R"({"_damage": 20, "_attackTimePerSecond": 1, "_bulletSpeed": 20})");
    res.Write("Scriptable Object/Gun/Laser/gun_laser_lv1",
              R"({"assetType": "SO_GunLaserStats", "_damage": 10, "_attackTimePerSecond": 1, "_bulletSpeed": 20,
                  "_ammo": 100, "_timeApplyDamage": 0})");
    // Without an assetType the asset is read as SO_GunStats, which is the wrong kind for the
    // laser.
    res.Write("Scriptable Object/Gun/Laser/gun_laser_lv2", R"({"_damage": 12, "_attackTimePerSecond": 1,
                  "_bulletSpeed": 20, "_ammo": 100, "_criticalRate": 120})");
    res.Write(SV::PATH_JSON_STATIC_BOOSTER_DATA, R"({"Hp": {"type": 0, "boosterName": "HP", "price": 0}})");
    // One record with several faults: two values for five levels, a requirement on skill 40, which
    // doesn't exist, and a requirement on the skill that the tutorial trains first.
    res.Write(SV::PATH_JSON_STATIC_DUDOD_SKILL_DATA,
              R"([{"id": 6, "dudodId": 0, "skillName": "X", "maxLevel": 5, "values": [1, 2],
                   "isRequirePreviousSkill": true, "requireSkillId": 40}])");
    res.Write(SV::PATH_JSON_STATIC_GRENADE_DATA, "{ not json");
    // No English file and no hero table are written, which covers the two reports of a missing
    // file.
    res.Write("Localization/Persian/weapons", R"({"PlayerWeapon.AWPName": "AWP"})");

    engine::LogCapture log;
    const Problems p = CheckShippedSet();
    // These are parts of the lines to be found, not the full list. The set causes many more
    // faults, and those don't fail the test. Some entries stop before a value or parser message
    // that could vary.
    const char* expected[] = {
        "JSON/Static Data/static_gun_data: gun 3 upgradeInfo[2]: 400 must be above upgradeInfo[1]",
        "JSON/Static Data/static_gun_data: gun 0: missing",
        "Scriptable Object/Gun/AWP/gun_awp_lv2: _damage: 20 is below the level before",
        "Scriptable Object/Gun/AWP/gun_awp_lv2: battle power: ",
        "Scriptable Object/Gun/Laser/gun_laser_lv1: _timeApplyDamage: 0 must be above 0",
        "Scriptable Object/Gun/Laser/gun_laser_lv2: assetType: SO_GunStats must be SO_GunLaserStats",
        "Scriptable Object/Gun/Laser/gun_laser_lv2: _criticalRate: 120 must be within 0..100",
        "JSON/Static Data/static_gun_data: gun 103 upgradeInfo[1]: must be above every normal gun's",
        "JSON/Static Data/static_booster_data: booster Hp price: must be above 0",
        "JSON/Static Data/static_booster_data: booster Critical: missing",
        "JSON/Static Data/static_dudod_skill_data: skill 6 values: 2 values for 5 levels",
        "JSON/Static Data/static_dudod_skill_data: skill 6 requireSkillId: 40 is no other skill of its hero",
        "JSON/Static Data/static_dudod_skill_data: skill 6 isRequirePreviousSkill: must be false",
        "JSON/Static Data/static_grenade_data: file: cannot be read: ",
        "JSON/Static Data/static_dudod_data: file: missing",
        "Localization/Persian/weapons: PlayerWeapon.AWPName: is not Persian",
        "Localization/Persian/weapons: MainMenu.SkillTree.SkillName1: missing or empty",
        "Localization/English/weapons: file: missing",
    };
    for (const char* e : expected) EXPECT_TRUE(p.Has(e)) << "not reported: " << e << "\nreported:\n" << p.Text();
}
