#!/usr/bin/env python3
"""Writes the rifle soldier's rig and pictures.

- resources/Skeletons/enemy_rifle.json: bones, slots, skins per map
  (default, map1 desert, map2 lab, map3 jungle), the "shoot" event and the
  animations with their durations.
- resources/Sprites/Enemy/Rifle/: body parts per skin and the three guns.

The enemy reads as an enemy at a glance: a dark balaclava with a red visor
band, a red armband and a helmet, in the colours of its map; the hero wears
none of these. Pure standard library; 100 pixels are one world unit.
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from picturekit import CLEAR, write_json, write_png  # noqa: E402

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources")
SPR = os.path.join(ROOT, "Sprites", "Enemy", "Rifle")


def shade(c, k):
    return tuple(max(0, min(255, int(v * k))) for v in c[:3]) + (255,)


# Uniform, helmet and trouser colours per skin; the red marks stay the same.
SKINS = {
    "default": {"cloth": (96, 104, 80), "helmet": (70, 78, 60), "pants": (72, 70, 60), "camo": None},
    "map1": {"cloth": (196, 168, 112), "helmet": (160, 134, 86), "pants": (150, 122, 80), "camo": (170, 140, 90)},
    "map2": {"cloth": (120, 130, 150), "helmet": (80, 88, 104), "pants": (64, 70, 86), "camo": None},
    "map3": {"cloth": (70, 110, 60), "helmet": (52, 84, 44), "pants": (48, 72, 40), "camo": (40, 66, 34)},
}
RED = (200, 30, 30, 255)
SKIN = (214, 170, 130, 255)
MASK = (36, 36, 40, 255)
BOOT = (34, 30, 28, 255)


def camo(c, x, y):
    if c["camo"] and ((x // 7 + y // 5) % 3 == 0):
        return c["camo"] + (255,)
    return c["cloth"] + (255,)


def torso(c):
    def px(x, y):  # 44 x 62, shoulders at the top
        if x < 2 or x > 41 or y < 2 or y > 59:
            return CLEAR
        if y > 52:
            return (40, 36, 30, 255)  # belt
        if 10 <= x <= 14 and y < 50:
            return shade(c["cloth"], 0.7)  # strap
        if 30 <= x <= 38 and 20 <= y <= 32:
            return shade(c["cloth"], 0.8)  # pouch
        return camo(c, x, y)
    return 44, 62, px


def head(c):
    def px(x, y):  # 36 x 40: helmet dome, balaclava, red visor band
        d = math.hypot(x - 17.5, y - 22)
        if y < 16:
            if math.hypot(x - 17.5, y - 16) <= 17 and y >= 2:
                return c["helmet"] + (255,)
            return CLEAR
        if d > 16:
            return CLEAR
        if 20 <= y <= 25:
            return RED
        if 22 <= x <= 32 and 19 <= y <= 27:
            return SKIN
        return MASK
    return 36, 40, px


def arm(c):
    def px(x, y):  # 44 x 14, shoulder at the left, fist at the right
        if y < 1 or y > 12:
            return CLEAR
        if x > 36:
            return SKIN if x < 43 else CLEAR
        if 6 <= x <= 11:
            return RED  # armband
        return camo(c, x + 3, y)
    return 44, 14, px


def leg(c):
    def px(x, y):  # 16 x 62, hip at the top
        if x < 1 or x > 14:
            return CLEAR
        if y > 52:
            return BOOT if x < 15 else CLEAR
        return c["pants"] + (255,)
    return 16, 62, px


def gun(kind):
    body = {1: (70, 60, 48), 2: (60, 64, 72), 3: (44, 58, 40)}[kind]

    def px(x, y):  # 64 x 20, stock at the left, muzzle at the right
        if 2 <= y <= 8 and 4 <= x <= 60:
            return body + (255,)  # receiver and barrel
        if 8 < y <= 16 and 14 <= x <= 20:
            return shade(body, 0.8)  # grip
        if 8 < y <= 15 and 30 <= x <= 36 and kind != 2:
            return (30, 30, 30, 255)  # magazine
        if 3 <= y <= 12 and x < 6:
            return shade(body, 1.2)  # stock
        return CLEAR
    return 64, 20, px


def write_pictures():
    os.makedirs(SPR, exist_ok=True)
    for skin, c in SKINS.items():
        for part, fn in (("torso", torso), ("head", head), ("arm", arm), ("leg", leg)):
            w, h, px = fn(c)
            write_png(os.path.join(SPR, f"{skin}_{part}.png"), w, h, px)
    for k in (1, 2, 3):
        w, h, px = gun(k)
        write_png(os.path.join(SPR, f"gun_map{k}.png"), w, h, px)
    write_png(os.path.join(SPR, "health_fill.png"), 8, 8, lambda x, y: (220, 40, 40, 255))
    write_png(os.path.join(SPR, "bullet.png"), 20, 6,
              lambda x, y: (255, 230, 120, 255) if (y in (2, 3) or x > 12) and 0 < y < 5 else CLEAR)
    write_png(os.path.join(SPR, "muzzle.png"), 16, 12,
              lambda x, y: (255, 220, 90, 255) if abs(y - 6) <= 5 - abs(x - 8) * 0.6 else CLEAR)


def sprite(path, x, y, w, h, rot=0):
    return {"type": "sprite", "path": path, "x": x, "y": y, "rotation": rot, "width": w, "height": h}


def skin_attachments(skin):
    base = f"Sprites/Enemy/Rifle/{skin}_"
    return {
        "legBack": {"leg": sprite(base + "leg", 0, -0.3, 0.16, 0.62)},
        "armBack": {"arm": sprite(base + "arm", 0.2, 0, 0.44, 0.14)},
        "legFront": {"leg": sprite(base + "leg", 0, -0.3, 0.16, 0.62)},
        "torso": {"torso": sprite(base + "torso", 0, 0.3, 0.44, 0.62)},
        "head": {"head": sprite(base + "head", 0.02, 0.14, 0.36, 0.40)},
        "armFront": {"arm": sprite(base + "arm", 0.2, 0, 0.44, 0.14)},
    }


def rot(bone_keys):
    return {"rotate": [{"time": t, "angle": a} for t, a in bone_keys]}


def write_skeleton():
    bones = [
        {"name": "root"},
        {"name": "hip", "parent": "root", "x": 0, "y": -0.12},
        {"name": "torso", "parent": "hip", "x": 0, "y": 0.02},
        {"name": "head", "parent": "torso", "x": 0, "y": 0.62},
        {"name": "armBack", "parent": "torso", "x": -0.04, "y": 0.5, "rotation": -70},
        {"name": "armFront", "parent": "torso", "x": 0.06, "y": 0.5, "rotation": -70},
        {"name": "gun", "parent": "armFront", "x": 0.36, "y": 0.02},
        {"name": "legBack", "parent": "hip", "x": -0.07, "y": 0},
        {"name": "legFront", "parent": "hip", "x": 0.07, "y": 0},
        {"name": "aim", "parent": "root", "x": 2, "y": 0.38},
    ]
    slots = [{"name": n, "bone": b, "attachment": a} for n, b, a in (
        ("legBack", "legBack", "leg"), ("armBack", "armBack", "arm"), ("legFront", "legFront", "leg"),
        ("torso", "torso", "torso"), ("head", "head", "head"), ("armFront", "armFront", "arm"))]
    skins = {"default": skin_attachments("default")}
    for m in ("map1", "map2", "map3"):
        skins[m] = skin_attachments(m)
    walk = lambda d, a: {  # noqa: E731 - a stride of amplitude a over d seconds
        "legFront": rot([(0, a), (d / 2, -a), (d, a)]),
        "legBack": rot([(0, -a), (d / 2, a), (d, -a)]),
        "armBack": rot([(0, -a / 2), (d / 2, a / 2), (d, -a / 2)]),
        "hip": {"translate": [{"time": 0, "x": 0, "y": 0}, {"time": d / 4, "x": 0, "y": 0.03},
                              {"time": d / 2, "x": 0, "y": 0}, {"time": 3 * d / 4, "x": 0, "y": 0.03},
                              {"time": d, "x": 0, "y": 0}]},
    }
    animations = {
        "idle": {"duration": 1.2, "bones": {
            "torso": {"scale": [{"time": 0, "x": 1, "y": 1}, {"time": 0.6, "x": 1, "y": 1.02},
                                {"time": 1.2, "x": 1, "y": 1}]},
            "armFront": rot([(0, 0), (0.6, 3), (1.2, 0)])}},
        "move": {"duration": 0.8, "bones": walk(0.8, 22)},
        "run": {"duration": 0.5, "bones": dict(walk(0.5, 34), torso=rot([(0, -8), (0.5, -8)]))},
        # Raises the gun to level: the arms come up from the hanging pose.
        "aim": {"duration": 0.35, "bones": {
            "armFront": rot([(0, 0), (0.35, 70)]), "armBack": rot([(0, 0), (0.35, 62)])}},
        # The shot leaves at 0.08 s; the recoil kicks the gun back.
        "shoot": {"duration": 0.3, "bones": {
            "gun": {"translate": [{"time": 0, "x": 0, "y": 0}, {"time": 0.08, "x": -0.08, "y": 0.01},
                                  {"time": 0.3, "x": 0, "y": 0}]},
            "armFront": rot([(0, 70), (0.08, 74), (0.3, 70)]),
            "armBack": rot([(0, 62), (0.3, 62)])},
            "events": [{"time": 0.08, "name": "shoot"}]},
        "die": {"duration": 0.9, "bones": {
            "root": {"rotate": [{"time": 0, "angle": 0}, {"time": 0.5, "angle": 85}, {"time": 0.9, "angle": 90}],
                     "translate": [{"time": 0, "x": 0, "y": 0}, {"time": 0.5, "x": -0.4, "y": -0.55},
                                   {"time": 0.9, "x": -0.45, "y": -0.62}]},
            "armFront": rot([(0, 0), (0.4, 60)]), "legFront": rot([(0, 0), (0.4, 25)])}},
        "die2": {"duration": 1.0, "bones": {
            "root": {"rotate": [{"time": 0, "angle": 0}, {"time": 0.2, "angle": 10}, {"time": 0.6, "angle": -88},
                                {"time": 1.0, "angle": -90}],
                     "translate": [{"time": 0, "x": 0, "y": 0}, {"time": 0.6, "x": 0.45, "y": -0.58},
                                   {"time": 1.0, "x": 0.5, "y": -0.62}]},
            "head": rot([(0, 0), (0.6, -20)])}},
    }
    data = {"defaultMix": 0.1, "bones": bones, "slots": slots, "skins": skins,
            "events": {"shoot": {"int": 0, "float": 0, "string": ""}}, "animations": animations}
    write_json(os.path.join(ROOT, "Skeletons", "enemy_rifle.json"), data, indent=1)


if __name__ == "__main__":
    write_pictures()
    write_skeleton()
