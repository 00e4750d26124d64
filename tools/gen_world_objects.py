#!/usr/bin/env python3
"""The campaign's world objects and scrolling backgrounds: their pictures
(resources/Sprites/World/Map <m>/, one palette per map), the obstacles' stat
assets (resources/Scriptable Object/Obstacle/) and the template nodes that
tools/gen_campaign_maps.py places in the stages.

Pure standard library. 100 pixels are one world unit.

Objects and why they sit where they do (gen_campaign_maps.py places them):
  crate, barrel  obstacles on the walkway, short enough to jump (0.7 high) and
                 breakable; a barrel stands by a zone's enemies so shooting
                 it hurts them (its blast reaches 1 unit)
  bridge         an explosive bridge over a shallow trench (0.7 deep) that the
                 hero can always climb out of; poison water in the trench on
                 the lab and jungle maps
  lift           rides once from the walkway up to a ledge that ends in a drop
                 back to the walkway, so riding it never strands the hero
  shuttle, bar   above the walkway (the hero walks under them) and optional
  puddle         a thin pool of poison on the walkway, crossed in a second
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from picturekit import CLEAR, clamp, write_json, write_png  # noqa: E402

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources")
SPRITES = os.path.join(ROOT, "Sprites", "World")

# Per map: the sky's two ends, the far band, the layers, the wood and metal of
# the objects, the poison. Desert (sand, sun), lab (steel, cyan), jungle
# (greens, mud).
LOOK = {
    1: {"sky_top": (120, 180, 235), "sky_low": (250, 222, 170), "far": (214, 170, 110), "mid": (190, 140, 80),
        "near": (160, 110, 60), "cloud": (255, 250, 240), "wood": (176, 122, 66), "metal": (150, 120, 90),
        "poison": (120, 200, 60), "accent": (230, 80, 40)},
    2: {"sky_top": (18, 24, 34), "sky_low": (46, 62, 80), "far": (52, 68, 86), "mid": (70, 90, 110),
        "near": (92, 110, 128), "cloud": (90, 220, 235), "wood": (120, 130, 140), "metal": (96, 112, 128),
        "poison": (110, 240, 90), "accent": (60, 220, 240)},
    3: {"sky_top": (120, 190, 170), "sky_low": (200, 230, 170), "far": (70, 120, 60), "mid": (50, 95, 40),
        "near": (36, 72, 30), "cloud": (235, 245, 235), "wood": (110, 80, 45), "metal": (90, 96, 70),
        "poison": (150, 210, 40), "accent": (230, 90, 60)},
}

GROUND_LAYER = "Ground"
OBSTACLE_LAYER = "Obstacle"


def sprite_path(m, name):
    return f"Sprites/World/Map {m}/{name}"


def mix(a, b, t):
    return tuple(clamp(a[i] + (b[i] - a[i]) * t) for i in range(3))


def shade(c, f):
    return tuple(clamp(v * f) for v in c)


# ---------------------------------------------------------------- pictures

def sky(m):
    look = LOOK[m]

    def px(x, y):
        return mix(look["sky_top"], look["sky_low"], y / 255.0) + (255,)
    return 8, 256, px


def far_band(m):
    """A repeating skyline band: dunes, lab towers or the canopy."""
    look = LOOK[m]
    w, h = 512, 160

    def height(x):
        t = 2 * math.pi * x / w
        if m == 1:
            return 60 + 30 * math.sin(t) + 16 * math.sin(3 * t + 1)
        if m == 2:
            k = (x // 48) % 5
            return 50 + k * 18 if (x % 48) > 6 else 30
        return 70 + 22 * math.sin(2 * t) + 12 * math.sin(7 * t + 2) + 6 * math.sin(17 * t)

    def px(x, y):
        top = h - height(x)
        if y < top:
            return CLEAR
        if m == 2 and (x % 48) > 10 and (y % 22) < 5 and (x % 12) < 6:
            return look["accent"] + (150,)
        return shade(look["far"], 0.9 + 0.1 * (y - top) / h) + (255,)
    return w, h, px


def clouds(m):
    look = LOOK[m]
    w, h = 512, 96
    blobs = [(60, 40, 34), (110, 50, 26), (250, 34, 30), (300, 44, 40), (420, 52, 24)]

    def px(x, y):
        a = 0.0
        for bx, by, r in blobs:
            for dx in (-w, 0, w):
                d = math.hypot(x - bx - dx, (y - by) * 1.8)
                a = max(a, 1 - d / r)
        if a <= 0:
            return CLEAR
        alpha = 120 if m == 2 else 200
        return look["cloud"] + (clamp(alpha * min(1, a * 2.5)),)
    return w, h, px


def layer_object(m, depth):
    """A standing piece of scenery: far, mid or near."""
    look = LOOK[m]
    col = look[{"far": "far", "mid": "mid", "near": "near"}[depth]]
    col = shade(col, {"far": 0.85, "mid": 0.85, "near": 0.8}[depth])
    w, h = {"far": (260, 220), "mid": (140, 170), "near": (110, 70)}[depth]

    def px(x, y):
        u, v = (x + 0.5) / w, 1 - (y + 0.5) / h  # v from the bottom
        if m == 1:  # dunes far, cacti mid, rocks near
            if depth == "far":
                inside = v < 0.9 * math.exp(-((u - 0.5) / 0.3) ** 2)
            elif depth == "mid":
                trunk = abs(u - 0.5) < 0.1 and v < 0.95
                arm = (abs(u - 0.25) < 0.07 and 0.35 < v < 0.7) or (abs(u - 0.75) < 0.07 and 0.45 < v < 0.8)
                link = (0.25 < u < 0.5 and abs(v - 0.38) < 0.06) or (0.5 < u < 0.75 and abs(v - 0.48) < 0.06)
                inside = trunk or arm or link
            else:
                inside = ((u - 0.5) / 0.5) ** 2 + (v / 0.9) ** 2 < 1
        elif m == 2:  # towers far, machines mid, pipes near
            if depth == "far":
                inside = abs(u - 0.5) < 0.22 and v < 0.95 or abs(u - 0.5) < 0.4 and v < 0.45
            elif depth == "mid":
                inside = 0.1 < u < 0.9 and v < 0.7 or abs(u - 0.3) < 0.06 and v < 0.95
                if inside and abs(v - 0.45) < 0.05 and 0.2 < u < 0.8:
                    return look["accent"] + (255,)
            else:
                inside = abs(v - 0.4) < 0.2 or (abs(u - 0.15) < 0.08 or abs(u - 0.85) < 0.08) and v < 0.7
        else:  # trees far and mid, ferns near
            if depth in ("far", "mid"):
                crown = ((u - 0.5) / 0.45) ** 2 + ((v - 0.65) / 0.33) ** 2 < 1
                trunk = abs(u - 0.5) < 0.07 and v < 0.5
                if trunk and not crown:
                    return shade(look["wood"], 0.7) + (255,)
                inside = crown
            else:
                inside = any(abs(u - (0.5 + 0.4 * math.sin(a)) * 1) < 0.07 * (1 - v) + 0.01 and v < 0.9 - abs(a) * 0.3
                             for a in (-1.2, -0.6, 0, 0.6, 1.2))
        if not inside:
            return CLEAR
        light = 1.0 + 0.12 * (0.5 - u)
        return shade(col, light) + (255,)
    return w, h, px


def crate(m):
    look = LOOK[m]
    w = h = 70

    def px(x, y):
        if x < 4 or y < 4 or x > w - 5 or y > h - 5:
            return shade(look["wood"], 0.55) + (255,)
        if abs(x - y) < 4 or abs(x + y - (w - 1)) < 4:
            return shade(look["wood"], 0.75) + (255,)
        return look["wood"] + (255,)
    return w, h, px


def barrel(m):
    look = LOOK[m]
    w, h = 60, 70

    def px(x, y):
        u = (x - 29.5) / 30
        if abs(u) > 1:
            return CLEAR
        base = look["accent"]
        if y % 23 < 4:
            base = shade(base, 0.55)
        if 26 < y < 44 and abs(x - 29.5) < 9:
            return (250, 230, 60, 255) if (x + y) % 6 < 3 else (30, 30, 30, 255)
        return shade(base, 1.1 - 0.4 * u * u) + (255,)
    return w, h, px


def planks(m, w, h, metal=False):
    look = LOOK[m]
    col = look["metal"] if metal else look["wood"]

    def px(x, y):
        if y < 3 or y > h - 4:
            return shade(col, 0.6) + (255,)
        if not metal and x % 40 < 3:
            return shade(col, 0.7) + (255,)
        if metal and (x % 30 < 3 or (x % 30 == 15 and y % 6 < 3)):
            return shade(col, 0.75) + (255,)
        return shade(col, 1.0 + 0.05 * math.sin(x * 0.7)) + (255,)
    return w, h, lambda x, y: px(x, y)


def charge(m):
    def px(x, y):
        if x < 2 or y < 2 or x > 21 or y > 13:
            return (40, 40, 40, 255)
        if 8 < x < 15 and 5 < y < 10:
            return (230, 30, 30, 255)
        return (90, 110, 70, 255)
    return 24, 16, px


def poison(m):
    look = LOOK[m]
    w, h = 128, 32

    def px(x, y):
        wave = 3 * math.sin(2 * math.pi * x / 64)
        if y < 4 + wave:
            return CLEAR
        bubble = any((x - bx) ** 2 + (y - by) ** 2 < 10 for bx, by in ((20, 14), (70, 20), (104, 12)))
        c = shade(look["poison"], 1.25) if bubble else shade(look["poison"], 0.85 + 0.1 * math.sin(x * 0.2))
        return c + (215,)
    return w, h, px


def ground_tile(m):
    """The trench's and ledges' fill: a stone (desert, jungle) or plate (lab) pattern."""
    look = LOOK[m]
    col = shade(look["near"], 0.9)

    def px(x, y):
        if m == 2:
            edge = x % 50 < 2 or y % 50 < 2
        else:
            edge = (x + (25 if (y // 25) % 2 else 0)) % 50 < 2 or y % 25 < 2
        return shade(col, 0.7) + (255,) if edge else col + (255,)
    return 100, 100, px


def walkway(m):
    """One unit of the walkway: a lighter top edge over the fill."""
    look = LOOK[m]
    top = {1: (236, 200, 140), 2: (150, 165, 180), 3: (90, 150, 60)}[m]
    fill = shade(look["near"], {1: 1.2, 2: 0.8, 3: 0.9}[m])

    def px(x, y):
        if y < 12 + 3 * math.sin(x * 0.25):
            return top + (255,)
        if (x * 7 + y * 13) % 37 == 0:
            return shade(fill, 0.75) + (255,)
        return shade(fill, 1.0 - 0.3 * (y / 400.0)) + (255,)
    return 100, 400, px


def pictures():
    for m in (1, 2, 3):
        out = os.path.join(SPRITES, f"Map {m}")
        os.makedirs(out, exist_ok=True)
        items = {
            "sky": sky(m), "far_band": far_band(m), "clouds": clouds(m),
            "far_object": layer_object(m, "far"), "mid_object": layer_object(m, "mid"),
            "near_object": layer_object(m, "near"),
            "crate": crate(m), "barrel": barrel(m), "bridge": planks(m, 200, 30),
            "lift": planks(m, 200, 30, metal=True), "bar": planks(m, 300, 25, metal=True),
            "lift_side": planks(m, 16, 160, metal=True), "charge": charge(m), "poison": poison(m),
            "ground_tile": ground_tile(m), "walkway": walkway(m),
        }
        for name, (w, h, fn) in items.items():
            write_png(os.path.join(out, name + ".png"), w, h, fn)


def stat_assets():
    base = {"assetType": "SO_BaseUnitStats", "_bulletSpeed": 0.0, "_moveSpeed": 0.0, "_attackTimePerSecond": 0.0,
            "_criticalRate": 0, "_criticalDamageBonus": 0}
    # A crate takes a few rifle shots; a barrel one or two and its blast
    # finishes a soldier of the early stages.
    write_json(os.path.join(ROOT, "Scriptable Object", "Obstacle", "Crate.json"),
               dict(base, _damage=0.0, _hp=60.0))
    write_json(os.path.join(ROOT, "Scriptable Object", "Obstacle", "Barrel.json"),
               dict(base, _damage=120.0, _hp=20.0))


# ---------------------------------------------------------------- template nodes

def _pos(x, y):
    return {"x": round(x, 2), "y": round(y, 2)}


def _sprite(m, name, order=0, color=None):
    s = {"type": "SpriteRenderer", "sprite": sprite_path(m, name), "sortingOrder": order}
    if color:
        s["color"] = color
    return s


def obstacle(m, name, x, ground_top, kind):
    """A crate (breaks) or a barrel (breaks and blasts) standing on the walkway."""
    size = (0.7, 0.7) if kind == "crate" else (0.6, 0.7)
    comp = {"type": "DestructibleUnit", "statsPath": f"Scriptable Object/Obstacle/{kind.title()}",
            "isDealDamageAround": kind == "barrel", "layerVictimExplode": ["Body Enemy", "Foot Enemy", "Obstacle"],
            "destructEffect": 4 if kind == "barrel" else 6, "yOffsetSpawnEffect": 0.2}
    return {"name": name, "tag": "Destructible Obstacle", "layer": OBSTACLE_LAYER,
            "position": _pos(x, ground_top + size[1] / 2), "components": [
                _sprite(m, kind, order=2), {"type": "BoxCollider2D", "size": list(size), "friction": 0.4}, comp]}


def _solid(name, x, y, w, h, m, picture, layer=GROUND_LAYER, order=1, tag="Map"):
    return {"name": name, "tag": tag, "layer": layer, "position": _pos(x, y), "components": [
        {"type": "MeshRenderer", "material": {"texture": sprite_path(m, picture), "scale": [w, h]},
         "size": [round(w, 2), round(h, 2)], "sortingOrder": order},
        {"type": "BoxCollider2D", "size": [round(w, 2), round(h, 2)], "friction": 0.4}]}


def _poison_water(m, name, x, y, w, h):
    return {"name": name, "layer": "Water", "position": _pos(x, y), "components": [
        {"type": "MeshRenderer", "material": {"texture": sprite_path(m, "poison"), "scale": [round(w / 1.28, 2), 1]},
         "size": [round(w, 2), round(h, 2)], "sortingOrder": 3},
        {"type": "AnimatedUV", "offsetSpeed": [0.15, 0]},
        {"type": "BoxCollider2D", "size": [round(w, 2), round(h, 2)], "isTrigger": True},
        {"type": "PoisonWater"}]}


TRENCH_DEPTH = 0.7


def trench_span(x0, width):
    return x0, x0 + width


def bridge_over_trench(m, name, x0, width, ground_top):
    """The walkway is cut from x0 to x0 + width (the caller leaves the gap);
    this adds the trench's floor, the bridge with its charges and, on the lab
    and jungle maps, poison water at the bottom."""
    x1 = x0 + width
    cx = (x0 + x1) / 2
    floor_top = ground_top - TRENCH_DEPTH
    children = [_solid("Floor", cx, floor_top - 0.5, width + 0.2, 1, m, "ground_tile")]
    charges = []
    for i, dx in enumerate((-width / 3, width / 3)):
        charges.append({"name": f"Charge {i}", "position": _pos(dx, -0.2), "components": [
            _sprite(m, "charge", order=3),
            {"type": "ClipAnimation", "clips": [{"name": "C4", "length": 0.5, "loop": True, "curves": [
                {"channel": "scaleX", "keys": [[0, 1], [0.25, 1.4], [0.5, 1]]},
                {"channel": "scaleY", "keys": [[0, 1], [0.25, 1.4], [0.5, 1]]}]}]}]})
    bridge = {"name": "Bridge", "tag": "Map", "layer": GROUND_LAYER, "position": _pos(cx, ground_top - 0.15),
              "scale": {"x": round(width / 2.0, 3), "y": 1},
              "components": [_sprite(m, "bridge", order=2),
                             {"type": "BoxCollider2D", "size": [2.0, 0.3], "friction": 0.4},
                             {"type": "ExplosiveBridge",
                              "c4": [f"@World/{name}/Bridge/Charge {i}" for i in range(len(charges))]}],
              "children": charges}
    children.append(bridge)
    if m in (2, 3):
        children.append(_poison_water(m, "Poison", cx, floor_top + 0.2, width, 0.4))
    return {"name": name, "children": children}


def lift(m, name, x, ground_top, rise, ledge):
    """A cab on the walkway at x that rides `rise` up once, to a ledge running
    `ledge` units on to the right; the ledge ends in a drop to the walkway."""
    cab_w = 2.0
    top_y = ground_top + rise
    base = {"name": "Base", "tag": "Map", "layer": GROUND_LAYER, "position": _pos(x, ground_top - 0.15),
            "components": [_sprite(m, "lift", order=2),
                           {"type": "BoxCollider2D", "size": [cab_w, 0.3], "friction": 0.4},
                           {"type": "AutoMoveBar"}],
            "children": [
                {"name": "Side Left", "layer": OBSTACLE_LAYER, "position": _pos(-cab_w / 2 - 0.08, 0.95),
                 "components": [_sprite(m, "lift_side", order=2),
                                {"type": "BoxCollider2D", "size": [0.16, 1.6]}]},
                {"name": "Side Right", "layer": OBSTACLE_LAYER, "position": _pos(cab_w / 2 + 0.08, 0.95),
                 "components": [_sprite(m, "lift_side", order=2),
                                {"type": "BoxCollider2D", "size": [0.16, 1.6]}]},
                {"name": "Roof", "layer": GROUND_LAYER, "position": _pos(0, 1.9),
                 "components": [_sprite(m, "lift", order=2), {"type": "BoxCollider2D", "size": [cab_w, 0.2]}]}]}
    trench = {"name": "Pit", "tag": "Map", "layer": GROUND_LAYER, "position": _pos(x, ground_top - 0.65),
              "components": [{"type": "BoxCollider2D", "size": [cab_w + 0.3, 0.4]}]}
    ledge_x0 = x + cab_w / 2 + 0.1
    ledge_node = _solid("Ledge", ledge_x0 + ledge / 2, top_y - 0.2, ledge, 0.4, m, "ground_tile")
    pit_fill = walkway_fill(m, "Pit Fill", x, cab_w + 0.3, ground_top - 0.45)
    lift_node = {"name": name, "position": _pos(0, 0), "children": [
        trench, pit_fill, base, ledge_node, {"name": "Destination", "position": _pos(x, top_y - 0.15)},
        {"name": "Cab", "layer": "Trigger", "position": _pos(x, ground_top + 0.8), "components": [
            {"type": "BoxCollider2D", "size": [cab_w * 0.5, 1.4], "isTrigger": True},
            {"type": "Elevator", "destination": f"@World/{name}/Destination", "top": f"@World/{name}/Base/Roof",
             "baseElevator": f"@World/{name}/Base", "moveSpeed": 1.5,
             "sideColliders": [f"@World/{name}/Base/Side Left", f"@World/{name}/Base/Side Right"]}]}]}
    return lift_node


def shuttle(m, name, x, bottom, top):
    """A platform going up and down on its own, above the walkway."""
    return {"name": name, "children": [
        {"name": "Platform", "tag": "Map", "layer": GROUND_LAYER, "position": _pos(x, bottom),
         "scale": {"x": 0.8, "y": 1},
         "components": [_sprite(m, "lift", order=2), {"type": "BoxCollider2D", "size": [2.0, 0.3], "friction": 0.4},
                        {"type": "AutoMoveBar"}]},
        {"name": "Bottom", "position": _pos(x, bottom)}, {"name": "Top", "position": _pos(x, top)},
        {"name": "Motor", "components": [{"type": "AutomaticElevator", "elevator": f"@World/{name}/Platform",
                                          "botPoint": f"@World/{name}/Bottom", "topPoint": f"@World/{name}/Top"}]}]}


def moving_bar(m, name, points, speed=1.5):
    """A bar travelling round its waypoints, carrying the hero standing on it."""
    pts = [{"name": f"Point {i}", "position": _pos(px, py), "components": [{"type": "Waypoint", "action": 0}]}
           for i, (px, py) in enumerate(points)]
    return {"name": name, "children": pts + [
        {"name": "Bar", "tag": "Map", "layer": GROUND_LAYER, "position": _pos(*points[0]),
         "scale": {"x": 0.7, "y": 1},
         "components": [_sprite(m, "bar", order=2), {"type": "BoxCollider2D", "size": [3.0, 0.25], "friction": 0.4},
                        {"type": "AutoMoveBar"},
                        {"type": "MoveByWaypoints", "speed": speed, "loop": True,
                         "waypoints": [f"@World/{name}/Point {i}" for i in range(len(points))]}]}]}


def walkway_fill(m, name, x, width, ground_top):
    """The look of a walkway segment, from its top well below the view."""
    depth = 4.0
    return {"name": name, "position": _pos(x, ground_top - depth / 2), "components": [
        {"type": "MeshRenderer", "material": {"texture": sprite_path(m, "walkway"), "scale": [round(width, 2), 1]},
         "size": [round(width, 2), depth], "sortingOrder": 1}]}


def platform_look(m, w, h):
    """A platform drawn on its own (scaled) box: the look sized to the box."""
    return {"type": "MeshRenderer", "material": {"texture": sprite_path(m, "ground_tile"), "scale": [w, 1]},
            "size": [1, 1], "sortingOrder": 1}


def puddle(m, name, x, ground_top, width):
    return _poison_water(m, name, x, ground_top + 0.1, width, 0.2)


def backdrop(m, x0, x1, rnd):
    """The sky, a far skyline scrolling with the camera, drifting clouds and
    three layers of scenery that slide against the camera's moves."""
    width = x1 - x0 + 40
    cx = (x0 + x1) / 2
    nodes = [
        {"name": "Sky", "position": _pos(cx, 2), "components": [
            {"type": "MeshRenderer", "material": {"texture": sprite_path(m, "sky"), "scale": [1, 1]},
             "size": [round(width, 2), 18], "sortingOrder": -100}]},
        {"name": "Skyline", "position": _pos(cx, -0.4), "components": [
            {"type": "MeshRenderer", "material": {"texture": sprite_path(m, "far_band"),
                                                  "scale": [round(width / 5.12, 2), 1]},
             "size": [round(width, 2), 1.6], "sortingOrder": -90},
            {"type": "ParalaxUV", "speed": 0.01, "render": "@Background/Skyline"}]},
        {"name": "Clouds", "position": _pos(cx, 4.2), "components": [
            {"type": "MeshRenderer", "material": {"texture": sprite_path(m, "clouds"),
                                                  "scale": [round(width / 7.0, 2), 1]},
             "size": [round(width, 2), 1.3], "sortingOrder": -85},
            {"type": "AnimatedUV", "offsetSpeed": [0.02 if m != 2 else 0.05, 0]}]},
    ]
    layers = {"far": [], "mid": [], "near": []}
    spacing = {"far": 7.0, "mid": 5.0, "near": 4.0}
    base_y = {"far": -1.9, "mid": -2.15, "near": -2.65}
    order = {"far": -80, "mid": -70, "near": -60}
    for depth in ("far", "mid", "near"):
        x = x0 - 10 + rnd.uniform(0, spacing[depth])
        i = 0
        while x < x1 + 10:
            h = {"far": 2.2, "mid": 1.7, "near": 0.7}[depth]
            layers[depth].append(f"@Background/{depth.title()} {i}")
            nodes.append({"name": f"{depth.title()} {i}", "position": _pos(x, base_y[depth] + h / 2 - 0.4),
                          "components": [_sprite(m, f"{depth}_object", order=order[depth])]})
            x += spacing[depth] * rnd.uniform(0.7, 1.3)
            i += 1
    nodes += [{"name": "Strip End", "position": _pos(x0 - 10, 0)}, {"name": "Strip Start", "position": _pos(x1 + 10, 0)}]
    parallax = {"type": "ParalaxObject", "nearSpeed": 0.9, "middleSpeed": 0.5, "farSpeed": 0.25,
                "endPoint": "@Background/Strip End", "startPoint": "@Background/Strip Start",
                "nearObjects": layers["near"], "middleObjects": layers["mid"], "farObjects": layers["far"]}
    return {"name": "Background", "components": [parallax], "children": nodes}


def main():
    pictures()
    stat_assets()


if __name__ == "__main__":
    main()
