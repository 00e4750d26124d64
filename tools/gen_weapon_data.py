#!/usr/bin/env python3
"""Writes the weapon, hero, skill and booster tables, their per-level stat
assets and the localisation terms they name. Run from anywhere:

    python3 tools/gen_weapon_data.py

and commit the output with the script. Hand edits to the output are lost at
the next run: change the numbers here.

Balance curve (k = level - 1; weapons have 5 levels, the hero 10)
------------------------------------------------------------------
Guns are tuned by their battle power at level 1 (BP1, the figure the weapon
screen compares, computed with the game's formulas below); the level-1 damage
is solved from it, so the screen's order is the intended order.
  expected hit  E = D * R/100 * (1 + B/100) + D * (1 - R/100)
  battle power  E*A in general; 3*E*A spread; 1.2*E*A rocket chaser;
                E/T laser and flame; 1.3*E/T tesla;
                A*E*(2/S)/T fire ball; 0.75*E*A/C kame power
  damage        D1 * (1 + 0.25k)          (level 5 = 2x level 1)
  fire rate     A1 * (1 + 0.03k)          (hold-to-fire guns keep A = 1)
  crit rate     R1 + 1k        crit bonus  B1 + 5k
  ammunition    round(ammo1 * (1 + 0.1k))
  extras        rocket radius 1.5 + 0.1k; split damage 0.4 * D;
                tesla chain 3 + k//2; tesla mini stun 10 + 2k % for
                0.5 + 0.1k s; fire ball range 8 + 0.5k; tick and charge
                times fixed per gun (all above 0)
  BP1           normal guns 30..84 in shop order, special guns 100..180;
                every special gun beats every normal gun at each level.
Prices
  upgrade       entry 0 unused, entry L = round50(u * 2^(L-1)),
                u = 500 + 250*index (normal), 3000 + 500*index (special):
                every special upgrade costs more than any normal one.
  unlock        normal guns by coins (the two top ones by gems, 300 and 450);
                special guns by gems 800 + 150*index (some also by medals).
  ammunition    ammoPrice = round((1500 + 150*index) / ammo1): a full load
                costs about 1500..2700 coins.
Grenades: damage 20 * (1 + 0.3k), radius 1.6 + 0.15k, cool-down 4 - 0.4k.
Grenade 501 has its own asset family ("Grenade Tet") written with the same
numbers as grenade 500's: the battle loads the base family for every grenade,
so the weapon screen must not promise 501 anything 500 lacks.
Melee weapons: damage D1 * (1 + 0.25k), strikes A1 + 0.05k per second,
crit R1 + 2k, bonus B1 + 5k.
Hero 0: HP 1000 * (1 + 0.1k), move speed 3 + 0.05k, damage 1 + 0.2k,
crit 5 + 0.5k, bonus 50 + 5k, 0.1 attacks per second of his own (weapons add
theirs); level prices 1000 .. 26000.
Skills: 5 levels each; the level-1 point is free, then gems 20/40/80/150
(passive) or 40/80/150/250 (active).
"""
import json
import math
import os
import sys

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources"))
WEAPON_LEVELS = 5
HERO_LEVELS = 10

# Way-to-obtain members.
COIN, GEM, MEDAL, BIG_SALE, DAILY_QUEST, STARTER_PACK = range(6)


def round50(x):
    return int(50 * round(x / 50.0))


def r3(x):
    """Three decimals; whole numbers stay floats in form but print short."""
    v = round(x, 3)
    return int(v) if v == int(v) else v


