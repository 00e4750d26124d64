#!/usr/bin/env python3
"""Writes the weapon preview stage of the weapon screen: one preview template
per weapon ("Gun Preview/gun_preview_{id}", "Grenade Preview/grenade_preview_{id}",
"Melee Weapon Preview/melee_weapon_preview_{id}"), built from the look and
stat assets of the battle's weapons, the stage itself ("UI/Weapon Preview":
the hero figure, the training dummy tagged "Enemy", the ground and the pool
group), the dummy's picture (Sprites/Preview/) and a drill scene that shows
the stage alone and cycles the weapons (Scenes/Weapon Preview Drill).

Pure standard library, like tools/gen_hud.py.
"""
import json
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from picturekit import node, write_json, write_png  # noqa: E402

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources")

GUN_STATS = {
    0: "Uzi/gun_uzi", 1: "M4CQB/gun_M4", 2: "ScarH/gun_scar_H", 3: "AWP/gun_awp",
    4: "Shotgun/shotgun", 5: "P100/gun_p100", 6: "Bullpup/gun_bullpup",
    7: "Sniper Rifle/gun_sniper_rifle", 8: "Tesla Mini/gun_tesla_mini",
    100: "Spread/gun_spread", 101: "Rocket Chaser/gun_rocket_chaser",
    102: "Famas/gun_famas", 103: "Laser/gun_laser", 104: "Split/gun_split",
    105: "Fire Ball/gun_fire_ball", 106: "Tesla/gun_tesla",
    107: "Kame Power/gun_kame_power", 108: "Flame/gun_flame",
}
GRENADE_STATS = {500: "Grenade Base/grenade_base", 501: "Grenade Tet/grenade_Tet"}
MELEE = {600: ("Knife/knife", 0), 601: ("Pan/pan", 1), 602: ("Guitar/guitar", 2)}
STOP_LAYERS = ["Ground", "Obstacle", "Body Enemy"]
# The preview's own kind of each gun (component type name).
GUN_KIND = {
    0: "GunPreviewUzi", 1: "GunPreviewM4", 2: "GunPreviewScarH", 3: "GunPreviewAWP", 4: "GunPreviewShotgun",
    5: "GunPreviewP100", 6: "GunPreviewBullpup", 7: "GunPreviewSniperRifle", 8: "GunPreviewTeslaMini",
    100: "GunPreviewSpread", 101: "GunPreviewRocketChaser", 102: "GunPreviewFamas", 103: "GunPreviewLaser",
    104: "GunPreviewSplit", 105: "GunPreviewFireball", 106: "GunPreviewTesla", 107: "GunPreviewKamePower",
    108: "GunPreviewFlame",
}
# The preview's kind of each battle bullet, and what its template adds.
BULLET_KIND = {
    "BulletUzi": "BulletPreviewUzi", "BulletMachineGunM4": "BulletPreviewM4", "BulletScarHGun": "BulletPreviewScarH",
    "BulletAWP": "BulletPreviewAWP", "BulletShotgun": "BulletPreviewShotgun", "BulletP100": "BulletPreviewP100",
    "BulletBullpup": "BulletPreviewBullpup", "BulletSniperRifle": "BulletPreviewSniperRifle",
    "BulletTeslaMini": "BulletPreviewTeslaMini", "BulletSpreadGun": "BulletPreviewSpread",
    "BulletRocketChaser": "BulletPreviewRocketChaser", "BulletFamasGun": "BulletPreviewFamas",
    "BulletSplitGun": "BulletPreviewSplit", "FireBall": "BulletPreviewFireball",
    "BulletKamePower": "BulletPreviewKamePower",
}
# Guns that shoot bullets: battle bullet template, pool, hit effect (battle's
# effect numbers), sideways scatter, bullets per shot.
BULLETS = {
    0: ("BulletUzi", "uzi", 1, 0.15, 1), 1: ("BulletMachineGunM4", "m4", 1, 0.15, 1),
    2: ("BulletScarHGun", "scarH", 2, 0, 1), 3: ("BulletAWP", "awp", 2, 0, 1),
    4: ("BulletShotgun", "shotgun", 1, 0, 1), 5: ("BulletP100", "p100", 1, 0, 1),
    6: ("BulletBullpup", "bullpup", 1, 0, 1), 7: ("BulletSniperRifle", "sniperRifle", 1, 0, 1),
    8: ("BulletTeslaMini", "teslaMini", 15, 0, 1), 100: ("BulletSpreadGun", "spread", 1, 0, 5),
    101: ("BulletRocketChaser", "rocketChaser", 3, 0, 1), 102: ("BulletFamasGun", "famas", 1, 0, 1),
    104: ("BulletSplitGun", "split", 14, 0, 1), 105: ("FireBall", "fireball", 1, 0, 1),
    107: ("BulletKamePower", "kamePower", 7, 0, 1),
}


