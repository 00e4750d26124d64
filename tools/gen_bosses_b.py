#!/usr/bin/env python3
"""Writes the ape boss and the professor: rigs, pictures and templates.

- resources/Skeletons/boss_monkey.json, boss_monkey_minion.json,
  boss_professor.json, boss_professor_satellite.json: bones, slots, the
  animations with their durations and the named events.
- resources/Sprites/Boss/Monkey/, Sprites/Boss/Professor/: body parts, the
  stones, the spike, the satellite shot, the beam; Sprites/Boss Icon/ holds
  the bosses' portraits named by their unit ids.
- resources/Sounds/: the bosses' placeholder clips, made the way
  gen_sounds.py makes the others.
- resources/Boss/: "Boss Monkey", "Boss Monkey Minion", "Boss Professor" and
  the arena's "Boss Monkey Spike Trap"; resources/Bullet/: the two stones,
  the spike and the satellite shot; resources/Scenes/: the two development
  scenes of the fights ("Boss Monkey Drill", "Boss Professor Drill").

Big readable silhouettes: the ape is a broad, dark, hunched giant with a
pale chest, red eyes and a bone necklace, dwarfing the hero; its minions are
small brown apes with a red headband. The professor is a white-haired man in
goggles under a glass dome on a hovering saucer, ringed by six red-eyed
metal orbs. Pure standard library; 100 pixels are one world unit.
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from picturekit import CLEAR, in_poly, write_json, write_png  # noqa: E402
import gen_sounds  # noqa: E402

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources")
MONKEY = os.path.join(ROOT, "Sprites", "Boss", "Monkey")
PROF = os.path.join(ROOT, "Sprites", "Boss", "Professor")
ICONS = os.path.join(ROOT, "Sprites", "Boss Icon")

ID_BOSS_PROFESSOR = 1004
ID_BOSS_MONKEY = 1005
ID_BOSS_MONKEY_MINION = 1105  # the boss's id + 100: no survival or campaign kind uses it
ID_ENEMY_RIFLE = 0
ID_ENEMY_KNIFE = 3


def shade(c, k):
    return tuple(max(0, min(255, int(v * k))) for v in c[:3]) + (255,)


class Canvas:
    """Shapes painted in order; the last one covering a pixel wins."""

    def __init__(self, w, h):
        self.w, self.h, self.shapes = w, h, []

    def ellipse(self, cx, cy, rx, ry, color, shading=0.0):
        self.shapes.append(("e", cx, cy, rx, ry, color, shading))
        return self

    def rect(self, x0, y0, x1, y1, color):
        self.shapes.append(("r", x0, y0, x1, y1, color, 0))
        return self

    def poly(self, points, color):
        self.shapes.append(("p", points, color))
        return self

    def pixel(self, x, y):
        out = CLEAR
        for s in self.shapes:
            if s[0] == "e":
                _, cx, cy, rx, ry, color, k = s
                d = ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2
                if d <= 1:
                    # A soft light from the upper left gives the parts volume.
                    lit = 1 + k * (0.5 - ((x - cx) / rx + (y - cy) / ry) * 0.25 - d * 0.5)
                    out = shade(color, lit) if k else color
            elif s[0] == "r":
                _, x0, y0, x1, y1, color, _ = s
                if x0 <= x <= x1 and y0 <= y <= y1:
                    out = color
            else:
                _, pts, color = s
                if in_poly(x + 0.5, y + 0.5, pts):
                    out = color
        return out

    def write(self, path):
        write_png(path, self.w, self.h, self.pixel)


# ---------------------------------------------------------------- pictures

FUR = (62, 50, 46, 255)
FUR_DARK = (40, 32, 30, 255)
CHEST = (132, 112, 96, 255)
FACE = (150, 122, 102, 255)
EYE = (230, 30, 30, 255)
BONE = (232, 224, 200, 255)
MINION_FUR = (128, 84, 50, 255)
MINION_FACE = (214, 170, 128, 255)
BAND = (200, 30, 30, 255)


def ape_pictures():
    os.makedirs(MONKEY, exist_ok=True)
    # Torso 240 x 220: a hunched barrel with a pale chest and a bone necklace.
    c = Canvas(240, 220)
    c.ellipse(120, 118, 116, 100, FUR, 0.5).ellipse(120, 60, 96, 56, FUR, 0.5)
    c.ellipse(120, 140, 62, 66, CHEST, 0.4)
    for i in range(7):
        a = math.pi * (0.2 + 0.6 * i / 6)
        c.ellipse(120 + 70 * math.cos(a), 40 + 40 * math.sin(a), 9, 14, BONE)
    c.write(os.path.join(MONKEY, "torso.png"))
    # Head 130 x 120: heavy brow, red eyes, wide jaw with fangs.
    c = Canvas(130, 120)
    c.ellipse(65, 52, 60, 50, FUR, 0.5).ellipse(65, 78, 44, 36, FACE, 0.4)
    c.rect(20, 44, 110, 54, FUR_DARK)
    c.ellipse(44, 62, 9, 7, EYE).ellipse(86, 62, 9, 7, EYE)
    c.ellipse(65, 96, 30, 12, (60, 20, 20, 255))
    c.poly([(48, 88), (54, 88), (51, 100)], BONE).poly([(76, 88), (82, 88), (79, 100)], BONE)
    c.ellipse(57, 78, 5, 4, FUR_DARK).ellipse(73, 78, 5, 4, FUR_DARK)
    c.write(os.path.join(MONKEY, "head.png"))
    # Arm 180 x 70, shoulder at the left, a huge fist at the right.
    c = Canvas(180, 70)
    c.ellipse(70, 35, 70, 28, FUR, 0.5).ellipse(148, 35, 30, 32, FACE, 0.4)
    c.rect(126, 20, 130, 50, shade(FACE, 0.7))
    c.write(os.path.join(MONKEY, "arm.png"))
    # Leg 90 x 110.
    c = Canvas(90, 110)
    c.ellipse(45, 46, 40, 46, FUR, 0.5).ellipse(45, 96, 42, 14, FACE, 0.3)
    c.write(os.path.join(MONKEY, "leg.png"))
    # Minion parts: small brown ape with a red headband.
    c = Canvas(90, 90)
    c.ellipse(45, 48, 42, 40, MINION_FUR, 0.5).ellipse(45, 58, 24, 26, MINION_FACE, 0.3)
    c.write(os.path.join(MONKEY, "minion_torso.png"))
    c = Canvas(70, 64)
    c.ellipse(35, 34, 32, 29, MINION_FUR, 0.5).ellipse(38, 42, 24, 18, MINION_FACE, 0.3)
    c.rect(4, 14, 66, 22, BAND).poly([(2, 16), (-2, 32), (10, 22)], BAND)
    c.ellipse(28, 36, 5, 5, (20, 20, 20, 255)).ellipse(48, 36, 5, 5, (20, 20, 20, 255))
    c.write(os.path.join(MONKEY, "minion_head.png"))
    c = Canvas(70, 26)
    c.ellipse(30, 13, 30, 11, MINION_FUR, 0.5).ellipse(58, 13, 12, 12, MINION_FACE)
    c.write(os.path.join(MONKEY, "minion_arm.png"))
    c = Canvas(30, 44)
    c.ellipse(15, 20, 13, 20, MINION_FUR, 0.5).ellipse(15, 38, 14, 6, MINION_FACE)
    c.write(os.path.join(MONKEY, "minion_leg.png"))
    # Stones, the spike, the health bar.
    for name, r in (("stone_big", 30), ("stone_small", 16)):
        c = Canvas(2 * r + 4, 2 * r + 4)
        c.ellipse(r + 2, r + 2, r, r * 0.85, (128, 118, 104, 255), 0.6)
        c.ellipse(r - r * 0.3, r - r * 0.1, r * 0.25, r * 0.2, (90, 82, 72, 255))
        c.write(os.path.join(MONKEY, name + ".png"))
    c = Canvas(40, 110)
    c.poly([(2, 0), (38, 0), (20, 110)], (150, 140, 130, 255)).poly([(8, 0), (20, 0), (20, 100)], (196, 188, 176, 255))
    c.rect(0, 0, 40, 10, (96, 80, 64, 255))
    c.write(os.path.join(MONKEY, "spike.png"))
    write_png(os.path.join(MONKEY, "health_fill.png"), 8, 8, lambda x, y: (220, 40, 40, 255))
    write_png(os.path.join(MONKEY, "smoke.png"), 64, 32,
              lambda x, y: (180, 170, 150, 160) if ((x - 32) / 32) ** 2 + ((y - 20) / 14) ** 2 <= 1 else CLEAR)


STEEL = (150, 160, 172, 255)
STEEL_DARK = (84, 92, 104, 255)
GLASS = (150, 210, 240, 120)
COAT = (236, 236, 232, 255)
SKIN = (222, 180, 146, 255)
HAIR = (250, 250, 250, 255)
GOGGLE = (60, 200, 90, 255)


def professor_pictures():
    os.makedirs(PROF, exist_ok=True)
    # Saucer 220 x 90: a steel disc with lights and a glowing rim.
    c = Canvas(220, 90)
    c.ellipse(110, 40, 108, 30, STEEL, 0.5).ellipse(110, 56, 80, 22, STEEL_DARK, 0.4)
    for i in range(6):
        c.ellipse(30 + i * 32, 40, 7, 6, (255, 200, 60, 255))
    c.ellipse(110, 78, 40, 10, (120, 240, 255, 255))
    c.write(os.path.join(PROF, "saucer.png"))
    # The professor 120 x 130: wild white hair, green goggles, lab coat.
    c = Canvas(120, 130)
    c.ellipse(60, 110, 46, 30, COAT, 0.3).rect(54, 84, 66, 130, (200, 40, 40, 255))
    c.ellipse(60, 56, 30, 34, SKIN, 0.3)
    for i in range(9):
        a = math.pi * (1.0 + i / 8)
        c.ellipse(60 + 40 * math.cos(a), 50 + 34 * math.sin(a), 16, 12, HAIR)
    c.ellipse(18, 60, 14, 20, HAIR).ellipse(102, 60, 14, 20, HAIR)
    c.rect(30, 48, 90, 56, (40, 40, 40, 255))
    c.ellipse(46, 54, 12, 11, GOGGLE).ellipse(74, 54, 12, 11, GOGGLE)
    c.ellipse(60, 78, 14, 5, (120, 40, 40, 255))
    c.write(os.path.join(PROF, "professor.png"))
    # The glass dome 150 x 130.
    c = Canvas(150, 130)
    c.ellipse(75, 90, 72, 88, GLASS)
    c.ellipse(44, 50, 10, 26, (230, 250, 255, 150))
    c.write(os.path.join(PROF, "dome.png"))
    # Antennas that open and close with the ring.
    c = Canvas(20, 70)
    c.rect(8, 10, 12, 70, STEEL_DARK).ellipse(10, 8, 8, 8, (255, 60, 60, 255))
    c.write(os.path.join(PROF, "antenna.png"))
    # A satellite 50 x 50: a steel orb with a red eye looking outward (right).
    c = Canvas(50, 50)
    c.ellipse(25, 25, 22, 22, STEEL, 0.6).rect(30, 21, 49, 29, STEEL_DARK)
    c.ellipse(30, 25, 9, 9, (40, 0, 0, 255)).ellipse(31, 25, 6, 6, (255, 40, 40, 255))
    c.write(os.path.join(PROF, "satellite.png"))
    c = Canvas(50, 50)
    c.ellipse(25, 28, 20, 16, (70, 60, 56, 255), 0.4).poly([(10, 20), (25, 4), (40, 22)], (50, 44, 40, 255))
    c.ellipse(25, 30, 5, 5, (255, 130, 40, 255))
    c.write(os.path.join(PROF, "satellite_wreck.png"))
    write_png(os.path.join(PROF, "bullet.png"), 24, 12,
              lambda x, y: (255, 80, 200, 255) if ((x - 12) / 12) ** 2 + ((y - 6) / 6) ** 2 <= 1 else CLEAR)
    write_png(os.path.join(PROF, "beam.png"), 40, 8,
              lambda x, y: (140, 255, 255, 230) if 8 <= x <= 31 else ((60, 200, 255, 150) if 2 <= x <= 37 else CLEAR))
    write_png(os.path.join(PROF, "beam_glow.png"), 48, 48,
              lambda x, y: (200, 255, 255, max(0, int(255 * (1 - math.hypot(x - 24, y - 24) / 24)))))
    write_png(os.path.join(PROF, "shield.png"), 64, 64,
              lambda x, y: (120, 220, 255, 110) if 28 <= math.hypot(x - 32, y - 32) <= 31 or
              math.hypot(x - 32, y - 32) < 28 and (x + y) % 9 == 0 else CLEAR)


def icons():
    os.makedirs(ICONS, exist_ok=True)
    c = Canvas(128, 128)
    c.ellipse(64, 64, 62, 62, (40, 30, 30, 255))
    c.ellipse(64, 60, 50, 44, FUR, 0.5).ellipse(64, 82, 36, 28, FACE, 0.4).rect(24, 50, 104, 58, FUR_DARK)
    c.ellipse(46, 64, 8, 6, EYE).ellipse(82, 64, 8, 6, EYE).ellipse(64, 98, 22, 8, (60, 20, 20, 255))
    c.write(os.path.join(ICONS, f"{ID_BOSS_MONKEY}.png"))
    c = Canvas(128, 128)
    c.ellipse(64, 64, 62, 62, (30, 40, 60, 255))
    c.ellipse(64, 70, 34, 38, SKIN, 0.3)
    for i in range(9):
        a = math.pi * (1.0 + i / 8)
        c.ellipse(64 + 44 * math.cos(a), 62 + 36 * math.sin(a), 17, 13, HAIR)
    c.rect(28, 60, 100, 68, (40, 40, 40, 255)).ellipse(50, 66, 13, 12, GOGGLE).ellipse(78, 66, 13, 12, GOGGLE)
    c.write(os.path.join(ICONS, f"{ID_BOSS_PROFESSOR}.png"))


# ---------------------------------------------------------------- rigs


def sprite(path, x, y, w, h, rot=0):
    return {"type": "sprite", "path": path, "x": x, "y": y, "rotation": rot, "width": w, "height": h}


def rot(keys):
    return {"rotate": [{"time": t, "angle": a} for t, a in keys]}


def move(keys):
    return {"translate": [{"time": t, "x": x, "y": y} for t, x, y in keys]}


def scale(keys):
    return {"scale": [{"time": t, "x": x, "y": y} for t, x, y in keys]}


def skeleton(path, bones, slots, attachments, animations, events):
    data = {"defaultMix": 0.1, "bones": bones,
            "slots": [{"name": n, "bone": b, "attachment": a} for n, b, a in slots],
            "skins": {"default": attachments},
            "events": {e: {"int": 0, "float": 0, "string": ""} for e in events},
            "animations": animations}
    write_json(os.path.join(ROOT, "Skeletons", path + ".json"), data, indent=1)


def ape_rig():
    base = "Sprites/Boss/Monkey/"
    bones = [
        {"name": "root"},
        {"name": "hip", "parent": "root", "x": 0, "y": 1.0},
        {"name": "torso", "parent": "hip", "x": 0, "y": 0.1},
        {"name": "head", "parent": "torso", "x": -0.35, "y": 1.75},
        {"name": "armBack", "parent": "torso", "x": 0.5, "y": 1.5, "rotation": -110},
        {"name": "armFront", "parent": "torso", "x": -0.6, "y": 1.45, "rotation": -100},
        {"name": "legBack", "parent": "hip", "x": 0.45, "y": 0},
        {"name": "legFront", "parent": "hip", "x": -0.45, "y": 0},
    ]
    slots = [("legBack", "legBack", "leg"), ("armBack", "armBack", "arm"), ("legFront", "legFront", "leg"),
             ("torso", "torso", "torso"), ("head", "head", "head"), ("armFront", "armFront", "arm")]
    att = {
        "legBack": {"leg": sprite(base + "leg", 0, -0.45, 0.9, 1.1)},
        "legFront": {"leg": sprite(base + "leg", 0, -0.45, 0.9, 1.1)},
        "torso": {"torso": sprite(base + "torso", 0, 0.95, 2.4, 2.2)},
        "head": {"head": sprite(base + "head", 0, 0.35, 1.3, 1.2)},
        "armBack": {"arm": sprite(base + "arm", 0.8, 0, 1.8, 0.7)},
        "armFront": {"arm": sprite(base + "arm", 0.8, 0, 1.8, 0.7)},
    }
    breathe = {"torso": scale([(0, 1, 1), (0.6, 1.02, 1.03), (1.2, 1, 1)]),
               "head": rot([(0, 0), (0.6, 3), (1.2, 0)])}
    anims = {
        "idle": {"duration": 1.2, "bones": breathe},
        # Drops in and lands in a crouch.
        "appear": {"duration": 1.0, "bones": {
            "hip": move([(0, 0, 0.6), (0.5, 0, -0.35), (1.0, 0, 0)]),
            "armFront": rot([(0, 60), (0.5, -20), (1.0, 0)]), "armBack": rot([(0, 60), (0.5, -20), (1.0, 0)])}},
        # Wind up behind the head, release at 0.55 s.
        "throw": {"duration": 1.0, "bones": {
            "armFront": rot([(0, 0), (0.4, 200), (0.55, 40), (1.0, 0)]),
            "torso": rot([(0, 0), (0.4, -12), (0.55, 10), (1.0, 0)])},
            "events": [{"time": 0.55, "name": "throw"}]},
        # Both fists up and down on the ground; the ground shakes at 0.7 s.
        "slam": {"duration": 1.2, "bones": {
            "armFront": rot([(0, 0), (0.45, 190), (0.7, -10), (1.2, 0)]),
            "armBack": rot([(0, 0), (0.45, 190), (0.7, -10), (1.2, 0)]),
            "hip": move([(0, 0, 0), (0.45, 0, 0.25), (0.7, 0, -0.3), (1.2, 0, 0)])},
            "events": [{"time": 0.7, "name": "slam"}]},
        # Chest beating.
        "roar1": {"duration": 1.5, "bones": {
            "armFront": rot([(0, 0), (0.25, 80), (0.5, 20), (0.75, 80), (1.0, 20), (1.5, 0)]),
            "armBack": rot([(0, 0), (0.25, 20), (0.5, 80), (0.75, 20), (1.0, 80), (1.5, 0)]),
            "head": rot([(0, 0), (0.3, 20), (1.2, 20), (1.5, 0)])}},
        # Arms wide, head thrown back.
        "roar2": {"duration": 1.5, "bones": {
            "armFront": rot([(0, 0), (0.4, 150), (1.2, 150), (1.5, 0)]),
            "armBack": rot([(0, 0), (0.4, 150), (1.2, 150), (1.5, 0)]),
            "head": rot([(0, 0), (0.4, -25), (1.2, -25), (1.5, 0)])}},
        "die": {"duration": 1.6, "bones": {
            "root": {"rotate": [{"time": 0, "angle": 0}, {"time": 0.9, "angle": -80}, {"time": 1.6, "angle": -90}],
                     "translate": [{"time": 0, "x": 0, "y": 0}, {"time": 1.6, "x": 1.4, "y": -0.2}]},
            "head": rot([(0, 0), (0.8, -30)])}},
    }
    skeleton("boss_monkey", bones, slots, att, anims, ["throw", "slam"])


def minion_rig():
    base = "Sprites/Boss/Monkey/minion_"
    bones = [
        {"name": "root"},
        {"name": "hip", "parent": "root", "x": 0, "y": 0.38},
        {"name": "torso", "parent": "hip", "x": 0, "y": 0.0},
        {"name": "head", "parent": "torso", "x": 0.08, "y": 0.72},
        {"name": "armBack", "parent": "torso", "x": -0.1, "y": 0.6, "rotation": -80},
        {"name": "armFront", "parent": "torso", "x": 0.12, "y": 0.58, "rotation": -80},
        {"name": "legBack", "parent": "hip", "x": -0.14, "y": 0},
        {"name": "legFront", "parent": "hip", "x": 0.14, "y": 0},
    ]
    slots = [("legBack", "legBack", "leg"), ("armBack", "armBack", "arm"), ("legFront", "legFront", "leg"),
             ("torso", "torso", "torso"), ("head", "head", "head"), ("armFront", "armFront", "arm")]
    att = {
        "legBack": {"leg": sprite(base + "leg", 0, -0.2, 0.3, 0.44)},
        "legFront": {"leg": sprite(base + "leg", 0, -0.2, 0.3, 0.44)},
        "torso": {"torso": sprite(base + "torso", 0, 0.38, 0.9, 0.9)},
        "head": {"head": sprite(base + "head", 0, 0.2, 0.7, 0.64)},
        "armBack": {"arm": sprite(base + "arm", 0.32, 0, 0.7, 0.26)},
        "armFront": {"arm": sprite(base + "arm", 0.32, 0, 0.7, 0.26)},
    }
    anims = {
        "idle": {"duration": 0.8, "bones": {"torso": scale([(0, 1, 1), (0.4, 1, 1.04), (0.8, 1, 1)])}},
        "move": {"duration": 0.6, "bones": {
            "legFront": rot([(0, 25), (0.3, -25), (0.6, 25)]), "legBack": rot([(0, -25), (0.3, 25), (0.6, -25)]),
            "armBack": rot([(0, -20), (0.3, 20), (0.6, -20)]),
            "hip": move([(0, 0, 0), (0.15, 0, 0.05), (0.3, 0, 0), (0.45, 0, 0.05), (0.6, 0, 0)])}},
        "throw": {"duration": 0.8, "bones": {
            "armFront": rot([(0, 0), (0.3, 200), (0.45, 40), (0.8, 0)])},
            "events": [{"time": 0.45, "name": "throw"}]},
        "die": {"duration": 0.8, "bones": {
            "root": {"rotate": [{"time": 0, "angle": 0}, {"time": 0.5, "angle": 85}, {"time": 0.8, "angle": 90}],
                     "translate": [{"time": 0, "x": 0, "y": 0}, {"time": 0.8, "x": -0.3, "y": -0.2}]}}},
    }
    skeleton("boss_monkey_minion", bones, slots, att, anims, ["throw"])


def professor_rig():
    base = "Sprites/Boss/Professor/"
    bones = [
        {"name": "root"},
        {"name": "pod", "parent": "root", "x": 0, "y": 0},
        {"name": "pilot", "parent": "pod", "x": 0, "y": 0.35},
        {"name": "antennaLeft", "parent": "pod", "x": -0.7, "y": 0.1, "rotation": 30},
        {"name": "antennaRight", "parent": "pod", "x": 0.7, "y": 0.1, "rotation": -30},
        {"name": "shield", "parent": "pod", "x": 0, "y": 0.2},
    ]
    slots = [("antennaLeft", "antennaLeft", "antenna"), ("antennaRight", "antennaRight", "antenna"),
             ("pilot", "pilot", "professor"), ("dome", "pod", "dome"), ("saucer", "pod", "saucer"),
             ("shield", "shield", None)]
    att = {
        "antennaLeft": {"antenna": sprite(base + "antenna", 0, 0.3, 0.2, 0.7)},
        "antennaRight": {"antenna": sprite(base + "antenna", 0, 0.3, 0.2, 0.7)},
        "pilot": {"professor": sprite(base + "professor", 0, 0.2, 1.2, 1.3)},
        "dome": {"dome": sprite(base + "dome", 0, 0.45, 1.5, 1.3)},
        "saucer": {"saucer": sprite(base + "saucer", 0, -0.45, 2.2, 0.9)},
        "shield": {"shield": sprite(base + "shield", 0, 0, 2.8, 2.8)},
    }
    hover = {"pod": move([(0, 0, 0), (0.75, 0, 0.08), (1.5, 0, 0)]), "pilot": rot([(0, 0), (0.75, 4), (1.5, 0)])}
    anims = {
        "idle": {"duration": 1.5, "bones": hover},
        # Track 1: the beam charges, the professor bends over his controls.
        "pulse": {"duration": 1.2, "bones": {"pilot": move([(0, 0, 0.35), (0.6, 0, 0.2), (1.2, 0, 0.35)]),
                                             "pod": scale([(0, 1, 1), (0.6, 1.08, 0.94), (1.2, 1, 1)])}},
        # Track 2: the ring opens and closes.
        "extend": {"duration": 0.4, "bones": {"antennaLeft": rot([(0, 0), (0.4, 40)]),
                                              "antennaRight": rot([(0, 0), (0.4, -40)])}},
        "narrow": {"duration": 0.4, "bones": {"antennaLeft": rot([(0, 40), (0.4, 0)]),
                                              "antennaRight": rot([(0, -40), (0.4, 0)])}},
        # Track 3: the shield.
        "to_immortal": {"duration": 0.5, "bones": {"shield": scale([(0, 0.2, 0.2), (0.5, 1, 1)])},
                        "slots": {"shield": {"attachment": [{"time": 0, "name": "shield"}]}}},
        "immortal": {"duration": 1.0, "bones": {"shield": scale([(0, 1, 1), (0.5, 1.05, 1.05), (1.0, 1, 1)])},
                     "slots": {"shield": {"attachment": [{"time": 0, "name": "shield"}]}}},
        # Track 1: the laugh.
        "laugh": {"duration": 0.8, "bones": {"pilot": rot([(0, -8), (0.2, 8), (0.4, -8), (0.6, 8), (0.8, -8)])}},
        "die": {"duration": 2.0, "bones": {
            "pod": {"rotate": [{"time": 0, "angle": 0}, {"time": 2.0, "angle": -35}],
                    "translate": [{"time": 0, "x": 0, "y": 0}, {"time": 0.3, "x": 0.1, "y": 0.2},
                                  {"time": 2.0, "x": 0.6, "y": -1.3}]}}},
    }
    skeleton("boss_professor", bones, slots, att, anims, [])


def satellite_rig():
    base = "Sprites/Boss/Professor/"
    bones = [{"name": "root"}, {"name": "orb", "parent": "root"}]
    slots = [("orb", "orb", "satellite")]
    att = {"orb": {"satellite": sprite(base + "satellite", 0, 0, 0.5, 0.5),
                   "wreck": sprite(base + "satellite_wreck", 0, 0, 0.5, 0.5)}}
    anims = {
        "idle": {"duration": 1.0, "bones": {"orb": scale([(0, 1, 1), (0.5, 1.05, 1.05), (1.0, 1, 1)])}},
        "pre_shoot": {"duration": 0.3, "bones": {"orb": scale([(0, 1, 1), (0.3, 0.8, 1.15)])}},
        "shoot": {"duration": 0.2, "bones": {"orb": move([(0, -0.06, 0), (0.05, -0.1, 0), (0.2, 0, 0)])},
                  "events": [{"time": 0.05, "name": "shoot"}]},
        "die": {"duration": 0.6, "bones": {"orb": rot([(0, 0), (0.6, 160)])},
                "slots": {"orb": {"attachment": [{"time": 0, "name": "wreck"}]}}},
    }
    skeleton("boss_professor_satellite", bones, slots, att, anims, ["shoot"])


# ---------------------------------------------------------------- templates


def box(size, offset=(0, 0), trigger=False):
    c = {"type": "BoxCollider2D", "size": list(size), "offset": list(offset)}
    if trigger:
        c["isTrigger"] = True
    return c


def circle(radius, offset=(0, 0), trigger=False):
    c = {"type": "CircleCollider2D", "radius": radius, "offset": list(offset)}
    if trigger:
        c["isTrigger"] = True
    return c


def picture(path, order=20, **extra):
    return dict({"type": "SpriteRenderer", "sprite": path, "sortingOrder": order}, **extra)


def bullet(name, kind, pic, collider, dynamic, extra=None, gravity=1, speed=0):
    body = {"type": "Rigidbody2D", "bodyType": "Dynamic" if dynamic else "Kinematic"}
    if dynamic:
        body["gravityScale"] = gravity
    comp = {"type": kind, "moveSpeed": speed}
    comp.update(extra or {})
    comps = [body, collider, comp]
    if kind.startswith("Stone"):
        comps.insert(2, {"type": "AudioSource"})
    return {"name": name, "tag": "Bullet Enemy", "layer": "Bullet Enemy", "components": comps,
            "children": [{"name": "Picture", "components": [picture(pic)]}]}


# Bosses and minions are placed by their own moves, not by physics: no
# gravity, no turning, and heavy enough that the hero cannot shove them.
# Dynamic all the same, so the hero's rounds (kinematic) meet them.
BOSS_BODY = {"type": "Rigidbody2D", "bodyType": "Dynamic", "gravityScale": 0, "freezeRotation": True, "mass": 1000}


# The level arc comes down at the throwing hand's height at the aimed
# distance, so the hands throw from about the hero's chest (the directions
# are of unit length); the stones' push along their nose, which turns toward
# the hero, does the rest.
STONE_STEER = 3


def templates():
    write_json(os.path.join(ROOT, "Bullet", "StoneBossMonkey.json"),
               bullet("StoneBossMonkey", "StoneBossMonkey", "Sprites/Boss/Monkey/stone_big", circle(0.28, trigger=True),
                      True, {"soundMoving": "sfx_boss_monkey_stone_fly"}, speed=STONE_STEER))
    write_json(os.path.join(ROOT, "Bullet", "StoneBossMonkeyMinion.json"),
               bullet("StoneBossMonkeyMinion", "StoneBossMonkeyMinion", "Sprites/Boss/Monkey/stone_small",
                      circle(0.15, trigger=True), True, {"soundMoving": "sfx_boss_monkey_stone_fly"},
                      speed=STONE_STEER))
    # Dynamic without gravity: it falls by its own move and still meets the
    # static ground.
    spike = bullet("Spike", "Spike", "Sprites/Boss/Monkey/spike", box((0.3, 1.0), (0, -0.05), True), True, gravity=0)
    spike["children"][0]["position"] = {"x": 0, "y": 0}
    write_json(os.path.join(ROOT, "Bullet", "Spike.json"), spike)
    write_json(os.path.join(ROOT, "Bullet", "BulletBossProfessor.json"),
               bullet("BulletBossProfessor", "BulletBossProfessor", "Sprites/Boss/Professor/bullet",
                      circle(0.1, trigger=True), True, gravity=0))

    # The ape: its feet are its origin; it throws leftward, toward the hero
    # who enters the arena from the left.
    ape = {
        "name": "Boss Monkey", "tag": "Enemy", "layer": "Body Enemy",
        "components": [
            BOSS_BODY,
            {"type": "AudioSource"},
            {"type": "SkeletonAnimation", "skeletonDataPath": "Skeletons/boss_monkey", "animationName": "idle",
             "loop": True},
            {"type": "SkeletonRenderer", "sortingOrder": 150},
            {"type": "BossMonkey", "id": ID_BOSS_MONKEY, "bodyCenterPoint": "@Points/Body Center",
             "showDamagePoint": "@Damage Point", "soundDie": ["sfx_boss_monkey_die"], "bodyCollider": "@Body",
             "skeletonAnimation": "@", "idle": "idle", "dieAnimationNames": ["die"],
             "minionPrefab": "Boss/Boss Monkey Minion", "stonePrefab": "Bullet/StoneBossMonkey",
             "stoneStartPoint": "@Points/Stone Start", "stoneDirection": [-0.7071, 0.7071],
             "throwStone": "throw", "groundSlam": "slam", "roar1": "roar1", "roar2": "roar2", "appear": "appear",
             "eventThrowStone": "throw", "eventSlam": "slam",
             "soundAppear": "sfx_boss_monkey_appear", "soundIdle": "sfx_boss_monkey_idle",
             "soundSpawn": "sfx_boss_monkey_roar", "soundThrowStone": "sfx_boss_monkey_throw",
             "spawnSlamSmokePoint": "@Points/Smoke"}],
        "children": [
            {"name": "Body", "layer": "Body Enemy", "components": [box((2.2, 2.9), (0, 1.45))]},
            {"name": "Points", "children": [
                {"name": "Body Center", "position": {"x": 0, "y": 1.4}},
                {"name": "Stone Start", "position": {"x": -1.3, "y": 1.4}, "rotation": 135},
                {"name": "Smoke", "position": {"x": -1.2, "y": 0.1}}]},
            {"name": "Damage Point", "position": {"x": 0, "y": 3.4}},
        ],
    }
    write_json(os.path.join(ROOT, "Boss", "Boss Monkey.json"), ape)

    minion = {
        "name": "Boss Monkey Minion", "tag": "Enemy", "layer": "Body Enemy",
        "components": [
            BOSS_BODY,
            {"type": "AudioSource"},
            {"type": "SkeletonAnimation", "skeletonDataPath": "Skeletons/boss_monkey_minion", "animationName": "idle",
             "loop": True},
            {"type": "SkeletonRenderer", "sortingOrder": 140},
            {"type": "BossMonkeyMinion", "id": ID_BOSS_MONKEY_MINION, "prefab": "Boss/Boss Monkey Minion",
             "healthBar": "@Health Bar/Fill", "bodyCenterPoint": "@Points/Body Center",
             "showDamagePoint": "@Damage Point", "soundDie": ["sfx_voice_game_over"], "bodyCollider": "@Body",
             "groupTransformPoints": "@Points", "soundAttack": "sfx_boss_monkey_throw",
             "skeletonAnimation": "@", "idle": "idle", "move": "move", "dieAnimationNames": ["die"],
             "stonePrefab": "Bullet/StoneBossMonkeyMinion", "stoneStartPoint": "@Points/Stone Start",
             "stoneDirection": [-0.6, 0.8], "healthBarLeft": "@Bar Left", "healthBarRight": "@Bar Right",
             "throwStone": "throw", "eventThrowStone": "throw", "soundAppear": "sfx_boss_monkey_minion_appear"}],
        "children": [
            {"name": "Body", "layer": "Body Enemy", "components": [box((0.7, 1.1), (0, 0.55))]},
            {"name": "Points", "children": [
                {"name": "Body Center", "position": {"x": 0, "y": 0.55}},
                {"name": "Stone Start", "position": {"x": 0.2, "y": 0.7}, "rotation": 130}]},
            {"name": "Damage Point", "position": {"x": 0, "y": 1.4}},
            {"name": "Bar Left", "position": {"x": 0.05, "y": 1.45}},
            {"name": "Bar Right", "position": {"x": -0.05, "y": 1.45}},
            {"name": "Health Bar", "position": {"x": 0, "y": 1.45}, "active": False, "children": [
                {"name": "Fill", "scale": {"x": 8, "y": 1},
                 "components": [picture("Sprites/Boss/Monkey/health_fill", 1000)]}]},
        ],
    }
    write_json(os.path.join(ROOT, "Boss", "Boss Monkey Minion.json"), minion)

    trap = {
        "name": "Boss Monkey Spike Trap",
        "components": [{"type": "BossMonkeySpikeTrap", "mostLeftPoint": "@Left", "mostRightPoint": "@Right",
                        "spikePrefab": "Bullet/Spike"}],
        "children": [{"name": "Left", "position": {"x": -5.5, "y": 0}},
                     {"name": "Right", "position": {"x": 5.5, "y": 0}}],
    }
    write_json(os.path.join(ROOT, "Boss", "Boss Monkey Spike Trap.json"), trap)

    # The professor: its origin is the pod's centre. Six satellites on a
    # ring, each looking outward along its own right axis.
    sats = []
    for i in range(6):
        a = i * 60
        sats.append({
            "name": f"Satellite {i}", "tag": "Enemy Body Part", "layer": "Body Enemy",
            "position": {"x": round(1.35 * math.cos(math.radians(a)), 4), "y": round(1.35 * math.sin(math.radians(a)), 4)},
            "rotation": a,
            "components": [
                circle(0.25),
                {"type": "SkeletonAnimation", "skeletonDataPath": "Skeletons/boss_professor_satellite",
                 "animationName": "idle", "loop": True},
                {"type": "SkeletonRenderer", "sortingOrder": 160},
                {"type": "BossProfessorSatellite", "soundDie": ["sfx_explosive"], "die": "die", "preShoot": "pre_shoot", "shoot": "shoot",
                 "eventShoot": "shoot", "idle": "idle", "dieAnimationNames": ["die"]}]})
    prof = {
        "name": "Boss Professor", "tag": "Enemy", "layer": "Body Enemy",
        "components": [
            BOSS_BODY,
            {"type": "AudioSource"},
            {"type": "SkeletonAnimation", "skeletonDataPath": "Skeletons/boss_professor", "animationName": "idle",
             "loop": True},
            {"type": "SkeletonRenderer", "sortingOrder": 150},
            {"type": "BossProfessor", "id": ID_BOSS_PROFESSOR, "bodyCenterPoint": "@Points/Body Center",
             "showDamagePoint": "@Damage Point", "soundDie": ["sfx_explosive"], "bodyCollider": "@Body",
             "skeletonAnimation": "@", "idle": "idle", "dieAnimationNames": ["die"],
             "bulletSatellitePrefab": "Bullet/BulletBossProfessor", "pulse": "pulse", "extendSub": "extend",
             "narrowSub": "narrow", "idleToImmortal": "to_immortal", "immortal": "immortal", "laugh": "laugh",
             "groupSatellite": "@Satellites", "soundShoot": "sfx_boss_professor_shoot",
             "soundPulse": "sfx_boss_professor_pulse", "soundAppear": "sfx_boss_professor_appear",
             "soundLaugh": "sfx_boss_professor_laugh", "effectImmortal": "@Shield",
             "energyPulse": "@Energy Pulse",
             "satellites": [f"@Satellites/Satellite {i}" for i in range(6)],
             "minionIds": [ID_ENEMY_RIFLE, ID_ENEMY_KNIFE]}],
        "children": [
            {"name": "Body", "layer": "Body Enemy", "components": [circle(0.9)]},
            {"name": "Satellites", "children": sats},
            {"name": "Points", "children": [{"name": "Body Center", "position": {"x": 0, "y": 0}}]},
            {"name": "Damage Point", "position": {"x": 0, "y": 1.2}},
            {"name": "Shield", "active": False,
             "components": [picture("Sprites/Boss/Professor/shield", 170)], "scale": {"x": 3.0, "y": 3.0}},
            {"name": "Energy Pulse", "active": False,
             "components": [{"type": "BossProfessorEnergyPulse", "hitEffect": "@Energy Pulse/Glow",
                             "collisionMask": ["Ground", "Obstacle"], "castPoint": "@Energy Pulse/Cast",
                             "destinationPoint": "@Energy Pulse/End"}],
             "children": [
                 {"name": "Cast", "position": {"x": 0, "y": -0.85}},
                 {"name": "End", "position": {"x": 0, "y": -7}},
                 {"name": "Beam", "position": {"x": 0, "y": -3.9}, "scale": {"x": 2.0, "y": 77},
                  "components": [picture("Sprites/Boss/Professor/beam", 145)]},
                 {"name": "Glow", "position": {"x": 0, "y": -7},
                  "components": [picture("Sprites/Boss/Professor/beam_glow", 146)]},
                 {"name": "Area", "layer": "Bullet Enemy",
                  "components": [box((0.7, 6.1), (0, -3.9), True),
                                 {"type": "BossProfessorColliderPulse", "pulse": "@Energy Pulse"}]}]},
        ],
    }
    write_json(os.path.join(ROOT, "Boss", "Boss Professor.json"), prof)


def drill_scenes():
    """The two development scenes: the battle scene of the rifle drill with a
    boss drill in place of the soldiers, on the stand-in map (ground top at
    y = -3)."""
    import json
    with open(os.path.join(ROOT, "Scenes", "Firefight.json"), encoding="utf-8") as f:
        base = json.load(f)
    ground = -3.0
    drills = {
        "Boss Monkey Drill": {"type": "BossDrill", "bossPrefab": "Boss/Boss Monkey", "bossId": ID_BOSS_MONKEY,
                              "spawnPosition": [3, ground + 3], "basePosition": [3, ground],
                              "minionSpawnPoint": [1.4, ground], "minionLeftPoint": [-3, ground],
                              "minionRightPoint": [1, ground], "spikeTrapPrefab": "Boss/Boss Monkey Spike Trap",
                              "spikeLeftPoint": [-9, ground + 7], "spikeRightPoint": [1, ground + 7]},
        "Boss Professor Drill": {"type": "BossDrill", "bossPrefab": "Boss/Boss Professor",
                                 "bossId": ID_BOSS_PROFESSOR, "spawnPosition": [2, ground + 9],
                                 "basePosition": [2, ground + 2.4], "minionLeftPoint": [-8, ground + 0.8],
                                 "minionRightPoint": [8, ground + 0.8]},
    }
    for name, drill in drills.items():
        scene = json.loads(json.dumps(base))
        objects = [o for o in scene["objects"] if o.get("name") != "Enemy Drill"]
        for o in objects:
            if o.get("name") == "GameController":
                for child in o.get("children", []):
                    for comp in child.get("components", []):
                        if comp.get("type") == "StandInModeController":
                            comp["cameraSize"] = 6
                            comp["playerSpawnPoint"] = [-6, ground + 0.6]
        objects.append({"name": name, "components": [drill]})
        scene["objects"] = objects
        write_json(os.path.join(ROOT, "Scenes", name + ".json"), scene)


SOUNDS = ["sfx_boss_monkey_appear", "sfx_boss_monkey_idle", "sfx_boss_monkey_roar", "sfx_boss_monkey_throw",
          "sfx_boss_monkey_stone_fly", "sfx_boss_monkey_die", "sfx_boss_monkey_minion_appear",
          "sfx_boss_professor_shoot", "sfx_boss_professor_pulse", "sfx_boss_professor_appear",
          "sfx_boss_professor_laugh"]


def sounds():
    for name in SOUNDS:
        long = name.endswith(("_idle", "_pulse", "_roar", "_laugh"))
        gen_sounds.write(name, gen_sounds.tone(name, 1.0 if long else 0.35, 4 if long else 2))


if __name__ == "__main__":
    sounds()
    ape_pictures()
    professor_pictures()
    icons()
    ape_rig()
    minion_rig()
    professor_rig()
    satellite_rig()
    templates()
    drill_scenes()