# ---------------------------------------------------------------- guns ----
# id, name, term, stat path, asset kind, index, BP1, A1, R1, B1, bullet speed,
# ammo1 (special), kind extras, coin, gem, medal, other ways
NORMAL_GUNS = [
    (0, "UZI", "PlayerWeapon.UZIName", "Scriptable Object/Gun/Uzi/gun_uzi_lv{0}", "SO_GunStats",
     30, 8.0, 5, 50, 14, {}, 500, 0, 0, []),
    (1, "M4 CQB", "PlayerWeapon.M4-CQBName", "Scriptable Object/Gun/M4CQB/gun_M4_lv{0}", "SO_GunStats",
     36, 6.5, 6, 55, 16, {}, 6000, 0, 0, [DAILY_QUEST]),
    (2, "SCAR H", "PlayerWeapon.SCAR-HName", "Scriptable Object/Gun/ScarH/gun_scar_H_lv{0}", "SO_GunStats",
     42, 4.5, 8, 60, 17, {}, 12000, 0, 0, [DAILY_QUEST]),
    (3, "AWP", "PlayerWeapon.AWPName", "Scriptable Object/Gun/AWP/gun_awp_lv{0}", "SO_GunStats",
     48, 1.0, 15, 80, 28, {}, 20000, 0, 0, []),
    (4, "SHOTGUN", "PlayerWeapon.SHOTGUNName", "Scriptable Object/Gun/Shotgun/shotgun_lv{0}", "SO_GunStats",
     54, 1.5, 8, 60, 12, {}, 28000, 0, 0, []),
    (5, "P100", "PlayerWeapon.P100Name", "Scriptable Object/Gun/P100/gun_p100_lv{0}", "SO_GunStats",
     60, 6.0, 7, 55, 16, {}, 36000, 0, 0, []),
    (6, "BULLPUP", "PlayerWeapon.BULLPUPName", "Scriptable Object/Gun/Bullpup/gun_bullpup_lv{0}", "SO_GunStats",
     66, 5.5, 9, 60, 16, {}, 45000, 0, 0, [DAILY_QUEST]),
    (7, "SNIPER RIFLE", "PlayerWeapon.SNIPER-RIFLEName", "Scriptable Object/Gun/Sniper Rifle/gun_sniper_rifle_lv{0}",
     "SO_GunStats", 75, 0.9, 18, 90, 30, {}, 0, 300, 0, [BIG_SALE]),
    (8, "TESLA MINI", "PlayerWeapon.TESLA-MININame", "Scriptable Object/Gun/Tesla Mini/gun_tesla_mini_lv{0}",
     "SO_GunTeslaMiniStats", 84, 4.0, 10, 60, 15, {}, 0, 450, 0, [BIG_SALE]),
]

SPECIAL_GUNS = [
    (100, "SPREAD", "PlayerWeapon.SPREADName", "Scriptable Object/Gun/Spread/gun_spread_lv{0}", "SO_GunStats",
     100, 3.0, 8, 60, 14, 150, {}, 0, 0, [DAILY_QUEST]),
    (101, "ROCKET CHASER", "PlayerWeapon.ROCKET-CHASERName",
     "Scriptable Object/Gun/Rocket Chaser/gun_rocket_chaser_lv{0}", "SO_GunRocketChaserStats",
     110, 1.5, 10, 70, 10, 40, {}, 0, 0, []),
    (102, "FAMAS", "PlayerWeapon.FAMASName", "Scriptable Object/Gun/Famas/gun_famas_lv{0}", "SO_GunStats",
     120, 6.0, 10, 70, 18, 250, {}, 0, 0, []),
    (103, "LASER", "PlayerWeapon.LASERName", "Scriptable Object/Gun/Laser/gun_laser_lv{0}", "SO_GunLaserStats",
     130, 1.0, 10, 70, 20, 300, {"_timeApplyDamage": 0.1}, 0, 0, [BIG_SALE]),
    (104, "SPLIT", "PlayerWeapon.SPLITName", "Scriptable Object/Gun/Split/gun_split_lv{0}", "SO_GunSplitStats",
     140, 2.5, 12, 70, 14, 120, {}, 400, 0, []),
    (105, "FIRE BALL", "PlayerWeapon.FIRE-BALLName", "Scriptable Object/Gun/Fire Ball/gun_fire_ball_lv{0}",
     "SO_GunFireBallStats", 150, 1.2, 12, 75, 4, 60, {"_timeApplyDamage": 0.25}, 0, 0, []),
    (106, "TESLA", "PlayerWeapon.TESLAName", "Scriptable Object/Gun/Tesla/gun_tesla_lv{0}", "SO_GunTeslaStats",
     160, 1.0, 12, 75, 20, 300, {"_timeApplyDamage": 0.15}, 600, 0, []),
    (107, "KAME POWER", "PlayerWeapon.KAME-POWERName", "Scriptable Object/Gun/Kame Power/gun_kame_power_lv{0}",
     "SO_GunKamePowerStats", 170, 1.0, 15, 80, 12, 50, {"_chargeTime": 1.5}, 0, 0, [STARTER_PACK]),
    (108, "FLAME", "PlayerWeapon.FLAMEName", "Scriptable Object/Gun/Flame/gun_flame_lv{0}", "SO_GunFlameStats",
     180, 1.0, 10, 70, 20, 400, {"_timeApplyDamage": 0.08}, 0, 0, [BIG_SALE]),
]

