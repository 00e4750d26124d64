#!/usr/bin/env python3
"""Writes the spider, the two tanks, the parachutist, the ape fighter, the
bomber plane and the helicopter: their rigs, pictures, sounds and templates.

- resources/Skeletons/enemy_<kind>.json: bones, slots, skins per map
  (default, map1 desert, map2 lab, map3 jungle), named events and every
  animation with its duration.
- resources/Sprites/Enemy/<Kind>/: body parts per skin, shots and flashes.
- resources/Sounds/: the spit, the tank gun, the ape's blow and the missile.
- resources/Enemy/Enemy <Kind>.json and the two missing shot templates
  resources/Bullet/BulletSpider.json and BulletTank.json.

Each kind has its own outline so they read apart at a glance: the spider is
low and many-legged with a red back mark, the tank long with a flat barrel,
the cannon short with a steep mortar tube and orange stripes, the
parachutist a blue soldier under a striped canopy, the ape a hunched furred
giant, the bomber a winged plane with a belly hatch, the helicopter a round
cabin with a rotor and missile pods. Pure standard library; 100 pixels are
one world unit.
"""
import math
import os
import struct
import sys
import wave

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from picturekit import CLEAR, write_json, write_png  # noqa: E402

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources")
SPR = os.path.join(ROOT, "Sprites", "Enemy")
MAPS = ("default", "map1", "map2", "map3")
SPIDER_ID = 20  # layouts name the spider by this id; no survival list uses it


def shade(c, k):
    return tuple(max(0, min(255, int(v * k))) for v in c[:3]) + (255,)


def rgba(c):
    return tuple(c[:3]) + (255,)


def ellipse(cx, cy, rx, ry, x, y):
    return ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2 <= 1


def save(kind, name, w, h, px):
    d = os.path.join(SPR, kind)
    os.makedirs(d, exist_ok=True)
    write_png(os.path.join(d, name + ".png"), w, h, px)


def sprite(path, x, y, w, h, rot=0):
    return {"type": "sprite", "path": path, "x": x, "y": y, "rotation": rot, "width": w, "height": h}


def rot(keys):
    return {"rotate": [{"time": t, "angle": a} for t, a in keys]}


def move(keys):
    return {"translate": [{"time": t, "x": x, "y": y} for t, x, y in keys]}


def scale(keys):
    return {"scale": [{"time": t, "x": x, "y": y} for t, x, y in keys]}


def rig(name, bones, slots, skin_fn, animations, events=()):
    skins = {m: skin_fn(m) for m in MAPS}
    data = {"defaultMix": 0.1, "bones": bones,
            "slots": [{"name": n, "bone": b, "attachment": a} for n, b, a in slots], "skins": skins,
            "events": {e: {"int": 0, "float": 0, "string": ""} for e in events}, "animations": animations}
    write_json(os.path.join(ROOT, "Skeletons", name + ".json"), data, indent=1)


# ---------------------------------------------------------------- spider

SPIDER = {"default": (60, 40, 70), "map1": (140, 96, 52), "map2": (90, 100, 120), "map3": (40, 70, 36)}


def spider_pictures():
    for m, c in SPIDER.items():
        def body(x, y, c=c):  # 90 x 56, abdomen at the left, head at the right
            if ellipse(30, 28, 28, 24, x, y):
                if abs(x - 30) < 5 and abs(y - 18) < 10 - abs(x - 30):
                    return (210, 30, 30, 255)  # the red back mark
                return rgba(shade(c, 0.9 + 0.2 * ((x + y) % 7 == 0)))
            if ellipse(68, 32, 18, 15, x, y):
                if ellipse(78, 28, 3, 3, x, y) or ellipse(72, 26, 2.5, 2.5, x, y):
                    return (255, 60, 40, 255)  # eyes
                return rgba(shade(c, 0.7))
            return CLEAR
        save("Spider", f"{m}_body", 90, 56, body)

        def leg(x, y, c=c):  # 50 x 8, hip at the left
            return rgba(shade(c, 0.6)) if 1 <= y <= 6 - x // 20 else CLEAR
        save("Spider", f"{m}_leg", 50, 8, leg)
    save("Spider", "spit", 18, 18, lambda x, y: (150, 230, 60, 255) if ellipse(9, 9, 8, 6, x, y) else CLEAR)


def spider_skin(m):
    base = f"Sprites/Enemy/Spider/{m}_"
    skin = {"body": {"body": sprite(base + "body", 0, 0, 0.9, 0.56)}}
    for i in range(4):
        skin[f"legBack{i}"] = {"leg": sprite(base + "leg", 0.22, 0, 0.5, 0.08)}
        skin[f"legFront{i}"] = {"leg": sprite(base + "leg", 0.22, 0, 0.5, 0.08)}
    return skin


