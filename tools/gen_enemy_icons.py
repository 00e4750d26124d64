#!/usr/bin/env python3
"""Writes resources/Sprites/Enemy Icon/<id>.png, one icon per enemy kind.

Each icon is the kind's own rig (resources/Skeletons/<rig>.json, default
skin) posed at the end of its aim animation where it has one, with the
weapon the kind carries in battle put on the bone the game puts it on, so an
icon reads as the unit the player meets. The parts are drawn from their
pictures in resources/Sprites/, fitted into the square with a small margin.
Pure standard library.
"""
import json
import math
import os
import struct
import sys
import zlib

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from picturekit import CLEAR, clamp, write_png  # noqa: E402

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources")
SIZE = 128
MARGIN = 8
SAMPLES = 3  # per pixel side, for smooth edges

# id -> (rig, pose animation, weapons: (bone, picture, x, y, rotation)
# centred on the bone as the game holds them, extra slot attachments shown).
AIM = "aim"
KINDS = {
    0: ("enemy_rifle", AIM, [("gun", "Sprites/Enemy/Rifle/gun_map1", 0, 0, 0)], {}),
    1: ("enemy_general", AIM, [("gun", "Sprites/Enemy/General/pistol", 0, 0, 0)], {}),
    2: ("enemy_grenade", AIM, [("gun", "Sprites/Enemy/Grenade/rifle", 0, 0, 0)], {}),
    3: ("enemy_knife", None, [("knife", "Sprites/Enemy/Knife/knife", 0, 0, 0)], {}),
    4: ("enemy_sniper", AIM, [("gun", "Sprites/Enemy/Sniper/sniper_rifle", 0, 0, 0)], {}),
    5: ("enemy_fire", "shoot", [("gun", "Sprites/Enemy/Fire/flamer", 0, 0, 0)], {"back": "tank"}),
    7: ("enemy_parachutist", "parachute", [("gun", "Sprites/Enemy/Rifle/gun_map1", 0, 0, 0)], {}),
    8: ("enemy_monkey", None, [], {}),
    11: ("enemy_bazooka", AIM, [("gun", "Sprites/Enemy/Bazooka/bazooka", 0, 0, 0)], {}),
    100: ("enemy_helicopter", None, [], {}),
    101: ("enemy_bomber", None, [], {}),
    102: ("enemy_tank", None, [], {}),
    103: ("enemy_tank_cannon", None, [], {}),
    1000: ("boss_megatron", None, [], {}),
    1001: ("boss_megatank", None, [], {}),
    1002: ("boss_venom", None, [], {}),
    1004: ("boss_professor", None, [], {}),
    1005: ("boss_monkey", None, [], {}),
}


def read_png(path):
    """8-bit RGBA or RGB PNG -> (w, h, rows of (r, g, b, a))."""
    with open(path, "rb") as f:
        data = f.read()
    pos, idat, w = 8, b"", 0
    while pos < len(data):
        n, tag = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + n]
        if tag == b"IHDR":
            w, h, depth, ctype = struct.unpack(">IIBB", body[:10])
            if depth != 8 or ctype not in (2, 6):
                raise ValueError(f"{path}: only 8-bit RGB/RGBA pictures")
        elif tag == b"IDAT":
            idat += body
        pos += 12 + n
    bpp = 4 if ctype == 6 else 3
    raw = zlib.decompress(idat)
    stride = w * bpp
    prev = bytearray(stride)
    rows = []
    for y in range(h):
        kind = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - bpp] if i >= bpp else 0
            b = prev[i]
            c = prev[i - bpp] if i >= bpp else 0
            if kind == 1:
                line[i] = (line[i] + a) & 255
            elif kind == 2:
                line[i] = (line[i] + b) & 255
            elif kind == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append([tuple(line[x * bpp:x * bpp + bpp]) + ((255,) if bpp == 3 else ()) for x in range(w)])
        prev = line
    return w, h, rows


def mat(x, y, rot, sx=1.0, sy=1.0):
    c, s = math.cos(math.radians(rot)), math.sin(math.radians(rot))
    return (c * sx, -s * sy, x, s * sx, c * sy, y)


def mul(a, b):
    return (a[0] * b[0] + a[1] * b[3], a[0] * b[1] + a[1] * b[4], a[0] * b[2] + a[1] * b[5] + a[2],
            a[3] * b[0] + a[4] * b[3], a[3] * b[1] + a[4] * b[4], a[3] * b[2] + a[4] * b[5] + a[5])


def apply(m, x, y):
    return m[0] * x + m[1] * y + m[2], m[3] * x + m[4] * y + m[5]


def pose(rig, name):
    """Per bone (rotation, x, y added to the setup pose; scale or None) at the
    animation's last keys, so a soldier holds his weapon up as in battle."""
    extra = {}
    anim = rig.get("animations", {}).get(name) if name else None
    for bone, tls in (anim or {}).get("bones", {}).items():
        rot = tls.get("rotate", [{}])[-1].get("angle", 0)
        tr = tls.get("translate", [{}])[-1]
        sc = tls.get("scale", [None])[-1]
        extra[bone] = (rot, tr.get("x", 0), tr.get("y", 0), (sc["x"], sc["y"]) if sc else None)
    return extra


