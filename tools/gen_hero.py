#!/usr/bin/env python3
"""Writes soldier 0: his drawn pictures (resources/Sprites/Dudod/), his
skeleton (resources/Skeletons/dudod_0.json), his template
(resources/Dudod/dudod_0.json) and his skill tree
(resources/Dudod/Skill Tree Dudod 0.json).

The pictures are shapes drawn pixel by pixel (standard library only,
100 pixels = one world unit): an olive helmet over a face with goggles, a
vest with pouches and a belt, sleeves ending in gloves, trousers and boots,
a backpack. The rage skin tints helmet and vest red.

Timing lives in the skeleton: each animation has a duration and the named
events the battle waits for (melee hit, grenade release, death end, victory
end), so a headless battle keeps the same pace as a windowed one.
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from picturekit import CLEAR, write_json, write_png  # noqa: E402

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources")
SPRITES = os.path.join(ROOT, "Sprites", "Dudod")

OLIVE = (92, 110, 58, 255)
OLIVE_DARK = (64, 78, 40, 255)
OLIVE_LIGHT = (122, 140, 80, 255)
SKIN = (230, 184, 140, 255)
SKIN_DARK = (196, 150, 110, 255)
BOOT = (50, 42, 34, 255)
BELT = (70, 52, 30, 255)
GOGGLE = (60, 170, 210, 255)
OUTLINE = (30, 32, 24, 255)


def tint(c, rage):
    if not rage or c[3] == 0:
        return c
    return (min(255, c[0] + 110), max(0, c[1] - 40), max(0, c[2] - 30), c[3])


def head(rage):
    # 40 x 40, facing right: face circle, helmet dome with a rim, goggles.
    def px(x, y):
        d = math.hypot(x - 19.5, y - 22)
        if d > 17:
            return CLEAR
        if d > 15.8:
            return OUTLINE
        if y < 19 or (y < 22 and x < 14):
            c = OLIVE_LIGHT if (x - 13) ** 2 + (y - 9) ** 2 < 20 else OLIVE
            return tint(c, rage)
        if y < 22:
            return tint(OLIVE_DARK, rage)
        if 22 <= y <= 26 and 20 <= x <= 35:
            return GOGGLE if x % 7 else OUTLINE
        if y > 33 and x > 22:
            return SKIN_DARK
        return SKIN

    return px


def torso(rage):
    # 44 x 54: vest with two pouches and a belt, arms hole on the right.
    def px(x, y):
        if x < 4 or x > 39 or y < 2 or y > 51:
            return CLEAR
        if x < 5 or x > 38 or y < 3 or y > 50:
            return OUTLINE
        if 40 <= y <= 45:
            return (150, 130, 60, 255) if 19 <= x <= 24 else BELT
        if 24 <= y <= 34 and (8 <= x <= 17 or 26 <= x <= 35):
            return tint(OLIVE_DARK if y > 25 and x not in (8, 17, 26, 35) else OUTLINE, rage)
        if y < 8 and 14 <= x <= 29:
            return SKIN_DARK  # collar and neck
        return tint(OLIVE if (x + y) % 9 else OLIVE_LIGHT, rage)

    return px


def arms(x, y):
    # 48 x 16 along +x: sleeve from the shoulder, glove at the end (the hand
    # sits on the gun bone).
    if y < 3 or y > 12:
        return CLEAR
    if x < 36:
        if y in (3, 12):
            return OUTLINE
        return OLIVE if y > 5 else OLIVE_LIGHT
    if x < 46:
        return OUTLINE if y in (3, 12) or x == 45 else (46, 40, 34, 255)
    return CLEAR


def thigh(x, y):
    # 30 x 16 along +x.
    if y < 2 or y > 13 or x > 29:
        return CLEAR
    return OUTLINE if y in (2, 13) else OLIVE_DARK


def shin(x, y):
    # 34 x 18 along +x: trouser, then the boot with its toe up (+y of picture = down-forward).
    if x < 20:
        if y < 3 or y > 14:
            return CLEAR
        return OUTLINE if y in (3, 14) else OLIVE_DARK
    if y < 1 or y > 17:
        return CLEAR
    if x > 31:
        return CLEAR
    return OUTLINE if y in (1, 17) or x == 31 else BOOT


def backpack(x, y):
    # 20 x 32.
    if x < 2 or x > 17 or y < 2 or y > 29:
        return CLEAR
    if x in (2, 17) or y in (2, 29):
        return OUTLINE
    return OLIVE_DARK if y % 8 else BELT


def shield(x, y):
    # 160 x 160 ring for the immortality and the reflect shield.
    d = math.hypot(x - 79.5, y - 79.5)
    if d > 78 or d < 70:
        return (120, 200, 255, 40) if d < 70 else CLEAR
    return (150, 220, 255, 170)


def stun(x, y):
    # 48 x 16: three small stars over the head.
    for cx in (8, 24, 40):
        if abs(x - cx) + abs(y - 8) * 2 < 9 or abs(x - cx) * 2 + abs(y - 8) < 9:
            return (255, 230, 60, 255)
    return CLEAR


def rage_aura(x, y):
    d = math.hypot(x - 59.5, (y - 79.5) * 0.75)
    if d > 58:
        return CLEAR
    a = int(110 * (1 - d / 58))
    return (255, 60, 30, a)


def pictures():
    os.makedirs(SPRITES, exist_ok=True)
    write_png(os.path.join(SPRITES, "head.png"), 40, 40, head(False))
    write_png(os.path.join(SPRITES, "head_rage.png"), 40, 40, head(True))
    write_png(os.path.join(SPRITES, "torso.png"), 44, 54, torso(False))
    write_png(os.path.join(SPRITES, "torso_rage.png"), 44, 54, torso(True))
    write_png(os.path.join(SPRITES, "arms.png"), 48, 16, arms)
    write_png(os.path.join(SPRITES, "thigh.png"), 30, 16, thigh)
    write_png(os.path.join(SPRITES, "shin.png"), 34, 18, shin)
    write_png(os.path.join(SPRITES, "backpack.png"), 20, 32, backpack)
    write_png(os.path.join(SPRITES, "shield.png"), 160, 160, shield)
    write_png(os.path.join(SPRITES, "stun.png"), 48, 16, stun)
    write_png(os.path.join(SPRITES, "rage.png"), 120, 160, rage_aura)


# ---------------------------------------------------------------- skeleton

# Where the code moves the aim bone (local to the hero, facing right).
AIM_STRAIGHT = (0.42, 0.9)
AIM_UP = (0.22, 1.22)
AIM_DOWN = (0.38, 0.62)
AIM_CROUCH = (0.42, 0.62)


def rot(*keys):
    return [{"time": t, "angle": a} for t, a in keys]


def mov(*keys):
    return [{"time": t, "x": x, "y": y} for t, x, y in keys]


def sprite(name, x, y, w, h, rotation=0):
    return {"type": "sprite", "path": "Sprites/Dudod/" + name, "x": x, "y": y, "rotation": rotation,
            "width": w, "height": h}


def skeleton():
    bones = [
        {"name": "root"},
        {"name": "hip", "parent": "root", "y": 0.56},
        {"name": "torso", "parent": "hip", "y": 0.0},
        {"name": "head", "parent": "torso", "x": 0.03, "y": 0.62},
        {"name": "pack", "parent": "torso", "x": -0.24, "y": 0.3},
        # The arms point from here to the aim bone (level with the straight aim).
        {"name": "shoulder", "parent": "torso", "x": 0.06, "y": AIM_STRAIGHT[1] - 0.56},
        {"name": "thigh_back", "parent": "hip", "x": -0.06, "rotation": -90, "length": 0.28},
        {"name": "shin_back", "parent": "thigh_back", "x": 0.27, "length": 0.3},
        {"name": "thigh_front", "parent": "hip", "x": 0.06, "rotation": -90, "length": 0.28},
        {"name": "shin_front", "parent": "thigh_front", "x": 0.27, "length": 0.3},
        # The code drives "aim" onto the aim points and turns it away from the
        # shoulder; the arms, the gun and the melee weapon hang from it.
        {"name": "aim", "parent": "root", "x": AIM_STRAIGHT[0], "y": AIM_STRAIGHT[1]},
        {"name": "gun", "parent": "aim", "x": 0.02, "y": 0.0},
        {"name": "melee", "parent": "aim", "x": 0.04, "y": 0.04},
        {"name": "grenade", "parent": "aim", "x": -0.05, "y": 0.1},
    ]
    slots = [
        {"name": "thigh_back", "bone": "thigh_back", "attachment": "thigh", "color": "#C8C8C8FF"},
        {"name": "shin_back", "bone": "shin_back", "attachment": "shin", "color": "#C8C8C8FF"},
        {"name": "pack", "bone": "pack", "attachment": "pack"},
        {"name": "torso", "bone": "torso", "attachment": "torso"},
        {"name": "thigh_front", "bone": "thigh_front", "attachment": "thigh"},
        {"name": "shin_front", "bone": "shin_front", "attachment": "shin"},
        {"name": "head", "bone": "head", "attachment": "head"},
        {"name": "arms", "bone": "aim", "attachment": "arms"},
    ]
    default = {
        "thigh_back": {"thigh": sprite("thigh", 0.14, 0, 0.3, 0.16)},
        "shin_back": {"shin": sprite("shin", 0.15, 0.02, 0.34, 0.18)},
        "pack": {"pack": sprite("backpack", 0, 0, 0.2, 0.32)},
        "torso": {"torso": sprite("torso", 0, 0.3, 0.44, 0.54)},
        "thigh_front": {"thigh": sprite("thigh", 0.14, 0, 0.3, 0.16)},
        "shin_front": {"shin": sprite("shin", 0.15, 0.02, 0.34, 0.18)},
        "head": {"head": sprite("head", 0, 0.12, 0.4, 0.4)},
        "arms": {"arms": sprite("arms", -0.2, 0, 0.48, 0.16)},
    }
    rage = {
        "torso": {"torso": sprite("torso_rage", 0, 0.3, 0.44, 0.54)},
        "head": {"head": sprite("head_rage", 0, 0.12, 0.4, 0.4)},
    }
    events = {
        "melee_hit": {},
        "grenade_release": {},
        "die_end": {},
        "victory_end": {},
        "step": {},
    }

    def legs_run(d):
        h = d / 2
        return {
            "thigh_front": {"rotate": rot((0, 30), (h, -30), (d, 30))},
            "shin_front": {"rotate": rot((0, -10), (h / 2, -50), (h, -5), (d, -10))},
            "thigh_back": {"rotate": rot((0, -30), (h, 30), (d, -30))},
            "shin_back": {"rotate": rot((0, -5), (h, -10), (h + h / 2, -50), (d, -5))},
            "hip": {"translate": mov((0, 0, 0), (h / 2, 0, 0.04), (h, 0, 0), (h + h / 2, 0, 0.04), (d, 0, 0))},
        }

    idle_bones = {"torso": {"translate": mov((0, 0, 0), (0.5, 0, -0.015), (1, 0, 0))},
                  "head": {"rotate": rot((0, 0), (0.5, 2), (1, 0))}}
    animations = {
        "idle_rifle": {"duration": 1, "bones": idle_bones},
        "idle_pistol": {"duration": 1, "bones": idle_bones},
        "run": {"duration": 0.6, "bones": legs_run(0.6),
                "events": [{"time": 0.15, "name": "step"}, {"time": 0.45, "name": "step"}]},
        "jump": {"duration": 0.5, "bones": {
            "thigh_front": {"rotate": rot((0, 45))}, "shin_front": {"rotate": rot((0, -70))},
            "thigh_back": {"rotate": rot((0, 10))}, "shin_back": {"rotate": rot((0, -60))}}},
        "crouch": {"duration": 0.2, "bones": {
            "hip": {"translate": mov((0, 0, 0), (0.2, 0, -0.26))},
            "thigh_front": {"rotate": rot((0, 0), (0.2, 80))}, "shin_front": {"rotate": rot((0, 0), (0.2, -120))},
            "thigh_back": {"rotate": rot((0, 0), (0.2, 60))}, "shin_back": {"rotate": rot((0, 0), (0.2, -110))}}},
        "aim_rifle": {"duration": 0.1, "bones": {"torso": {"rotate": rot((0, 0))}}},
        "aim_pistol": {"duration": 0.1, "bones": {"torso": {"rotate": rot((0, 0))}}},
        "aim_down": {"duration": 0.15, "bones": {"torso": {"rotate": rot((0, 0), (0.15, -12))},
                                                 "head": {"rotate": rot((0, 0), (0.15, -15))}}},
        "aim_up": {"duration": 0.15, "bones": {"head": {"rotate": rot((0, 0), (0.15, 20))}}},
        "shoot_rifle": {"duration": 0.15, "bones": {
            "aim": {"translate": mov((0, 0, 0), (0.04, -0.05, 0.01), (0.15, 0, 0))}}},
        "shoot_pistol": {"duration": 0.15, "bones": {
            "aim": {"translate": mov((0, 0, 0), (0.04, -0.03, 0.02), (0.15, 0, 0))}}},
        # Played at 1.5x: the grenade leaves at 0.2 s and the throw ends at 0.4 s.
        "throw": {"duration": 0.6, "bones": {
            "aim": {"translate": mov((0, 0, 0), (0.2, -0.45, 0.35), (0.3, 0.05, 0.3), (0.6, 0, 0))},
            "torso": {"rotate": rot((0, 0), (0.2, 10), (0.3, -12), (0.6, 0))}},
            "events": [{"time": 0.3, "name": "grenade_release"}]},
        "knife": {"duration": 0.4, "bones": {
            "aim": {"translate": mov((0, 0, 0), (0.1, -0.15, 0.2), (0.2, 0.25, -0.05), (0.4, 0, 0))},
            "melee": {"rotate": rot((0, 0), (0.1, 60), (0.2, -60), (0.4, 0))}},
            "events": [{"time": 0.2, "name": "melee_hit"}]},
        "pan": {"duration": 0.45, "bones": {
            "aim": {"translate": mov((0, 0, 0), (0.12, -0.2, 0.35), (0.22, 0.2, -0.05), (0.45, 0, 0))},
            "melee": {"rotate": rot((0, 0), (0.12, 90), (0.22, -70), (0.45, 0))}},
            "events": [{"time": 0.22, "name": "melee_hit"}]},
        "guitar": {"duration": 0.5, "bones": {
            "aim": {"translate": mov((0, 0, 0), (0.15, -0.25, 0.4), (0.25, 0.2, -0.1), (0.5, 0, 0))},
            "melee": {"rotate": rot((0, 0), (0.15, 110), (0.25, -80), (0.5, 0))}},
            "events": [{"time": 0.25, "name": "melee_hit"}]},
        "fall_backward": {"duration": 0.5, "bones": {
            "torso": {"rotate": rot((0, 0), (0.15, 25), (0.5, 0))},
            "hip": {"translate": mov((0, 0, 0), (0.15, 0, -0.1), (0.5, 0, 0))}}},
        "hurt": {"duration": 0.25, "bones": {"torso": {"rotate": rot((0, 0), (0.08, 12), (0.25, 0))}}},
        "die": {"duration": 1.2, "bones": {
            "hip": {"translate": mov((0, 0, 0), (0.5, -0.1, -0.2), (0.9, -0.3, -0.42))},
            "torso": {"rotate": rot((0, 0), (0.5, 40), (0.9, 90))},
            "aim": {"translate": mov((0, 0, 0), (0.9, -0.9, -0.5))},
            "thigh_front": {"rotate": rot((0, 0), (0.9, 80))}, "thigh_back": {"rotate": rot((0, 0), (0.9, 70))}},
            "events": [{"time": 1.2, "name": "die_end"}]},
        "victory": {"duration": 1.2, "bones": {
            "aim": {"translate": mov((0, 0, 0), (0.3, -0.3, 0.45), (0.6, -0.25, 0.35), (0.9, -0.3, 0.45),
                                     (1.2, 0, 0))},
            "hip": {"translate": mov((0, 0, 0), (0.3, 0, 0.08), (0.6, 0, 0), (0.9, 0, 0.08), (1.2, 0, 0))}},
            "events": [{"time": 1.2, "name": "victory_end"}]},
        "idle_in_jet": {"duration": 1, "bones": {
            "hip": {"translate": mov((0, 0, -0.2))},
            "thigh_front": {"rotate": rot((0, 80))}, "shin_front": {"rotate": rot((0, -80))},
            "thigh_back": {"rotate": rot((0, 75))}, "shin_back": {"rotate": rot((0, -80))}}},
        "parachute": {"duration": 1, "bones": {
            "aim": {"translate": mov((0, -0.3, 0.5))},
            "thigh_front": {"rotate": rot((0, 10), (0.5, -10), (1, 10))},
            "thigh_back": {"rotate": rot((0, -10), (0.5, 10), (1, -10))}}},
    }
    return {"defaultMix": 0.1, "bones": bones, "slots": slots, "skins": {"default": default, "rage": rage},
            "events": events, "animations": animations}


# ---------------------------------------------------------------- templates

SKILL_NODES = [
    ("increaseMeleeWeaponDamage", "S_IncreaseMeleeWeaponDamage", 0, 0),
    ("increaseNormalGunDamage", "S_IncreaseNormalGunDamage", 1, 0),
    ("increaseSpecialGunDamage", "S_IncreaseSpecialGunDamage", 2, 0),
    ("grenadeStun", "S_GrenadeStun", 3, 0),
    ("increaseDamageUnitMuchHP", "S_IncreaseDamageToUnitMuchHP", 4, 0),
    ("activeBomb", "S_ActiveBomb", 5, 1),
    ("increaseImmortalDuration", "S_IncreaseImmortalDuration", 6, 0),
    ("increaseHP", "S_IncreaseHP", 7, 0),
    ("evade", "S_Evade", 8, 0),
    ("reduceDamageTaken", "S_ReduceTakenDamage", 9, 0),
    ("recoverAtLowHP", "S_RecoverAtLowHP", 10, 0),
    ("createReflectShield", "S_CreateReflectShield", 11, 1),
    ("bonusCoin", "S_BonusCoinCollect", 12, 0),
    ("bonusExp", "S_BonusExp", 13, 0),
    ("increaseSpeed", "S_IncreaseSpeed", 14, 0),
    ("bonusItemHealthValue", "S_BonusItemHealthValue", 15, 0),
    ("decreaseCooldownGrenade", "S_DecreaseCooldownGrenade", 16, 0),
    ("rage", "S_Rage", 17, 1),
]


def skill_tree():
    tree = {"type": "SkillTreeDudod_0", "skills": ["@" + f for f, _, _, _ in SKILL_NODES]}
    for f, _, _, _ in SKILL_NODES:
        tree[f] = "@" + f
    return {
        "name": "Skill Tree Dudod 0",
        "components": [tree],
        "children": [{"name": f, "components": [{"type": c, "id": i, "skillType": k}]}
                     for f, c, i, k in SKILL_NODES],
    }


def pt(p):
    return {"x": p[0], "y": p[1]}


def hero():
    return {
        "name": "Dudod 0",
        "tag": "Player",
        "layer": "Player",
        "components": [
            {"type": "Rigidbody2D", "freezeRotation": True, "mass": 1, "gravityScale": 1.6},
            {"type": "BoxCollider2D", "offset": [0, 0.63], "size": [0.5, 1.09], "friction": 0},
            {"type": "AudioSource"},
            {"type": "SkeletonAnimation", "skeletonDataPath": "Skeletons/dudod_0", "animationName": "idle_rifle",
             "loop": True, "initialSkinName": "default"},
            {"type": "SkeletonRenderer", "sortingLayerName": "Default", "sortingOrder": 10},
            {
                "type": "Dudod_0",
                "id": 0,
                "bodyCenterPoint": "@Body Center",
                "showDamagePoint": "@Damage Point",
                "aimPoint": "@Body Center",
                "spawnCrossBulletPoint": "@Flip/Cross Bullet Point",
                "throwGrenadePoint": "@Flip/Throw Grenade Point",
                "groundCheck": "@Ground Check",
                "groupWeapon": "@Weapons",
                "groupTransformFlip": "@Flip",
                "colliderBody": "@",
                "moveForce": {"x": 1.2, "y": 0},
                "jumpForce": {"x": 0, "y": 9.5},
                "throwGrenadeDirection": {"x": 1, "y": 1},
                "throwForceValue": 5,
                "fallForceValue": 4,
                "straightAimPoint": "@Flip/Aim Straight",
                "upAimPoint": "@Flip/Aim Up",
                "downAimPoint": "@Flip/Aim Down",
                "crouchAimPoint": "@Flip/Aim Crouch",
                "skeletonAnimation": "@",
                "aimBone": "@Aim Bone",
                "crouch": "crouch", "move": "run", "jump": "jump", "lookDown": "aim_down",
                "throwGrenade": "throw", "victory": "victory", "parachute": "parachute",
                "fallBackward": "fall_backward",
                "idleRifle": "idle_rifle", "idlePistol": "idle_pistol", "idleInJet": "idle_in_jet",
                "shootRifle": "shoot_rifle", "shootPistol": "shoot_pistol",
                "aimRifle": "aim_rifle", "aimPistol": "aim_pistol",
                "knife": "knife", "pan": "pan", "guitar": "guitar",
                "dieAnimationNames": ["die"],
                "equipGunBoneName": "gun", "equipMeleeWeaponBoneName": "melee", "effectWindBoneName": "melee",
                "eventMeleeAttack": "melee_hit", "eventThrowGrenade": "grenade_release",
                "effectStun": "@Effect Stun",
                "effectImmortal": "@Effect Immortal",
                "effectRage": "@Effect Rage",
                "skinDefault": "default",
                "skinRage": "rage",
                "skillTreePrefab": "Dudod/Skill Tree Dudod 0",
                # A tank's top holds the hero as ground does: he can jump off it,
                # rather than stay wedged on it under a ledge while it shoots.
                "layerMaskCheckObstacle": ["Ground", "Obstacle", "Vehicle Enemy"],
                "soundGetItemDrop": "sfx_get_item",
                "soundRevive": "sfx_revive",
                "soundChangeWeapon": "sfx_change_gun",
                "soundLowHp": "sfx_low_hp",
                "soundKnifeKill": "sfx_knife_kill",
                "soundGrenadeKill": "sfx_grenade_kill",
                "soundDie": ["sfx_player_die"],
            },
        ],
        "children": [
            {"name": "Body Center", "position": {"x": 0, "y": 0.62}},
            {"name": "Damage Point", "position": {"x": 0, "y": 1.45}},
            {"name": "Ground Check", "position": {"x": 0, "y": -0.08}},
            {"name": "Weapons"},
            {"name": "Aim Bone", "position": pt(AIM_STRAIGHT),
             "components": [{"type": "BoneDriver", "skeletonAnimation": "@", "boneName": "aim",
                             "pivotBoneName": "shoulder"}]},
            {
                "name": "Flip",
                "children": [
                    {"name": "Aim Straight", "position": pt(AIM_STRAIGHT)},
                    {"name": "Aim Up", "position": pt(AIM_UP)},
                    {"name": "Aim Down", "position": pt(AIM_DOWN)},
                    {"name": "Aim Crouch", "position": pt(AIM_CROUCH)},
                    {"name": "Throw Grenade Point", "position": {"x": 0.3, "y": 1.1}},
                    {"name": "Cross Bullet Point", "position": {"x": 0.2, "y": 1.3}},
                ],
            },
            {
                "name": "Melee Sensor",
                "layer": "Player",
                "position": {"x": 0, "y": 0.6},
                "components": [
                    {"type": "CircleCollider2D", "isTrigger": True, "radius": 0.9},
                    {"type": "ColliderDetectNearbyEnemies"},
                ],
            },
            {"name": "Effect Stun", "active": False, "position": {"x": 0, "y": 1.4},
             "components": [{"type": "SpriteRenderer", "sprite": "Sprites/Dudod/stun", "sortingOrder": 12}]},
            {"name": "Effect Immortal", "active": False, "position": {"x": 0, "y": 0.65},
             "components": [{"type": "SpriteRenderer", "sprite": "Sprites/Dudod/shield", "sortingOrder": 12}]},
            {"name": "Effect Rage", "active": False, "position": {"x": 0, "y": 0.7},
             "components": [{"type": "SpriteRenderer", "sprite": "Sprites/Dudod/rage", "sortingOrder": 9}]},
        ],
    }


if __name__ == "__main__":
    pictures()
    write_json(os.path.join(ROOT, "Skeletons", "dudod_0.json"), skeleton())
    write_json(os.path.join(ROOT, "Dudod", "Skill Tree Dudod 0.json"), skill_tree())
    write_json(os.path.join(ROOT, "Dudod", "dudod_0.json"), hero())