def spider_rig():
    bones = [{"name": "root"}, {"name": "body", "parent": "root", "x": 0, "y": -0.1}]
    slots = []
    for side, dy in (("Back", 0.02), ("Front", -0.04)):
        for i in range(4):
            bones.append({"name": f"leg{side}{i}", "parent": "body", "x": -0.15 + 0.12 * i, "y": dy,
                          "rotation": -130 + 30 * i})
            if side == "Back":
                slots.append((f"leg{side}{i}", f"leg{side}{i}", "leg"))
    slots.append(("body", "body", "body"))
    slots += [(f"legFront{i}", f"legFront{i}", "leg") for i in range(4)]

    def scuttle(d, a):
        bones_anim = {}
        for i in range(4):
            ph = (i % 2) * d / 2
            base = -130 + 30 * i
            for side, sgn in (("Back", 1), ("Front", -1)):
                bones_anim[f"leg{side}{i}"] = rot([(0, base + sgn * a * (1 if ph == 0 else -1)),
                                                   (d / 2, base - sgn * a * (1 if ph == 0 else -1)),
                                                   (d, base + sgn * a * (1 if ph == 0 else -1))])
        bones_anim["body"] = move([(0, 0, -0.1), (d / 2, 0, -0.07), (d, 0, -0.1)])
        return bones_anim
    animations = {
        "idle": {"duration": 1.0, "bones": {"body": move([(0, 0, -0.1), (0.5, 0, -0.12), (1.0, 0, -0.1)])}},
        "move": {"duration": 0.5, "bones": scuttle(0.5, 14)},
        "run": {"duration": 0.3, "bones": scuttle(0.3, 20)},
        # Rears up and spits at 0.2 s.
        "shoot": {"duration": 0.4, "bones": {"body": dict(rot([(0, 0), (0.15, 12), (0.25, -4), (0.4, 0)]))},
                  "events": [{"time": 0.2, "name": "shoot"}]},
        "die": {"duration": 0.8, "bones": {
            "root": dict(rot([(0, 0), (0.4, 180), (0.8, 180)]), **move([(0, 0, 0), (0.4, 0, 0.2), (0.8, 0, -0.1)])),
            **{f"legFront{i}": rot([(0, -130 + 30 * i), (0.8, -60)]) for i in range(4)}}},
    }
    rig("enemy_spider", bones, slots, spider_skin, animations, events=("shoot",))


# ---------------------------------------------------------------- tanks

TANK = {"default": (90, 96, 70), "map1": (176, 150, 96), "map2": (96, 104, 116), "map3": (62, 92, 50)}