HOLD_TO_FIRE = {103, 106, 108}


def expected(d, r, b):
    return d * (r / 100.0) * (1 + b / 100.0) + d * (1 - r / 100.0)


def battle_power(gid, s):
    """The game's battle power of one gun asset (dictionary of fields)."""
    e = expected(s["_damage"], s["_criticalRate"], s["_criticalDamageBonus"])
    a = s["_attackTimePerSecond"]
    if gid == 100:
        return 3 * e * a
    if gid == 101:
        return 1.2 * e * a
    if gid in (103, 108):
        return e / s["_timeApplyDamage"]
    if gid == 105:
        return a * e * (2 / s["_bulletSpeed"]) / s["_timeApplyDamage"]
    if gid == 106:
        return 1.3 * e / s["_timeApplyDamage"]
    if gid == 107:
        return 0.75 * e * a / s["_chargeTime"]
    return e * a


def power_factor(gid, a, extras, speed):
    """Battle power per unit of expected damage at these rates."""
    probe = {"_damage": 1.0, "_criticalRate": 0.0, "_criticalDamageBonus": 0.0, "_attackTimePerSecond": a,
             "_bulletSpeed": speed}
    probe.update(extras)
    return battle_power(gid, probe)


def gun_asset(gid, kind, level, bp1, a1, r1, b1, speed, ammo1, extras):
    k = level - 1
    a_level = a1 if gid in HOLD_TO_FIRE else a1 * (1 + 0.03 * k)
    # Level-1 damage solved from the target battle power.
    d1 = bp1 / (power_factor(gid, a1, extras, speed) * (1 + r1 * b1 / 1e4))
    d = d1 * (1 + 0.25 * k)
    asset = {
        "assetType": kind,
        "_hasCartouche": gid not in HOLD_TO_FIRE and gid != 107,
        "_damage": r3(d),
        "_attackTimePerSecond": r3(a_level),
        "_bulletSpeed": r3(speed),
        "_bulletPerShoot": 5 if gid == 100 else 1,
        "_ammo": int(round(ammo1 * (1 + 0.1 * k))) if ammo1 else 0,
        "_criticalRate": r3(r1 + k),
        "_criticalDamageBonus": r3(b1 + 5 * k),
    }
    for key, value in extras.items():
        asset[key] = r3(value)
    if kind == "SO_GunRocketChaserStats":
        asset["_radiusDealDamage"] = r3(1.5 + 0.1 * k)
    if kind == "SO_GunSplitStats":
        asset["_damageSplit"] = r3(0.4 * d)
    if kind == "SO_GunTeslaStats":
        asset["_numberEnemyChain"] = 3 + k // 2
    if kind == "SO_GunTeslaMiniStats":
        asset["_stunChance"] = r3(10 + 2 * k)
        asset["_stunDuration"] = r3(0.5 + 0.1 * k)
    if kind == "SO_GunFireBallStats":
        asset["_distance"] = r3(8 + 0.5 * k)
    return asset


def build_guns():
    table, assets, terms = {}, {}, {}
    for index, g in enumerate(NORMAL_GUNS):
        gid, name, term, path, kind, bp1, a1, r1, b1, speed, extras, coin, gem, medal, ways = g
        u = 500 + 250 * index
        table[gid] = {
            "id": gid, "index": index, "isSpecialGun": False, "gunName": name, "statsPath": path,
            "coinUnlock": coin, "gemUnlock": gem, "medalUnlock": medal, "ammoPrice": 0,
            "upgradeInfo": [0] + [round50(u * 2 ** k) for k in range(WEAPON_LEVELS - 1)],
            "otherWayObtain": ways,
        }
        for level in range(1, WEAPON_LEVELS + 1):
            assets[path.format(level)] = gun_asset(gid, kind, level, bp1, a1, r1, b1, speed, 0, extras)
        terms[term] = name
    for index, g in enumerate(SPECIAL_GUNS):
        gid, name, term, path, kind, bp1, a1, r1, b1, speed, ammo1, extras, medal, coin, ways = g
        u = 3000 + 500 * index
        table[gid] = {
            "id": gid, "index": index, "isSpecialGun": True, "gunName": name, "statsPath": path,
            "coinUnlock": coin, "gemUnlock": 800 + 150 * index, "medalUnlock": medal,
            "ammoPrice": int(round((1500 + 150 * index) / ammo1)),
            "upgradeInfo": [0] + [round50(u * 2 ** k) for k in range(WEAPON_LEVELS - 1)],
            "otherWayObtain": ways,
        }
        for level in range(1, WEAPON_LEVELS + 1):
            assets[path.format(level)] = gun_asset(gid, kind, level, bp1, a1, r1, b1, speed, ammo1, extras)
        terms[term] = name
    return table, assets, terms