def load(rel):
    with open(os.path.join(ROOT, rel + ".json"), encoding="utf-8") as f:
        return json.load(f)


def comp(tree, kind):
    for c in tree.get("components", []):
        if c.get("type") == kind:
            return c
    return None


def child_pos(tree, name, default):
    for ch in tree.get("children", []):
        if ch.get("name") == name and "position" in ch:
            return ch["position"]
    return default


def gun_preview(gid):
    battle = load("Gun/gun_%d" % gid)
    spr = comp(battle, "SpriteRenderer") or {"sprite": "Sprites/Weapons/gun_%d" % gid}
    fire = child_pos(battle, "Fire Point", [0.25, 0.02])
    muzzle = child_pos(battle, "Muzzle Point", [0.3, 0.02])
    gun = {"type": "BaseGunPreview", "id": gid,
           "stats": "Scriptable Object/Gun/%s_lv1" % GUN_STATS[gid],
           "firePoint": "@Fire Point", "muzzlePoint": "@Muzzle Point"}
    gun["type"] = GUN_KIND[gid]
    if gid in BULLETS:
        kind, _, _, scatter, fan = BULLETS[gid]
        gun.update({"bulletPrefab": "Bullet Preview/" + kind, "muzzlePrefab": "Gun/Muzzle"})
        if scatter:
            gun["spreadUp"] = scatter
        if fan > 1:
            gun.update({"fan": fan, "fanStep": 10})
    children = [{"name": "Fire Point", "position": fire}, {"name": "Muzzle Point", "position": muzzle}]
    if gid == 101:
        children.append({"name": "Rocket Ready", "position": child_pos(battle, "Rocket Ready", [-0.1, 0.6])})
        gun["rocketReadyPosition"] = "@Rocket Ready"
    if gid == 107:
        gun["chargeTime"] = load("Scriptable Object/Gun/%s_lv1" % GUN_STATS[gid])["_chargeTime"]
    if gid == 108:
        # The battle's flame, long enough to reach the dummy across the stage.
        children[0]["children"] = [{
            "name": "Flame", "position": [1.25, 0], "scale": [2.1, 1.4], "tag": "Bullet Dudod",
            "layer": "Bullet Dudod", "components": [
                {"type": "Rigidbody2D", "bodyType": "Kinematic"},
                {"type": "SpriteRenderer", "sprite": "Sprites/Weapons/flame", "sortingOrder": 21},
                {"type": "BoxCollider2D", "size": [1.2, 0.4], "isTrigger": True},
                {"type": "BulletPreviewFlame", "timeApplyDamage": 0.3}]}]
    if gid == 103:
        gun.update({"laserPoint": "@Muzzle Point", "laser": "@Beam", "muzzlePrefab": "Gun/Muzzle"})
        children.append(node("Beam", [
            {"type": "LineRenderer", "startWidth": 0.07, "endWidth": 0.07,
             "startColor": "#FF5252", "endColor": "#FF8A80", "sortingOrder": 22},
            {"type": "BulletPreviewLaser", "laserRender": "@Beam", "laserNoise": "@Beam/Noise",
             "hitEffect": "@Beam/Hit", "stopLayerMask": STOP_LAYERS, "victimLayerMask": ["Body Enemy"],
             "timeApplyDamage": 0.1}], [
            node("Noise", [{"type": "LineRenderer", "startWidth": 0.02, "endWidth": 0.02,
                            "startColor": "#FFFFFF", "endColor": "#FFCDD2", "sortingOrder": 23}]),
            node("Hit", [{"type": "SpriteRenderer", "sprite": "Sprites/Preview/spark_red",
                          "sortingOrder": 24}])]))
        children[-1]["position"] = muzzle
    if gid == 106:
        bolt = node("Bolt", [
            {"type": "LineRenderer", "startWidth": 0.06, "endWidth": 0.06,
             "startColor": "#E1F5FE", "endColor": "#40C4FF", "sortingOrder": 22},
            {"type": "BulletPreviewTesla", "lineRenderer": "@Bolt", "startPoint": "@Bolt/Start",
             "endPoint": "@Bolt/End", "hitEffect": "@Bolt/Hit", "stopLayerMask": STOP_LAYERS,
             "timeApplyDamage": 0.15}], [
            {"name": "Start"}, {"name": "End"},
            node("Hit", [{"type": "SpriteRenderer", "sprite": "Sprites/Preview/spark_blue",
                          "sortingOrder": 24}])])
        bolt["position"] = muzzle
        children.append(bolt)
    return {"name": "Gun Preview %d" % gid,
            "components": [{"type": "SpriteRenderer", "sprite": spr["sprite"], "sortingOrder": 15}, gun],
            "children": children}


