/*
 * Turns a gun's, grenade's or melee weapon's table stats into the finished strings, grades and
 * flags of the stats panel. The three For... functions share one path: LookUp settles the shown
 * and top levels and fetches the stats at both, then Compared or Single builds the rows from them.
 * Grades are taken from the raw table values, while the text is scaled or formatted for display.
 * Nothing is kept between calls; a failed lookup returns the Information just as it was
 * constructed.
 */
#include "menus/WeaponStatsRows.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <utility>

#include "core/DebugCustom.h"
#include "data/StaticGrenadeData.h"
#include "data/StaticGunData.h"
#include "data/StaticMeleeWeaponData.h"
#include "engine/core/Math.h"

namespace {

// Levels count from 1, so the number of upgrade entries is itself the top level: 10 entries give
// level 10.
int TopLevel(const std::vector<int>& upgradeInfo) { return static_cast<int>(upgradeInfo.size()); }

// Builds a row with the current value beside the top-level one. atMax comes from the caller's
// level comparison, not from the two numbers, so a stat that stays flat over several levels is not
// marked as maxed early.
WeaponStatsRows::Row Compared(const char* term, float current, float highest, float scale, bool atMax, int grade) {
    WeaponStatsRows::Row row;
    row.shown = true;
    row.nameTerm = term;
    row.current = WeaponStatsRows::Scaled(current, scale);
    row.highest = WeaponStatsRows::Scaled(highest, scale);
    row.crossShown = true;
    row.currentAtMax = atMax;
    row.grade = grade;
    return row;
}

// Takes ready-made text because its callers need different formats; highest and the cross keep
// their Row defaults.
WeaponStatsRows::Row Single(const char* term, std::string current, int grade) {
    WeaponStatsRows::Row row;
    row.shown = true;
    row.nameTerm = term;
    row.current = std::move(current);
    row.grade = grade;
    return row;
}

int Grade(WeaponStatsGrade g) { return static_cast<int>(g); }

void LogMissing(const char* kind, int id, int level) {
    DebugCustom::LogError(std::string("[UpdateWeaponInformation] No ") + kind + " stats for id=" + std::to_string(id) +
                          ", level=" + std::to_string(level));
}

// The level a row shows (the owned one, 1 when not owned), the top level, and
// the stats at both; none (logged) when the table lacks the weapon or either.
template <class Table>
struct Levels {
    int shown = 1, top = 1;
    // The type follows the table's own GetBaseStats, which lets one template serve the three
    // tables. The result must be default-constructible, testable as a bool and readable through
    // ->.
    decltype(std::declval<const Table&>().GetBaseStats(0, 0)) cur, max;
};

template <class Table>
std::optional<Levels<Table>> LookUp(const Table& table, int id, int ownedLevel, const char* kind,
                                    WeaponStatsRows::Information& info) {
    const auto* data = table.GetData(id);
    // An id without table data leaves here, before LogMissing is reached.
    if (data == nullptr) return std::nullopt;
    Levels<Table> l;
    l.top = TopLevel(data->upgradeInfo);
    l.shown = WeaponStatsRows::ShownLevel(ownedLevel, l.top);
    l.cur = table.GetBaseStats(id, l.shown);
    l.max = table.GetBaseStats(id, l.top);
    if (!l.cur || !l.max) {
        // Names the level that failed; if both are missing, the shown one is reported.
        LogMissing(kind, id, l.cur ? l.top : l.shown);
        return std::nullopt;
    }
    // info is written only once both stats exist, so callers can return it untouched on failure.
    info.valid = true;
    info.shownLevel = l.shown;
    info.topLevel = l.top;
    return l;
}

}  // namespace

long WeaponStatsRows::RoundHalfEven(float value) { return engine::Mathf::RoundToInt(value); }

// Scales before rounding, which keeps digits that a whole number would lose: 12.34 at scale 10
// becomes "123".
std::string WeaponStatsRows::Scaled(float value, float scale) { return std::to_string(RoundHalfEven(value * scale)); }

std::string WeaponStatsRows::Percent(float value) {
    char buf[48];
    // Up to seven significant digits with trailing zeros dropped: 12.5 gives "12.5%" and 150 gives
    // "150%".
    std::snprintf(buf, sizeof buf, "%.7g%%", static_cast<double>(value));
    return buf;
}

std::string WeaponStatsRows::Seconds(float value) {
    char buf[48];
    std::snprintf(buf, sizeof buf, "%.2fs", static_cast<double>(value));
    return buf;
}

int WeaponStatsRows::ShownLevel(int ownedLevel, int topLevel) {
    // std::clamp needs its low bound no greater than its high one, so an empty upgrade list must
    // be handled first. With a top of 10, owned level 0 shows 1 and 12 shows 10.
    if (topLevel < 1) return 1;
    return std::clamp(ownedLevel, 1, topLevel);
}