# ------------------------------------------------------------ grenades ----
GRENADE_BASE = "Scriptable Object/Grenade/Grenade Base/grenade_base_lv{0}"
GRENADE_TET = "Scriptable Object/Grenade/Grenade Tet/grenade_Tet_lv{0}"


def grenade_asset(level):
    k = level - 1
    return {"assetType": "SO_GrenadeStats", "_damage": r3(20 * (1 + 0.3 * k)), "_radius": r3(1.6 + 0.15 * k),
            "_cooldown": r3(4.0 - 0.4 * k), "_criticalRate": 0, "_criticalDamageBonus": 0}


def build_grenades():
    upgrade = [0, 1000, 2000, 4000, 8000]
    table = {
        500: {"id": 500, "grenadeName": "F1-NADE", "statsPath": GRENADE_BASE, "coinUnlock": 500, "gemUnlock": 0,
              "medalUnlock": 0, "pricePerUnit": 200, "upgradeInfo": upgrade, "otherWayObtain": []},
        501: {"id": 501, "grenadeName": "TET HOLIDAY", "statsPath": GRENADE_TET, "coinUnlock": 0, "gemUnlock": 300,
              "medalUnlock": 0, "pricePerUnit": 200, "upgradeInfo": upgrade, "otherWayObtain": [BIG_SALE]},
    }
    assets = {}
    for level in range(1, WEAPON_LEVELS + 1):
        assets[GRENADE_BASE.format(level)] = grenade_asset(level)
        assets[GRENADE_TET.format(level)] = grenade_asset(level)
    terms = {"PlayerWeapon.F1-NADEName": "F1-NADE"}
    return table, assets, terms


# ------------------------------------------------------- melee weapons ----
MELEE = [
    # id, name, term, path, D1, A1, R1, B1, coin, gem, u, ways
    (600, "KNIFE", "PlayerWeapon.KnifeName", "Scriptable Object/Melee Weapon/Knife/knife_lv{0}",
     30, 1.0, 10, 50, 500, 0, 800, []),
    (601, "PANUBG", "PlayerWeapon.PANUBGName", "Scriptable Object/Melee Weapon/Pan/pan_lv{0}",
     42, 0.9, 15, 60, 15000, 0, 1200, [DAILY_QUEST]),
    (602, "GUITAR", "PlayerWeapon.GUITARName", "Scriptable Object/Melee Weapon/Guitar/guitar_lv{0}",
     55, 0.8, 20, 70, 0, 400, 1800, [BIG_SALE]),
]


def build_melee():
    table, assets, terms = {}, {}, {}
    for mid, name, term, path, d1, a1, r1, b1, coin, gem, u, ways in MELEE:
        table[mid] = {"id": mid, "weaponName": name, "statsPath": path, "coinUnlock": coin, "gemUnlock": gem,
                      "medalUnlock": 0,
                      "upgradeInfo": [0] + [round50(u * 2 ** k) for k in range(WEAPON_LEVELS - 1)],
                      "otherWayObtain": ways}
        for level in range(1, WEAPON_LEVELS + 1):
            k = level - 1
            assets[path.format(level)] = {
                "assetType": "SO_MeleeWeaponStats", "_damage": r3(d1 * (1 + 0.25 * k)),
                "_attackTimePerSecond": r3(a1 + 0.05 * k), "_criticalRate": r3(r1 + 2 * k),
                "_criticalDamageBonus": r3(b1 + 5 * k)}
        terms[term] = name
    return table, assets, terms


# ---------------------------------------------------------------- hero ----
HERO_PATH = "Scriptable Object/Dudod/{0}/dudod_{0}_lv{1}"


