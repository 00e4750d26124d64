#!/usr/bin/env python3
"""Writes the knife soldier, bazooka soldier, sniper, general, flame-thrower
and grenadier: their templates, rigs, skins per map, weapons and pictures,
and their sounds.

- resources/Enemy/Enemy <Kind>.json: the unit templates (built on the rifle
  soldier's template, so sensors, points, bars and colliders match).
- resources/Skeletons/enemy_<kind>.json: bones, slots, skins (default, map1
  desert, map2 lab, map3 jungle), named events and the animations.
- resources/Sprites/Enemy/<Kind>/: body parts per skin and the weapons.
- resources/Gun Enemy/, resources/Melee Weapon/, resources/Grenade/: the
  enemy weapons these kinds carry.
- resources/Sounds/: the kinds' own attack sounds.

Each kind is told apart at play size by its head and one big prop: the knife
soldier's red bandana and blade (the shield-bearer's riot shield), the
bazooka's shoulder tube and goggles, the sniper's green hood and long rifle,
the general's peaked cap with gold, the flame-thrower's gas mask and orange
suit with its tank, the grenadier's grenade belt and the grenade in hand.
Pure standard library; 100 pixels are one world unit.
"""
import copy
import json
import math
import os
import struct
import sys
import wave

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from picturekit import CLEAR, write_json, write_png  # noqa: E402

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources")
RED = (200, 30, 30, 255)
SKIN = (214, 170, 130, 255)
MASK = (36, 36, 40, 255)
BOOT = (34, 30, 28, 255)
GOLD = (232, 190, 60, 255)


def shade(c, k):
    return tuple(max(0, min(255, int(v * k))) for v in c[:3]) + (255,)


def rgba(c):
    return tuple(c[:3]) + (255,)


# Per kind: cloth colours per skin and the look of head, torso and prop.
KINDS = {
    "Knife": {
        "skins": {"default": (60, 60, 66), "map1": (150, 112, 76), "map2": (70, 76, 96), "map3": (54, 80, 50)},
        "head": "bandana", "torso": "vest",
    },
    "Bazooka": {
        "skins": {"default": (96, 100, 70), "map1": (176, 150, 98), "map2": (100, 110, 128), "map3": (62, 96, 52)},
        "head": "goggles", "torso": "plain",
    },
    "Sniper": {
        "skins": {"default": (70, 96, 56), "map1": (160, 140, 96), "map2": (90, 96, 108), "map3": (48, 84, 40)},
        "head": "hood", "torso": "ghillie",
    },
    "General": {
        "skins": {"default": (110, 60, 52), "map1": (150, 120, 80), "map2": (52, 60, 96), "map3": (60, 78, 56)},
        "head": "cap", "torso": "officer",
    },
    "Fire": {
        "skins": {"default": (210, 110, 40), "map1": (214, 140, 60), "map2": (180, 96, 48), "map3": (170, 120, 40)},
        "head": "gasmask", "torso": "suit",
    },
    "Grenade": {
        "skins": {"default": (90, 98, 72), "map1": (186, 160, 104), "map2": (110, 120, 140), "map3": (66, 104, 56)},
        "head": "helmet", "torso": "bandolier",
    },
}


def head_px(kind, cloth):
    def px(x, y):  # 36 x 40
        d = math.hypot(x - 17.5, y - 22)
        if kind == "cap":
            if 4 <= y < 12 and 3 <= x <= 32:
                return GOLD if y >= 10 else shade(cloth, 0.6)
            if 12 <= y < 15 and 10 <= x <= 35:
                return (20, 20, 20, 255)  # peak
        if kind == "hood":
            if d <= 17 and y >= 3:
                if 20 <= y <= 26 and 20 <= x <= 31:
                    return SKIN
                return shade(cloth, 0.8 + 0.3 * (((x * 7 + y * 3) % 5) / 5))
            return CLEAR
        if kind == "gasmask":
            if d > 16:
                return CLEAR
            if math.hypot(x - 24, y - 19) <= 3.5 or math.hypot(x - 31, y - 19) <= 3.2:
                return (250, 220, 60, 255)  # lenses
            if 26 <= y <= 34 and 24 <= x <= 34:
                return (40, 40, 44, 255)  # filter
            return (120, 124, 120, 255)
        if kind in ("helmet", "goggles") and y < 16:
            if math.hypot(x - 17.5, y - 16) <= 17 and y >= 2:
                if kind == "goggles" and 11 <= y <= 15 and 14 <= x <= 33:
                    return (255, 200, 40, 255)
                return shade(cloth, 0.75)
            return CLEAR
        if d > 16:
            return CLEAR
        if kind == "bandana" and 8 <= y <= 15:
            return RED
        if 20 <= y <= 25 and kind not in ("cap",):
            return RED if kind != "bandana" else SKIN
        if 19 <= y <= 28 and 20 <= x <= 32:
            return SKIN
        if kind == "cap":
            return SKIN
        return MASK
    return 36, 40, px


