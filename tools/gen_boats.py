#!/usr/bin/env python3
"""Writes the boats, the submarine boss and its marines.

- resources/Sprites/Boats/: the rubber boat (grey-orange hull, outboard
  motor), the submarine (dark steel hull facing left, conning tower with a
  red star band, a hatch and a rocket pod), the marine (black wet suit,
  yellow goggles, red chest mark), rocket, torpedo, floating mine, launch
  flash, water tile.
- resources/Skeletons/boss_submarine.json, enemy_marine.json: the rigs and
  their animations in the engine's format.
- Templates: "Objects/rubber_boat" (its named clips play on ClipAnimation:
  idle, move, jump with the landing event "BoatTriggerWater", knockback),
  "Boss/Boss Submarine", "Enemy/Enemy Marine", "Bullet/RocketBossSubmarine",
  "Bullet/Torpedo", "Objects/submarine_dust_muzzle", "Objects/chasing_submarine".

Pure standard library; 100 pixels are one world unit.
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from picturekit import CLEAR, write_json, write_png  # noqa: E402

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources")
SPR = os.path.join(ROOT, "Sprites", "Boats")
P = "Sprites/Boats/"

STEEL = (58, 66, 78, 255)
STEEL_DARK = (38, 44, 54, 255)
STEEL_LIGHT = (96, 108, 122, 255)
RED = (200, 34, 34, 255)
RUBBER = (80, 84, 90, 255)
ORANGE = (236, 120, 32, 255)
SUIT = (28, 30, 34, 255)
GOGGLE = (250, 210, 40, 255)
SKIN = (214, 170, 130, 255)


def ellipse(cx, cy, rx, ry, x, y):
    return ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2 <= 1


def boat_hull(x, y):  # 240 x 60: a rubber tube with an orange stripe, the motor at the left
    if 4 <= x <= 22 and 6 <= y <= 48:
        return STEEL_DARK if x < 14 else (60, 60, 64, 255)  # outboard motor
    if ellipse(130, 34, 108, 22, x, y) or (22 <= x <= 130 and 12 <= y <= 56):
        if y < 12 or y > 56:
            return CLEAR
        if 26 <= y <= 32:
            return ORANGE
        if y > 50:
            return (50, 52, 58, 255)
        return RUBBER
    return CLEAR


def sub_hull(x, y):  # 600 x 170, bow at the left
    # conning tower
    if 330 <= x <= 440 and 0 <= y <= 70:
        if 40 <= y <= 52:
            return RED  # the star band
        if 350 <= x <= 370 and 14 <= y <= 30:
            return (150, 200, 230, 255)  # window
        return STEEL
    if ellipse(300, 112, 298, 56, x, y):
        if ellipse(300, 112, 298, 56, x, y - 8) and y > 140:
            return STEEL_DARK
        if (x - 40) % 60 < 3 and y > 80:
            return STEEL_DARK  # plate seams
        if 60 <= x <= 84 and 100 <= y <= 124:
            return (20, 22, 26, 255)  # torpedo tube
        return STEEL_LIGHT if y < 82 else STEEL
    return CLEAR


def hatch(x, y):  # 60 x 16
    return STEEL_DARK if 2 <= y <= 14 and 2 <= x <= 57 else CLEAR


def pod(x, y):  # 70 x 40: rocket pod with three tubes
    if 2 <= x <= 67 and 4 <= y <= 36:
        if 10 <= y <= 30 and x % 20 in range(4, 14):
            return (24, 24, 28, 255)
        return STEEL
    return CLEAR


def marine_torso(x, y):  # 40 x 56
    if 2 <= x <= 37 and 2 <= y <= 53:
        if 14 <= x <= 24 and 14 <= y <= 22:
            return RED
        if y > 46:
            return (60, 60, 60, 255)  # belt
        return SUIT
    return CLEAR


def marine_head(x, y):  # 34 x 34: hood, goggles, breathing tube
    if ellipse(17, 17, 15, 15, x, y):
        if 12 <= y <= 19 and x >= 12:
            return GOGGLE
        if 22 <= y <= 27 and x >= 20:
            return SKIN
        return SUIT
    if 28 <= x <= 32 and 2 <= y <= 18:
        return ORANGE  # snorkel
    return CLEAR


def marine_arm(x, y):  # 40 x 12
    if 1 <= y <= 10:
        if x >= 32:
            return SUIT if x < 39 else CLEAR
        return SUIT
    return CLEAR


def marine_leg(x, y):  # 14 x 56, a flipper at the foot
    if 1 <= x <= 12 and y < 44:
        return SUIT
    if y >= 44 and x <= 13:
        return GOGGLE if y > 50 else SUIT
    return CLEAR


def knife(x, y):  # 30 x 8
    if 1 <= y <= 6:
        return (40, 30, 20, 255) if x < 10 else (210, 214, 220, 255)
    return CLEAR


def rocket(x, y):  # 44 x 14, nose at the right
    if x > 34 and abs(y - 7) <= (44 - x) * 0.6:
        return RED
    if 6 <= x <= 34 and 3 <= y <= 10:
        return (200, 204, 210, 255)
    if x < 6 and (y < 4 or y > 9):
        return (120, 124, 130, 255)  # fins
    if x < 6:
        return (255, 170, 40, 255)  # flame
    return CLEAR


def torpedo(x, y):  # 70 x 16, nose at the right
    if ellipse(38, 8, 32, 7, x, y):
        return (46, 52, 40, 255) if not 30 <= x <= 34 else ORANGE
    if x < 8 and 2 <= y <= 13 and (x + y) % 3:
        return (90, 90, 96, 255)  # screw
    return CLEAR


def mine(x, y):  # 60 x 60: floating mine with horns
    if ellipse(30, 32, 22, 22, x, y):
        return (52, 46, 40, 255) if (x // 6 + y // 6) % 2 else (70, 62, 52, 255)
    for hx, hy in ((30, 6), (6, 32), (54, 32), (14, 12), (46, 12)):
        if ellipse(hx, hy, 4, 5, x, y):
            return RED
    return CLEAR


def flash(x, y):  # 40 x 40
    d = math.hypot(x - 20, y - 20)
    if d < 18:
        a = max(0, 255 - int(d * 12))
        return (255, 240 - int(d * 4), 120, a)
    return CLEAR


def water(x, y):  # 64 x 64 tile: waves at the top, deep below
    top = 6 + int(3 * math.sin(x / 64 * 2 * math.pi * 2))
    if y < top:
        return CLEAR
    if y < top + 4:
        return (210, 236, 250, 230)
    k = min(1.0, (y - top) / 64)
    return (int(40 - 20 * k), int(130 - 50 * k), int(190 - 60 * k), 220)


def chaser(x, y):  # 300 x 80: a pursuer's silhouette, only its top above water
    if 160 <= x <= 210 and y <= 40:
        return (30, 34, 40, 200)
    if ellipse(150, 70, 148, 30, x, y):
        return (30, 34, 40, 200)
    return CLEAR


def health(x, y):
    return (220, 40, 40, 255)


def write_pictures():
    os.makedirs(SPR, exist_ok=True)
    for name, w, h, fn in (("boat_hull", 240, 60, boat_hull), ("submarine_hull", 600, 170, sub_hull),
                           ("submarine_hatch", 60, 16, hatch), ("submarine_pod", 70, 40, pod),
                           ("marine_torso", 40, 56, marine_torso), ("marine_head", 34, 34, marine_head),
                           ("marine_arm", 40, 12, marine_arm), ("marine_leg", 14, 56, marine_leg),
                           ("marine_knife", 30, 8, knife), ("rocket", 44, 14, rocket), ("torpedo", 70, 16, torpedo),
                           ("mine", 60, 60, mine), ("flash", 40, 40, flash), ("water", 64, 64, water),
                           ("chasing_submarine", 300, 80, chaser), ("health_fill", 8, 8, health)):
        write_png(os.path.join(SPR, name + ".png"), w, h, fn)


def write_icon():
    """The submarine's icon for the boss bar, named by its unit id."""
    d = os.path.join(ROOT, "Sprites", "Boss Icon")
    os.makedirs(d, exist_ok=True)

    def px(x, y):
        r = math.hypot(x - 64, y - 64)
        if r > 62:
            return CLEAR
        if r > 57:
            return (20, 22, 26, 255)
        hull = sub_hull(int((x - 10) * 600 / 108), int((y - 40) * 600 / 108))
        if 10 <= x < 118 and 40 <= y and hull != CLEAR:
            return hull
        return (40, 90, 130, 255) if y > 78 else (130, 180, 210, 255)

    write_png(os.path.join(d, "1003.png"), 128, 128, px)


