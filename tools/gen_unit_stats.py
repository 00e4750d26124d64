#!/usr/bin/env python3
"""Writes the per-level stat assets of every enemy kind, boss and the ape
boss's minion (22 kinds, levels 1 to 20). Run from anywhere:

    python3 tools/gen_unit_stats.py

and commit the output with the script. Hand edits to the output are lost at
the next run: change the numbers here.

Balance curves (k = level - 1; health and damage in tenths of what is shown)
---------------------------------------------------------------------------
  health        HP1 * (1 + HP_STEP k)       (HP_STEP 0.12: level 20 = 3.28x level 1)
  damage        D1  * (1 + DAMAGE_STEP k)   (DAMAGE_STEP 0.08, every damage field of a kind;
                the first cut's 0.15 and 0.12 outgrew the hero, whose health
                grows by a tenth of his first a level, and the guns)
  move speed    M1 * (1 + 0.01k)            bullet speed B1 * (1 + 0.01k)
  attack rate   A1 * (1 + 0.01k)            (attacks per second)
  critical      0 rate, 0 bonus: enemies never strike critically
  timings       fixed per kind (ticks, delays, durations), all above 0
  counts        base count + k // 5         (spikes, minions, rockets...)
  levels        minions and marines of a boss: the boss's level, at most 20
Level-1 anchors: the rifle soldier (HP 60, D 22) is the yardstick; the hero
starts at 1000 health, the first gun deals about 29 a second. Soldiers 40..140
health, aircraft 300..400, tanks 200..250, bosses 3000..6000 (the first three 1300..1500).
The armour (tank 55, tank cannon 60), the spider (30) and the sniper (28) hit
less than the first cut (80, 90, 40, 35): met from map 1 on by a hero of a
few levels, their shells and volleys alone emptied his health within a zone.
A second cut took about a quarter off every soldier's, vehicle's and
aircraft's damage (rifle 30 to 22, tank 55 to 40, tank cannon 60 to 35,
helicopter volley 60 to 30, bomb 90 to 50): a hero who fights on without dodging each shot, with the
recommended gun, got through a map's first stages and died in its later ones.
The bosses keep theirs. The tanks' health went from 450 and 350 to 250 and
200: with the first guns a tank took 20 s of fire, long enough for five or six
shells at a hero who could not get past it.
"""
import json
import os

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources"))
LEVELS = 20
HP_STEP = 0.12
DAMAGE_STEP = 0.08
ENEMY = "Scriptable Object/Enemy/"
BOSS = "Scriptable Object/Boss/"