def build_hero():
    table = {0: {"id": 0, "dudodName": "JOHN", "country": "USA",
                 "description": "A seasoned commando who never leaves a mission unfinished.",
                 "upgradeInfo": [0, 1000, 2000, 3500, 5500, 8000, 11000, 15000, 20000, 26000]}}
    assert len(table[0]["upgradeInfo"]) == HERO_LEVELS
    assets = {}
    for level in range(1, HERO_LEVELS + 1):
        k = level - 1
        assets[HERO_PATH.format(0, level)] = {
            "assetType": "SO_BaseUnitStats", "_damage": r3(1 + 0.2 * k), "_bulletSpeed": 10,
            "_hp": r3(1000 * (1 + 0.1 * k)), "_moveSpeed": r3(3 + 0.05 * k), "_attackTimePerSecond": 0.1,
            "_criticalRate": r3(5 + 0.5 * k), "_criticalDamageBonus": r3(50 + 5 * k)}
    terms = {"MainMenu.Character0.Name": ("JOHN", "جان")}
    return table, assets, terms


# -------------------------------------------------------------- skills ----
OFFENSE, DEFENSE, UTILITY = 0, 1, 2
PASSIVE, ACTIVE = 0, 1
PASSIVE_PRICE = [0, 20, 40, 80, 150]
ACTIVE_PRICE = [0, 40, 80, 150, 250]

# id, kind, row, requires (-1 none), values, English name, Persian name,
# English description, Persian description ({0}: the value)
SKILLS = [
    (0, PASSIVE, OFFENSE, -1, [10, 20, 30, 40, 50], "BLADE MASTER", "استاد تیغ",
     "Melee weapon damage +{0}%.", "آسیب سلاح سرد {0}٪ بیشتر می‌شود."),
    (1, PASSIVE, OFFENSE, 0, [5, 10, 15, 20, 25], "RIFLEMAN", "تفنگدار",
     "Normal gun damage +{0}%.", "آسیب اسلحه‌های معمولی {0}٪ بیشتر می‌شود."),
    (2, PASSIVE, OFFENSE, 1, [5, 10, 15, 20, 25], "HEAVY ARMS", "سلاح سنگین",
     "Special gun damage +{0}%.", "آسیب اسلحه‌های ویژه {0}٪ بیشتر می‌شود."),
    (3, PASSIVE, OFFENSE, 0, [1, 1.5, 2, 2.5, 3], "SHOCK GRENADE", "نارنجک شوک",
     "Grenades stun enemies for {0} seconds.", "نارنجک‌ها دشمنان را {0} ثانیه گیج می‌کنند."),
    (4, PASSIVE, OFFENSE, 2, [10, 15, 20, 25, 30], "GIANT SLAYER", "غول‌کش",
     "Shots deal {0}% more damage to enemies with half of their HP or more.",
     "شلیک‌ها به دشمنانی که نیمی از سلامتی خود یا بیشتر را دارند {0}٪ آسیب بیشتری می‌زنند."),
    (5, ACTIVE, OFFENSE, 4, [1.5, 2.1, 2.7, 3.3, 3.9], "BOMB RAIN", "باران بمب",
     "Active: bombs rain down on the enemies. Strength {0}.",
     "فعال: بمب‌ها بر سر دشمنان می‌بارند. قدرت {0}."),
    (6, PASSIVE, DEFENSE, -1, [3, 4, 5, 6, 7], "PHOENIX DOWN", "پر ققنوس",
     "After a revive you stay immortal for {0} seconds.",
     "پس از زنده شدن دوباره، {0} ثانیه آسیب‌ناپذیر می‌مانی."),
    (7, PASSIVE, DEFENSE, 6, [10, 15, 20, 25, 30], "TOUGHNESS", "سرسختی",
     "Max HP +{0}%.", "حداکثر سلامتی {0}٪ بیشتر می‌شود."),
    (8, PASSIVE, DEFENSE, 7, [3, 6, 9, 12, 15], "EVASION", "جاخالی",
     "{0}% chance to evade a hit.", "{0}٪ احتمال جاخالی دادن از هر ضربه."),
    (9, PASSIVE, DEFENSE, 7, [5, 8, 11, 14, 17], "IRON SKIN", "پوست آهنین",
     "Damage taken -{0}%.", "آسیب دریافتی {0}٪ کمتر می‌شود."),
    (10, PASSIVE, DEFENSE, 9, [3, 4, 5, 6, 7], "SECOND WIND", "نفس دوباره",
     "At 20% HP or less, restore {0}% of max HP every second for 5 seconds (once a minute).",
     "وقتی سلامتی به ۲۰٪ یا کمتر برسد، تا ۵ ثانیه هر ثانیه {0}٪ از حداکثر سلامتی بازمی‌گردد (هر دقیقه یک بار)."),
    (11, ACTIVE, DEFENSE, 10, [3, 4, 5, 6, 7], "REFLECT SHIELD", "سپر بازتاب",
     "Active: become immortal and reflect 15% of every hit for {0} seconds.",
     "فعال: {0} ثانیه آسیب‌ناپذیر شو و ۱۵٪ از هر ضربه را به مهاجم برگردان."),
    (12, PASSIVE, UTILITY, -1, [5, 10, 15, 20, 25], "FORTUNE", "بخت بلند",
     "Coins collected in a won stage +{0}%.", "سکه‌های جمع‌شده در مرحله‌ای که می‌بری {0}٪ بیشتر می‌شود."),
    (13, PASSIVE, UTILITY, 12, [5, 10, 15, 20, 25], "FAST LEARNER", "یادگیری سریع",
     "Experience from a won stage +{0}%.", "تجربه‌ی مرحله‌ای که می‌بری {0}٪ بیشتر می‌شود."),
    (14, PASSIVE, UTILITY, 12, [5, 8, 11, 14, 17], "SPRINTER", "دونده",
     "Move speed +{0}%.", "سرعت حرکت {0}٪ بیشتر می‌شود."),
    (15, PASSIVE, UTILITY, 14, [10, 20, 30, 40, 50], "MEDIC", "امدادگر",
     "Health packs heal {0}% more.", "بسته‌های سلامتی {0}٪ بیشتر درمان می‌کنند."),
    (16, PASSIVE, UTILITY, 15, [5, 10, 15, 20, 25], "QUICK HANDS", "دستان چابک",
     "Grenade cooldown -{0}%.", "زمان آماده شدن نارنجک {0}٪ کمتر می‌شود."),
    (17, ACTIVE, UTILITY, 16, [10, 15, 20, 25, 30], "RAGE", "خشم",
     "Active: damage, fire rate and critical rate +{0}% for 15 seconds.",
     "فعال: تا ۱۵ ثانیه آسیب، سرعت شلیک و احتمال ضربه‌ی بحرانی {0}٪ بیشتر می‌شود."),
]