def sprite(path, x, y, w, h, rot=0):
    return {"type": "sprite", "path": P + path, "x": x, "y": y, "rotation": rot, "width": w, "height": h}


def rot(keys):
    return {"rotate": [{"time": t, "angle": a} for t, a in keys]}


def move(keys):
    return {"translate": [{"time": t, "x": x, "y": y} for t, x, y in keys]}


def write_submarine_rig():
    bones = [{"name": "root"}, {"name": "hull", "parent": "root"},
             {"name": "hatch", "parent": "hull", "x": 0.3, "y": 0.86},
             {"name": "pod", "parent": "hull", "x": 1.5, "y": 0.9}]
    slots = [{"name": "hull", "bone": "hull", "attachment": "hull"},
             {"name": "pod", "bone": "pod", "attachment": "pod"},
             {"name": "hatch", "bone": "hatch", "attachment": "hatch"}]
    skins = {"default": {"hull": {"hull": sprite("submarine_hull", 0, 0, 6, 1.7)},
                         "pod": {"pod": sprite("submarine_pod", 0, 0, 0.7, 0.4)},
                         "hatch": {"hatch": sprite("submarine_hatch", 0, 0, 0.6, 0.16)}}}
    bob = {"hull": move([(0, 0, 0), (1, 0, 0.06), (2, 0, 0)])}
    animations = {
        "idle": {"duration": 2, "bones": bob},
        # The pod rises and tilts up toward the sky before a volley.
        "idle_to_rocket": {"duration": 0.5, "bones": {"pod": dict(move([(0, 0, 0), (0.5, 0, 0.2)]),
                                                                  **rot([(0, 0), (0.5, -30)]))}},
        "shoot_rocket": {"duration": 0.4, "bones": {"pod": dict(move([(0, 0, 0.2), (0.1, 0.06, 0.14),
                                                                       (0.4, 0, 0.2)]), **rot([(0, -30), (0.4, -30)]))},
                         "events": [{"time": 0.1, "name": "shoot_rocket"}]},
        # The hatch slides open; the marines come out once it is open.
        "spawn": {"duration": 0.6, "bones": {"hatch": move([(0, 0, 0), (0.6, 0.55, 0)])}},
        "shoot_torpedo": {"duration": 0.4, "bones": {"hull": move([(0, 0, 0), (0.1, 0.08, 0), (0.4, 0, 0)])},
                          "events": [{"time": 0.1, "name": "shoot_torpedo"}]},
        "die": {"duration": 2.5, "bones": {"root": dict(move([(0, 0, 0), (2.5, 0, -2.2)]),
                                                        **rot([(0, 0), (2.5, -14)]))}},
    }
    data = {"defaultMix": 0.1, "bones": bones, "slots": slots, "skins": skins,
            "events": {"shoot_rocket": {"int": 0, "float": 0, "string": ""},
                       "shoot_torpedo": {"int": 0, "float": 0, "string": ""}}, "animations": animations}
    write_json(os.path.join(ROOT, "Skeletons", "boss_submarine.json"), data, indent=1)


