#!/usr/bin/env python3
"""Writes the tank, mech and venom bosses: their templates (resources/Boss/),
rigs (resources/Skeletons/boss_*.json), projectiles (resources/Bullet/) and
pictures (resources/Sprites/Boss/), plus the boss icons named by unit id.

The silhouettes are big and plain so each boss reads at a glance: the tank
is a long olive hull on treads with a cannon and a glowing plasma gun; the
mech a tall grey robot with a gun arm and a hammer fist, scorched in its
damaged skins; the venom boss a hovering purple spider head with green
fangs and poison sacs. Pure standard library; 100 pixels are one world unit.
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from picturekit import CLEAR, clamp, write_json, write_png  # noqa: E402

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources")
SPR = os.path.join(ROOT, "Sprites", "Boss")


def rgba(c, a=255):
    return (clamp(c[0]), clamp(c[1]), clamp(c[2]), a)


def shade(c, k):
    return rgba((c[0] * k, c[1] * k, c[2] * k))


def png(name, w, h, px):
    write_png(os.path.join(SPR, name + ".png"), w, h, px)


def outline(w, h, inside, fill, edge=(20, 20, 24), thick=3):
    """A shape from inside(x, y) with a dark edge, so it reads on any map."""
    def px(x, y):
        if not inside(x, y):
            return CLEAR
        for dx, dy in ((thick, 0), (-thick, 0), (0, thick), (0, -thick)):
            if not inside(x + dx, y + dy):
                return rgba(edge)
        return fill(x, y)
    return px


# ---------------------------------------------------------------- tank

OLIVE = (96, 112, 60)


def tank_pictures():
    # Hull: 420 x 150, sloped front at the right.
    def hull_in(x, y):
        return 6 <= y <= 146 and 4 <= x <= 416 - max(0, (60 - y)) * 0.9
    png("tank_hull", 420, 150, outline(420, 150, hull_in, lambda x, y: (
        rgba((200, 40, 30)) if 60 <= y <= 76 and 40 <= x <= 360 else
        shade(OLIVE, 1.15 if y < 40 else 1.0 if (x // 40) % 2 else 0.92))))
    # Treads with wheels.
    def tread_in(x, y):
        return math.hypot(max(0, abs(x - 220) - 175), y - 50) <= 46

    def tread(x, y):
        for cx in range(55, 400, 55):
            d = math.hypot(x - cx, y - 50)
            if d < 26:
                return rgba((150, 150, 140)) if d < 10 or d > 20 else rgba((70, 70, 66))
        return rgba((40, 40, 38)) if (x // 12) % 2 else rgba((58, 58, 54))
    png("tank_tread", 440, 100, outline(440, 100, tread_in, tread))
    # Turret dome and the long cannon.
    png("tank_turret", 200, 110, outline(200, 110, lambda x, y: math.hypot((x - 100) / 96, (y - 108) / 100) <= 1,
                                         lambda x, y: shade(OLIVE, 1.1 if y < 50 else 0.95)))
    png("tank_cannon", 240, 40, outline(240, 40, lambda x, y: 6 <= y <= 34 and (x < 210 or 0 <= y <= 40),
                                        lambda x, y: rgba((60, 66, 50)) if x < 200 else rgba((30, 30, 30))))
    # The plasma gun: a squat barrel with a cyan core.
    png("tank_plasma", 120, 50, outline(120, 50, lambda x, y: 4 <= y <= 46 and 2 <= x <= 118,
                                        lambda x, y: rgba((80, 240, 255)) if 18 <= y <= 32 and x > 60 else
                                        rgba((70, 80, 90))))
    png("plasma_ball", 40, 40, lambda x, y: (
        rgba((200, 255, 255)) if math.hypot(x - 20, y - 20) < 8 else
        rgba((60, 220, 255), clamp(255 - math.hypot(x - 20, y - 20) * 14)) if math.hypot(x - 20, y - 20) < 18 else
        CLEAR))
    png("rocket", 70, 26, outline(70, 26, lambda x, y: 4 <= y <= 22 and x <= 66 - abs(y - 13) * 1.2,
                                  lambda x, y: rgba((220, 60, 40)) if x > 50 else rgba((120, 130, 120)), thick=2))
    png("muzzle_plasma", 48, 48, lambda x, y: rgba((120, 250, 255), clamp(255 - math.hypot(x - 24, y - 24) * 11))
        if math.hypot(x - 24, y - 24) < 22 else CLEAR)
    png("muzzle_dust", 80, 60, lambda x, y: rgba((200, 190, 160), clamp(200 - math.hypot(x - 40, y - 30) * 6))
        if math.hypot((x - 40) / 40, (y - 30) / 30) < 1 else CLEAR)


def tank_skeleton():
    bones = [
        {"name": "root"},
        {"name": "body", "parent": "root", "x": 0, "y": 0.55},
        {"name": "tread", "parent": "root", "x": 0, "y": 0.5},
        {"name": "hull", "parent": "body", "x": 0, "y": 0.55},
        {"name": "turret", "parent": "hull", "x": -0.4, "y": 0.7},
        {"name": "cannon", "parent": "turret", "x": 0.6, "y": 0.45, "rotation": 20},
        {"name": "plasma", "parent": "hull", "x": 1.55, "y": 0.1},
    ]
    slots = [{"name": n, "bone": n, "attachment": n} for n in ("cannon", "turret", "hull", "tread", "plasma")]
    sp = lambda n, x, y, w, h: {"type": "sprite", "path": "Sprites/Boss/tank_" + n, "x": x, "y": y,  # noqa: E731
                                "rotation": 0, "width": w, "height": h}
    skins = {"default": {
        "tread": {"tread": sp("tread", 0, 0, 4.4, 1.0)},
        "hull": {"hull": sp("hull", 0, 0.1, 4.2, 1.5)},
        "turret": {"turret": sp("turret", 0, 0.5, 2.0, 1.1)},
        "cannon": {"cannon": sp("cannon", 1.2, 0, 2.4, 0.4)},
        "plasma": {"plasma": sp("plasma", 0.55, 0, 1.2, 0.5)},
    }}

    def rot(keys):
        return {"rotate": [{"time": t, "angle": a} for t, a in keys]}

    def move(keys):
        return {"translate": [{"time": t, "x": x, "y": y} for t, x, y in keys]}
    animations = {
        "idle": {"duration": 1.0, "bones": {"body": move([(0, 0, 0), (0.5, 0, -0.03), (1.0, 0, 0)])}},
        "move": {"duration": 0.4, "bones": {"body": move([(0, 0, 0), (0.1, 0, 0.04), (0.2, 0, 0), (0.3, 0, 0.04),
                                                          (0.4, 0, 0)]),
                                            "tread": move([(0, 0, 0), (0.2, 0.03, 0), (0.4, 0, 0)])}},
        # The cannon lifts, kicks back on the shot and settles.
        "cannonShoot": {"duration": 0.7, "bones": {
            "cannon": {**rot([(0, 0), (0.35, 15), (0.45, 22), (0.7, 0)]),
                       **move([(0, 0, 0), (0.4, 0, 0), (0.45, -0.25, -0.05), (0.7, 0, 0)])},
            "hull": move([(0, 0, 0), (0.45, -0.08, 0), (0.7, 0, 0)])}},
        "gunShoot": {"duration": 0.2, "bones": {"plasma": move([(0, 0, 0), (0.05, -0.12, 0), (0.2, 0, 0)])}},
        # Rears up and revs before the charge.
        "preGore": {"duration": 0.9, "bones": {
            "body": {**rot([(0, 0), (0.5, 6), (0.9, -3)]), **move([(0, 0, 0), (0.5, -0.15, 0.1), (0.9, 0.1, 0)])}}},
        "gore1": {"duration": 0.2, "bones": {"body": rot([(0, -3), (0.1, -5), (0.2, -3)])}},
        "gore2": {"duration": 0.16, "bones": {"tread": move([(0, 0, 0), (0.08, 0.05, 0.02), (0.16, 0, 0)])}},
        "die": {"duration": 1.4, "bones": {
            "turret": {**move([(0, 0, 0), (0.5, -0.4, 1.2), (1.4, -0.9, -0.3)]), **rot([(0, 0), (1.4, 80)])},
            "body": {**rot([(0, 0), (1.0, -6)]), **move([(0, 0, 0), (1.4, 0, -0.25)])}}},
    }
    write_json(os.path.join(ROOT, "Skeletons", "boss_megatank.json"),
               {"defaultMix": 0.1, "bones": bones, "slots": slots, "skins": skins, "events": {},
                "animations": animations}, indent=1)


def tank_template():
    boss = {
        "type": "BossMegatank", "id": 1001, "prefab": "Boss/Boss Megatank",
        "bodyCenterPoint": "@Points/Body Center", "aimPoint": "@Points/Aim/Aim Point", "showDamagePoint": "@Damage Point",
        "soundDie": ["sfx_explosive"], "groupTransformPoints": "@Points", "skeletonAnimation": "@",
        "idle": "idle", "move": "move", "dieAnimationNames": ["die"], "defaultSkin": "default",
        "bulletPlasmaPrefab": "Bullet/BulletPlasma", "rocketPrefab": "Bullet/RocketBossMegatank",
        "colWheel": "@Wheel", "muzzlePlasma": "@Points/Plasma Fire/Muzzle", "dustMuzzle": "@Points/Cannon Fire/Dust",
        "aimPlasma": "@Aim Plasma", "firePointPlasma": "@Points/Plasma Fire", "firePointCannon": "@Points/Cannon Fire",
        "cannonFireDirection": [0.5, 0.866], "soundPregore": "sfx_military_alarm", "soundGore": "sfx_plane_move",
        "soundPlasma": "sfx_cartouche", "soundCannon": "sfx_explosive"}
    muzzle = lambda name, sprite, x, at: {"name": name, "position": [x, 0], "active": False, "components": [  # noqa
        {"type": "SpriteRenderer", "sprite": sprite, "sortingOrder": 620},
        {"type": "BaseMuzzle", "sprite": "@" + at, "timeDeactive": 0.12}]}
    t = {"name": "Boss Megatank", "tag": "Enemy", "layer": "Body Enemy", "components": [
        {"type": "Rigidbody2D", "bodyType": "Kinematic", "freezeRotation": True},
        {"type": "AudioSource"},
        {"type": "SkeletonAnimation", "skeletonDataPath": "Skeletons/boss_megatank", "animationName": "idle",
         "loop": True},
        {"type": "SkeletonRenderer", "sortingOrder": 600},
        boss],
        "children": [
            {"name": "Body", "layer": "Body Enemy", "components": [
                {"type": "BoxCollider2D", "isTrigger": True, "size": [3.8, 2.0], "offset": [0, 1.2]}]},
            {"name": "Wheel", "layer": "Sensor Enemy", "active": False, "components": [
                {"type": "BoxCollider2D", "isTrigger": True, "size": [4.0, 1.2], "offset": [0, 0.6]},
                {"type": "BossMegatankColliderWheel", "soundHit": "sfx_explosive"}]},
            {"name": "Aim Plasma", "position": [4, 1]},
            {"name": "Points", "children": [
                {"name": "Body Center", "position": [0, 1.2]},
                {"name": "Aim", "position": [0, 1.2], "children": [{"name": "Aim Point", "position": [1, 0]}]},
                {"name": "Plasma Fire", "position": [2.3, 1.25], "children": [
                    muzzle("Muzzle", "Sprites/Boss/muzzle_plasma", 0.1, "Points/Plasma Fire/Muzzle")]},
                {"name": "Cannon Fire", "position": [1.9, 2.6], "rotation": 30, "children": [
                    muzzle("Dust", "Sprites/Boss/muzzle_dust", 0.2, "Points/Cannon Fire/Dust")]}]},
            {"name": "Damage Point", "position": [0, 2.6]}]}
    write_json(os.path.join(ROOT, "Boss", "Boss Megatank.json"), t)


# ---------------------------------------------------------------- mech

STEEL = {"default": (150, 156, 166), "skin50": (140, 128, 116), "skin25": (112, 90, 80)}


def mech_pictures():
    for skin, c in STEEL.items():
        burnt = skin != "default"

        def scorch(x, y, base):
            if burnt and ((x * 7 + y * 13) % 29 < (9 if skin == "skin25" else 4)):
                return rgba((40, 34, 30))
            return base
        png(f"mech_{skin}_torso", 180, 200, outline(180, 200, lambda x, y: 8 <= y <= 196 and abs(x - 90) <= 86 - y * 0.12,
                                                    lambda x, y, c=c: scorch(x, y, rgba((240, 190, 40)) if 80 <= y <= 96
                                                                               else shade(c, 1.1 if y < 60 else 0.95))))
        png(f"mech_{skin}_head", 110, 80, outline(110, 80, lambda x, y: 4 <= y <= 76 and 6 <= x <= 104,
                                                  lambda x, y, c=c: rgba((255, 40, 40)) if 30 <= y <= 44 and 20 <= x <= 90
                                                  else scorch(x, y, shade(c, 1.05))))
        png(f"mech_{skin}_leg", 70, 190, outline(70, 190, lambda x, y: 2 <= x <= 68 and 2 <= y <= 188,
                                                 lambda x, y, c=c: rgba((50, 52, 58)) if y > 160 else
                                                 scorch(x, y, shade(c, 0.85 if (y // 30) % 2 else 0.95))))
        png(f"mech_{skin}_gunarm", 200, 60, outline(200, 60, lambda x, y: 6 <= y <= 54 and 2 <= x <= 198,
                                                    lambda x, y, c=c: rgba((30, 30, 34)) if x > 150 else
                                                    scorch(x, y, shade(c, 0.9))))
        png(f"mech_{skin}_fist", 160, 90, outline(160, 90, lambda x, y: (6 <= y <= 84 and x >= 100) or
                                                  (28 <= y <= 62 and 2 <= x <= 150),
                                                  lambda x, y, c=c: scorch(x, y, shade(c, 0.8 if x > 100 else 0.9))))
    png("mech_bullet", 44, 22, lambda x, y: rgba((255, 120, 40)) if math.hypot((x - 22) / 20, (y - 11) / 9) < 1 else CLEAR)
    png("mech_muzzle", 50, 40, lambda x, y: rgba((255, 200, 80), clamp(255 - math.hypot(x - 25, y - 20) * 12))
        if math.hypot(x - 25, y - 20) < 20 else CLEAR)
    png("mech_warning", 160, 30, lambda x, y: rgba((255, 40, 40), 170) if math.hypot((x - 80) / 78, (y - 15) / 13) < 1
        and (x // 10) % 2 == 0 else CLEAR)
    png("mech_trail", 60, 140, lambda x, y: rgba((255, 150 - y // 2, 30), clamp(240 - y * 1.6))
        if abs(x - 30) < 26 - y * 0.15 else CLEAR)


def mech_skeleton():
    bones = [
        {"name": "root"},
        {"name": "hip", "parent": "root", "x": 0, "y": 1.9},
        {"name": "torso", "parent": "hip", "x": 0, "y": 0.1},
        {"name": "head", "parent": "torso", "x": 0.1, "y": 2.0},
        {"name": "armBack", "parent": "torso", "x": -0.5, "y": 1.6, "rotation": -80},
        {"name": "armFront", "parent": "torso", "x": 0.6, "y": 1.5, "rotation": -10},
        {"name": "legBack", "parent": "hip", "x": -0.4, "y": 0, "rotation": 0},
        {"name": "legFront", "parent": "hip", "x": 0.4, "y": 0, "rotation": 0},
    ]
    slots = [{"name": n, "bone": b, "attachment": a} for n, b, a in (
        ("legBack", "legBack", "leg"), ("armBack", "armBack", "fist"), ("torso", "torso", "torso"),
        ("head", "head", "head"), ("legFront", "legFront", "leg"), ("armFront", "armFront", "gunarm"))]

    def skin(s):
        sp = lambda n, x, y, w, h, r=0: {"type": "sprite", "path": f"Sprites/Boss/mech_{s}_{n}", "x": x, "y": y,  # noqa
                                         "rotation": r, "width": w, "height": h}
        return {"legBack": {"leg": sp("leg", 0, -0.95, 0.7, 1.9)}, "legFront": {"leg": sp("leg", 0, -0.95, 0.7, 1.9)},
                "torso": {"torso": sp("torso", 0, 1.0, 1.8, 2.0)}, "head": {"head": sp("head", 0, 0.35, 1.1, 0.8)},
                "armBack": {"fist": sp("fist", 0.8, 0, 1.6, 0.9)}, "armFront": {"gunarm": sp("gunarm", 1.0, 0, 2.0, 0.6)}}
    skins = {s: skin(s) for s in STEEL}

    def rot(keys):
        return {"rotate": [{"time": t, "angle": a} for t, a in keys]}

    def move(keys):
        return {"translate": [{"time": t, "x": x, "y": y} for t, x, y in keys]}
    animations = {
        "idle": {"duration": 1.2, "bones": {"hip": move([(0, 0, 0), (0.6, 0, -0.06), (1.2, 0, 0)])}},
        "move": {"duration": 1.0, "bones": {
            "legFront": rot([(0, 20), (0.5, -20), (1.0, 20)]), "legBack": rot([(0, -20), (0.5, 20), (1.0, -20)]),
            "hip": move([(0, 0, 0), (0.25, 0, 0.08), (0.5, 0, 0), (0.75, 0, 0.08), (1.0, 0, 0)])},
            "events": [{"time": 0.25, "name": "footStep"}, {"time": 0.75, "name": "footStep"}]},
        "idleToShoot": {"duration": 0.3, "bones": {"armFront": rot([(0, 0), (0.3, 10)])}},
        "shoot": {"duration": 0.45, "bones": {"armFront": {**rot([(0, 10), (0.1, 18), (0.45, 10)]),
                                                           **move([(0, 0, 0), (0.1, -0.2, 0), (0.45, 0, 0)])}},
                  "events": [{"time": 0.1, "name": "shoot"}]},
        # Hammer up over the head, then down on the ground in front.
        "meleeAttack": {"duration": 0.9, "bones": {
            "armBack": rot([(0, 0), (0.45, 150), (0.6, 40), (0.9, 0)]),
            "torso": rot([(0, 0), (0.45, 10), (0.6, -15), (0.9, 0)])},
            "events": [{"time": 0.6, "name": "smash"}]},
        "jumpAttack": {"duration": 0.8, "bones": {
            "hip": move([(0, 0, 0), (0.3, 0, -0.5), (0.5, 0, 0.3), (0.8, 0, 0.3)]),
            "legFront": rot([(0, 0), (0.3, 40), (0.5, -10)]), "legBack": rot([(0, 0), (0.3, -40), (0.5, 10)])},
            "events": [{"time": 0.3, "name": "activeTrail"}, {"time": 0.5, "name": "fly"}]},
        "landing": {"duration": 0.3, "bones": {"legFront": rot([(0, -15), (0.3, 0)]),
                                               "legBack": rot([(0, 15), (0.3, 0)])}},
        "jumpToIdle": {"duration": 0.4, "bones": {"hip": move([(0, 0, -0.4), (0.4, 0, 0)])}},
        "die": {"duration": 1.6, "bones": {
            "root": {**rot([(0, 0), (1.0, 30), (1.6, 85)]), **move([(0, 0, 0), (1.6, -0.8, -0.5)])},
            "head": move([(0, 0, 0), (0.6, 0.3, 0.6), (1.6, 0.6, -0.2)])}},
    }
    write_json(os.path.join(ROOT, "Skeletons", "boss_megatron.json"),
               {"defaultMix": 0.1, "bones": bones, "slots": slots, "skins": skins,
                "events": {n: {"int": 0, "float": 0, "string": ""} for n in
                           ("footStep", "shoot", "smash", "activeTrail", "fly")},
                "animations": animations}, indent=1)


def mech_template():
    boss = {
        "type": "BossMegatron", "id": 1000, "prefab": "Boss/Boss Megatron",
        "bodyCenterPoint": "@Points/Body Center", "aimPoint": "@Points/Aim/Aim Point", "showDamagePoint": "@Damage Point",
        "soundDie": ["sfx_explosive"], "groupTransformPoints": "@Points", "skeletonAnimation": "@",
        "idle": "idle", "move": "move", "shoot": "shoot", "meleeAttack": "meleeAttack", "eventShoot": "shoot",
        "eventMeleeAttack": "smash", "dieAnimationNames": ["die"], "defaultSkin": "default",
        "head": "@Head", "foot": "@Foot", "colliderCheckGround": "@Ground Hit", "weapon": "@Smash Hit",
        "bulletPrefab": "Bullet/BulletBossMegatron", "muzzle": "@Points/Aim/Aim Point/Muzzle", "dustMove": "@Dust",
        "effectWarningPoint": "@Landing Mark", "effectTrailFire": "@Trail",
        "skin25": "skin25", "skin50": "skin50", "eventFootStep": "footStep", "eventActiveTrail": "activeTrail",
        "eventFly": "fly", "soundAppear": "sfx_military_alarm", "soundMove": "sfx_door_close",
        "soundShoot": "sfx_cartouche", "soundPreSmash": "sfx_door_open", "soundSmash": "sfx_explosive",
        "soundJump": "sfx_plane_move", "soundGrounded": "sfx_explosive"}
    t = {"name": "Boss Megatron", "tag": "Enemy", "layer": "Body Enemy", "components": [
        {"type": "Rigidbody2D", "bodyType": "Kinematic", "freezeRotation": True},
        {"type": "AudioSource"},
        {"type": "SkeletonAnimation", "skeletonDataPath": "Skeletons/boss_megatron", "animationName": "idle",
         "loop": True},
        {"type": "SkeletonRenderer", "sortingOrder": 600},
        boss],
        "children": [
            {"name": "Head", "layer": "Body Enemy", "components": [
                {"type": "BoxCollider2D", "isTrigger": True, "size": [1.8, 2.6], "offset": [0, 3.2]}]},
            {"name": "Foot", "tag": "Enemy Body Part", "layer": "Body Enemy", "components": [
                {"type": "BoxCollider2D", "isTrigger": True, "size": [1.6, 1.8], "offset": [0, 0.9]},
                {"type": "BossMegatronFoot"}]},
            {"name": "Smash Hit", "layer": "Sensor Enemy", "active": False, "components": [
                {"type": "BoxCollider2D", "isTrigger": True, "size": [4.2, 1.6], "offset": [1.2, 0.8]},
                {"type": "BossMegatronWeapon"}]},
            {"name": "Ground Hit", "layer": "Sensor Enemy", "active": False, "components": [
                {"type": "BoxCollider2D", "isTrigger": True, "size": [2.6, 1.2], "offset": [0, 0.4]},
                {"type": "BossMegatronColliderGround"}]},
            {"name": "Dust", "position": [0, 0.1], "components": [
                {"type": "ParticleSystem", "playOnAwake": False, "duration": 0.3, "startLifetime": 0.6,
                 "startSpeed": 2, "startSize": 0.35, "endSize": 0.8, "burstCount": 16, "spreadAngle": 120,
                 "startColor": "#C8B89AFF", "endColor": "#C8B89A00", "sortingOrder": 610}]},
            {"name": "Landing Mark", "active": False, "components": [
                {"type": "SpriteRenderer", "sprite": "Sprites/Boss/mech_warning", "sortingOrder": 5}]},
            {"name": "Trail", "position": [0, -0.3], "active": False, "components": [
                {"type": "SpriteRenderer", "sprite": "Sprites/Boss/mech_trail", "sortingOrder": 590}]},
            {"name": "Points", "children": [
                {"name": "Body Center", "position": [0, 2.4]},
                {"name": "Aim", "position": [0, 3.3], "children": [{"name": "Aim Point", "position": [2.6, 0],
                                                                    "children": [{
                    "name": "Muzzle", "active": False, "components": [
                        {"type": "SpriteRenderer", "sprite": "Sprites/Boss/mech_muzzle", "sortingOrder": 620},
                        {"type": "BaseMuzzle", "sprite": "@Points/Aim/Aim Point/Muzzle", "timeDeactive": 0.12}]}]}]}]},
            {"name": "Damage Point", "position": [0, 4.6]}]}
    write_json(os.path.join(ROOT, "Boss", "Boss Megatron.json"), t)


# ---------------------------------------------------------------- venom

PURPLE = (110, 50, 140)
GREEN = (120, 240, 60)


def venom_pictures():
    def head_in(x, y):
        return math.hypot((x - 130) / 124, (y - 110) / 100) <= 1

    def head(x, y):
        for ex, ey in ((90, 80), (170, 80), (110, 55), (150, 55)):
            if math.hypot(x - ex, y - ey) < (14 if ey == 80 else 9):
                return rgba((255, 40, 40))
        if (x // 18 + y // 18) % 5 == 0:
            return shade(PURPLE, 0.8)
        return shade(PURPLE, 1.15 if y < 90 else 1.0)
    png("venom_head", 260, 220, outline(260, 220, head_in, head))
    png("venom_fang", 50, 110, outline(50, 110, lambda x, y: abs(x - 25) <= 22 * (1 - y / 110), lambda x, y: rgba(GREEN)))
    png("venom_leg", 240, 40, outline(240, 40, lambda x, y: abs(y - 20) <= 16 - x * 0.05,
                                      lambda x, y: shade(PURPLE, 0.75 if (x // 40) % 2 else 0.9)))
    png("venom_sac", 120, 120, outline(120, 120, lambda x, y: math.hypot(x - 60, y - 60) <= 56,
                                       lambda x, y: rgba((90, clamp(200 - math.hypot(x - 45, y - 45) * 2), 50))))
    png("poison_ball", 36, 36, lambda x, y: rgba(GREEN) if math.hypot(x - 18, y - 18) < 10 else
        rgba((60, 180, 40), 150) if math.hypot(x - 18, y - 18) < 17 else CLEAR)
    png("laser_hit", 60, 60, lambda x, y: rgba((200, 255, 120), clamp(255 - math.hypot(x - 30, y - 30) * 9))
        if math.hypot(x - 30, y - 30) < 28 else CLEAR)


def venom_skeleton():
    bones = [{"name": "root"}, {"name": "body", "parent": "root", "x": 0, "y": 0},
             {"name": "head", "parent": "body", "x": 0, "y": 0.2},
             {"name": "fangL", "parent": "head", "x": -0.45, "y": -0.8}, {"name": "fangR", "parent": "head", "x": 0.45,
                                                                          "y": -0.8},
             {"name": "sac", "parent": "body", "x": 0, "y": 1.3},
             {"name": "aim", "parent": "root", "x": 2, "y": -2}]
    legs = []
    for i, (x, a) in enumerate(((-1.0, 200), (-1.0, 160), (1.0, -20), (1.0, 20))):
        bones.append({"name": f"leg{i}", "parent": "body", "x": x, "y": 0.2, "rotation": a})
        legs.append(f"leg{i}")
    slots = ([{"name": l, "bone": l, "attachment": "leg"} for l in legs] +
             [{"name": "sac", "bone": "sac", "attachment": "sac"}, {"name": "head", "bone": "head", "attachment": "head"},
              {"name": "fangL", "bone": "fangL", "attachment": "fang"},
              {"name": "fangR", "bone": "fangR", "attachment": "fang"}])
    sp = lambda n, x, y, w, h: {"type": "sprite", "path": "Sprites/Boss/venom_" + n, "x": x, "y": y,  # noqa: E731
                                "rotation": 0, "width": w, "height": h}
    skin = {l: {"leg": sp("leg", 1.1, 0, 2.4, 0.4)} for l in legs}
    skin.update({"sac": {"sac": sp("sac", 0, 0, 1.2, 1.2)}, "head": {"head": sp("head", 0, 0, 2.6, 2.2)},
                 "fangL": {"fang": sp("fang", 0, -0.5, 0.5, 1.1)}, "fangR": {"fang": sp("fang", 0, -0.5, 0.5, 1.1)}})

    def rot(keys):
        return {"rotate": [{"time": t, "angle": a} for t, a in keys]}

    def move(keys):
        return {"translate": [{"time": t, "x": x, "y": y} for t, x, y in keys]}
    hover = {"body": move([(0, 0, 0), (0.75, 0, 0.15), (1.5, 0, 0)]),
             "leg0": rot([(0, 0), (0.75, -8), (1.5, 0)]), "leg3": rot([(0, 0), (0.75, 8), (1.5, 0)])}
    open_jaw = {"fangL": rot([(0, 0), (0.3, -25)]), "fangR": rot([(0, 0), (0.3, 25)])}
    animations = {
        "idle": {"duration": 1.5, "bones": hover},
        "idleToLaser": {"duration": 0.4, "bones": {**open_jaw, "head": rot([(0, 0), (0.4, -8)])}},
        "shootLaser": {"duration": 0.4, "bones": {"fangL": rot([(0, -25), (0.4, -25)]),
                                                  "fangR": rot([(0, 25), (0.4, 25)])},
                       "events": [{"time": 0.05, "name": "shootLaser"}]},
        "idleToShoot": {"duration": 0.3, "bones": {"sac": {"scale": [{"time": 0, "x": 1, "y": 1},
                                                                     {"time": 0.3, "x": 1.2, "y": 1.2}]}}},
        "shootPoison": {"duration": 0.25, "bones": {"sac": {"scale": [{"time": 0, "x": 1.2, "y": 1.2},
                                                                      {"time": 0.1, "x": 0.9, "y": 0.9},
                                                                      {"time": 0.25, "x": 1.2, "y": 1.2}]},
                                                    **open_jaw},
                        "events": [{"time": 0.04, "name": "poison1"}, {"time": 0.09, "name": "poison2"},
                                   {"time": 0.14, "name": "poison3"}]},
        "shootToIdle": {"duration": 0.3, "bones": {"sac": {"scale": [{"time": 0, "x": 1.2, "y": 1.2},
                                                                     {"time": 0.3, "x": 1, "y": 1}]}}},
        "die": {"duration": 1.0, "bones": {"body": rot([(0, 0), (0.5, 20), (1.0, -15)]),
                                           "leg0": rot([(0, 0), (1.0, 60)]), "leg3": rot([(0, 0), (1.0, -60)])}},
    }
    write_json(os.path.join(ROOT, "Skeletons", "boss_venom.json"),
               {"defaultMix": 0.1, "bones": bones, "slots": slots, "skins": {"default": skin},
                "events": {n: {"int": 0, "float": 0, "string": ""} for n in
                           ("shootLaser", "poison1", "poison2", "poison3")},
                "animations": animations}, indent=1)


def venom_template():
    boss = {
        "type": "BossVenom", "id": 1002, "prefab": "Boss/Boss Venom",
        "bodyCenterPoint": "@Points/Body Center", "aimPoint": "@Aim Group/Aim Point", "showDamagePoint": "@Damage Point",
        "soundDie": ["sfx_explosive"], "skeletonAnimation": "@", "aimBone": "@Aim Bone",
        "idle": "idle", "dieAnimationNames": ["die"], "defaultSkin": "default",
        "bulletPrefab": "Bullet/BulletPoisonBossVenom", "poisonTrapPrefab": "Battle/Poison Trap",
        "head": "@Head", "laser": "@Laser",
        "eventShootLaser": "shootLaser", "eventShootPoison1": "poison1", "eventShootPoison2": "poison2",
        "eventShootPoison3": "poison3", "soundChangeState1": "sfx_door_open", "soundChangeState2": "sfx_door_close",
        "soundShootPoison": "sfx_throw_grenade", "soundLaser": "sfx_military_alarm",
        "poisonFirePoints": ["@Poison 0", "@Poison 1", "@Poison 2"]}
    t = {"name": "Boss Venom", "tag": "Enemy", "layer": "Body Enemy", "components": [
        {"type": "Rigidbody2D", "bodyType": "Kinematic", "freezeRotation": True, "gravityScale": 1.5},
        {"type": "AudioSource"},
        {"type": "SkeletonAnimation", "skeletonDataPath": "Skeletons/boss_venom", "animationName": "idle",
         "loop": True},
        {"type": "SkeletonRenderer", "sortingOrder": 600},
        boss],
        "children": [
            # Reaches down to the hero's gun height: the venom is shot from the ground.
            {"name": "Head", "layer": "Body Enemy", "components": [
                {"type": "BoxCollider2D", "isTrigger": True, "size": [4.4, 3.2], "offset": [0, -0.4]}]},
            {"name": "Aim Group", "children": [{"name": "Aim Point", "position": [1.5, -2.5]}]},
            {"name": "Aim Bone", "components": [{"type": "BoneDriver", "skeletonAnimation": "@", "boneName": "aim"}]},
            {"name": "Points", "children": [{"name": "Body Center", "position": [0, 0.2]}]},
            {"name": "Laser", "position": [0, -0.7], "active": False, "components": [
                {"type": "LineRenderer", "startWidth": 0.35, "endWidth": 0.2, "startColor": "#9CFF50E0",
                 "endColor": "#60E030C0", "sortingOrder": 630},
                {"type": "LaserBossVenom", "laserRender": "@Laser", "laserNoise": "@Laser/Noise",
                 "hitEffect": "@Laser/Hit", "collisionMask": ["Ground", "Player"], "laserRange": 16,
                 "noiseCount": 10, "noiseWidth": 0.06, "noiseRandomOffset": 0.12}],
             "children": [
                 {"name": "Noise", "components": [{"type": "LineRenderer", "startWidth": 0.06, "endWidth": 0.06,
                                                   "startColor": "#EFFFC0FF", "endColor": "#EFFFC0FF",
                                                   "sortingOrder": 631}]},
                 {"name": "Hit", "components": [{"type": "SpriteRenderer", "sprite": "Sprites/Boss/laser_hit",
                                                 "sortingOrder": 632}]}]},
            {"name": "Poison 0", "position": [-0.5, -0.8]},
            {"name": "Poison 1", "position": [0, -0.9]},
            {"name": "Poison 2", "position": [0.5, -0.8]},
            {"name": "Damage Point", "position": [0, 1.6]}]}
    write_json(os.path.join(ROOT, "Boss", "Boss Venom.json"), t)


# ---------------------------------------------------------------- shots and icons

def bullets():
    def shot(name, kind, sprite, radius, body="Kinematic", extra=None):
        comp = {"type": kind}
        comp.update(extra or {})
        return {"name": name, "tag": "Bullet Enemy", "layer": "Bullet Enemy", "components": [
            {"type": "Rigidbody2D", "bodyType": body, **({"gravityScale": 1} if body == "Dynamic" else {})},
            {"type": "CircleCollider2D", "radius": radius, "isTrigger": True}, comp],
            "children": [{"name": "Picture", "components": [
                {"type": "SpriteRenderer", "sprite": "Sprites/Boss/" + sprite, "sortingOrder": 20}]}]}
    write_json(os.path.join(ROOT, "Bullet", "BulletPlasma.json"), shot("BulletPlasma", "BulletPlasma", "plasma_ball", 0.18))
    write_json(os.path.join(ROOT, "Bullet", "BulletBossMegatron.json"),
               shot("BulletBossMegatron", "BulletBossMegatron", "mech_bullet", 0.15))
    write_json(os.path.join(ROOT, "Bullet", "BulletPoisonBossVenom.json"),
               shot("BulletPoisonBossVenom", "BulletPoisonBossVenom", "poison_ball", 0.15))
    write_json(os.path.join(ROOT, "Bullet", "RocketBossMegatank.json"),
               shot("RocketBossMegatank", "RocketBossMegatank", "rocket", 0.2, "Dynamic",
                    {"moveSpeed": 1.5, "soundExplode": "sfx_explosive"}))


def icons():
    d = os.path.join(ROOT, "Sprites", "HUD", "Boss")
    os.makedirs(d, exist_ok=True)
    looks = {1000: ((150, 156, 166), (255, 40, 40)), 1001: (OLIVE, (200, 40, 30)), 1002: (PURPLE, GREEN)}
    for uid, (body, mark) in looks.items():
        def px(x, y, body=body, mark=mark, uid=uid):
            r = math.hypot(x - 48, y - 48)
            if r > 46:
                return CLEAR
            if r > 42:
                return rgba((20, 20, 24))
            if uid == 1001 and 50 <= y <= 70 and 14 <= x <= 82:
                return rgba(body)
            if uid == 1001 and 36 <= y < 50 and 30 <= x <= 66 or (uid == 1001 and 40 <= y <= 46 and x > 60):
                return shade(body, 1.2)
            if uid == 1000 and 26 <= x <= 70 and 24 <= y <= 72:
                return rgba(mark) if 40 <= y <= 48 else rgba(body)
            if uid == 1002 and math.hypot((x - 48) / 30, (y - 44) / 24) < 1:
                return rgba(mark) if abs(x - 48) in range(10, 16) and 36 <= y <= 44 else rgba(body)
            if uid == 1002 and 56 <= y <= 76 and abs(x - 48) in range(8, 14):
                return rgba(mark)
            return rgba((60, 60, 70))
        write_png(os.path.join(d, f"{uid}.png"), 96, 96, px)


if __name__ == "__main__":
    os.makedirs(SPR, exist_ok=True)
    tank_pictures()
    tank_skeleton()
    tank_template()
    mech_pictures()
    mech_skeleton()
    mech_template()
    venom_pictures()
    venom_skeleton()
    venom_template()
    bullets()
    icons()