def torso_px(kind, cloth):
    def px(x, y):  # 44 x 62
        if x < 2 or x > 41 or y < 2 or y > 59:
            return CLEAR
        if y > 52:
            return (40, 36, 30, 255)
        if kind == "officer":
            if y < 8 and (x < 12 or x > 31):
                return GOLD  # epaulettes
            if 16 <= y <= 22 and 26 <= x <= 34 and (x % 3) != 0:
                return (200, 40, 40, 255) if y < 19 else GOLD  # medals
            if x in (21, 22):
                return GOLD
        if kind == "vest":
            if abs(x - (y * 0.6 + 4)) < 3:
                return RED  # sash
            return shade(cloth, 0.6)
        if kind == "bandolier" and abs(x - (44 - y * 0.7)) < 4:
            return (50, 80, 40, 255) if (y // 5) % 2 == 0 else (30, 30, 30, 255)
        if kind == "ghillie":
            return shade(cloth, 0.75 + 0.35 * (((x * 5 + y * 11) % 7) / 7))
        if kind == "suit" and 24 <= y <= 28:
            return (240, 230, 70, 255)  # reflective band
        return rgba(cloth)
    return 44, 62, px


def arm_px(cloth, band):
    def px(x, y):  # 44 x 14
        if y < 1 or y > 12:
            return CLEAR
        if x > 36:
            return SKIN if x < 43 else CLEAR
        if 6 <= x <= 11:
            return band
        return rgba(cloth)
    return 44, 14, px


def leg_px(cloth):
    def px(x, y):  # 16 x 62
        if x < 1 or x > 14:
            return CLEAR
        if y > 52:
            return BOOT
        return shade(cloth, 0.8)
    return 16, 62, px


def rect_px(w, h, body, extra=None):
    def px(x, y):
        if extra:
            c = extra(x, y)
            if c:
                return c
        return body if body else CLEAR
    return w, h, px


def write_pictures(kind, look):
    spr = os.path.join(ROOT, "Sprites", "Enemy", kind)
    os.makedirs(spr, exist_ok=True)
    band = GOLD if kind == "General" else RED
    for skin, cloth in look["skins"].items():
        for part, (w, h, px) in (("head", head_px(look["head"], cloth)), ("torso", torso_px(look["torso"], cloth)),
                                 ("arm", arm_px(cloth, band)), ("leg", leg_px(cloth))):
            write_png(os.path.join(spr, f"{skin}_{part}.png"), w, h, px)


def write_props():
    base = os.path.join(ROOT, "Sprites", "Enemy")
    # Knife: a long bright blade on a dark grip.
    write_png(os.path.join(base, "Knife", "knife.png"), 40, 10, lambda x, y: (
        (40, 30, 24, 255) if x < 12 and 2 <= y <= 7 else
        (230, 236, 240, 255) if 12 <= x <= 38 and 2 <= y <= 7 - (x - 30) * 0.6 * (x > 30) else CLEAR))
    # Riot shield: tall, grey-blue with a visor slit and a red stripe.
    write_png(os.path.join(base, "Knife", "shield.png"), 40, 90, lambda x, y: (
        CLEAR if x < 2 or x > 37 or y < 2 or y > 87 else
        (30, 30, 36, 255) if 14 <= y <= 18 and 8 <= x <= 31 else
        (200, 30, 30, 255) if 60 <= y <= 64 else (120, 134, 156, 255)))
    # Bazooka: a thick olive tube, longer than any rifle, with a red tip band.
    write_png(os.path.join(base, "Bazooka", "bazooka.png"), 96, 24, lambda x, y: (
        CLEAR if y < 3 or y > 20 else
        (190, 40, 30, 255) if x > 88 else (30, 30, 30, 255) if 38 <= x <= 44 and y > 14 else
        (84, 100, 56, 255) if 6 <= y <= 17 else CLEAR))
    # Sniper rifle: long and thin with a scope on top.
    write_png(os.path.join(base, "Sniper", "sniper_rifle.png"), 100, 18, lambda x, y: (
        (30, 30, 34, 255) if 2 <= y <= 6 and 30 <= x <= 56 else
        (60, 50, 40, 255) if 8 <= y <= 13 and x < 30 else
        (48, 48, 54, 255) if 9 <= y <= 11 and x <= 98 else
        (48, 48, 54, 255) if 8 <= y <= 13 and x <= 60 else CLEAR))
    # General's pistol: short and golden.
    write_png(os.path.join(base, "General", "pistol.png"), 30, 18, lambda x, y: (
        GOLD if 2 <= y <= 7 and 2 <= x <= 28 else (60, 40, 30, 255) if 7 < y <= 16 and 4 <= x <= 11 else CLEAR))
    # Flame-thrower: a nozzle tube with a yellow pilot light; the tank on the back.
    write_png(os.path.join(base, "Fire", "flamer.png"), 64, 18, lambda x, y: (
        (255, 220, 60, 255) if x > 58 and 5 <= y <= 10 else
        (90, 90, 96, 255) if 5 <= y <= 11 and 6 <= x <= 58 else
        (60, 60, 64, 255) if 11 < y <= 16 and 14 <= x <= 22 else CLEAR))
    write_png(os.path.join(base, "Fire", "tank.png"), 26, 50, lambda x, y: (
        (200, 40, 30, 255) if 3 <= x <= 22 and 4 <= y <= 47 and math.hypot(x - 12.5, min(y, 12) - 12) <= 10 else
        (200, 200, 200, 255) if 9 <= x <= 15 and y < 5 else CLEAR))
    write_png(os.path.join(base, "Fire", "flame.png"), 340, 64, flame_px)
    # Grenadier's short rifle and the grenade in hand and in flight.
    write_png(os.path.join(base, "Grenade", "rifle.png"), 54, 18, lambda x, y: (
        (56, 66, 48, 255) if 2 <= y <= 8 and 4 <= x <= 52 else
        (40, 40, 40, 255) if 8 < y <= 15 and 26 <= x <= 32 else
        (70, 60, 48, 255) if 8 < y <= 15 and 10 <= x <= 16 else CLEAR))
    write_png(os.path.join(base, "Grenade", "grenade.png"), 16, 18, lambda x, y: (
        (90, 90, 90, 255) if 6 <= x <= 10 and y < 4 else
        (52, 88, 40, 255) if math.hypot(x - 8, y - 11) <= 6.5 else CLEAR))
    write_png(os.path.join(base, "Fire", "slash.png"), 60, 60, lambda x, y: (
        (255, 255, 255, 200) if 20 <= math.hypot(x - 10, y - 30) <= 26 and x > 14 else CLEAR))
    write_png(os.path.join(base, "Sniper", "laser.png"), 4, 4, lambda x, y: (255, 30, 30, 200))


def flame_px(x, y):
    # A cone widening away from the nozzle, white-yellow inside, red outside.
    half = 6 + x * 0.08
    d = abs(y - 32)
    if d > half or x < 2:
        return CLEAR
    k = d / half
    lick = (math.sin(x * 0.35) + 1) * 0.08
    if k < 0.35 + lick:
        return (255, 240, 150, 235)
    if k < 0.7 + lick:
        return (255, 160, 40, 220)
    return (220, 60, 20, 190)


# ---------------------------------------------------------------- rigs

def sprite(path, x, y, w, h, rot=0):
    return {"type": "sprite", "path": path, "x": x, "y": y, "rotation": rot, "width": w, "height": h}


def rot(keys):
    return {"rotate": [{"time": t, "angle": a} for t, a in keys]}


def skin_attachments(kind, skin, extra):
    base = f"Sprites/Enemy/{kind}/{skin}_"
    att = {
        "legBack": {"leg": sprite(base + "leg", 0, -0.3, 0.16, 0.62)},
        "armBack": {"arm": sprite(base + "arm", 0.2, 0, 0.44, 0.14)},
        "legFront": {"leg": sprite(base + "leg", 0, -0.3, 0.16, 0.62)},
        "torso": {"torso": sprite(base + "torso", 0, 0.3, 0.44, 0.62)},
        "head": {"head": sprite(base + "head", 0.02, 0.14, 0.36, 0.40)},
        "armFront": {"arm": sprite(base + "arm", 0.2, 0, 0.44, 0.14)},
    }
    att.update(extra)
    return att


def walk(d, a):
    return {
        "legFront": rot([(0, a), (d / 2, -a), (d, a)]),
        "legBack": rot([(0, -a), (d / 2, a), (d, -a)]),
        "armBack": rot([(0, -a / 2), (d / 2, a / 2), (d, -a / 2)]),
        "hip": {"translate": [{"time": 0, "x": 0, "y": 0}, {"time": d / 4, "x": 0, "y": 0.03},
                              {"time": d / 2, "x": 0, "y": 0}, {"time": 3 * d / 4, "x": 0, "y": 0.03},
                              {"time": d, "x": 0, "y": 0}]},
    }


def idle_anim(arm=0):
    return {"duration": 1.2, "bones": {
        "torso": {"scale": [{"time": 0, "x": 1, "y": 1}, {"time": 0.6, "x": 1, "y": 1.02}, {"time": 1.2, "x": 1, "y": 1}]},
        "armFront": rot([(0, arm), (0.6, arm + 3), (1.2, arm)])}}


def die_anims(prefix=""):
    return {
        prefix + "die": {"duration": 0.9, "bones": {
            "root": {"rotate": [{"time": 0, "angle": 0}, {"time": 0.5, "angle": 85}, {"time": 0.9, "angle": 90}],
                     "translate": [{"time": 0, "x": 0, "y": 0}, {"time": 0.5, "x": -0.4, "y": -0.55},
                                   {"time": 0.9, "x": -0.45, "y": -0.62}]},
            "armFront": rot([(0, 0), (0.4, 60)]), "legFront": rot([(0, 0), (0.4, 25)])}},
        prefix + "die2": {"duration": 1.0, "bones": {
            "root": {"rotate": [{"time": 0, "angle": 0}, {"time": 0.2, "angle": 10}, {"time": 0.6, "angle": -88},
                                {"time": 1.0, "angle": -90}],
                     "translate": [{"time": 0, "x": 0, "y": 0}, {"time": 0.6, "x": 0.45, "y": -0.58},
                                   {"time": 1.0, "x": 0.5, "y": -0.62}]},
            "head": rot([(0, 0), (0.6, -20)])}},
    }


def slash(name, event, t=0.3, hit=0.15):
    # A wind-up behind the head, then the cut forward; the hit lands on the event.
    return {name: {"duration": t, "bones": {
        "armFront": rot([(0, 0), (hit * 0.6, 120), (hit, -20), (t, 0)]),
        "torso": rot([(0, 0), (hit * 0.6, 8), (hit, -10), (t, 0)])},
        "events": [{"time": hit, "name": event}]}}


def aim_anim():
    return {"aim": {"duration": 0.35, "bones": {"armFront": rot([(0, 0), (0.35, 70)]),
                                                "armBack": rot([(0, 0), (0.35, 62)])}}}


def shoot_anim(dur=0.3, at=0.08, kick=0.08):
    return {"shoot": {"duration": dur, "bones": {
        "gun": {"translate": [{"time": 0, "x": 0, "y": 0}, {"time": at, "x": -kick, "y": 0.01},
                              {"time": dur, "x": 0, "y": 0}]},
        "armFront": rot([(0, 70), (at, 74), (dur, 70)]), "armBack": rot([(0, 62), (dur, 62)])},
        "events": [{"time": at, "name": "shoot"}]}}


def throw_anim(dur=0.6, at=0.35):
    return {"throw": {"duration": dur, "bones": {
        "armFront": rot([(0, 0), (at * 0.7, 150), (at, 40), (dur, 0)]),
        "torso": rot([(0, 0), (at * 0.7, 10), (at, -12), (dur, 0)])},
        "events": [{"time": at, "name": "throw"}]}}


def write_skeleton(kind, look, extra_slots, extra_att, map2_extra, animations, events):
    bones = [
        {"name": "root"},
        {"name": "hip", "parent": "root", "x": 0, "y": -0.12},
        {"name": "torso", "parent": "hip", "x": 0, "y": 0.02},
        {"name": "head", "parent": "torso", "x": 0, "y": 0.62},
        {"name": "armBack", "parent": "torso", "x": -0.04, "y": 0.5, "rotation": -70},
        {"name": "armFront", "parent": "torso", "x": 0.06, "y": 0.5, "rotation": -70},
        {"name": "gun", "parent": "armFront", "x": 0.36, "y": 0.02},
        {"name": "knife", "parent": "armFront", "x": 0.40, "y": 0.0},
        {"name": "hand", "parent": "armFront", "x": 0.40, "y": 0.0},
        {"name": "back", "parent": "torso", "x": -0.22, "y": 0.36},
        {"name": "legBack", "parent": "hip", "x": -0.07, "y": 0},
        {"name": "legFront", "parent": "hip", "x": 0.07, "y": 0},
        {"name": "aim", "parent": "root", "x": 2, "y": 0.38},
    ]
    order = [("back", "back", None), ("legBack", "legBack", "leg"), ("armBack", "armBack", "arm"),
             ("legFront", "legFront", "leg"), ("torso", "torso", "torso"), ("head", "head", "head"),
             ("armFront", "armFront", "arm")] + extra_slots
    slots = []
    for n, b, a in order:
        s = {"name": n, "bone": b}
        if a:
            s["attachment"] = a
        slots.append(s)
    skins = {}
    for skin in ("default", "map1", "map2", "map3"):
        extra = dict(extra_att)
        if skin == "map2":
            extra.update(map2_extra)
        skins[skin] = skin_attachments(kind, skin, extra)
    data = {"defaultMix": 0.1, "bones": bones, "slots": slots, "skins": skins,
            "events": {e: {"int": 0, "float": 0, "string": ""} for e in events}, "animations": animations}
    write_json(os.path.join(ROOT, "Skeletons", f"enemy_{kind.lower()}.json"), data, indent=1)


def base_moves():
    a = {"idle": idle_anim(), "move": {"duration": 0.8, "bones": walk(0.8, 22)},
         "run": {"duration": 0.5, "bones": dict(walk(0.5, 34), torso=rot([(0, -8), (0.5, -8)]))}}
    a.update(die_anims())
    return a


def write_skeletons():
    # Knife soldier, with the shield-bearer's own set. The shield rides the
    # back arm in the map2 skin only.
    knife = base_moves()
    knife.update(slash("attack", "attack"))
    knife.update({"idle_shield": idle_anim(20), "walk_shield": {"duration": 0.9, "bones": walk(0.9, 16)},
                  "run_shield": {"duration": 0.6, "bones": dict(walk(0.6, 26), torso=rot([(0, -4), (0.6, -4)]))}})
    knife.update(slash("attack_shield", "attack", 0.4, 0.22))
    for n, a in die_anims().items():
        knife[n.replace("die", "die_shield")] = a
    shield = {"shield": {"shield": sprite("Sprites/Enemy/Knife/shield", 0.3, 0.0, 0.4, 0.9, 70)}}
    write_skeleton("Knife", KINDS["Knife"], [("shield", "armBack", None)], {}, shield, knife, ["attack"])

    bazooka = base_moves()
    bazooka.update(aim_anim())
    bazooka.update(shoot_anim(0.6, 0.12, 0.16))
    write_skeleton("Bazooka", KINDS["Bazooka"], [], {}, {}, bazooka, ["shoot"])

    sniper = base_moves()
    sniper.update(aim_anim())
    sniper.update(shoot_anim(0.5, 0.1, 0.12))
    sniper.update(slash("knife", "attack"))
    write_skeleton("Sniper", KINDS["Sniper"], [], {}, {}, sniper, ["shoot", "attack"])

    general = base_moves()
    general.update(aim_anim())
    general.update(shoot_anim(0.25, 0.06, 0.05))
    general.update(throw_anim())
    write_skeleton("General", KINDS["General"], [], {}, {}, general, ["shoot", "throw"])

    fire = base_moves()
    # The flame-throwing pose: gun levelled, a small tremble while it burns.
    fire["shoot"] = {"duration": 0.4, "bones": {
        "armFront": rot([(0, 70), (0.2, 72), (0.4, 70)]), "armBack": rot([(0, 62), (0.4, 62)])}}
    tank = {"back": {"tank": sprite("Sprites/Enemy/Fire/tank", 0, -0.1, 0.26, 0.5)}}
    write_skeleton("Fire", KINDS["Fire"], [], tank, {}, fire, [])

    grenade = base_moves()
    del grenade["idle"]
    grenade["idle_nade"] = idle_anim(10)
    grenade["idle_gun"] = idle_anim(60)
    grenade.update(aim_anim())
    grenade.update(shoot_anim(0.3, 0.08, 0.08))
    grenade.update(throw_anim())
    write_skeleton("Grenade", KINDS["Grenade"], [], {}, {}, grenade, ["shoot", "throw"])

    # The slash beside a knife: one quick sweep.
    write_json(os.path.join(ROOT, "Skeletons", "enemy_slash.json"), {
        "defaultMix": 0, "bones": [{"name": "root"}, {"name": "blade", "parent": "root"}],
        "slots": [{"name": "blade", "bone": "blade", "attachment": "slash"}],
        "skins": {"default": {"blade": {"slash": sprite("Sprites/Enemy/Fire/slash", 0.2, 0, 0.6, 0.6)}}},
        "events": {},
        "animations": {"slash": {"duration": 0.2, "bones": {"blade": rot([(0, 60), (0.2, -60)])}}}}, indent=1)


# ---------------------------------------------------------------- weapons

def gun_template(name, picture, gun_type, bullet, fire_x, extra_children=None, extra_fields=None):
    comp = {"type": gun_type, "spr": "@", "firePoint": "@Fire Point", "muzzlePoint": "@Muzzle Point",
            "bulletPrefab": bullet, "muzzlePrefab": "Gun Enemy/muzzle_enemy"}
    comp.update(extra_fields or {})
    children = [{"name": "Fire Point", "position": {"x": fire_x, "y": 0.03}},
                {"name": "Muzzle Point", "position": {"x": fire_x + 0.04, "y": 0.03}}]
    children += extra_children or []
    return {"name": name, "layer": "Default",
            "components": [{"type": "SpriteRenderer", "sprite": picture}, comp], "children": children}


def bullet_template(name, kind, picture, w, h):
    return {"name": name, "tag": "Bullet Enemy", "layer": "Bullet Enemy", "components": [
        {"type": "Rigidbody2D", "bodyType": "Kinematic"},
        {"type": "BoxCollider2D", "isTrigger": True, "size": [w, h]},
        {"type": "SpriteRenderer", "sprite": picture, "sortingOrder": 900},
        {"type": kind}]}


def write_weapons():
    ge = os.path.join(ROOT, "Gun Enemy")
    for m in (1, 2, 3):
        write_json(os.path.join(ge, f"gun_enemy_bazooka_map{m}.json"),
                   gun_template(f"Gun Enemy Bazooka Map {m}", "Sprites/Enemy/Bazooka/bazooka", "GunEnemyBazooka",
                                "Bullet/BulletBazooka", 0.5))
        laser = {"name": "Laser", "active": False, "position": {"x": 0.5, "y": 0.03}, "components": [
            {"type": "LineRenderer", "startWidth": 0.03, "endWidth": 0.03, "startColor": [1, 0.1, 0.1, 0.8],
             "endColor": [1, 0.1, 0.1, 0.5], "useWorldSpace": True, "sprite": "Sprites/Enemy/Sniper/laser"},
            {"type": "SniperLaser", "laserRender": "@Laser", "collisionMask": ["Ground", "Obstacle", "Player"],
             "laserWidth": 0.03, "laserRange": 12}]}
        write_json(os.path.join(ge, f"gun_enemy_sniper_map{m}.json"),
                   gun_template(f"Gun Enemy Sniper Map {m}", "Sprites/Enemy/Sniper/sniper_rifle", "GunEnemyAWP",
                                "Gun Enemy/bullet_enemy_sniper", 0.5, [laser], {"laserAim": "@Laser"}))
        write_json(os.path.join(ge, f"gun_enemy_pistol_map{m}.json"),
                   gun_template(f"Gun Enemy Pistol Map {m}", "Sprites/Enemy/General/pistol", "GunEnemyPistol",
                                "Gun Enemy/bullet_enemy_pistol", 0.16))
        write_json(os.path.join(ge, f"gun_enemy_grenadier_map{m}.json"),
                   gun_template(f"Gun Enemy Grenadier Map {m}", "Sprites/Enemy/Grenade/rifle", "GunEnemyRifle",
                                "Gun Enemy/bullet_enemy_rifle", 0.28))
    write_json(os.path.join(ge, "bullet_enemy_sniper.json"),
               bullet_template("Bullet Enemy Sniper", "BulletSniper", "Sprites/Enemy/Rifle/bullet", 0.3, 0.05))
    write_json(os.path.join(ge, "bullet_enemy_pistol.json"),
               bullet_template("Bullet Enemy Pistol", "BulletPistol", "Sprites/Enemy/Rifle/bullet", 0.16, 0.05))
    mw = os.path.join(ROOT, "Melee Weapon")
    for m in (1, 2, 3):
        write_json(os.path.join(mw, f"knife_enemy_map{m}.json"), {
            "name": f"Knife Enemy Map {m}", "layer": "Default", "components": [
                {"type": "SpriteRenderer", "sprite": "Sprites/Enemy/Knife/knife"},
                {"type": "BaseMeleeWeaponEnemy"}]})
    write_json(os.path.join(ROOT, "Grenade", "grenade_enemy.json"), {
        "name": "Grenade Enemy", "tag": "Bullet Enemy", "layer": "Bullet Enemy", "components": [
            {"type": "Rigidbody2D", "bodyType": "Dynamic"},
            {"type": "CircleCollider2D", "radius": 0.09},
            {"type": "SpriteRenderer", "sprite": "Sprites/Enemy/Grenade/grenade", "sortingOrder": 20},
            {"type": "BaseGrenadeEnemy", "layerVictim": ["Player"]}]})


# ---------------------------------------------------------------- templates

def find(node, path):
    for name in path.split("/"):
        node = next(c for c in node.get("children", []) if c["name"] == name)
    return node


WIND = {"name": "Wind Blade", "position": {"x": 0.45, "y": 0.3}, "active": False, "components": [
    {"type": "SkeletonAnimation", "skeletonDataPath": "Skeletons/enemy_slash", "animationName": "", "loop": False},
    {"type": "SkeletonRenderer"},
    {"type": "WindBlade", "skeletonAnimation": "@Points/Wind Blade", "animAttack": "slash"}]}

DROP = ("gunPrefabs", "behindWeaponParts", "frontWeaponParts")


def unit_template(rifle, kind, comp_type, fields, far=None, near=None, add_points=(), add_children=(),
                  wind=False):
    t = copy.deepcopy(rifle)
    t["name"] = f"Enemy {kind}"
    comps = t["components"]
    comps[2]["skeletonDataPath"] = f"Skeletons/enemy_{kind.lower()}"
    comps[2]["animationName"] = fields.get("idle", "idle")
    unit = comps[4]
    for k in DROP:
        unit.pop(k, None)
    unit["type"] = comp_type
    unit["prefab"] = f"Enemy/Enemy {kind}"
    unit.update(fields)
    if far:
        find(t, "Far Sensor")["components"][0]["radius"] = far
    if near:
        find(t, "Near Sensor")["components"][0]["radius"] = near
    points = find(t, "Points")
    points["children"] += list(add_points)
    t["children"] += list(add_children)
    if wind:
        points["children"].append(copy.deepcopy(WIND))
        unit["windEffect"] = "@Points/Wind Blade"
    return t


def guns(stem):
    return [f"Gun Enemy/{stem}_map{m}" for m in (1, 2, 3)]


def write_templates():
    with open(os.path.join(ROOT, "Enemy", "Enemy Rifle.json"), encoding="utf-8") as f:
        rifle = json.load(f)
    throw_point = {"name": "Throw Point", "position": {"x": 0.3, "y": 0.6}}
    maps = {"defaultSkin": "default", "skinMap1": "map1", "skinMap2": "map2", "skinMap3": "map3"}
    out = {}
    out["Knife"] = unit_template(rifle, "Knife", "EnemyKnife", dict(maps, **{
        "soundAttack": "sfx_enemy_knife", "knifeBone": "knife", "idle": "idle", "move": "move", "moveFast": "run",
        "meleeAttack": "attack", "eventMeleeAttack": "attack", "eventShoot": "",
        "dieAnimationNames": ["die", "die2"], "moveForce": [0.9, 0],
        "knifePrefabs": [f"Melee Weapon/knife_enemy_map{m}" for m in (1, 2, 3)],
        "idleShield": "idle_shield", "meleeAttackShield": "attack_shield", "walkShield": "walk_shield",
        "runShield": "run_shield", "dieShieldAnimationNames": ["die_shield", "die_shield2"]}),
        far=7, near=1.6, wind=True)
    out["Bazooka"] = unit_template(rifle, "Bazooka", "EnemyBazooka", dict(maps, **{
        "soundAttack": "sfx_enemy_bazooka", "gunBone": "gun", "gunPrefabs": guns("gun_enemy_bazooka"),
        "dieAnimationNames": ["die", "die2"]}), far=8)
    out["Sniper"] = unit_template(rifle, "Sniper", "EnemySniper", dict(maps, **{
        "soundAttack": "sfx_enemy_sniper", "gunBone": "gun", "knifeBone": "knife",
        "gunPrefabs": guns("gun_enemy_sniper"),
        "knifePrefabs": [f"Melee Weapon/knife_enemy_map{m}" for m in (1, 2, 3)],
        "meleeAttack": "knife", "eventMeleeAttack": "attack", "dieAnimationNames": ["die", "die2"]}),
        far=10, near=1.25, wind=True)
    out["General"] = unit_template(rifle, "General", "EnemyGeneral", dict(maps, **{
        "soundAttack": "sfx_enemy_pistol", "gunBone": "gun", "gunPrefabs": guns("gun_enemy_pistol"),
        "throwGrenade": "throw", "eventThrowGrenade": "throw", "grenadePrefab": "Grenade/grenade_enemy",
        "throwStartPoint": "@Points/Throw Point", "throwDirection": [1, 1.2], "timeSwitchGrenade": 3,
        "dieAnimationNames": ["die", "die2"]}), far=7, add_points=[throw_point])
    # The flame reaches past the farthest close range (3) it stops at.
    flame = {"name": "Fire", "layer": "Sensor Enemy", "active": False, "position": {"x": 1.9, "y": 0.3},
             "components": [
                 {"type": "BoxCollider2D", "isTrigger": True, "size": [3.4, 0.7]},
                 {"type": "AudioSource", "clip": "sfx_enemy_flame", "loop": True},
                 {"type": "Fire", "soundFire": "sfx_enemy_flame", "fireEffect": "@Points/Fire/Effect"}],
             "children": [{"name": "Effect", "components": [
                 {"type": "SpriteRenderer", "sprite": "Sprites/Enemy/Fire/flame", "sortingOrder": 950}]}]}
    out["Fire"] = unit_template(rifle, "Fire", "EnemyFire", dict(maps, **{
        "soundAttack": "", "fire": "@Points/Fire", "dieAnimationNames": ["die", "die2"], "eventShoot": "",
        "moveForce": [0.7, 0]}), far=5.5, near=3, add_points=[flame])
    held = {"name": "Held Grenade", "components": [
        {"type": "SpriteRenderer", "sprite": "Sprites/Enemy/Grenade/grenade"}]}
    out["Grenade"] = unit_template(rifle, "Grenade", "EnemyGrenade", dict(maps, **{
        "soundAttack": "sfx_cartouche", "gunBone": "gun", "gunPrefabs": guns("gun_enemy_grenadier"),
        "grenadePrefab": "Grenade/grenade_enemy", "throwStartPoint": "@Points/Throw Point",
        "throwDirection": [1, 1.2], "grenade": "@Points/Throw Point/Held Grenade", "idle": "idle_nade",
        "idleNade": "idle_nade", "idleGun": "idle_gun", "throwGrenade": "throw", "eventThrowGrenade": "throw",
        "dieAnimationNames": ["die", "die2"]}), far=7.5,
        add_points=[dict(throw_point, children=[held])])
    # The unit ids the stage layouts and survival lists name the kinds by.
    ids = {"General": 1, "Grenade": 2, "Knife": 3, "Sniper": 4, "Fire": 5, "Bazooka": 11}
    for kind, t in out.items():
        unit = t["components"][4]
        unit["id"] = ids[kind]
        if not unit.get("soundAttack"):
            unit.pop("soundAttack", None)
        if not unit.get("eventShoot", "x"):
            unit.pop("eventShoot", None)
        write_json(os.path.join(ROOT, "Enemy", f"Enemy {kind}.json"), t, indent=1)


# ---------------------------------------------------------------- sounds

RATE = 22050


def write_wave(name, seconds, fn):
    frames = bytearray()
    for i in range(int(RATE * seconds)):
        v = max(-1.0, min(1.0, fn(i / RATE)))
        frames += struct.pack("<h", int(v * 32000))
    with wave.open(os.path.join(ROOT, "Sounds", name + ".wav"), "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(bytes(frames))


def noise(t):
    # A fixed pseudo-noise: the same file on every run.
    x = math.sin(t * 12345.678) * 43758.5453
    return (x - math.floor(x)) * 2 - 1


def write_sounds():
    # Knife: a short high swish. Bazooka: a low thump with a hiss. Sniper: a
    # sharp crack with a long tail. Pistol: a short pop. Flame: a steady roar
    # that loops cleanly (whole cycles of its tones).
    write_wave("sfx_enemy_knife", 0.18, lambda t: noise(t) * 0.5 * math.sin(math.pi * t / 0.18)
               * (0.5 + 0.5 * math.sin(2 * math.pi * 2400 * t)))
    write_wave("sfx_enemy_bazooka", 0.6, lambda t: 0.8 * math.exp(-t * 8) * math.sin(2 * math.pi * 70 * t)
               + 0.3 * noise(t) * math.exp(-t * 3))
    write_wave("sfx_enemy_sniper", 0.5, lambda t: 0.9 * noise(t) * math.exp(-t * 14)
               + 0.3 * math.exp(-t * 4) * math.sin(2 * math.pi * 180 * t))
    write_wave("sfx_enemy_pistol", 0.15, lambda t: 0.7 * noise(t) * math.exp(-t * 30))
    write_wave("sfx_enemy_flame", 1.0, lambda t: 0.35 * noise(t) * (0.8 + 0.2 * math.sin(2 * math.pi * 6 * t))
               + 0.1 * math.sin(2 * math.pi * 90 * t))


if __name__ == "__main__":
    for k, s in KINDS.items():
        write_pictures(k, s)
    write_props()
    write_skeletons()
    write_weapons()
    write_templates()
    write_sounds()