# Value captions of the skill screen, by term; the screen writes the English
# caption before the values and the Persian one after them.
CAPTIONS = {
    "MainMenu.SkillTree.SDSDamageIncrease": ("Damage increase (%): ", " افزایش آسیب (٪)", [0, 1, 2, 4]),
    "MainMenu.SkillTree.SDSStunDuration": ("Stun duration (s): ", " مدت گیجی (ثانیه)", [3]),
    "MainMenu.SkillTree.SDDuration": ("Duration: ", " مدت", [5, 6, 11]),
    "MainMenu.SkillTree.SDHPIncrease": ("HP increase (%): ", " افزایش سلامتی (٪)", [7]),
    "MainMenu.SkillTree.SDEvadeChance": ("Evade chance (%): ", " احتمال جاخالی (٪)", [8]),
    "MainMenu.SkillTree.SDDamageReduce": ("Damage reduction (%): ", " کاهش آسیب (٪)", [9]),
    "MainMenu.SkillTree.SDHPRestore": ("HP restored each second (%): ", " بازیابی سلامتی در هر ثانیه (٪)", [10]),
    "MainMenu.SkillTree.SDBonus": ("Bonus (%): ", " پاداش (٪)", [12, 13]),
    "MainMenu.SkillTree.SDSpeedIncrease": ("Speed increase (%): ", " افزایش سرعت (٪)", [14]),
    "MainMenu.SkillTree.SDHPRestoreIncrease": ("Health pack bonus (%): ", " افزایش درمان بسته‌ی سلامتی (٪)", [15]),
    "MainMenu.SkillTree.SDCooldownDecrease": ("Cooldown reduction (%): ", " کاهش زمان آماده شدن (٪)", [16]),
    "MainMenu.SkillTree.SDStatsIncrease": ("Stats increase (%): ", " افزایش توانایی‌ها (٪)", [17]),
}