def parse_color(text):
    text = text.lstrip("#")
    vals = [int(text[i:i + 2], 16) for i in range(0, len(text), 2)]
    return tuple(vals + [255] * (4 - len(vals)))


def quads(rig_name, anim, weapons, show):
    """The drawn parts in drawing order: (matrix, width, height, picture or colour)."""
    with open(os.path.join(ROOT, "Skeletons", rig_name + ".json")) as f:
        rig = json.load(f)
    extra = pose(rig, anim)
    world = {}
    for b in rig["bones"]:
        r, dx, dy, sc = extra.get(b["name"], (0, 0, 0, None))
        sx, sy = sc if sc else (b.get("scaleX", 1), b.get("scaleY", 1))
        local = mat(b.get("x", 0) + dx, b.get("y", 0) + dy, b.get("rotation", 0) + r, sx, sy)
        world[b["name"]] = mul(world[b["parent"]], local) if "parent" in b else local
    skin = rig["skins"]["default"]
    parts = []
    for slot in rig["slots"]:
        att = skin.get(slot["name"], {}).get(show.get(slot["name"], slot.get("attachment")))
        if not att:
            continue
        m = mul(world[slot["bone"]], mat(att.get("x", 0), att.get("y", 0), att.get("rotation", 0)))
        if att.get("type") == "sprite":
            parts.append((m, att["width"], att["height"], att["path"]))
        else:
            parts.append((m, att["width"], att["height"], parse_color(att.get("color", "#808080"))))
        if slot["name"] == "armFront":
            # Weapons sit between the body and the front arm's hand, as in battle.
            for bone, path, x, y, rot in weapons:
                w, h, _ = picture(path)
                parts.insert(len(parts) - 1, (mul(world[bone], mat(x, y, rot)), w / 100, h / 100, path))
    return parts


_pictures = {}


def picture(path):
    if path not in _pictures:
        _pictures[path] = read_png(os.path.join(ROOT, path + ".png"))
    return _pictures[path]


def over(dst, src):
    sa = src[3] / 255
    if sa <= 0:
        return dst
    da = dst[3] * (1 - sa)
    a = sa + da
    return tuple((src[i] * sa + dst[i] * da) / a for i in range(3)) + (a,)


def render(parts):
    corners = [apply(m, sx * w / 2, sy * h / 2) for m, w, h, _ in parts for sx in (-1, 1) for sy in (-1, 1)]
    x0, x1 = min(c[0] for c in corners), max(c[0] for c in corners)
    y0, y1 = min(c[1] for c in corners), max(c[1] for c in corners)
    scale = (SIZE - 2 * MARGIN) / max(x1 - x0, y1 - y0)
    cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
    n = SIZE * SAMPLES
    acc = [[(0.0, 0.0, 0.0, 0.0)] * n for _ in range(n)]
    for m, w, h, src in parts:
        # Inverse of the part's matrix maps a sample back into the part's box.
        det = m[0] * m[4] - m[1] * m[3]
        if abs(det) < 1e-9:
            continue
        inv = (m[4] / det, -m[1] / det, -m[3] / det, m[0] / det)
        pts = [apply(m, sx * w / 2, sy * h / 2) for sx in (-1, 1) for sy in (-1, 1)]
        px = [((p[0] - cx) * scale + SIZE / 2) * SAMPLES for p in pts]
        py = [(SIZE / 2 - (p[1] - cy) * scale) * SAMPLES for p in pts]
        pw, ph, rows = picture(src) if isinstance(src, str) else (1, 1, [[src]])
        for sy_ in range(max(0, int(min(py))), min(n, int(max(py)) + 1)):
            wy = cy + (SIZE / 2 - (sy_ + 0.5) / SAMPLES) / scale
            row = acc[sy_]
            for sx_ in range(max(0, int(min(px))), min(n, int(max(px)) + 1)):
                wx = cx + ((sx_ + 0.5) / SAMPLES - SIZE / 2) / scale
                dx, dy = wx - m[2], wy - m[5]
                u = inv[0] * dx + inv[1] * dy
                v = inv[2] * dx + inv[3] * dy
                if abs(u) > w / 2 or abs(v) > h / 2:
                    continue
                tx = min(pw - 1, int((u / w + 0.5) * pw))
                ty = min(ph - 1, int((0.5 - v / h) * ph))
                row[sx_] = over(row[sx_], rows[ty][tx])
    out = []
    for y in range(SIZE):
        line = []
        for x in range(SIZE):
            r = g = b = a = 0.0
            for j in range(SAMPLES):
                for i in range(SAMPLES):
                    p = acc[y * SAMPLES + j][x * SAMPLES + i]
                    r, g, b, a = r + p[0] * p[3], g + p[1] * p[3], b + p[2] * p[3], a + p[3]
            line.append((clamp(r / a), clamp(g / a), clamp(b / a), clamp(a * 255 / SAMPLES ** 2)) if a else CLEAR)
        out.append(line)
    return out


def main():
    folder = os.path.join(ROOT, "Sprites", "Enemy Icon")
    os.makedirs(folder, exist_ok=True)
    for unit, (rig, anim, weapons, show) in sorted(KINDS.items()):
        img = render(quads(rig, anim, weapons, show))
        write_png(os.path.join(folder, f"{unit}.png"), SIZE, SIZE, lambda x, y, img=img: img[y][x])


if __name__ == "__main__":
    main()