# kind: (folder/file stem, asset type, HP1, D1, move, attack/s, bullet speed, extras)
# extras: name -> ("dmg", v1) scaled like damage; ("fix", v) fixed; ("cnt", n) count;
# ("lvl",) the boss's own level.
KINDS = [
    (ENEMY + "Enemy Rifle/enemy_rifle", "SO_BaseUnitStats", 60, 22, 1.5, 0.5, 8, {}),
    (ENEMY + "Enemy General/enemy_general", "SO_EnemyHasProjectileStats", 60, 15, 1.2, 0.4, 8,
     {"_projectileDamage": ("dmg", 20), "_projectileDamageRadius": ("fix", 1.5)}),
    (ENEMY + "Enemy Grenade/enemy_grenade", "SO_EnemyHasProjectileStats", 40, 12, 1.4, 0.3, 6,
     {"_projectileDamage": ("dmg", 20), "_projectileDamageRadius": ("fix", 1.5)}),
    (ENEMY + "Enemy Knife/enemy_knife", "SO_BaseUnitStats", 30, 20, 2.5, 0.8, 0, {}),
    (ENEMY + "Enemy Helicopter/enemy_helicopter", "SO_EnemyHelicopterStats", 400, 20, 2.0, 0.3, 6,
     {"_projectileDamage": ("dmg", 30), "_projectileDamageRadius": ("fix", 1.2),
      "_projectileSpeed": ("fix", 6), "_numberOfProjectilePerShot": ("cnt", 3)}),
    (ENEMY + "Enemy Bomber/enemy_bomber", "SO_EnemyHasProjectileStats", 300, 0, 4.0, 1.0, 0,
     {"_projectileDamage": ("dmg", 50), "_projectileDamageRadius": ("fix", 1.8)}),
    (ENEMY + "Enemy Tank/enemy_tank", "SO_BaseUnitStats", 250, 40, 1.0, 0.25, 7, {}),
    (ENEMY + "Enemy Tank Cannon/enemy_tank_cannon", "SO_BaseUnitStats", 200, 35, 0.5, 0.2, 8, {}),
    (ENEMY + "Enemy Sniper/enemy_sniper", "SO_EnemySniperStats", 35, 22, 1.2, 0.25, 20,
     {"_knifeDamage": ("dmg", 40), "_knifeAttackTimePerSecond": ("fix", 0.8)}),
    (ENEMY + "Enemy Fire/enemy_fire", "SO_EnemyFireStats", 45, 3, 1.2, 1.0, 0,
     {"_timeApplyDamage": ("fix", 0.2), "_slowPercent": ("fix", 30)}),
    (ENEMY + "Enemy Marine/enemy_marine", "SO_BaseUnitStats", 70, 22, 1.6, 0.5, 8, {}),
    (ENEMY + "Enemy Parachutist/enemy_parachutist", "SO_BaseUnitStats", 60, 22, 1.5, 0.5, 8, {}),
    (ENEMY + "Enemy Monkey/enemy_monkey", "SO_BaseUnitStats", 40, 28, 3.0, 0.8, 0, {}),
    (ENEMY + "Enemy Spider/enemy_spider", "SO_BaseUnitStats", 140, 24, 2.2, 0.5, 7, {}),
    (ENEMY + "Enemy Bazooka/enemy_bazooka", "SO_BaseUnitStats", 40, 28, 1.2, 0.25, 6, {}),
    # The first three bosses meet a hero with the first gun: about a minute of
    # fire each, and a hit rate he survives without dodging every shot.
    (BOSS + "Boss Megatron/boss_megatron", "SO_BossMegatronStats", 1500, 25, 1.5, 0.5, 8,
     {"_smashDamage": ("dmg", 60), "_jumpDamage": ("dmg", 80)}),
    (BOSS + "Boss Megatank/boss_megatank", "SO_BossMegatankStats", 1300, 16, 1.0, 0.6, 8,
     {"_plasmaDuration": ("fix", 2.5), "_rocketDamage": ("dmg", 40), "_rocketRadius": ("fix", 1.5),
      "_goreDamage": ("dmg", 70), "_rageGunDamage": ("dmg", 22), "_rageRocketDamage": ("dmg", 55),
      "_rageGoreDamage": ("dmg", 90), "_rageAttackTimeSecond": ("fix", 0.8), "_rageBulletSpeed": ("fix", 10)}),
    (BOSS + "Boss Venom/boss_venom", "SO_BossVenomStats", 1400, 20, 1.5, 0.5, 7,
     {"_shootTimes": ("cnt", 3), "_delayShootTime": ("fix", 0.3), "_laserDamage": ("dmg", 5),
      "_rageLaserDamage": ("dmg", 8), "_rageShootTimes": ("cnt", 5), "_rageDamage": ("dmg", 28),
      "_rageBulletSpeed": ("fix", 9)}),
    (BOSS + "Boss Submarine/boss_submarine", "SO_BossSubmarineStats", 3000, 40, 1.0, 0.5, 7,
     {"_numberOfBullet": ("cnt", 3), "_numberOfRocket": ("cnt", 2), "_timeDelayRocket": ("fix", 0.5),
      "_rocketSpeed": ("fix", 5), "_rocketDamage": ("dmg", 120), "_numberOfMarine": ("cnt", 2),
      "_timeDelaySpawnMarine": ("fix", 1.0), "_marineLevel": ("lvl",), "_goreDamage": ("dmg", 200),
      "_rageNumberOfRocket": ("cnt", 4), "_rageRocketDamage": ("dmg", 150), "_rageRocketSpeed": ("fix", 6),
      "_rageNumberOfMarine": ("cnt", 3), "_rageMarineLevel": ("lvl",), "_rageGoreDamage": ("dmg", 260)}),
    (BOSS + "Boss Professor/boss_professor", "SO_BossProfessorStats", 2400, 40, 1.0, 0.5, 7,
     {"_satelliteHp": ("dmg", 150), "_rotateSpeed": ("fix", 90), "_shootDuration": ("fix", 3),
      "_energyPulseDamage": ("dmg", 100), "_numberEnemySpawn": ("cnt", 2), "_enemyMinLevel": ("lvl",),
      "_enemyMaxLevel": ("lvl",)}),
    (BOSS + "Boss Monkey/boss_monkey", "SO_BossMonkeyStats", 5000, 60, 2.0, 0.5, 0,
     {"_stoneDamage": ("dmg", 100), "_spikeDamage": ("dmg", 60), "_spikeSpeed": ("fix", 6),
      "_spikeDelay": ("fix", 0.4), "_numberSpikes": ("cnt", 3), "_numberMinions": ("cnt", 2),
      "_levelMinions": ("lvl",),
      "_hp65_stoneDamage": ("dmg", 120), "_hp65_spikeDamage": ("dmg", 70), "_hp65_spikeSpeed": ("fix", 7),
      "_hp65_spikeDelay": ("fix", 0.35), "_hp65_numberSpikes": ("cnt", 4), "_hp65_numberMinions": ("cnt", 3),
      "_hp35_stoneDamage": ("dmg", 140), "_hp35_spikeDamage": ("dmg", 80), "_hp35_spikeSpeed": ("fix", 8),
      "_hp35_spikeDelay": ("fix", 0.3), "_hp35_numberSpikes": ("cnt", 5), "_hp35_numberMinions": ("cnt", 4)}),
    (BOSS + "Boss Monkey Minion/boss_monkey_minion", "SO_BaseUnitStats", 50, 30, 2.8, 0.7, 5, {}),
]


