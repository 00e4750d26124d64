#!/usr/bin/env python3
"""Writes the hero's weapon templates and their drawn pictures:
  resources/Gun/gun_{id}.json, resources/Grenade/grenade_{id}.json,
  resources/Melee Weapon/melee_weapon_{id}.json, resources/Bullet/*.json,
  resources/Gun/Muzzle.json and resources/Sprites/Weapons/*.png.

Each gun is a body with a barrel whose length, thickness and colour tell it
apart at play size; each bullet kind has its own shape and colour.
Pure standard library. 100 pixels are one world unit.
"""
import json
import math
import os
import struct
import zlib

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources")
SPR = os.path.join(ROOT, "Sprites", "Weapons")


def write_png(path, w, h, pixel):
    rows = bytearray()
    for y in range(h):
        rows.append(0)
        for x in range(w):
            rows += bytes(pixel(x, y))

    def chunk(tag, data):
        c = struct.pack(">I", len(data)) + tag + data
        return c + struct.pack(">I", zlib.crc32(tag + data) & 0xFFFFFFFF)

    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(bytes(rows), 9)) + chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(png)


CLEAR = (0, 0, 0, 0)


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
}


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
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        json.dump(obj, f, indent=2)
        f.write("\n")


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


if __name__ == "__main__":
    main()
