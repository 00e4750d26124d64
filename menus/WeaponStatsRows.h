#pragma once
// The information side of the weapon screen for one weapon: up to four stat
// rows (value at the owned level against the top level), a grade per row and
// the battle power, already turned into the texts the screen writes. Plain
// code over the static tables so it can be checked without a scene.
#include <array>
#include <string>
#include <vector>

class _StaticGunData;
class _StaticGrenadeData;
class _StaticMeleeWeaponData;

class WeaponStatsRows {
public:
    struct Row {
        bool shown = false;
        std::string nameTerm;       // translation key of the row's name; "" = empty name
        std::string current;        // value at the shown level
        std::string highest;        // value at the top level, or "" when not compared
        bool crossShown = false;    // the mark between the two values
        bool currentAtMax = false;  // the current value takes the max colour
        int grade = 0;              // index into the five grade pictures
    };
    struct Information {
        bool valid = false;  // false: a record or stat asset is missing; the panel shows nothing
        std::array<Row, 4> rows;
        std::string battlePower;
        bool showBuyGrenade = false;
        bool showAmmo = false;
        int shownLevel = 0;
        int topLevel = 0;
    };

    static constexpr const char* kTermDamage = "MainMenu.Weapons.Attribute.DAMAGE";
    static constexpr const char* kTermFireRate = "MainMenu.Weapons.Attribute.FIRE-RATE";
    static constexpr const char* kTermCritRate = "MainMenu.Weapons.Attribute.CRIT-RATE";
    static constexpr const char* kTermCritDamage = "MainMenu.Weapons.Attribute.CRIT-DMG";

    // Nearest integer, a half going to the even neighbour: 1212.5 -> 1212.
    static long RoundHalfEven(float value);
    // "{0}" of a rounded value scaled: (12.125, 100) -> "1212".
    static std::string Scaled(float value, float scale);
    // "{0}%" in the general number format: 150 -> "150%", 7.5 -> "7.5%".
    static std::string Percent(float value);
    // "{0:f2}s": 1.5 -> "1.50s".
    static std::string Seconds(float value);
    // The level whose stats are drawn: the owned level held to 1..top, so a
    // locked weapon (level 0) shows level 1.
    static int ShownLevel(int ownedLevel, int topLevel);

    static Information ForGun(const _StaticGunData& table, int id, int ownedLevel);
    static Information ForGrenade(const _StaticGrenadeData& table, int id, int ownedLevel);
    static Information ForMeleeWeapon(const _StaticMeleeWeaponData& table, int id, int ownedLevel);
};