def build_skills():
    caption_of = {}
    for term, (en, fa, ids) in CAPTIONS.items():
        for sid in ids:
            caption_of[sid] = en
    table, terms = [], {}
    for sid, kind, row, requires, values, name_en, name_fa, desc_en, desc_fa in SKILLS:
        table.append({
            "id": sid, "type": kind, "catergory": row, "dudodId": 0, "skillName": name_en,
            "descriptionMain": desc_en, "descriptionSub": caption_of[sid], "maxLevel": len(values),
            "isRequirePreviousSkill": requires >= 0, "requireSkillId": max(requires, 0),
            "upgradePrice": ACTIVE_PRICE if kind == ACTIVE else PASSIVE_PRICE, "values": values})
        terms["MainMenu.SkillTree.SkillName%d" % (sid + 1)] = (name_en, name_fa)
        terms["MainMenu.SkillTree.SkillDescriptionMain%d" % (sid + 1)] = (desc_en, desc_fa)
    for term, (en, fa, _) in CAPTIONS.items():
        terms[term] = (en, fa)
    return table, terms


# ------------------------------------------------------------ boosters ----
BOOSTERS = [
    # type name, type number, price, value, English name, Persian name, English text, Persian text
    ("Hp", 0, 300, 40, "HEALTH BOOST", "تقویت سلامتی",
     "Restore 40% of your HP once during the battle.", "یک بار در طول نبرد ۴۰٪ از سلامتی‌ات را بازگردان."),
    ("Grenade", 1, 200, 1, "GRENADE", "نارنجک",
     "Buy one F1 grenade.", "یک نارنجک اف‌وان بخر."),
    ("Damage", 2, 500, 10, "DAMAGE BOOST", "تقویت آسیب",
     "Deal 10% more damage for the whole battle.", "در تمام نبرد ۱۰٪ آسیب بیشتری بزن."),
    ("CoinMagnet", 3, 300, 1, "COIN MAGNET", "آهنربای سکه",
     "Dropped coins fly to you by themselves.", "سکه‌هایی که می‌افتند خودشان به سمتت می‌آیند."),
    ("Speed", 4, 300, 10, "SPEED BOOST", "تقویت سرعت",
     "Move 10% faster for the whole battle.", "در تمام نبرد ۱۰٪ سریع‌تر حرکت کن."),
    ("Critical", 5, 500, 10, "CRITICAL BOOST", "تقویت ضربه‌ی بحرانی",
     "Critical rate +10% for the whole battle.", "در تمام نبرد احتمال ضربه‌ی بحرانی ۱۰٪ بیشتر می‌شود."),
]


def build_boosters():
    table, terms = {}, {}
    for name, number, price, value, name_en, name_fa, desc_en, desc_fa in BOOSTERS:
        table[name] = {"type": number, "boosterName": name_en, "description": desc_en, "price": price,
                       "value": value}
        terms["GamePlay.BoosterName%d" % (number + 1)] = (name_en, name_fa)
        terms["GamePlay.BoosterDescription%d" % (number + 1)] = (desc_en, desc_fa)
    return table, terms


WEAPON_NAMES_FA = {
    "PlayerWeapon.UZIName": "یوزی",
    "PlayerWeapon.M4-CQBName": "اِم‌فور سی‌کیوبی",
    "PlayerWeapon.SCAR-HName": "اسکار اچ",
    "PlayerWeapon.AWPName": "اِی‌دبلیوپی",
    "PlayerWeapon.SHOTGUNName": "شاتگان",
    "PlayerWeapon.P100Name": "پی۱۰۰",
    "PlayerWeapon.BULLPUPName": "بول‌پاپ",
    "PlayerWeapon.SNIPER-RIFLEName": "تفنگ تک‌تیرانداز",
    "PlayerWeapon.TESLA-MININame": "تسلای کوچک",
    "PlayerWeapon.SPREADName": "پخش‌کن",
    "PlayerWeapon.ROCKET-CHASERName": "موشک تعقیبی",
    "PlayerWeapon.FAMASName": "فاماس",
    "PlayerWeapon.LASERName": "لیزر",
    "PlayerWeapon.SPLITName": "انشعابی",
    "PlayerWeapon.FIRE-BALLName": "گوی آتشین",
    "PlayerWeapon.TESLAName": "تسلا",
    "PlayerWeapon.KAME-POWERName": "نیروی کامه",
    "PlayerWeapon.FLAMEName": "شعله‌افکن",
    "PlayerWeapon.F1-NADEName": "نارنجک اف‌وان",
    "PlayerWeapon.KnifeName": "چاقو",
    "PlayerWeapon.PANUBGName": "ماهیتابه",
    "PlayerWeapon.GUITARName": "گیتار",
}