def write_marine_rig():
    bones = [{"name": "root"}, {"name": "hip", "parent": "root", "x": 0, "y": -0.1},
             {"name": "torso", "parent": "hip"}, {"name": "head", "parent": "torso", "x": 0, "y": 0.56},
             {"name": "armBack", "parent": "torso", "x": -0.04, "y": 0.46, "rotation": -70},
             {"name": "armFront", "parent": "torso", "x": 0.06, "y": 0.46, "rotation": -70},
             {"name": "knife", "parent": "armFront", "x": 0.36, "y": 0},
             {"name": "legBack", "parent": "hip", "x": -0.06}, {"name": "legFront", "parent": "hip", "x": 0.06}]
    slots = [{"name": n, "bone": b, "attachment": a} for n, b, a in (
        ("legBack", "legBack", "leg"), ("armBack", "armBack", "arm"), ("legFront", "legFront", "leg"),
        ("torso", "torso", "torso"), ("head", "head", "head"), ("armFront", "armFront", "arm"),
        ("knife", "knife", "knife"))]
    skins = {"default": {
        "legBack": {"leg": sprite("marine_leg", 0, -0.28, 0.14, 0.56)},
        "legFront": {"leg": sprite("marine_leg", 0, -0.28, 0.14, 0.56)},
        "armBack": {"arm": sprite("marine_arm", 0.2, 0, 0.4, 0.12)},
        "armFront": {"arm": sprite("marine_arm", 0.2, 0, 0.4, 0.12)},
        "torso": {"torso": sprite("marine_torso", 0, 0.28, 0.4, 0.56)},
        "head": {"head": sprite("marine_head", 0.02, 0.12, 0.34, 0.34)},
        "knife": {"knife": sprite("marine_knife", 0.12, 0, 0.3, 0.08)}}}
    swim = {"legFront": rot([(0, 20), (0.3, -20), (0.6, 20)]), "legBack": rot([(0, -20), (0.3, 20), (0.6, -20)]),
            "armBack": rot([(0, -40), (0.3, 10), (0.6, -40)])}
    animations = {
        "idle": {"duration": 1.2, "bones": {"hip": move([(0, 0, 0), (0.6, 0, 0.04), (1.2, 0, 0)])}},
        "move": {"duration": 0.6, "bones": swim},
        # Out of the hatch: a forward leap (the body stays; the rig arcs).
        "jump_forward": {"duration": 0.6, "bones": {
            "root": dict(move([(0, 0, 0), (0.3, -0.6, 0.5), (0.6, -1.0, 0)]), **rot([(0, 0), (0.6, 25)]))}},
        "melee_attack": {"duration": 0.45, "bones": {"armFront": rot([(0, 0), (0.15, 80), (0.3, -30), (0.45, 0)])},
                         "events": [{"time": 0.25, "name": "melee"}]},
        "die": {"duration": 0.9, "bones": {"root": dict(rot([(0, 0), (0.5, 85), (0.9, 90)]),
                                                        **move([(0, 0, 0), (0.9, -0.3, -0.8)]))}},
    }
    data = {"defaultMix": 0.1, "bones": bones, "slots": slots, "skins": skins,
            "events": {"melee": {"int": 0, "float": 0, "string": ""}}, "animations": animations}
    write_json(os.path.join(ROOT, "Skeletons", "enemy_marine.json"), data, indent=1)