def grenade_preview(gid):
    battle = load("Grenade/grenade_%d" % gid)
    spr = comp(battle, "SpriteRenderer")
    return {"name": "grenade_%d" % gid, "tag": "Bullet Dudod", "layer": "Bullet Dudod",
            "components": [
                {"type": "Rigidbody2D", "bodyType": "Dynamic"},
                {"type": "CircleCollider2D", "radius": 0.09},
                {"type": "SpriteRenderer", "sprite": spr["sprite"], "sortingOrder": 20},
                {"type": "GrenadePreviewTet" if gid == 501 else "BaseGrenadePreview", "id": gid,
                 "stats": "Scriptable Object/Grenade/%s_lv1" % GRENADE_STATS[gid],
                 "layerVictim": ["Body Enemy"]}]}


def melee_preview(mid):
    battle = load("Melee Weapon/melee_weapon_%d" % mid)
    spr = comp(battle, "SpriteRenderer")
    stats, kind = MELEE[mid]
    return {"name": "Melee Weapon Preview %d" % mid,
            "components": [
                {"type": "SpriteRenderer", "sprite": spr["sprite"], "sortingOrder": 15},
                {"type": "BaseMeleeWeaponPreview", "id": mid, "meleeWeaponType": kind,
                 "stats": "Scriptable Object/Melee Weapon/%s_lv1" % stats}]}


def bullet_preview(kind, pool, effect):
    """The battle bullet's look and collider, with the preview's behaviour."""
    tree = load("Bullet/" + kind)
    comps = []
    for c in tree.get("components", []):
        if c.get("type") in ("Rigidbody2D", "CircleCollider2D", "BoxCollider2D", "SpriteRenderer"):
            comps.append(c)
    own = comp(tree, kind) or {}
    bullet = {"type": BULLET_KIND[kind], "pool": "Bullet Preview/" + kind, "hitEffect": effect}
    if kind == "BulletShotgun":
        bullet["maxDistance"] = own.get("distance", 3)
    if kind == "FireBall":
        # The ball crosses the dummy in under 0.2 s: a tick shorter than the
        # battle's shows the pass as a hit.
        stats = load("Scriptable Object/Gun/%s_lv1" % GUN_STATS[105])
        bullet.update({"maxDistance": min(stats["_distance"], 6), "timeApplyDamage": 0.1})
    if kind == "BulletP100":
        bullet["sprRenderer"] = own.get("sprRenderer", "@Picture")
    if kind == "BulletSplitGun":
        bullet.update({"sprRenderer": own.get("sprRenderer", "@Picture"), "splitPoint": "@Split Point"})
    comps.append(bullet)
    out = {"name": kind + " Preview", "tag": "Bullet Dudod", "layer": "Bullet Dudod", "components": comps}
    if tree.get("children"):
        out["children"] = list(tree["children"])
    if kind == "BulletSplitGun":
        out.setdefault("children", []).append({"name": "Split Point", "position": [0.2, 0]})
    return out


# ---------------------------------------------------------------- pictures

def dummy_png(path):
    """A straw training dummy on a post: 64 x 112 pixels (0.64 x 1.12 units)."""
    w, h = 64, 112

    def px(x, y):
        cx = w / 2
        # head
        if math.hypot(x - cx, y - 16) < 13:
            edge = math.hypot(x - cx, y - 16) > 11
            return (120, 80, 40, 255) if edge else (236, 200, 130, 255)
        # body sack
        if 30 <= y < 78 and abs(x - cx) < 20 - (y - 30) * 0.08:
            if abs(x - cx) > 18 - (y - 30) * 0.08 or y < 32 or y > 75:
                return (120, 80, 40, 255)
            # target rings
            d = math.hypot(x - cx, y - 52)
            if d < 4:
                return (220, 40, 40, 255)
            if 8 < d < 11:
                return (220, 40, 40, 255)
            return (222, 184, 110, 255)
        # arms
        if 40 <= y < 46 and abs(x - cx) < 30:
            return (150, 100, 50, 255)
        # post
        if 78 <= y < h and abs(x - cx) < 4:
            return (110, 70, 35, 255)
        if y >= h - 6 and abs(x - cx) < 16:
            return (90, 60, 30, 255)
        return (0, 0, 0, 0)
    write_png(path, w, h, px)


def spark_png(path, rgb):
    w = h = 24

    def px(x, y):
        d = math.hypot(x - 11.5, y - 11.5)
        if d > 11:
            return (0, 0, 0, 0)
        k = 1 - d / 11
        return (min(255, int(rgb[0] + 255 * k * k)), min(255, int(rgb[1] + 255 * k * k)),
                min(255, int(rgb[2] + 255 * k * k)), int(255 * min(1, k * 1.6)))
    write_png(path, w, h, px)