WeaponStatsRows::Information WeaponStatsRows::ForGun(const _StaticGunData& table, int id, int ownedLevel) {
    Information info;
    const auto l = LookUp(table, id, ownedLevel, "gun", info);
    if (!l) return info;
    const int n = l->shown, top = l->top;
    const auto& cur = l->cur;
    const auto& max = l->max;
    info.showAmmo = true;
    // Fire rate is asked of the table by id and level, unlike the other rows, which read the
    // fetched stats.
    const float fireRate = table.GetFireRate(id, n);
    info.rows[0] = Compared(kTermDamage, cur->Damage(), max->Damage(), 10.0f, n == top,
                            Grade(_StaticGunData::GetGradeDamage(cur->Damage())));
    info.rows[1] = Single(kTermFireRate, Scaled(fireRate, 100.0f), Grade(_StaticGunData::GetGradeFireRate(fireRate)));
    info.rows[2] = Single(kTermCritRate, Percent(cur->CriticalRate()),
                          Grade(_StaticGunData::GetGradeCritRate(cur->CriticalRate())));
    // The text shows total critical damage while the grade uses the bonus alone: a bonus of 50
    // reads "150%" but is graded as 50.
    info.rows[3] = Single(kTermCritDamage, Percent(cur->CriticalDamageBonus() + 100.0f),
                          Grade(_StaticGunData::GetGradeCritDamage(cur->CriticalDamageBonus())));
    info.battlePower = Scaled(table.GetBattlePower(id, n), 100.0f);
    return info;
}

WeaponStatsRows::Information WeaponStatsRows::ForGrenade(const _StaticGrenadeData& table, int id, int ownedLevel) {
    Information info;
    const auto l = LookUp(table, id, ownedLevel, "grenade", info);
    if (!l) return info;
    const int n = l->shown, top = l->top;
    const auto& cur = l->cur;
    const auto& max = l->max;
    info.showBuyGrenade = true;
    const bool atMax = n == top;
    // The grenade rows keep the gun names while they show damage, blast radius and cooldown.
    info.rows[0] = Compared(kTermDamage, cur->Damage(), max->Damage(), 10.0f, atMax,
                            Grade(_StaticGrenadeData::GetGradeDamage(cur->Damage())));
    info.rows[1] = Compared(kTermFireRate, cur->Radius(), max->Radius(), 100.0f, atMax,
                            Grade(_StaticGrenadeData::GetGradeRadius(cur->Radius())));
    // Compared would print scaled whole numbers, so the cooldown starts as a Single with text such
    // as "4.50s" and gets its comparison fields by hand.
    Row cooldown =
        Single(kTermCritRate, Seconds(cur->Cooldown()), Grade(_StaticGrenadeData::GetGradeCooldown(cur->Cooldown())));
    cooldown.highest = Seconds(max->Cooldown());
    cooldown.crossShown = true;
    cooldown.currentAtMax = atMax;
    info.rows[2] = cooldown;
    info.rows[3] = Row{};  // hidden, its name emptied
    info.battlePower = Scaled(table.GetBattlePower(id, n), 100.0f);
    return info;
}

WeaponStatsRows::Information WeaponStatsRows::ForMeleeWeapon(const _StaticMeleeWeaponData& table, int id,
                                                             int ownedLevel) {
    Information info;
    const auto l = LookUp(table, id, ownedLevel, "melee weapon", info);
    if (!l) return info;
    const int n = l->shown, top = l->top;
    const auto& cur = l->cur;
    const auto& max = l->max;
    // Only damage is compared with the top level here; the other three rows show the current value
    // alone, as for guns.
    info.rows[0] = Compared(kTermDamage, cur->Damage(), max->Damage(), 10.0f, n == top,
                            Grade(_StaticMeleeWeaponData::GetGradeDamage(cur->Damage())));
    info.rows[1] = Single(kTermFireRate, Scaled(cur->AttackTimePerSecond(), 100.0f),
                          Grade(_StaticMeleeWeaponData::GetGradeAttackSpeed(cur->AttackTimePerSecond())));
    info.rows[2] = Single(kTermCritRate, Percent(cur->CriticalRate()),
                          Grade(_StaticMeleeWeaponData::GetGradeCritRate(cur->CriticalRate())));
    info.rows[3] = Single(kTermCritDamage, Percent(cur->CriticalDamageBonus() + 100.0f),
                          Grade(_StaticMeleeWeaponData::GetGradeCritDamage(cur->CriticalDamageBonus())));
    info.battlePower = Scaled(table.GetBattlePower(id, n), 100.0f);
    return info;
}