def particles(name, color, count, speed, life, loop=False, rate=0):
    p = {"type": "ParticleSystem", "sortingLayerName": "Effect", "duration": 0.3, "burstCount": count,
         "startSpeed": speed, "startSize": 0.12, "endSize": 0.04, "startLifetime": life, "gravity": 3,
         "startColor": {"r": color[0], "g": color[1], "b": color[2], "a": 1},
         "endColor": {"r": color[0], "g": color[1], "b": color[2], "a": 0}, "playOnAwake": False,
         "direction": 90, "spreadAngle": 70}
    if loop:
        p.update({"loop": True, "emissionRate": rate})
    return {"name": name, "components": [p]}


def clip(name, length, loop, curves, events=()):
    return {"name": name, "length": length, "loop": loop,
            "curves": [{"channel": c, "keys": k} for c, k in curves], "events": [{"time": t, "name": n} for t, n in events]}


def write_templates():
    spray = (0.85, 0.95, 1.0)
    boat_clips = [
        clip("idle", 2, True, [("y", [[0, 0], [1, 0.04], [2, 0]]), ("rotation", [[0, 0], [2, 0]])]),
        clip("move", 0.5, True, [("y", [[0, 0], [0.25, 0.05], [0.5, 0]]),
                                 ("rotation", [[0, 2], [0.25, 3], [0.5, 2]])]),
        # The jump lifts the model only; the landing event makes the splash.
        clip("jump", 0.8, False, [("y", [[0, 0], [0.4, 1.3], [0.8, 0]]), ("rotation", [[0, 0], [0.3, 12], [0.8, 0]])],
             [(0.8, "BoatTriggerWater")]),
        clip("knockback", 0.5, False, [("rotation", [[0, 0], [0.15, -10], [0.5, 0]]), ("y", [[0, 0], [0.5, 0]])]),
    ]
    write_json(os.path.join(ROOT, "Objects", "rubber_boat.json"), {
        "name": "Rubber Boat", "tag": "Untagged", "layer": "Player",
        "components": [
            {"type": "Rigidbody2D", "bodyType": "Dynamic", "gravityScale": 0, "freezeRotation": True, "mass": 2},
            {"type": "BoxCollider2D", "size": [2.2, 0.8], "offset": [0, 0.2], "isTrigger": True},
            {"type": "AudioSource"},
            {"type": "RubberBoat", "anim": "@Model", "moveSplash": "@Model/Move Splash",
             "dropSplash": "@Drop Splash", "jumpSplash": "@Jump Splash", "moveAnimName": "move",
             "jumpAnimName": "jump", "idleAnimName": "idle", "knockBackAnimName": "knockback",
             "autoMove": True, "spawnHeroPosition": "@Model/Seat", "soundMove": "sfx_boat_engine",
             "soundJump": "sfx_boat_jump", "moveForce": 280, "bodyCenterPoint": "@Model/Seat"}],
        "children": [
            {"name": "Model", "components": [
                {"type": "ClipAnimation", "clips": boat_clips, "defaultClip": "idle", "playAutomatically": True},
                {"type": "AnimationEventTrigger", "boat": "@"}],
             "children": [
                 {"name": "Hull", "components": [{"type": "SpriteRenderer", "sprite": P + "boat_hull",
                                                  "sortingOrder": 530}]},
                 {"name": "Seat", "position": {"x": 0.2, "y": 0.3}},
                 dict(particles("Move Splash", spray, 3, 1.2, 0.4, loop=True, rate=14), position={"x": -1.1, "y": -0.2})]},
            dict(particles("Drop Splash", spray, 24, 3, 0.6), position={"x": 0, "y": -0.2}),
            dict(particles("Jump Splash", spray, 14, 2, 0.5), position={"x": -0.6, "y": -0.2}),
        ]})

    write_json(os.path.join(ROOT, "Objects", "chasing_submarine.json"), {
        "name": "Chasing Submarine", "components": [{"type": "ChasingSubmarine", "defaultOffset": 7.5, "offset": 7.5}],
        "children": [{"name": "Picture", "components": [
            {"type": "SpriteRenderer", "sprite": P + "chasing_submarine", "sortingOrder": 5}]}]})

    write_json(os.path.join(ROOT, "Bullet", "RocketBossSubmarine.json"), {
        "name": "RocketBossSubmarine", "tag": "Bullet Enemy", "layer": "Bullet Enemy",
        "components": [{"type": "Rigidbody2D", "bodyType": "Kinematic"},
                       {"type": "CircleCollider2D", "radius": 0.12, "isTrigger": True},
                       {"type": "AudioSource"},
                       {"type": "RocketBossSubmarine", "turnSpeed": 4, "soundExplode": "sfx_explosive",
                        "soundMoving": "sfx_rocket"}],
        "children": [{"name": "Picture", "components": [{"type": "SpriteRenderer", "sprite": P + "rocket",
                                                         "sortingOrder": 20}]}]})
    write_json(os.path.join(ROOT, "Bullet", "Torpedo.json"), {
        "name": "Torpedo", "tag": "Bullet Enemy", "layer": "Bullet Enemy",
        "components": [{"type": "Rigidbody2D", "bodyType": "Kinematic"},
                       {"type": "BoxCollider2D", "size": [0.6, 0.14], "isTrigger": True},
                       {"type": "Torpedo"}],
        "children": [{"name": "Picture", "components": [{"type": "SpriteRenderer", "sprite": P + "torpedo",
                                                         "sortingOrder": 20}]}]})
    write_json(os.path.join(ROOT, "Objects", "submarine_dust_muzzle.json"), {
        "name": "Submarine Dust Muzzle", "active": False,
        "components": [{"type": "SpriteRenderer", "sprite": P + "flash", "sortingOrder": 30},
                       {"type": "BaseMuzzle", "timeDeactive": 0.15, "sprite": "@"}]})

    write_json(os.path.join(ROOT, "Boss", "Boss Submarine.json"), {
        "name": "Boss Submarine", "tag": "Enemy", "layer": "Body Enemy",
        "components": [
            {"type": "Rigidbody2D", "bodyType": "Kinematic"},
            {"type": "AudioSource"},
            {"type": "SkeletonAnimation", "skeletonDataPath": "Skeletons/boss_submarine", "animationName": "idle",
             "loop": True},
            {"type": "SkeletonRenderer", "sortingOrder": 100},
            {"type": "BossSubmarine", "id": 1003, "prefab": "Boss/Boss Submarine", "skeletonAnimation": "@",
             "bodyCollider": "@Body", "bodyCenterPoint": "@Body Center", "showDamagePoint": "@Damage Point",
             "soundDie": ["sfx_explosive"], "idle": "idle", "dieAnimationNames": ["die"],
             "rocketPrefab": "Bullet/RocketBossSubmarine", "torpedoPrefab": "Bullet/Torpedo",
             "marinePrefab": "Enemy/Enemy Marine", "dustMuzzlePrefab": "Objects/submarine_dust_muzzle",
             "rocketFirePoint": "@Rocket Fire Point", "torpedoFirePoint": "@Torpedo Fire Point",
             "marineSpawnPoint": "@Marine Spawn Point", "colliderGore": "@Gore",
             "shootRocket": "shoot_rocket", "idleToRocket": "idle_to_rocket", "spawn": "spawn",
             "shootTorpedo": "shoot_torpedo", "eventShootRocket": "shoot_rocket",
             "eventShootTorpedo": "shoot_torpedo", "soundOpenDoor": "sfx_door_open",
             "soundShootRocket": "sfx_rocket_launch", "soundShootTorpedo": "sfx_torpedo",
             "soundMarineAppear": ["sfx_marine_appear_1", "sfx_marine_appear_2"]}],
        "children": [
            # Tagged itself: a boat that rams the hull crashes into an enemy.
            {"name": "Body", "tag": "Enemy", "layer": "Body Enemy",
             "components": [{"type": "BoxCollider2D", "size": [5.6, 2.6], "offset": [0, 0.5], "isTrigger": True}]},
            {"name": "Gore", "layer": "Body Enemy", "active": False,
             "components": [{"type": "BoxCollider2D", "size": [1.6, 1.6], "offset": [-2.6, 0], "isTrigger": True},
                            {"type": "BossSubmarineColliderGore"}]},
            {"name": "Body Center", "position": {"x": 0, "y": 0.4}},
            {"name": "Damage Point", "position": {"x": 0, "y": 1.5}},
            {"name": "Rocket Fire Point", "position": {"x": 1.5, "y": 1.3}, "rotation": 120},
            {"name": "Torpedo Fire Point", "position": {"x": -2.9, "y": -0.3}, "rotation": 180},
            {"name": "Marine Spawn Point", "position": {"x": 0.3, "y": 1.1}},
        ]})

    write_json(os.path.join(ROOT, "Enemy", "Enemy Marine.json"), {
        "name": "Enemy Marine", "tag": "Enemy", "layer": "Body Enemy",
        "components": [
            {"type": "Rigidbody2D", "freezeRotation": True, "mass": 1, "gravityScale": 1},
            {"type": "AudioSource"},
            {"type": "SkeletonAnimation", "skeletonDataPath": "Skeletons/enemy_marine", "animationName": "idle",
             "loop": True},
            {"type": "SkeletonRenderer", "sortingOrder": 300},
            {"type": "EnemyMarine", "id": 14, "prefab": "Enemy/Enemy Marine", "skeletonAnimation": "@",
             "healthBar": "@Health Bar/Fill", "bodyCenterPoint": "@Body Center", "showDamagePoint": "@Damage Point",
             "soundDie": ["sfx_voice_game_over"], "moveForce": [0.5, 0], "bodyCollider": "@Body",
             "footCollider": "@Foot", "idle": "idle", "move": "move", "meleeAttack": "melee_attack",
             "eventMeleeAttack": "melee", "dieAnimationNames": ["die"], "jumpForward": "jump_forward"}],
        "children": [
            {"name": "Body", "layer": "Body Enemy",
             "components": [{"type": "BoxCollider2D", "size": [0.44, 1.1], "offset": [0, 0.25]}]},
            {"name": "Foot", "layer": "Foot Enemy",
             "components": [{"type": "CircleCollider2D", "radius": 0.2, "offset": [0, -0.5]}]},
            {"name": "Body Center", "position": {"x": 0, "y": 0.12}},
            {"name": "Damage Point", "position": {"x": 0, "y": 0.9}},
            {"name": "Health Bar", "position": {"x": 0, "y": 0.95}, "active": False, "children": [
                {"name": "Fill", "scale": {"x": 8, "y": 1}, "components": [
                    {"type": "SpriteRenderer", "sprite": P + "health_fill", "sortingOrder": 1000}]}]},
        ]})


if __name__ == "__main__":
    write_pictures()
    write_icon()
    write_submarine_rig()
    write_marine_rig()
    write_templates()