# -------------------------------------------------------------- checks ----
def check(guns, gun_assets, grenades, grenade_assets, melee, melee_assets):
    """The promises of the header comment; the game's data check test
    verifies the written files again with the game's own arithmetic."""
    def bp(gid, level):
        return battle_power(gid, gun_assets[guns[gid]["statsPath"].format(level)])

    normal = [g for g in guns if not guns[g]["isSpecialGun"]]
    special = [g for g in guns if guns[g]["isSpecialGun"]]
    for level in range(1, WEAPON_LEVELS + 1):
        assert min(bp(g, level) for g in special) > max(bp(g, level) for g in normal), level
    for g in guns:
        powers = [bp(g, level) for level in range(1, WEAPON_LEVELS + 1)]
        assert all(a < b for a, b in zip(powers, powers[1:])), g
        prices = guns[g]["upgradeInfo"][1:]
        assert all(0 < a < b for a, b in zip(prices, prices[1:])), g
    for level in range(1, WEAPON_LEVELS):
        assert min(guns[g]["upgradeInfo"][level] for g in special) > max(guns[g]["upgradeInfo"][level] for g in normal)
    assert min(guns[g]["gemUnlock"] for g in special) > max(guns[g]["gemUnlock"] for g in normal)
    for a in list(gun_assets.values()) + list(melee_assets.values()):
        assert a["_attackTimePerSecond"] > 0 and a["_damage"] > 0
    for a in gun_assets.values():
        assert a["_bulletSpeed"] > 0
        for key in ("_timeApplyDamage", "_chargeTime", "_distance", "_damageSplit", "_stunDuration"):
            assert a.get(key, 1) > 0, key
        assert a.get("_radiusDealDamage", 1) > 0.5
    for a in grenade_assets.values():
        assert a["_radius"] > 0.5 and a["_cooldown"] > 0 and a["_damage"] > 0


# -------------------------------------------------------------- output ----
def dumps(value, indent=0):
    """Two-space JSON with lists of plain values kept on one line."""
    pad = "  " * indent
    if isinstance(value, dict):
        if not value:
            return "{}"
        items = ["%s  %s: %s" % (pad, json.dumps(k, ensure_ascii=False), dumps(v, indent + 1))
                 for k, v in value.items()]
        return "{\n" + ",\n".join(items) + "\n" + pad + "}"
    if isinstance(value, list) and any(isinstance(v, (dict, list)) for v in value):
        items = ["%s  %s" % (pad, dumps(v, indent + 1)) for v in value]
        return "[\n" + ",\n".join(items) + "\n" + pad + "]"
    return json.dumps(value, ensure_ascii=False)


def write(rel, value):
    path = os.path.join(ROOT, rel + ".json")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write(dumps(value) + "\n")


def main():
    guns, gun_assets, gun_terms = build_guns()
    grenades, grenade_assets, grenade_terms = build_grenades()
    melee, melee_assets, melee_terms = build_melee()
    heroes, hero_assets, hero_terms = build_hero()
    skills, skill_terms = build_skills()
    boosters, booster_terms = build_boosters()
    check(guns, gun_assets, grenades, grenade_assets, melee, melee_assets)

    static = "JSON/Static Data/"
    write(static + "static_gun_data", {str(k): v for k, v in guns.items()})
    write(static + "static_grenade_data", {str(k): v for k, v in grenades.items()})
    write(static + "static_melee_weapon_data", {str(k): v for k, v in melee.items()})
    write(static + "static_dudod_data", {str(k): v for k, v in heroes.items()})
    write(static + "static_dudod_skill_data", skills)
    write(static + "static_booster_data", boosters)
    for assets in (gun_assets, grenade_assets, melee_assets, hero_assets):
        for rel, asset in assets.items():
            write(rel, asset)

    english, persian = {}, {}
    for term, name in list(gun_terms.items()) + list(grenade_terms.items()) + list(melee_terms.items()):
        english[term] = name
        persian[term] = WEAPON_NAMES_FA[term]
    for terms in (hero_terms, skill_terms, booster_terms):
        for term, (en, fa) in terms.items():
            english[term] = en
            persian[term] = fa
    write("Localization/English/weapons", english)
    write("Localization/Persian/weapons", persian)
    count = len(gun_assets) + len(grenade_assets) + len(melee_assets) + len(hero_assets)
    print("wrote 6 tables, %d stat assets and %d terms per language under %s" % (count, len(english), ROOT))
    return 0


if __name__ == "__main__":
    sys.exit(main())