def ground_png(path):
    w, h = 64, 16

    def px(x, y):
        if y < 3:
            return (96, 160, 70, 255)
        return (120, 92, 60, 255) if (x // 8 + y // 4) % 2 else (110, 84, 54, 255)
    write_png(path, w, h, px)


# ---------------------------------------------------------------- stage

def stage():
    figure = {
        "name": "Dudod Preview", "tag": "Player", "layer": "Player", "position": [-1.5, 0],
        "components": [
            {"type": "SkeletonAnimation", "skeletonDataPath": "Skeletons/dudod_0",
             "animationName": "aim_rifle", "loop": True, "initialSkinName": "default"},
            {"type": "SkeletonRenderer", "sortingLayerName": "Default", "sortingOrder": 10},
            {"type": "DudodPreview", "skeletonAnimation": "@Dudod Preview",
             "skeletonRenderer": "@Dudod Preview",
             "shoot": "shoot_rifle", "throwGrenade": "throw", "knife": "knife", "pan": "pan",
             "guitar": "guitar", "eventThrowGrenade": "grenade_release",
             "equipGunBoneName": "gun", "equipMeleeWeaponBoneName": "melee",
             "effectWindBoneName": "melee", "throwGrenadePoint": "@Dudod Preview/Throw Grenade Point",
             "throwGrenadeDirection": {"x": 1.1, "y": 1.5}}],
        "children": [{"name": "Throw Grenade Point", "position": [0.3, 1.0]}]}
    dummy = {
        "name": "Dummy Preview", "tag": "Enemy", "layer": "Body Enemy", "position": [1.1, 0.56],
        "components": [
            {"type": "SpriteRenderer", "sprite": "Sprites/Preview/dummy", "sortingOrder": 8},
            {"type": "Rigidbody2D", "bodyType": "Dynamic", "gravityScale": 0,
             "constraints": ["FreezePositionX", "FreezePositionY", "FreezeRotation"]},
            {"type": "BoxCollider2D", "size": [0.44, 1.1]},
            {"type": "DummyPreview", "sprite": "@Dummy Preview", "textDamageTMP": "Battle/Text Damage",
             "showTexts": ["Ratata", "Oh nooo!", "Oops!!"], "colorText": "#FFE14DFF"}]}
    ground = {
        "name": "Ground", "layer": "Ground", "position": [0, -0.08], "scale": [10, 1],
        "components": [
            {"type": "BoxCollider2D", "size": [0.64, 0.16]},
            {"type": "SpriteRenderer", "sprite": "Sprites/Preview/ground", "sortingOrder": 5}]}
    pools = {"name": "Pooling Preview", "components": [
        {"type": "PoolingPreviewController", "group": "@Pooling Preview/Group"}], "children": [{"name": "Group"}]}
    return {"name": "Weapon Preview", "components": [], "children": [ground, dummy, figure, pools]}


def drill():
    return {"objects": [
        {"name": "Main Camera", "position": {"x": 0, "y": 0.9, "z": -10},
         "components": [{"type": "Camera", "orthographicSize": 1.6,
                         "backgroundColor": "#2E3C4CFF"}]},
        {"name": "Drill", "components": [{"type": "WeaponPreviewDrill", "figure": "@Weapon Preview/Dudod Preview"}],
         "children": [{"template": "UI/Weapon Preview", "name": "Weapon Preview"}]},
    ]}


def main():
    for gid in GUN_STATS:
        write_json(os.path.join(ROOT, "Gun Preview", "gun_preview_%d.json" % gid), gun_preview(gid))
    for kind, pool, effect, _, _ in BULLETS.values():
        write_json(os.path.join(ROOT, "Bullet Preview", kind + ".json"), bullet_preview(kind, pool, effect))
    for gid in GRENADE_STATS:
        write_json(os.path.join(ROOT, "Grenade Preview", "grenade_preview_%d.json" % gid), grenade_preview(gid))
    for mid in MELEE:
        write_json(os.path.join(ROOT, "Melee Weapon Preview", "melee_weapon_preview_%d.json" % mid),
                   melee_preview(mid))
    spr = os.path.join(ROOT, "Sprites", "Preview")
    os.makedirs(spr, exist_ok=True)
    dummy_png(os.path.join(spr, "dummy.png"))
    spark_png(os.path.join(spr, "spark_red.png"), (200, 30, 30))
    spark_png(os.path.join(spr, "spark_blue.png"), (30, 120, 220))
    ground_png(os.path.join(spr, "ground.png"))
    write_json(os.path.join(ROOT, "UI", "Weapon Preview.json"), stage())
    write_json(os.path.join(ROOT, "Scenes", "Weapon Preview Drill.json"), drill())


if __name__ == "__main__":
    main()
