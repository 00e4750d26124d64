#!/usr/bin/env python3
"""Writes the hero's weapon templates and their drawn pictures:
  resources/Gun/gun_{id}.json, resources/Grenade/grenade_{id}.json,
  resources/Melee Weapon/melee_weapon_{id}.json, resources/Bullet/*.json,
  resources/Gun/Muzzle.json and resources/Sprites/Weapons/*.png.

Each gun is a body with a barrel whose length, thickness and colour tell it
apart at play size; each bullet kind has its own shape and colour.
Pure standard library. 100 pixels are one world unit.
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from picturekit import CLEAR, write_png, write_json as write_json_file  # noqa: E402

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources")
SPR = os.path.join(ROOT, "Sprites", "Weapons")


def hexrgb(s):
    return tuple(int(s[i:i + 2], 16) for i in (0, 2, 4)) + (255,)


# id, class, bullet class, pool-less template name, barrel length px, barrel px, colour, gun type (0 pistol 1 rifle)
GUNS = [
    (0, "GunUzi", "BulletUzi", 18, 4, "5A6B7C", 0),
    (1, "GunM4", "BulletMachineGunM4", 30, 4, "3E4A3D", 1),
    (2, "GunScarH", "BulletScarHGun", 32, 5, "8B7D5A", 1),
    (3, "GunAWP", "BulletAWP", 46, 3, "2F5D3A", 1),
    (4, "Shotgun", "BulletShotgun", 28, 7, "6B3E26", 1),
    (5, "GunP100", "BulletP100", 14, 5, "7A7A7A", 0),
    (6, "GunBullpup", "BulletBullpup", 26, 5, "4C4C6B", 1),
    (7, "GunSniperRifle", "BulletSniperRifle", 50, 4, "1F3B57", 1),
    (8, "GunTeslaMini", "BulletTeslaMini", 20, 6, "2E8BC0", 0),
    (100, "GunSpread", "BulletSpreadGun", 22, 9, "B8860B", 1),
    (102, "GunFamas", "BulletFamasGun", 30, 5, "556B2F", 1),
    (104, "GunSplit", "BulletSplitGun", 24, 8, "8E44AD", 1),
]

# bullet class, shape, colour, extra settings
BULLETS = {
    "BulletUzi": ("dash", "FFD54F", {}),
    "BulletMachineGunM4": ("dash", "FFB300", {}),
    "BulletScarHGun": ("fat", "FF8F00", {}),
    "BulletAWP": ("long", "FFFFFF", {}),
    "BulletShotgun": ("pellets", "FFCC80", {"distance": 3}),
    "BulletP100": ("star", "E0E0E0", {}),
    "BulletBullpup": ("dash", "FFE082", {}),
    "BulletSniperRifle": ("long", "B3E5FC", {}),
    "BulletTeslaMini": ("spark", "40C4FF", {}),
    "BulletSpreadGun": ("ball", "FFAB40", {}),
    "BulletFamasGun": ("dash", "C5E1A5", {}),
    "BulletSplitGun": ("ring", "CE93D8", {}),
    "BulletRocketChaser": ("rocket", "B0BEC5", {"turnSpeed": 50,
                                                "layerVictim": ["Body Enemy", "Foot Enemy", "Vehicle Enemy"]}),
    "BulletKamePower": ("orb", "29B6F6", {}),
    "FireBall": ("fire", "D84315", {}),
}

# The enemies' and the supports' falling and homing shots: bullet class,
# shape, colour, tag and layer, extra settings, body type.
FALLING = {
    "Bomb": ("bomb", "37474F", "Bullet Enemy", {}, "Dynamic"),
    "HomingMissile": ("rocket", "8D6E63", "Bullet Enemy", {"turnSpeed": 3, "delayBeforeChase": 0.3}, "Kinematic"),
    "BulletBazooka": ("rocket", "6D4C41", "Bullet Enemy", {"turnSpeed": 3, "delayBeforeChase": 0.2}, "Kinematic"),
    "BulletTankCannon": ("shell", "455A64", "Bullet Enemy", {"moveSpeed": 0, "layerVictim": ["Player"]}, "Dynamic"),
    # Dropped above the view: the out-of-screen test is off; they are put
    # away below the view instead.
    "BombSupportSkill": ("bomb", "2E7D32", "Bullet Dudod",
                         {"isDeactiveWhenOutScreen": False,
                          "layerVictim": ["Body Enemy", "Foot Enemy", "Vehicle Enemy"]}, "Dynamic"),
    "BombSupportSurvival": ("bomb", "1565C0", "Bullet Dudod",
                            {"isDeactiveWhenOutScreen": False,
                             "layerVictim": ["Body Enemy", "Foot Enemy", "Vehicle Enemy"]}, "Dynamic"),
}

# The special guns that fire something else than a straight bullet:
# id, class, barrel length px, barrel px, colour, gun type, extra gun
# settings, extra children.
SPECIAL = [
    (101, "GunRocketChaser", 28, 10, "607D8B", 1, {"bulletPrefab": "Bullet/BulletRocketChaser",
                                                   "rocketReadyPosition": "@Rocket Ready"},
     [{"name": "Rocket Ready", "position": [-0.1, 0.6]}]),
    (103, "GunLaser", 34, 6, "C62828", 1, {"laserPrefab": "Gun/Laser Beam", "laserPoint": "@Fire Point",
                                           "muzzlePrefab": "Gun/Muzzle Laser"}, []),
    (105, "GunFireBall", 26, 10, "BF360C", 1, {"bulletPrefab": "Bullet/FireBall"}, []),
    (106, "GunTesla", 24, 9, "0277BD", 1, {"teslaPrefab": "Gun/Tesla Lightning", "teslaPoint": "@Fire Point"}, []),
    (107, "GunKamePower", 22, 12, "00838F", 1, {"bulletPrefab": "Bullet/BulletKamePower",
                                                "chargeEffect": "@Charge", "audioSourceCharge": "@Charge"},
     [{"name": "Charge", "components": [{"type": "AudioSource", "loop": True},
                                        {"type": "SpriteRenderer", "sprite": "Sprites/Weapons/charge",
                                         "sortingOrder": 21}]}]),
    (108, "GunFlame", 30, 8, "E65100", 1, {"flame": "@Fire Point/Flame"}, []),
]


def gun_picture(length, thick, colour):
    w, h = 24 + length + 4, 28
    c = hexrgb(colour)
    dark = tuple(max(0, v - 50) for v in c[:3]) + (255,)

    def px(x, y):
        if 4 <= x < 26 and 6 <= y < 16:
            return c  # body
        if 10 <= x < 17 and 16 <= y < 26:
            return dark  # grip
        if 26 <= x < 26 + length and 9 <= y < 9 + thick:
            return dark  # barrel
        return CLEAR
    return w, h, px


def bullet_picture(shape, colour):
    c = hexrgb(colour)
    if shape == "long":
        return 40, 6, lambda x, y: c if 1 <= y <= 4 else CLEAR
    if shape == "fat":
        return 20, 10, lambda x, y: c if math.hypot((x - 10) / 10, (y - 5) / 5) <= 1 else CLEAR
    if shape == "pellets":
        pts = [(6, 6), (16, 3), (16, 13), (26, 8), (10, 14)]
        return 32, 18, lambda x, y: c if any(math.hypot(x - a, y - b) <= 2.5 for a, b in pts) else CLEAR
    if shape == "star":
        def star(x, y):
            dx, dy = x - 8, y - 8
            r = math.hypot(dx, dy)
            a = math.atan2(dy, dx)
            return c if r <= 4 + 3 * abs(math.cos(2 * a)) else CLEAR
        return 16, 16, star
    if shape == "spark":
        return 22, 12, lambda x, y: c if abs((y - 6) - 4 * math.sin(x / 2.0)) <= 1.5 else CLEAR
    if shape == "ball":
        return 12, 12, lambda x, y: c if math.hypot(x - 6, y - 6) <= 5 else CLEAR
    if shape == "ring":
        return 16, 16, lambda x, y: c if 3 <= math.hypot(x - 8, y - 8) <= 7 else CLEAR
    if shape == "rocket":
        def rocket(x, y):
            if x >= 20 and abs(y - 5) <= (26 - x) * 0.8:
                return hexrgb("E53935")  # nose
            if 4 <= x < 20 and 2 <= y <= 8:
                return c
            if x < 4 and (y <= 2 or y >= 8):
                return hexrgb("FF9800")  # fins
            return CLEAR
        return 26, 11, rocket
    if shape == "orb":
        def orb(x, y):
            d = math.hypot(x - 16, y - 16)
            return hexrgb("E1F5FE") if d <= 7 else c if d <= 15 else CLEAR
        return 32, 32, orb
    if shape == "fire":
        def fire(x, y):
            d = math.hypot(x - 16, y - 16)
            return hexrgb("FFEB3B") if d <= 6 else hexrgb("FF9800") if d <= 11 else c if d <= 15 else CLEAR
        return 32, 32, fire
    if shape == "bomb":
        def bomb(x, y):
            if math.hypot(x - 10, y - 12) <= 8:
                return c
            if 16 <= x < 22 and 8 <= y < 16:
                return hexrgb("616161")  # tail
            return CLEAR
        return 22, 22, bomb
    if shape == "shell":
        return 16, 10, lambda x, y: c if math.hypot((x - 8) / 8, (y - 5) / 5) <= 1 else CLEAR
    return 18, 6, lambda x, y: c if 1 <= y <= 4 else CLEAR  # dash


def circle(colour, r, ring=None):
    c = hexrgb(colour)
    n = 2 * r + 2

    def px(x, y):
        d = math.hypot(x - n / 2, y - n / 2)
        if ring and d <= ring[1] and d >= ring[0]:
            return hexrgb("333333")
        return c if d <= r else CLEAR
    return n, n, px


def melee_picture(kind):
    if kind == "knife":
        return 40, 10, lambda x, y: (hexrgb("5D4037") if x < 12 and 2 <= y < 8 else
                                     hexrgb("CFD8DC") if x >= 12 and 3 <= y < 7 + (0 if x < 34 else -(x - 34) // 2) else CLEAR)
    if kind == "pan":
        return 48, 24, lambda x, y: (hexrgb("424242") if math.hypot(x - 34, y - 12) <= 11 else
                                     hexrgb("6D4C41") if x < 24 and 10 <= y < 14 else CLEAR)
    return 56, 24, lambda x, y: (hexrgb("D84315") if math.hypot((x - 14) / 12, (y - 12) / 11) <= 1 else
                                 hexrgb("4E342E") if x >= 24 and 10 <= y < 14 else CLEAR)


def write_json(rel, obj):
    path = os.path.join(ROOT, rel + ".json")
    write_json_file(path, obj)


def sprite(w, h, px, name):
    write_png(os.path.join(SPR, name + ".png"), w, h, px)
    return "Sprites/Weapons/" + name


def main():
    os.makedirs(SPR, exist_ok=True)
    w, h, px = circle("FFF59D", 10)
    muzzle_spr = sprite(w, h, px, "muzzle_flash")
    write_json("Gun/Muzzle", {
        "name": "Muzzle", "components": [
            {"type": "SpriteRenderer", "sprite": muzzle_spr, "sortingOrder": 30},
            {"type": "BaseMuzzle", "timeDeactive": 0.1}]})
    for cls, (shape, colour, extra) in BULLETS.items():
        w, h, px = bullet_picture(shape, colour)
        spr = sprite(w, h, px, "bullet_" + cls)
        comp = {"type": cls, "moveSpeed": 0}
        comp.update(extra)
        if cls == "BulletSplitGun":
            comp["selfPrefab"] = "Bullet/" + cls
            comp["sprRenderer"] = "@Picture"
        if cls == "BulletP100":
            comp["sprRenderer"] = "@Picture"
        write_json("Bullet/" + cls, {
            "name": cls, "tag": "Bullet Dudod", "layer": "Bullet Dudod",
            "components": [
                {"type": "Rigidbody2D", "bodyType": "Kinematic"},
                {"type": "CircleCollider2D", "radius": 0.08, "isTrigger": True},
                comp],
            "children": [
                {"name": "Picture", "components": [{"type": "SpriteRenderer", "sprite": spr, "sortingOrder": 20}]}]
        })
    for gid, cls, bullet, length, thick, colour, gtype in GUNS:
        w, h, px = gun_picture(length, thick, colour)
        spr = sprite(w, h, px, "gun_%d" % gid)
        tip = (26 + length - (w / 2)) / 100.0
        write_json("Gun/gun_%d" % gid, {
            "name": cls,
            "components": [
                {"type": "AudioSource"},
                {"type": "SpriteRenderer", "sprite": spr, "sortingOrder": 15},
                {"type": cls, "equipmentName": cls, "id": gid, "gunType": gtype,
                 "bulletPrefab": "Bullet/" + bullet, "muzzlePrefab": "Gun/Muzzle",
                 "firePoint": "@Fire Point", "muzzlePoint": "@Muzzle Point"}],
            "children": [
                {"name": "Fire Point", "position": [round(tip, 2), 0.02]},
                {"name": "Muzzle Point", "position": [round(tip + 0.08, 2), 0.02]}]
        })
    for cls, (shape, colour, tag, extra, body) in FALLING.items():
        w, h, px = bullet_picture(shape, colour)
        spr = sprite(w, h, px, "bullet_" + cls)
        comp = {"type": cls}
        comp.update(extra)
        write_json("Bullet/" + cls, {
            "name": cls, "tag": tag, "layer": tag,
            "components": [
                {"type": "Rigidbody2D", "bodyType": body},
                {"type": "CircleCollider2D", "radius": 0.1, "isTrigger": True},
                comp],
            "children": [
                {"name": "Picture", "components": [{"type": "SpriteRenderer", "sprite": spr, "sortingOrder": 20}]}]
        })
    write_special()
    for gid, colour, ring in ((500, "4E6B3A", (6, 7)), (501, "C62828", (5, 6))):
        w, h, px = circle(colour, 9, ring)
        spr = sprite(w, h, px, "grenade_%d" % gid)
        write_json("Grenade/grenade_%d" % gid, {
            "name": "Grenade %d" % gid, "tag": "Bullet Dudod", "layer": "Bullet Dudod",
            "components": [
                {"type": "Rigidbody2D", "bodyType": "Dynamic"},
                {"type": "CircleCollider2D", "radius": 0.09},
                {"type": "SpriteRenderer", "sprite": spr, "sortingOrder": 20},
                {"type": "BaseGrenade", "id": gid, "equipmentName": "Grenade %d" % gid,
                 "effectTextPrefab": "Battle/Text BANG",
                 "layerVictim": ["Body Enemy", "Foot Enemy", "Vehicle Enemy"]}]})
    for mid, cls, kind, mtype in ((600, "Knife", "knife", 0), (601, "Pan", "pan", 1), (602, "Guitar", "guitar", 2)):
        w, h, px = melee_picture(kind)
        spr = sprite(w, h, px, "melee_weapon_%d" % mid)
        write_json("Melee Weapon/melee_weapon_%d" % mid, {
            "name": cls,
            "components": [
                {"type": "SpriteRenderer", "sprite": spr, "sortingOrder": 15},
                {"type": cls, "equipmentName": cls, "id": mid, "meleeWeaponType": mtype, "effectTextPrefab": "Battle/Text WHAM"}]})


ENEMY_LAYERS = ["Body Enemy", "Foot Enemy", "Vehicle Enemy", "Obstacle"]


def write_special():
    w, h, px = circle("FFCDD2", 9)
    spr = sprite(w, h, px, "muzzle_laser")
    write_json("Gun/Muzzle Laser", {
        "name": "Muzzle Laser", "components": [
            {"type": "SpriteRenderer", "sprite": spr, "sortingOrder": 30},
            {"type": "MuzzleLaserGun", "isDeactiveByTime": False}]})
    w, h, px = circle("80DEEA", 14)
    sprite(w, h, px, "charge")
    w, h, px = circle("FFFFFF", 6)
    spark = sprite(w, h, px, "beam_end")
    # The beam: a red line with a thin pale overlay; stopped by ground and
    # obstacles, hurting the enemies' layers only (never the hero's).
    write_json("Gun/Laser Beam", {
        "name": "Laser Beam",
        "components": [
            {"type": "AudioSource"},
            {"type": "LineRenderer", "startWidth": 0.12, "endWidth": 0.12, "startColor": "#FF1744",
             "endColor": "#FF5252", "sortingOrder": 22},
            {"type": "LaserByGun", "laserRender": "@", "laserNoise": "@Noise", "hitEffect": "@Hit",
             "victimLayerMask": ENEMY_LAYERS, "stopLayerMask": ["Ground", "Obstacle"],
             "moveSpeed": 0, "isDeactiveWhenOutScreen": False, "isTrackingLifeTime": False}],
        "children": [
            {"name": "Noise", "components": [
                {"type": "LineRenderer", "startColor": "#FFEBEE", "endColor": "#FFEBEE", "sortingOrder": 23}]},
            {"name": "Hit", "components": [{"type": "SpriteRenderer", "sprite": spark, "sortingOrder": 24}]}]})
    write_json("Gun/Tesla Sub", {
        "name": "Tesla Sub",
        "components": [
            {"type": "LineRenderer", "startWidth": 0.05, "endWidth": 0.05, "startColor": "#B3E5FC",
             "endColor": "#40C4FF", "sortingOrder": 22},
            {"type": "TeslaSub", "lineRenderer": "@", "startPoint": "@Start", "endPoint": "@End",
             "hitEffect": "@Hit"}],
        "children": [{"name": "Start"}, {"name": "End"},
                     {"name": "Hit", "components": [{"type": "SpriteRenderer", "sprite": spark,
                                                     "sortingOrder": 24}]}]})
    write_json("Gun/Tesla Lightning", {
        "name": "Tesla Lightning",
        "components": [
            {"type": "AudioSource"},
            {"type": "LineRenderer", "startWidth": 0.08, "endWidth": 0.08, "startColor": "#E1F5FE",
             "endColor": "#40C4FF", "sortingOrder": 22},
            {"type": "Tesla", "lineRenderer": "@", "startPoint": "@Start", "endPoint": "@End", "hitEffect": "@Hit",
             "teslaSubPrefab": "Gun/Tesla Sub",
             "stopLayerMask": ["Ground", "Obstacle", "Body Enemy", "Foot Enemy", "Vehicle Enemy"]}],
        "children": [{"name": "Start"}, {"name": "End"},
                     {"name": "Hit", "components": [{"type": "SpriteRenderer", "sprite": spark,
                                                     "sortingOrder": 24}]}]})

    def flame_px(x, y):
        # A cone widening away from the nozzle, yellow at its core.
        half = 4 + x * 0.25
        d = abs(y - 20)
        if d > half:
            return CLEAR
        return hexrgb("FFEB3B") if d < half * 0.4 else hexrgb("FF6D00")
    flame_spr = sprite(120, 40, flame_px, "flame")
    for gid, cls, length, thick, colour, gtype, extra, children in SPECIAL:
        w, h, px = gun_picture(length, thick, colour)
        spr = sprite(w, h, px, "gun_%d" % gid)
        tip = (26 + length - (w / 2)) / 100.0
        comp = {"type": cls, "equipmentName": cls, "id": gid, "gunType": gtype, "muzzlePrefab": "Gun/Muzzle",
                "firePoint": "@Fire Point", "muzzlePoint": "@Muzzle Point"}
        comp.update(extra)
        fire = {"name": "Fire Point", "position": [round(tip, 2), 0.02]}
        if cls == "GunFlame":
            fire["children"] = [{"name": "Flame", "active": False, "position": [0.6, 0], "tag": "Bullet Dudod",
                                 "layer": "Bullet Dudod", "components": [
                {"type": "AudioSource"},
                {"type": "Rigidbody2D", "bodyType": "Kinematic"},
                {"type": "SpriteRenderer", "sprite": flame_spr, "sortingOrder": 21},
                {"type": "BoxCollider2D", "size": [1.2, 0.4], "isTrigger": True},
                {"type": "Flame", "aud": "@Fire Point/Flame", "col": "@Fire Point/Flame"}]}]
        write_json("Gun/gun_%d" % gid, {
            "name": cls,
            "components": [
                {"type": "AudioSource"},
                {"type": "SpriteRenderer", "sprite": spr, "sortingOrder": 15},
                comp],
            "children": [fire, {"name": "Muzzle Point", "position": [round(tip + 0.08, 2), 0.02]}] + children
        })


if __name__ == "__main__":
    main()