def r(v):
    return round(v, 3)


def asset(kind, level):
    stem, asset_type, hp1, d1, move1, rate1, bullet1, extras = kind
    k = level - 1
    out = {
        "assetType": asset_type,
        "_damage": r(d1 * (1 + DAMAGE_STEP * k)),
        "_bulletSpeed": r(bullet1 * (1 + 0.01 * k)),
        "_hp": r(hp1 * (1 + HP_STEP * k)),
        "_moveSpeed": r(move1 * (1 + 0.01 * k)),
        "_attackTimePerSecond": r(rate1 * (1 + 0.01 * k)),
        "_criticalRate": 0,
        "_criticalDamageBonus": 0,
    }
    for name, rule in extras.items():
        if rule[0] == "dmg":
            out[name] = r(rule[1] * (1 + DAMAGE_STEP * k))
        elif rule[0] == "fix":
            out[name] = rule[1]
        elif rule[0] == "cnt":
            out[name] = rule[1] + k // 5
        else:
            out[name] = min(level, LEVELS)
    return out


def write(rel, value):
    path = os.path.join(ROOT, rel + ".json")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write(json.dumps(value, indent=2) + "\n")


def main():
    for kind in KINDS:
        for level in range(1, LEVELS + 1):
            write("%s_lv%d" % (kind[0], level), asset(kind, level))
    print("wrote %d assets of %d kinds" % (len(KINDS) * LEVELS, len(KINDS)))


if __name__ == "__main__":
    main()