def tank_pictures():
    for m, c in TANK.items():
        def hull(x, y, c=c):  # 240 x 80: upper hull over the track band
            if 34 <= y <= 56 and 8 <= x <= 232:
                return rgba(shade(c, 1.0 if y > 40 else 1.15))
            if 56 < y <= 78 and 2 <= x <= 238:
                if ellipse(20 + ((x - 2) // 40) * 40, 67, 12, 9, x, y):
                    return (60, 60, 60, 255)  # road wheels
                return (30, 30, 30, 255)  # track
            return CLEAR
        save("Tank", f"{m}_hull", 240, 80, hull)

        def turret(x, y, c=c):  # 110 x 50
            if ellipse(55, 32, 52, 24, x, y) and y > 8:
                if 24 <= y <= 30:
                    return (190, 30, 30, 255)  # a red band marks the enemy
                return rgba(shade(c, 0.9))
            return CLEAR
        save("Tank", f"{m}_turret", 110, 50, turret)

        def barrel(x, y, c=c):  # 130 x 16, breech at the left
            if 4 <= y <= 11 or (x > 116 and 2 <= y <= 13):
                return rgba(shade(c, 0.7))
            return CLEAR
        save("Tank", f"{m}_barrel", 130, 16, barrel)

        def mortar(x, y, c=c):  # 90 x 26, a fat short tube with orange rings
            if 2 <= y <= 23:
                if x % 22 < 6:
                    return (230, 130, 30, 255)
                return rgba(shade(c, 0.6))
            return CLEAR
        save("Tank", f"{m}_mortar", 90, 26, mortar)

        def cannon_turret(x, y, c=c):  # 100 x 60, a squat box with orange stripes
            if 6 <= x <= 94 and 10 <= y <= 58:
                if (x + y) % 24 < 6:
                    return (230, 130, 30, 255)
                return rgba(shade(c, 0.85))
            return CLEAR
        save("Tank", f"{m}_cannon_turret", 100, 60, cannon_turret)
    save("Tank", "shell", 24, 10, lambda x, y: (240, 200, 80, 255) if 2 <= y <= 7 and x < 18 + (y % 5) else CLEAR)
    save("Tank", "flash", 40, 30, lambda x, y: (255, 210, 80, 255) if abs(y - 15) <= 14 - abs(x - 20) * 0.7 else CLEAR)
    save("Tank", "dust", 60, 24, lambda x, y: (200, 180, 150, 200) if ellipse(30, 14, 29, 9, x, y) else CLEAR)


def tank_skin(cannon):
    def fn(m):
        base = f"Sprites/Enemy/Tank/{m}_"
        top = "cannon_turret" if cannon else "turret"
        gun = sprite(base + "mortar", 0.4, 0, 0.9, 0.26) if cannon else sprite(base + "barrel", 0.6, 0, 1.3, 0.16)
        return {"barrel": {"barrel": gun},
                "hull": {"hull": sprite(base + "hull", 0, 0, 2.4, 0.8)},
                "turret": {"turret": sprite(base + top, 0, 0, 1.0 if cannon else 1.1, 0.6 if cannon else 0.5)}}
    return fn


def tank_rig(cannon):
    lift = 50 if cannon else 0
    bones = [{"name": "root"}, {"name": "hull", "parent": "root", "x": 0, "y": -0.2},
             {"name": "turret", "parent": "hull", "x": -0.1, "y": 0.55},
             {"name": "barrel", "parent": "turret", "x": 0.3, "y": 0.05, "rotation": lift}]
    slots = [("barrel", "barrel", "barrel"), ("hull", "hull", "hull"), ("turret", "turret", "turret")]
    animations = {
        "idle": {"duration": 1.0, "bones": {"hull": move([(0, 0, -0.2), (0.5, 0, -0.19), (1.0, 0, -0.2)])}},
        "move": {"duration": 0.6, "bones": {"hull": move([(0, 0, -0.2), (0.15, 0, -0.18), (0.3, 0, -0.2),
                                                          (0.45, 0, -0.18), (0.6, 0, -0.2)]),
                                            "turret": rot([(0, 0), (0.3, 1), (0.6, 0)])}},
        # The shell has left when this starts: only the recoil shows.
        "shoot": {"duration": 0.4, "bones": {
            "barrel": dict(move([(0, 0.3, 0.05), (0.06, 0.12, 0.05), (0.4, 0.3, 0.05)]),
                           **rot([(0, lift), (0.06, lift + (6 if cannon else 0)), (0.4, lift)])),
            "hull": move([(0, 0, -0.2), (0.06, -0.05, -0.2), (0.4, 0, -0.2)])}},
        "die": {"duration": 1.0, "bones": {
            "turret": dict(move([(0, -0.1, 0.55), (0.3, -0.2, 1.2), (0.7, -0.4, 0.6), (1.0, -0.45, 0.5)]),
                           **rot([(0, 0), (0.7, 35), (1.0, 40)])),
            "hull": move([(0, 0, -0.2), (1.0, 0, -0.3)])}},
    }
    rig("enemy_tank_cannon" if cannon else "enemy_tank", bones, slots, tank_skin(cannon), animations)


# ---------------------------------------------------------------- parachutist

PARA = {"default": ((50, 70, 120), (40, 50, 90)), "map1": ((70, 90, 140), (60, 70, 110)),
        "map2": ((40, 50, 80), (30, 36, 60)), "map3": ((40, 80, 110), (30, 60, 80))}
RED = (200, 30, 30, 255)
SKIN = (214, 170, 130, 255)


def para_pictures():
    for m, (cloth, pants) in PARA.items():
        save("Parachutist", f"{m}_torso", 44, 62, lambda x, y, c=cloth: CLEAR if x < 2 or x > 41 or y < 2 or y > 59
             else (120, 110, 60, 255) if (abs(x - y * 0.6 - 5) < 3) else (40, 36, 30, 255) if y > 52 else rgba(c))

        def head(x, y):  # a red beret and goggles
            if y < 12:
                return RED if ellipse(18, 12, 18, 9, x, y) else CLEAR
            if not ellipse(18, 24, 15, 15, x, y):
                return CLEAR
            if 18 <= y <= 23 and x > 16:
                return (30, 30, 30, 255)
            return SKIN
        save("Parachutist", f"{m}_head", 36, 40, head)
        save("Parachutist", f"{m}_arm", 44, 14, lambda x, y, c=cloth: CLEAR if y < 1 or y > 12 else
             SKIN if x > 36 and x < 43 else CLEAR if x >= 43 else rgba(shade(c, 0.9)))
        save("Parachutist", f"{m}_leg", 16, 62, lambda x, y, p=pants: CLEAR if x < 1 or x > 14 else
             (30, 28, 26, 255) if y > 52 else rgba(p))

    def canopy(x, y):  # 200 x 110: a striped dome with lines to the harness
        if y < 70 and ellipse(100, 70, 98, 68, x, y) and y < 66:
            return (240, 240, 240, 255) if (x // 25) % 2 == 0 else (230, 100, 30, 255)
        if y >= 64:
            for x0 in (8, 60, 140, 192):
                xs = x0 + (100 - x0) * (y - 64) / 46
                if abs(x - xs) < 1.2:
                    return (60, 60, 60, 255)
        return CLEAR
    save("Parachutist", "canopy", 200, 110, canopy)


def para_skin(m):
    base = f"Sprites/Enemy/Parachutist/{m}_"
    return {
        "canopy": {"canopy": sprite("Sprites/Enemy/Parachutist/canopy", 0, 0.55, 2.0, 1.1)},
        "legBack": {"leg": sprite(base + "leg", 0, -0.3, 0.16, 0.62)},
        "armBack": {"arm": sprite(base + "arm", 0.2, 0, 0.44, 0.14)},
        "legFront": {"leg": sprite(base + "leg", 0, -0.3, 0.16, 0.62)},
        "torso": {"torso": sprite(base + "torso", 0, 0.3, 0.44, 0.62)},
        "head": {"head": sprite(base + "head", 0.02, 0.14, 0.36, 0.40)},
        "armFront": {"arm": sprite(base + "arm", 0.2, 0, 0.44, 0.14)},
    }


def soldier_walk(d, a):
    return {"legFront": rot([(0, a), (d / 2, -a), (d, a)]), "legBack": rot([(0, -a), (d / 2, a), (d, -a)]),
            "hip": move([(0, 0, -0.12), (d / 4, 0, -0.09), (d / 2, 0, -0.12), (3 * d / 4, 0, -0.09), (d, 0, -0.12)])}


def para_rig():
    bones = [
        {"name": "root"}, {"name": "hip", "parent": "root", "x": 0, "y": -0.12},
        {"name": "torso", "parent": "hip", "x": 0, "y": 0.02}, {"name": "head", "parent": "torso", "x": 0, "y": 0.62},
        # The canopy shows only while it hangs: its setup scale is zero.
        {"name": "canopy", "parent": "root", "x": 0, "y": 1.1, "scaleX": 0, "scaleY": 0},
        {"name": "armBack", "parent": "torso", "x": -0.04, "y": 0.5, "rotation": -70},
        {"name": "armFront", "parent": "torso", "x": 0.06, "y": 0.5, "rotation": -70},
        {"name": "gun", "parent": "armFront", "x": 0.36, "y": 0.02},
        {"name": "legBack", "parent": "hip", "x": -0.07, "y": 0},
        {"name": "legFront", "parent": "hip", "x": 0.07, "y": 0},
        {"name": "aim", "parent": "root", "x": 2, "y": 0.38},
    ]
    slots = [("canopy", "canopy", "canopy"), ("legBack", "legBack", "leg"), ("armBack", "armBack", "arm"),
             ("legFront", "legFront", "leg"), ("torso", "torso", "torso"), ("head", "head", "head"),
             ("armFront", "armFront", "arm")]
    animations = {
        "parachute": {"duration": 1.6, "bones": {
            "canopy": dict(scale([(0, 1, 1), (1.6, 1, 1)]), **rot([(0, -4), (0.8, 4), (1.6, -4)])),
            "root": rot([(0, 3), (0.8, -3), (1.6, 3)]),
            "armBack": rot([(0, 150), (1.6, 150)]), "legFront": rot([(0, 8), (0.8, -4), (1.6, 8)])}},
        "idle": {"duration": 1.2, "bones": {"torso": scale([(0, 1, 1), (0.6, 1, 1.02), (1.2, 1, 1)])}},
        "move": {"duration": 0.8, "bones": soldier_walk(0.8, 22)},
        "run": {"duration": 0.5, "bones": dict(soldier_walk(0.5, 34), torso=rot([(0, -8), (0.5, -8)]))},
        # The gun levels a little low: the hero is shorter than the soldier.
        "aim": {"duration": 0.3, "bones": {"armFront": rot([(0, 0), (0.3, 63)]), "armBack": rot([(0, 0), (0.3, 56)])}},
        "shoot": {"duration": 0.3, "bones": {
            "gun": move([(0, 0.36, 0.02), (0.08, 0.28, 0.03), (0.3, 0.36, 0.02)]),
            "armFront": rot([(0, 63), (0.08, 67), (0.3, 63)])}, "events": [{"time": 0.08, "name": "shoot"}]},
        "die": {"duration": 0.9, "bones": {
            "root": dict(rot([(0, 0), (0.5, 85), (0.9, 90)]), **move([(0, 0, 0), (0.5, -0.4, -0.55), (0.9, -0.45, -0.62)]))}},
    }
    rig("enemy_parachutist", bones, slots, para_skin, animations, events=("shoot",))


# ---------------------------------------------------------------- ape fighter

FUR = {"default": (90, 60, 40), "map1": (150, 100, 60), "map2": (110, 110, 120), "map3": (40, 36, 34)}


def ape_pictures():
    for m, c in FUR.items():
        def body(x, y, c=c):  # 100 x 100: a hunched barrel chest
            if ellipse(50, 55, 46, 42, x, y):
                if ellipse(58, 62, 22, 24, x, y):
                    return (170, 130, 100, 255)  # bare chest
                return rgba(shade(c, 0.85 + 0.3 * (((x * 7 + y * 3) % 11) == 0)))
            return CLEAR
        save("Ape", f"{m}_body", 100, 100, body)

        def head(x, y, c=c):  # 56 x 52: a heavy brow, red eyes, a muzzle
            if not ellipse(28, 28, 26, 23, x, y):
                return CLEAR
            if 14 <= y <= 20:
                return rgba(shade(c, 0.6))
            if ellipse(38, 24, 3, 3, x, y):
                return (230, 40, 30, 255)
            if ellipse(36, 38, 14, 9, x, y):
                return (150, 110, 90, 255)
            return rgba(c)
        save("Ape", f"{m}_head", 56, 52, head)
        save("Ape", f"{m}_arm", 90, 26, lambda x, y, c=c: (60, 44, 36, 255) if ellipse(80, 13, 10, 12, x, y)
             else rgba(c) if 3 <= y <= 22 and x < 78 else CLEAR)
        save("Ape", f"{m}_leg", 30, 56, lambda x, y, c=c: rgba(shade(c, 0.8)) if 2 <= x <= 27 and y <= 52 else CLEAR)


def ape_skin(m):
    base = f"Sprites/Enemy/Ape/{m}_"
    return {
        "legBack": {"leg": sprite(base + "leg", 0, -0.26, 0.3, 0.56)},
        "armBack": {"arm": sprite(base + "arm", 0.4, 0, 0.9, 0.26)},
        "legFront": {"leg": sprite(base + "leg", 0, -0.26, 0.3, 0.56)},
        "body": {"body": sprite(base + "body", 0, 0.3, 1.0, 1.0)},
        "head": {"head": sprite(base + "head", 0.1, 0.1, 0.56, 0.52)},
        "armFront": {"arm": sprite(base + "arm", 0.4, 0, 0.9, 0.26)},
    }


def ape_rig():
    bones = [{"name": "root"}, {"name": "hip", "parent": "root", "x": 0, "y": -0.35},
             {"name": "body", "parent": "hip", "x": 0, "y": 0.05, "rotation": -10},
             {"name": "head", "parent": "body", "x": 0.25, "y": 0.75},
             {"name": "armBack", "parent": "body", "x": -0.1, "y": 0.6, "rotation": -80},
             {"name": "armFront", "parent": "body", "x": 0.15, "y": 0.6, "rotation": -75},
             {"name": "legBack", "parent": "hip", "x": -0.15, "y": 0},
             {"name": "legFront", "parent": "hip", "x": 0.15, "y": 0}]
    slots = [("legBack", "legBack", "leg"), ("armBack", "armBack", "arm"), ("legFront", "legFront", "leg"),
             ("body", "body", "body"), ("head", "head", "head"), ("armFront", "armFront", "arm")]

    def knuckle(d, a):
        return {"legFront": rot([(0, a), (d / 2, -a), (d, a)]), "legBack": rot([(0, -a), (d / 2, a), (d, -a)]),
                "armFront": rot([(0, -75 - a), (d / 2, -75 + a), (d, -75 - a)]),
                "armBack": rot([(0, -80 + a), (d / 2, -80 - a), (d, -80 + a)]),
                "hip": move([(0, 0, -0.35), (d / 2, 0, -0.3), (d, 0, -0.35)])}
    animations = {
        "idle": {"duration": 1.4, "bones": {"body": rot([(0, -10), (0.7, -6), (1.4, -10)])}},
        # Beats its chest and roars.
        "roar": {"duration": 1.6, "bones": {
            "head": rot([(0, 0), (0.3, 25), (1.2, 25), (1.6, 0)]),
            "armFront": rot([(0, -75), (0.3, 40), (0.5, 10), (0.7, 40), (0.9, 10), (1.6, -75)]),
            "armBack": rot([(0, -80), (0.4, 30), (0.6, 0), (0.8, 30), (1.0, 0), (1.6, -80)])}},
        "move": {"duration": 0.9, "bones": knuckle(0.9, 18)},
        "run": {"duration": 0.55, "bones": knuckle(0.55, 28)},
        # A jab: the blow lands at 0.2 s.
        "punch": {"duration": 0.5, "bones": {"armFront": rot([(0, -75), (0.12, -120), (0.2, 0), (0.5, -75)]),
                                             "body": rot([(0, -10), (0.2, -25), (0.5, -10)])},
                  "events": [{"time": 0.2, "name": "punch"}]},
        # Both fists overhead, down at 0.45 s.
        "smash": {"duration": 0.8, "bones": {
            "armFront": rot([(0, -75), (0.3, 100), (0.45, -60), (0.8, -75)]),
            "armBack": rot([(0, -80), (0.3, 95), (0.45, -65), (0.8, -80)]),
            "body": rot([(0, -10), (0.3, 10), (0.45, -30), (0.8, -10)])},
                  "events": [{"time": 0.45, "name": "smash"}]},
        "die": {"duration": 1.1, "bones": {
            "root": dict(rot([(0, 0), (0.6, -80), (1.1, -90)]), **move([(0, 0, 0), (0.6, 0.5, -0.4), (1.1, 0.6, -0.5)]))}},
    }
    rig("enemy_monkey", bones, slots, ape_skin, animations, events=("punch", "smash"))


# ---------------------------------------------------------------- bomber

PLANE = {"default": (110, 120, 100), "map1": (190, 170, 120), "map2": (120, 130, 150), "map3": (80, 110, 70)}


def bomber_pictures():
    for m, c in PLANE.items():
        def body(x, y, c=c):  # 300 x 90: nose at the right, tail fin at the left
            if ellipse(160, 50, 135, 24, x, y):
                if ellipse(255, 42, 18, 9, x, y):
                    return (120, 200, 230, 255)  # cockpit glass
                if 140 <= x <= 180 and y >= 64:
                    return (40, 40, 40, 255)  # bomb hatch
                return rgba(shade(c, 1.1 if y < 44 else 0.9))
            if 10 <= x <= 60 and 6 <= y <= 50 and x - 10 < (50 - y) * 1.2:
                return rgba(shade(c, 0.8))  # tail fin
            if 30 <= x <= 36 and 10 <= y <= 40:
                return RED
            return CLEAR
        save("Bomber", f"{m}_body", 300, 90, body)
        save("Bomber", f"{m}_wing", 160, 30, lambda x, y, c=c: rgba(shade(c, 0.75)) if 6 <= y <= 24 and
             x > (y - 6) * 2 and x < 150 - (y - 6) else RED if 6 <= y <= 24 and 100 <= x <= 110 else CLEAR)
    save("Bomber", "propeller", 10, 80, lambda x, y: (40, 40, 40, 255) if 2 <= x <= 7 else CLEAR)


def bomber_skin(m):
    base = f"Sprites/Enemy/Bomber/{m}_"
    return {"wingBack": {"wing": sprite(base + "wing", 0, 0, 1.6, 0.3)},
            "body": {"body": sprite(base + "body", 0, 0, 3.0, 0.9)},
            "wingFront": {"wing": sprite(base + "wing", 0, 0, 1.6, 0.3)},
            "propeller": {"propeller": sprite("Sprites/Enemy/Bomber/propeller", 0, 0, 0.1, 0.8)}}


def bomber_rig():
    bones = [{"name": "root"}, {"name": "body", "parent": "root"},
             {"name": "wingBack", "parent": "body", "x": 0.1, "y": 0.15},
             {"name": "wingFront", "parent": "body", "x": 0.1, "y": -0.1},
             {"name": "propeller", "parent": "body", "x": 1.5, "y": -0.05},
             {"name": "hatch", "parent": "body", "x": 0.1, "y": -0.35}]
    slots = [("wingBack", "wingBack", "wing"), ("body", "body", "body"), ("wingFront", "wingFront", "wing"),
             ("propeller", "propeller", "propeller")]
    spin = scale([(0, 1, 1), (0.05, 1, 0.1), (0.1, 1, 1)])
    animations = {
        "idle": {"duration": 0.1, "bones": {"propeller": spin}},
        "move": {"duration": 0.1, "bones": {"propeller": spin}},
        # The hatch opens; the bomb leaves when this completes.
        # Short enough to end before the fade queued behind it takes over.
        "drop": {"duration": 0.04, "bones": {"hatch": move([(0, 0.1, -0.35), (0.02, 0.1, -0.45), (0.04, 0.1, -0.35)]),
                                             "body": rot([(0, 0), (0.02, 2), (0.04, 0)])}},
        "die": {"duration": 0.5, "bones": {"body": rot([(0, 0), (0.5, -25)]),
                                           "wingBack": rot([(0, 0), (0.5, 20)])}},
    }
    rig("enemy_bomber", bones, slots, bomber_skin, animations)


# ---------------------------------------------------------------- helicopter

HELI = {"default": (70, 80, 60), "map1": (170, 150, 100), "map2": (70, 80, 100), "map3": (50, 80, 50)}


def heli_pictures():
    for m, c in HELI.items():
        def body(x, y, c=c):  # 260 x 110: cabin at the right, tail boom at the left
            if ellipse(180, 58, 72, 42, x, y):
                if ellipse(218, 46, 26, 20, x, y) and x > 205:
                    return (120, 200, 230, 255)
                if 70 <= y <= 74:
                    return RED
                return rgba(shade(c, 1.1 if y < 50 else 0.9))
            if 10 <= x <= 120 and 44 <= y <= 60 - x // 20:
                return rgba(shade(c, 0.85))
            if 4 <= x <= 24 and 18 <= y <= 56:
                return rgba(shade(c, 0.75))  # tail fin
            if 100 <= y <= 106 and 130 <= x <= 240:
                return (40, 40, 40, 255)  # skid
            if 88 <= y < 100 and (150 <= x <= 154 or 210 <= x <= 214):
                return (40, 40, 40, 255)
            return CLEAR
        save("Helicopter", f"{m}_body", 260, 110, body)
    save("Helicopter", "rotor", 280, 10, lambda x, y: (30, 30, 30, 255) if 3 <= y <= 6 else CLEAR)
    save("Helicopter", "pod", 80, 20, lambda x, y: (230, 130, 30, 255) if x > 70 and 4 <= y <= 15
         else (60, 60, 60, 255) if 4 <= y <= 15 else CLEAR)
    save("Helicopter", "dust", 40, 30, lambda x, y: (255, 230, 160, 220) if ellipse(20, 15, 19, 12, x, y) else CLEAR)


def heli_skin(m):
    base = f"Sprites/Enemy/Helicopter/{m}_"
    return {"body": {"body": sprite(base + "body", 0, 0, 2.6, 1.1)},
            "pod": {"pod": sprite("Sprites/Enemy/Helicopter/pod", 0, 0, 0.8, 0.2)},
            "rotor": {"rotor": sprite("Sprites/Enemy/Helicopter/rotor", 0, 0, 2.8, 0.1)}}


def heli_rig():
    bones = [{"name": "root"}, {"name": "body", "parent": "root"},
             {"name": "rotor", "parent": "body", "x": 0.5, "y": 0.6},
             {"name": "pod", "parent": "body", "x": 0.6, "y": -0.35}]
    slots = [("body", "body", "body"), ("pod", "pod", "pod"), ("rotor", "rotor", "rotor")]
    whirl = scale([(0, 1, 1), (0.06, 0.1, 1), (0.12, 1, 1)])
    animations = {
        "idle": {"duration": 0.12, "bones": {"rotor": whirl}},
        "move": {"duration": 0.12, "bones": {"rotor": whirl}},
        "shoot": {"duration": 0.36, "bones": {"rotor": dict(whirl), "pod": move([(0, 0.6, -0.35), (0.05, 0.5, -0.35),
                                                                                 (0.36, 0.6, -0.35)])}},
        "die": {"duration": 0.4, "bones": {"body": rot([(0, 0), (0.4, 30)]), "rotor": scale([(0, 1, 1), (0.4, 0.4, 1)])}},
    }
    rig("enemy_helicopter", bones, slots, heli_skin, animations)


# ---------------------------------------------------------------- sounds

RATE = 22050


def write_wav(name, samples):
    path = os.path.join(ROOT, "Sounds", name + ".wav")
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(b"".join(struct.pack("<h", int(max(-1, min(1, s)) * 30000)) for s in samples))


def noise(i):
    # A fixed pseudo-random sequence: the files never change.
    x = (i * 1103515245 + 12345) & 0x7FFFFFFF
    return (x / 0x3FFFFFFF) - 1


def sounds():
    n = int(RATE * 0.25)  # a wet spit: a falling squelch
    write_wav("sfx_spider_spit", [math.sin(2 * math.pi * (700 - 500 * i / n) * i / RATE) * (1 - i / n) * 0.7 +
                                  noise(i) * 0.2 * (1 - i / n) for i in range(n)])
    n = int(RATE * 0.5)  # the tank gun: a low boom
    write_wav("sfx_tank_fire", [(math.sin(2 * math.pi * 60 * i / RATE) * 0.7 + noise(i) * 0.5) *
                                math.exp(-6 * i / n) for i in range(n)])
    n = int(RATE * 0.2)  # the ape's blow: a thud
    write_wav("sfx_ape_hit", [(math.sin(2 * math.pi * 110 * i / RATE) + noise(i) * 0.3) * math.exp(-10 * i / n)
                              for i in range(n)])
    n = int(RATE * 0.4)  # a missile leaving: a rising hiss
    write_wav("sfx_missile_launch", [noise(i) * 0.5 * min(1, 4 * i / n) * (1 - i / n) +
                                     math.sin(2 * math.pi * (300 + 900 * i / n) * i / RATE) * 0.2 for i in range(n)])


# ---------------------------------------------------------------- templates

def health_bar(y):
    return {"name": "Health Bar", "position": {"x": 0, "y": y}, "active": False, "children": [
        {"name": "Fill", "scale": {"x": 8, "y": 1},
         "components": [{"type": "SpriteRenderer", "sprite": "Sprites/Enemy/Rifle/health_fill", "sortingOrder": 1000}]}]}


def stun(y):
    return {"name": "Stun", "position": {"x": 0, "y": y}, "active": False, "scale": {"x": 0.4, "y": 0.4},
            "components": [{"type": "SpriteRenderer", "sprite": "Sprites/Battle/badge_star", "sortingOrder": 1001}]}


def sensors(far, near):
    return [{"name": "Far Sensor", "layer": "Sensor Enemy",
             "components": [{"type": "CircleCollider2D", "isTrigger": True, "radius": far}, {"type": "FarSensor"}]},
            {"name": "Near Sensor", "layer": "Sensor Enemy",
             "components": [{"type": "CircleCollider2D", "isTrigger": True, "radius": near}, {"type": "NearSensor"}]}]


def skins_fields(skeleton):
    return {"skeletonAnimation": skeleton, "defaultSkin": "default", "skinMap1": "map1", "skinMap2": "map2",
            "skinMap3": "map3"}


def walker(name, kind, unit, skel, body, foot, far, near, points, extra_children=(), mass=1, bar_y=1.05):
    comp = {"type": kind, "prefab": "Enemy/" + name, "healthBar": "@Health Bar/Fill",
            "bodyCenterPoint": "@Points/Body Center", "aimPoint": "@Points/Aim/Aim Point",
            "showDamagePoint": "@Damage Point", "soundDie": ["sfx_voice_game_over"],
            "groupTransformPoints": "@Points", "frontCheckPoint": "@Points/Front Check",
            "groundCheckPoint": "@Points/Ground Check", "farSensor": "@Far Sensor", "nearSensor": "@Near Sensor",
            "bodyCollider": "@Body", "footCollider": "@Foot", "layerMaskCheckJump": ["Obstacle"],
            "layerMaskCheckObstacle": ["Ground", "Obstacle"], "effectStun": "@Stun", **skins_fields("@")}
    comp.update(unit)
    return {"name": name, "tag": "Enemy", "layer": "Body Enemy", "components": [
        {"type": "Rigidbody2D", "freezeRotation": True, "mass": mass, "gravityScale": 1},
        {"type": "AudioSource"},
        {"type": "SkeletonAnimation", "skeletonDataPath": "Skeletons/" + skel, "animationName": "idle", "loop": True},
        {"type": "SkeletonRenderer"}, comp],
        "children": [
            {"name": "Body", "layer": "Body Enemy", "components": [{"type": "BoxCollider2D", **body}]},
            {"name": "Foot", "layer": "Foot Enemy", "components": [{"type": "CircleCollider2D", **foot}]},
            *sensors(far, near),
            {"name": "Points", "children": points},
            {"name": "Damage Point", "position": {"x": 0, "y": bar_y - 0.05}},
            health_bar(bar_y), stun(bar_y), *extra_children]}


def pt(name, x, y, children=None):
    p = {"name": name, "position": {"x": x, "y": y}}
    if children:
        p["children"] = children
    return p


def templates():
    enemy = os.path.join(ROOT, "Enemy")
    bullet = os.path.join(ROOT, "Bullet")
    write_json(os.path.join(bullet, "BulletSpider.json"), {
        "name": "BulletSpider", "tag": "Bullet Enemy", "layer": "Bullet Enemy", "components": [
            {"type": "Rigidbody2D", "bodyType": "Kinematic"},
            {"type": "CircleCollider2D", "radius": 0.09, "isTrigger": True},
            {"type": "SpriteRenderer", "sprite": "Sprites/Enemy/Spider/spit", "sortingOrder": 900},
            {"type": "BulletSpider", "amplitude": 0.35, "rate": 0.15}]})
    write_json(os.path.join(bullet, "BulletTank.json"), {
        "name": "BulletTank", "tag": "Bullet Enemy", "layer": "Bullet Enemy", "components": [
            {"type": "Rigidbody2D", "bodyType": "Kinematic"},
            {"type": "BoxCollider2D", "size": [0.24, 0.1], "isTrigger": True},
            {"type": "SpriteRenderer", "sprite": "Sprites/Enemy/Tank/shell", "sortingOrder": 900},
            {"type": "BulletTank"}]})
    for n, spr, t in (("muzzle_tank", "flash", 0.1), ("dust_tank", "dust", 0.25), ("dust_helicopter", None, 0.1)):
        path = "Sprites/Enemy/Helicopter/dust" if spr is None else "Sprites/Enemy/Tank/" + spr
        write_json(os.path.join(ROOT, "Gun Enemy", n + ".json"), {
            "name": n, "active": False, "components": [
                {"type": "SpriteRenderer", "sprite": path, "sortingOrder": 950},
                {"type": "BaseMuzzle", "timeDeactive": t, "sprite": "@"}]})

    spider_pts = [pt("Front Check", 0.5, -0.2), pt("Ground Check", 0.6, -0.5), pt("Body Center", 0, 0),
                  pt("Aim", 0, 0, [pt("Aim Point", 0.55, 0.05)])]
    write_json(os.path.join(enemy, "Enemy Spider.json"), walker(
        "Enemy Spider", "EnemySpider", {"id": SPIDER_ID, "moveForce": [0.5, 0], "jumpForce": [0, 4.5],
                                        "idle": "idle", "move": "move", "moveFast": "run", "shoot": "shoot",
                                        "dieAnimationNames": ["die"], "eventShoot": "shoot",
                                        "bulletPrefab": "Bullet/BulletSpider"},
        "enemy_spider", {"size": [0.9, 0.45], "offset": [0, 0]}, {"radius": 0.18, "offset": [0, -0.25]}, 6, 3.5,
        spider_pts, bar_y=0.6), indent=1)

    def tank(name, kind, skel, extra):
        pts = [pt("Front Check", 1.3, -0.5), pt("Ground Check", 1.4, -0.9), pt("Body Center", 0, 0.1),
               pt("Aim", 0, 0.4, [pt("Aim Point", 1.5, 0)]),
               pt("Fire", 1.4 if kind == "EnemyTank" else 0.8, 0.42 if kind == "EnemyTank" else 0.9),
               pt("Muzzle", 1.5 if kind == "EnemyTank" else 0.9, 0.42 if kind == "EnemyTank" else 0.95),
               pt("Dust", 0.6, -0.5)]
        unit = {"moveForce": [3, 0], "idle": "idle", "move": "move", "moveFast": "move", "shoot": "shoot",
                "dieAnimationNames": ["die"], "eventShoot": "", "soundAttack": "sfx_tank_fire",
                "muzzlePrefab": "Gun Enemy/muzzle_tank", "dustMuzzlePrefab": "Gun Enemy/dust_tank",
                "firePoint": "@Points/Fire", "muzzlePoint": "@Points/Muzzle", "minTimeMove": 2, "maxTimeMove": 3}
        unit.update(extra)
        t = walker(name, kind, unit, skel, {"size": [2.3, 0.95], "offset": [0, 0]},
                   {"radius": 0.3, "offset": [0, -0.3]}, 8, 6, pts, mass=6, bar_y=1.2)
        t["layer"] = "Vehicle Enemy"
        t["children"][0]["layer"] = "Vehicle Enemy"
        t["children"][1]["layer"] = "Vehicle Enemy"
        write_json(os.path.join(enemy, name + ".json"), t, indent=1)
    tank("Enemy Tank", "EnemyTank", "enemy_tank", {"id": 102, "bulletPrefab": "Bullet/BulletTank"})
    tank("Enemy Tank Cannon", "EnemyTankCannon", "enemy_tank_cannon",
         {"id": 103, "bulletPrefab": "Bullet/BulletTankCannon", "fireDirection": [0.6, 0.8]})

    para_pts = [pt("Front Check", 0.3, -0.55), pt("Ground Check", 0.45, -0.95), pt("Body Center", 0, 0.12),
                pt("Aim", 0, 0.38, [pt("Aim Point", 1, 0)])]
    para = walker("Enemy Parachutist", "EnemyParachutist", {
        "id": 7, "moveForce": [0.6, 0], "jumpForce": [0, 5.5], "soundAttack": "sfx_cartouche", "gunBone": "gun",
        "idle": "idle", "move": "move", "moveFast": "run", "shoot": "shoot", "aim": "aim",
        "dieAnimationNames": ["die"], "eventShoot": "shoot", "parachute": "parachute",
        "groundUnderCheckPoint": "@Ground Under",
        "gunPrefabs": ["Gun Enemy/gun_enemy_rifle_map1", "Gun Enemy/gun_enemy_rifle_map2",
                       "Gun Enemy/gun_enemy_rifle_map3"], "behindWeaponParts": ["@"]},
        "enemy_parachutist", {"size": [0.46, 1.2], "offset": [0, 0.25]}, {"radius": 0.2, "offset": [0, -0.54]},
        6, 3.5, para_pts, extra_children=[pt("Ground Under", 0, -0.8)])
    write_json(os.path.join(enemy, "Enemy Parachutist.json"), para, indent=1)

    ape_pts = [pt("Front Check", 0.45, -0.55), pt("Ground Check", 0.6, -0.95), pt("Body Center", 0, 0.15),
               pt("Aim", 0, 0.4, [pt("Aim Point", 1, 0)]),
               # The arm's box reaches past the farthest stop (a 1.2 close range) so a strike always lands.
               {"name": "Arm", "layer": "Default", "position": {"x": 0.85, "y": 0.2}, "components": [
                   {"type": "BoxCollider2D", "isTrigger": True, "size": [0.9, 0.8], "enabled": False},
                   {"type": "EnemyMonkeyColliderArm"}]}]
    ape = walker("Enemy Monkey", "EnemyMonkey", {
        "id": 8, "moveForce": [0.8, 0], "jumpForce": [0, 7], "soundAttack": "sfx_ape_hit", "idle": "idle", "shoot": "",
        "move": "move", "moveFast": "run", "dieAnimationNames": ["die"], "colliderArm": "@Points/Arm",
        "healthBarLeft": "@Bar Left", "healthBarRight": "@Bar Right", "punch": "punch", "smash": "smash",
        "idleNormal": "idle", "idleRoar": "roar", "eventPunch": "punch", "eventSmash": "smash"},
        "enemy_monkey", {"size": [0.8, 1.3], "offset": [0, 0.2]}, {"radius": 0.25, "offset": [0, -0.55]},
        6, 1.2, ape_pts, extra_children=[pt("Bar Left", 0.2, 1.25), pt("Bar Right", -0.2, 1.25)], mass=2,
        bar_y=1.25)
    write_json(os.path.join(enemy, "Enemy Monkey.json"), ape, indent=1)

    def flyer(name, kind, unit, skel, size, child_points, visual_child):
        comp = {"type": kind, "prefab": "Enemy/" + name, "healthBar": "@Health Bar/Fill",
                "bodyCenterPoint": "@Points/Body Center", "aimPoint": "@Points/Body Center",
                "showDamagePoint": "@Damage Point", "groupTransformPoints": "@Points", "bodyCollider": "@",
                "dieAnimationNames": ["die"], "idle": "idle", "move": "move",
                **skins_fields("@Visual" if visual_child else "@")}
        comp.update(unit)
        skel_comps = [{"type": "SkeletonAnimation", "skeletonDataPath": "Skeletons/" + skel, "animationName": "idle",
                       "loop": True}, {"type": "SkeletonRenderer"}]
        comps = [{"type": "Rigidbody2D", "bodyType": "Kinematic", "mass": 200, "angularDrag": 1, "gravityScale": 1},
                 {"type": "BoxCollider2D", "size": size}, {"type": "AudioSource", "volume": 0.5}]
        children = [{"name": "Points", "children": child_points},
                    {"name": "Damage Point", "position": {"x": 0, "y": size[1] / 2 + 0.2}},
                    health_bar(size[1] / 2 + 0.25)]
        if visual_child:
            children.insert(0, {"name": "Visual", "components": skel_comps})
        else:
            comps[2:2] = skel_comps
        comps.append(comp)
        return {"name": name, "tag": "Enemy", "layer": "Body Enemy", "components": comps, "children": children}

    write_json(os.path.join(enemy, "Enemy Bomber.json"), flyer(
        "Enemy Bomber", "EnemyBomber", {"id": 101, "shoot": "", "throwGrenade": "drop", "bombPrefab": "Bullet/Bomb",
                                        "bombReleasePoint": "@Points/Hatch", "soundAttack": "sfx_throw_grenade"},
        "enemy_bomber", [2.8, 0.6], [pt("Body Center", 0, 0), pt("Hatch", 0.1, -0.5)], False), indent=1)
    write_json(os.path.join(enemy, "Enemy Helicopter.json"), flyer(
        "Enemy Helicopter", "EnemyHelicopter", {"id": 100, "shoot": "shoot", "bombPrefab": "Bullet/HomingMissile",
                                                "dustMuzzlePrefab": "Gun Enemy/dust_helicopter",
                                                "missileReleasePoint": "@Points/Pod",
                                                "soundAttack": "sfx_missile_launch"},
        "enemy_helicopter", [2.0, 0.9], [pt("Body Center", 0, 0), pt("Pod", 1.0, -0.35)], True), indent=1)


if __name__ == "__main__":
    spider_pictures()
    tank_pictures()
    para_pictures()
    ape_pictures()
    bomber_pictures()
    heli_pictures()
    spider_rig()
    tank_rig(False)
    tank_rig(True)
    para_rig()
    ape_rig()
    bomber_rig()
    heli_rig()
    sounds()
    templates()
