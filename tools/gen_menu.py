#!/usr/bin/env python3
"""Writes the "Menu" scene: its pictures (resources/Sprites/Menu/, drawn
shapes), the scene (resources/Scenes/Menu.json) and the settings screen that
the popup root holds (resources/UI/Setting.json), laid out for a phone held
sideways (1280 x 720 reference; the edges hang on the screen's edges so a
wider phone only spreads them).

Every label is a localisation term (resources/Localization/*/menu.json), so
the screens read in English and in Persian. Pure standard library.
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from picturekit import clamp, in_poly, node, rt, write_json, write_png as write_png_at  # noqa: E402
import menu_skills  # noqa: E402
import menu_shop  # noqa: E402
import menu_upgrades  # noqa: E402
import menu_tournament  # noqa: E402
import gen_tutorial  # noqa: E402

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources")
SPR = os.path.join(ROOT, "Sprites", "Menu")
MAPS = 4
STAGES_PER_MAP = 8
RANKS = 20
SURVIVAL_UNLOCK_STAGE = "1.8"  # MainMenu::kSurvivalUnlockStage


# ---------------------------------------------------------------- pictures

def write_png(name, w, h, pixel):
    write_png_at(os.path.join(SPR, name + ".png"), w, h, pixel)


def rounded(w, h, fill, border, bw=4, radius=18, icon=None, shade=True):
    """A rounded box with a border, a light top half and an optional icon
    function of (u, v) in -1..1 (u right, v up) over a square at the centre."""
    s = min(w, h) / 2.0

    def px(x, y):
        dx = max(radius - x, 0, x - (w - 1 - radius))
        dy = max(radius - y, 0, y - (h - 1 - radius))
        d = math.hypot(dx, dy)
        if d > radius:
            return (0, 0, 0, 0)
        a = clamp(255 * min(1.0, radius - d + 0.5))
        if icon is not None:
            u, v = (x - (w - 1) / 2.0) / s, ((h - 1) / 2.0 - y) / s
            if icon(u, v):
                return (255, 255, 255, a)
        if d > radius - bw or x < bw or y < bw or x >= w - bw or y >= h - bw:
            return (*border, a)
        k = 1.12 if (shade and y < h * 0.45) else 1.0
        return (clamp(fill[0] * k), clamp(fill[1] * k), clamp(fill[2] * k), a)
    return px


def disc(size, fill, ring, icon=None, ring_w=5):
    c = (size - 1) / 2.0

    def px(x, y):
        u, v = (x - c) / c, (c - y) / c
        r = math.hypot(u, v)
        if r > 1:
            return (0, 0, 0, 0)
        a = clamp(255 * min(1.0, (1 - r) * c))
        if icon is not None and icon(u, v):
            return (255, 255, 255, a)
        if r > 1 - ring_w / c:
            return (*ring, a)
        return (*fill, a)
    return px


def star_pts(outer=0.95, inner=0.4):
    pts = []
    for i in range(10):
        a = math.pi / 2 + i * math.pi / 5
        r = outer if i % 2 == 0 else inner
        pts.append((r * math.cos(a), r * math.sin(a)))
    return pts


def star(size, fill, edge):
    c = (size - 1) / 2.0
    outer, inner = star_pts(), star_pts(0.78, 0.3)

    def px(x, y):
        u, v = (x - c) / c, (c - y) / c
        if in_poly(u, v, inner):
            return (*fill, 255)
        if in_poly(u, v, outer):
            return (*edge, 255)
        return (0, 0, 0, 0)
    return px


def icon_lock(u, v):
    body = -0.55 < v < 0.05 and abs(u) < 0.42
    shackle = v >= 0.05 and abs(math.hypot(u, v - 0.05) - 0.28) < 0.08 and v < 0.45
    hole = math.hypot(u, v + 0.22) < 0.09
    return (body and not hole) or shackle


def icon_play(u, v):
    return in_poly(u, v, [(-0.3, 0.45), (0.45, 0), (-0.3, -0.45)])


def icon_gear(u, v):
    r = math.hypot(u, v)
    a = math.atan2(v, u)
    tooth = 0.62 + (0.16 if math.cos(8 * a) > 0.3 else 0)
    return 0.22 < r < tooth


def icon_plus(u, v):
    return (abs(u) < 0.14 and abs(v) < 0.55) or (abs(v) < 0.14 and abs(u) < 0.55)


def icon_arrow(right):
    pts = [(-0.55, 0.2), (0.05, 0.2), (0.05, 0.5), (0.6, 0), (0.05, -0.5), (0.05, -0.2), (-0.55, -0.2)]

    def f(u, v):
        return in_poly(u if right else -u, v, pts)
    return f


def icon_back(u, v):
    return icon_arrow(False)(u, v)


def icon_globe(u, v):
    r = math.hypot(u, v)
    if r > 0.62:
        return False
    if r > 0.52:
        return True
    return abs(u) < 0.05 or abs(v) < 0.05 or abs(math.hypot(u * 2.2, v) - 0.55) < 0.06


def icon_trophy(u, v):
    cup = v > -0.05 and v < 0.55 and abs(u) < 0.42 - (0.55 - v) * 0.25 * 0
    cup = cup and (u * u / 0.17 + (v - 0.55) ** 2 / 0.36 < 1)
    handles = abs(math.hypot(abs(u) - 0.42, v - 0.3) - 0.14) < 0.05 and abs(u) > 0.42
    stem = abs(u) < 0.08 and -0.4 < v <= -0.05
    base = abs(u) < 0.32 and -0.58 < v <= -0.4
    return cup or handles or stem or base


def icon_medal(u, v):
    ribbon = in_poly(u, v, [(-0.35, 0.65), (-0.1, 0.65), (0.1, 0.15), (-0.1, 0.1)]) or \
        in_poly(u, v, [(0.35, 0.65), (0.1, 0.65), (-0.1, 0.15), (0.1, 0.1)])
    return ribbon or math.hypot(u, v + 0.2) < 0.36


def icon_list(u, v):
    return any(abs(v - y) < 0.07 and -0.2 < u < 0.55 for y in (0.35, 0, -0.35)) or \
        any(math.hypot(u + 0.42, v - y) < 0.09 for y in (0.35, 0, -0.35))


def icon_gift(u, v):
    box = -0.55 < v < 0.15 and abs(u) < 0.5
    lid = 0.15 <= v < 0.32 and abs(u) < 0.58
    bow = abs(math.hypot(abs(u) - 0.17, v - 0.46) - 0.13) < 0.05
    ribbon = abs(u) < 0.07
    return (box or lid) and not ribbon or bow or (ribbon and -0.55 < v < 0.32 and False)


def icon_calendar(u, v):
    frame = -0.55 < v < 0.45 and abs(u) < 0.55
    inner = -0.45 < v < 0.2 and abs(u) < 0.45
    rings = abs(v - 0.5) < 0.12 and (abs(u + 0.28) < 0.06 or abs(u - 0.28) < 0.06)
    day = -0.35 < v < 0.05 and -0.1 < u < 0.25
    return (frame and not inner) or rings or day


def icon_cart(u, v):
    basket = in_poly(u, v, [(-0.5, 0.35), (0.55, 0.35), (0.4, -0.15), (-0.35, -0.15)])
    wheels = math.hypot(u + 0.25, v + 0.4) < 0.11 or math.hypot(u - 0.3, v + 0.4) < 0.11
    handle = abs(v - 0.45) < 0.05 and -0.7 < u < -0.45
    return basket or wheels or handle


def icon_video(u, v):
    screen = abs(u + 0.1) < 0.42 and abs(v) < 0.32
    lens = in_poly(u, v, [(0.32, 0.0), (0.62, 0.28), (0.62, -0.28)])
    return screen or lens


def icon_gun(u, v):
    barrel = -0.6 < u < 0.6 and 0.05 < v < 0.25
    grip = in_poly(u, v, [(-0.45, 0.05), (-0.2, 0.05), (-0.32, -0.5), (-0.55, -0.5)])
    mag = -0.05 < u < 0.12 and -0.35 < v <= 0.05
    return barrel or grip or mag


def icon_soldier(u, v):
    head = math.hypot(u, v - 0.35) < 0.22
    helmet = math.hypot(u, v - 0.42) < 0.28 and v > 0.42
    body = in_poly(u, v, [(-0.45, -0.6), (0.45, -0.6), (0.3, 0.08), (-0.3, 0.08)])
    return head or helmet or body


def icon_skull(u, v):
    head = math.hypot(u, v - 0.1) < 0.45
    eyes = math.hypot(abs(u) - 0.18, v - 0.12) < 0.11
    jaw = abs(u) < 0.25 and -0.55 < v < -0.2
    teeth = abs(u) < 0.25 and -0.45 < v < -0.3 and int((u + 0.25) * 20) % 3 == 0
    return (head and not eyes) or (jaw and not teeth)


def icon_bolt(u, v):
    return in_poly(u, v, [(0.12, 0.65), (-0.35, 0.0), (-0.02, 0.0), (-0.12, -0.65), (0.35, 0.05), (0.02, 0.05)])


def icon_skill(u, v):
    return abs(math.hypot(u, v) - 0.45) < 0.09 or icon_bolt(u * 1.6, v * 1.6)


def icon_map(u, v):
    folds = in_poly(u, v, [(-0.6, 0.45), (-0.2, 0.55), (0.2, 0.45), (0.6, 0.55), (0.6, -0.45), (0.2, -0.55),
                           (-0.2, -0.45), (-0.6, -0.55)])
    lines = abs(u + 0.2) < 0.03 or abs(u - 0.2) < 0.03
    return folds and not lines


def icon_question(u, v):
    hook = abs(math.hypot(u, v - 0.22) - 0.28) < 0.09 and not (v < 0.22 and u < 0.05)
    stem = abs(u) < 0.09 and -0.2 < v < 0.0
    dot = math.hypot(u, v + 0.45) < 0.1
    return hook or stem or dot


def background(w, h):
    def px(x, y):
        t = y / (h - 1)
        r = 24 + 20 * t
        g = 36 + 26 * t
        b = 54 + 18 * t
        # faint diagonal stripes, a camouflage tint
        if ((x + y) // 40) % 2 == 0:
            r, g, b = r + 4, g + 5, b + 4
        return (clamp(r), clamp(g), clamp(b), 255)
    return px


def map_page(w, h, land, sea, seed):
    """A map sheet: sea, an island blob and a dotted road between the stage
    buttons' places."""
    def px(x, y):
        u, v = x / (w - 1) * 2 - 1, 1 - y / (h - 1) * 2
        n = 0.55 + 0.12 * math.sin(3 * u + seed) + 0.1 * math.cos(4 * v + 2 * seed) + 0.06 * math.sin(9 * u * v + seed)
        r = math.hypot(u * 0.9, v * 1.2)
        if r < n:
            k = 1 + 0.08 * math.sin(12 * u + seed) * math.cos(10 * v)
            return (clamp(land[0] * k), clamp(land[1] * k), clamp(land[2] * k), 255)
        if r < n + 0.04:
            return (230, 220, 170, 255)
        return (*sea, 255)
    return px


def chest(w, h, wood, band, opened, glow):
    """A wooden chest with metal bands and a lock plate, lit from the top
    left: closed, opened (the lid thrown back over a heap of gold) or ready
    (closed, in a golden glow with sparkles)."""
    outline = (28, 18, 10)

    def shade(c, k):
        return (clamp(c[0] * k), clamp(c[1] * k), clamp(c[2] * k))

    def px(x, y):
        u, v = (x - (w - 1) / 2.0) / (w / 2.0), ((h - 1) / 2.0 - y) / (h / 2.0)
        half = 0.78
        body_top, body_bottom = 0.02, -0.78
        inside = abs(u) < half and body_bottom < v < body_top
        edge = abs(u) < half + 0.05 and body_bottom - 0.05 < v < body_top + 0.03
        k = 1.08 - 0.25 * (u + 1) / 2 - 0.2 * (body_top - v)
        # the body: planks with grain, bands at the sides, the lock plate
        if inside:
            if abs(u) > half - 0.1 or v < body_bottom + 0.1:
                return (*shade(band, 0.95 + 0.15 * v), 255)
            if abs(u) < 0.15 and -0.42 < v < -0.02:
                if math.hypot(u, v + 0.18) < 0.045 or (abs(u) < 0.02 and -0.32 < v < -0.18):
                    return (*outline, 255)
                return (*shade((230, 190, 70), 1.1 - 0.3 * (u + 0.15)), 255)
            plank = ((v - body_bottom) * 5.5) % 1.0
            grain = 0.06 * math.sin(u * 40 + v * 7)
            kk = k + grain - (0.22 if plank < 0.09 else 0)
            if abs(abs(u) - 0.42) < 0.06:
                return (*shade(band, kk + 0.1), 255)
            return (*shade(wood, kk), 255)
        if not opened:
            # the lid: a half drum over the body
            lv = v - body_top
            r = math.hypot(u / (half + 0.02), lv / 0.55)
            if lv >= 0 and r < 1.0:
                if r > 0.88 or abs(abs(u) - 0.42) < 0.06 or lv < 0.07:
                    return (*shade(band, 1.15 - 0.3 * r + 0.2 * lv), 255)
                return (*shade(wood, 1.2 - 0.35 * (u + 1) / 2 - 0.25 * r), 255)
            if lv >= 0 and r < 1.08:
                return (*outline, 255)
        else:
            # the lid thrown back: its dark inside above the body's rear edge
            if abs(u) < half - 0.02 and 0.32 < v < 0.7:
                if abs(u) > half - 0.12 or v > 0.62:
                    return (*shade(band, 0.8), 255)
                return (*shade(wood, 0.45), 255)
            # the gold heap over the rim
            heap = 0.02 + 0.28 * math.cos(u * 1.9) ** 2
            if abs(u) < half - 0.04 and body_top - 0.02 <= v < heap:
                coin = (math.sin(u * 31) * math.sin(v * 37)) > 0.35
                return (255, 236, 120, 255) if coin else (236, 180, 40, 255)
            if abs(u) < half + 0.03 and 0.28 < v < 0.74:
                return (*outline, 255)
        if edge:
            return (*outline, 255)
        if glow:
            d = math.hypot(u, v + 0.1)
            ray = 0.5 + 0.5 * math.cos(math.atan2(v + 0.1, u) * 8)
            sparkle = any(math.hypot(u - a, v - b) < 0.05 for a, b in ((-0.85, 0.7), (0.8, 0.55), (0.55, 0.9), (-0.6, 0.95)))
            if sparkle:
                return (255, 255, 230, 255)
            a = clamp(240 * max(0.0, 1 - d * 0.92) * (0.6 + 0.4 * ray))
            if a > 0:
                return (255, 214, 80, a)
        return (0, 0, 0, 0)
    return px


def survival_caption(w, h, fill, locked, rtl):
    """The survival caption's banner: an icon at the reading start."""
    icon = icon_lock if locked else icon_skull
    r = h / 2.0

    def px(x, y):
        d = rounded(w, h, fill, (255, 255, 255), 3, 16, shade=False)(x, y)
        if d[3] == 0:
            return d
        cx = (w - r) if rtl else r
        u, v = (x - cx) / (r * 0.8), (r - y) / (r * 0.8)
        if icon(u, v):
            return (255, 255, 255, 255)
        return d
    return px


def rank_icon(size, level):
    """A chevron badge: one more chevron every four ranks, the colour by tier."""
    tiers = [(150, 110, 70), (170, 170, 180), (220, 180, 60), (90, 200, 220), (200, 90, 220)]
    tier = min((level - 1) // 4, len(tiers) - 1)
    count = (level - 1) % 4 + 1
    c = (size - 1) / 2.0

    def px(x, y):
        u, v = (x - c) / c, (c - y) / c
        shield = in_poly(u, v, [(-0.8, 0.8), (0.8, 0.8), (0.8, -0.1), (0, -0.9), (-0.8, -0.1)])
        if not shield:
            return (0, 0, 0, 0)
        for i in range(count):
            top = 0.55 - i * 0.32
            if abs(v - (top - abs(u) * 0.45)) < 0.09 and abs(u) < 0.6:
                return (255, 255, 255, 255)
        edge = not in_poly(u, v, [(-0.7, 0.7), (0.7, 0.7), (0.7, -0.05), (0, -0.78), (-0.7, -0.05)])
        return (*((40, 40, 50) if edge else tiers[tier]), 255)
    return px


def pictures():
    os.makedirs(SPR, exist_ok=True)
    white = (235, 240, 245)
    write_png("background", 320, 180, background(320, 180))
    write_png("panel", 96, 96, rounded(96, 96, (26, 36, 50), (110, 150, 190), 4, 22, shade=False))
    write_png("panel_dark", 96, 96, rounded(96, 96, (16, 22, 32), (70, 96, 128), 3, 18, shade=False))
    write_png("header", 96, 64, rounded(96, 64, (14, 20, 30), (60, 80, 110), 2, 12, shade=False))
    colours = {"green": (52, 140, 76), "blue": (44, 96, 160), "red": (168, 52, 48), "orange": (196, 118, 30),
               "purple": (112, 62, 160), "grey": (84, 92, 104), "teal": (30, 132, 140), "gold": (186, 150, 40)}
    for name, fill in colours.items():
        write_png("button_" + name, 96, 64, rounded(96, 64, fill, white, 3, 16))
    icons = {"gear": icon_gear, "plus": icon_plus, "back": icon_back, "globe": icon_globe, "trophy": icon_trophy,
             "medal": icon_medal, "list": icon_list, "gift": icon_gift, "calendar": icon_calendar, "cart": icon_cart,
             "video": icon_video, "gun": icon_gun, "soldier": icon_soldier, "skull": icon_skull, "skill": icon_skill,
             "map": icon_map, "play": icon_play, "lock": icon_lock, "next": icon_arrow(True),
             "previous": icon_arrow(False), "question": icon_question}
    for name, fn in icons.items():
        write_png("icon_" + name, 96, 96, lambda x, y, fn=fn: (255, 255, 255, 255) if fn((x - 47.5) / 48, (47.5 - y) / 48)
                  else (0, 0, 0, 0))
    write_png("badge", 40, 40, disc(40, (220, 50, 50), (255, 255, 255), None, 3))
    write_png("dot_on", 24, 24, disc(24, (255, 214, 64), (255, 255, 255), None, 2))
    write_png("dot_off", 24, 24, disc(24, (70, 80, 96), (160, 170, 180), None, 2))
    write_png("star_on", 64, 64, star(64, (255, 206, 40), (150, 100, 10)))
    write_png("star_off", 64, 64, star(64, (70, 72, 84), (40, 40, 48)))
    write_png("stage_star_on", 28, 28, star(28, (255, 206, 40), (150, 100, 10)))
    write_png("stage_star_off", 28, 28, star(28, (70, 72, 84), (40, 40, 48)))
    write_png("bar_back", 32, 16, rounded(32, 16, (20, 24, 30), (90, 100, 120), 2, 7, shade=False))
    write_png("bar_fill", 32, 16, rounded(32, 16, (80, 200, 110), (40, 120, 60), 2, 7, shade=False))
    # Stage buttons: locked (grey, lock), open (green, play) and Persian
    # looks that mirror the play mark so it points the reading way.
    # The lock sits in the upper half, so the stage's name reads below it.
    small_lock = lambda u, v: icon_lock(u * 2.2, (v - 0.42) * 2.2)  # noqa: E731
    write_png("stage_lock", 96, 96, disc(96, (70, 76, 86), (150, 156, 166), small_lock))
    write_png("stage_lock_fa", 96, 96, disc(96, (70, 76, 86), (150, 156, 166), small_lock))
    write_png("stage_unlock", 96, 96, disc(96, (52, 140, 76), (230, 240, 200), None))
    write_png("stage_unlock_fa", 96, 96, disc(96, (52, 140, 76), (230, 240, 200), None))
    write_png("focus", 128, 128, lambda x, y: (255, 230, 90, clamp(255 * max(0, 1 - abs(math.hypot(x - 63.5, y - 63.5) - 56) / 6))))
    lands = [((200, 170, 100), (40, 90, 130)), ((120, 150, 160), (50, 60, 80)), ((70, 140, 60), (30, 80, 110)),
             ((90, 120, 150), (20, 50, 100))]
    for i, (land, sea) in enumerate(lands):
        write_png(f"map_{i + 1}", 320, 160, map_page(320, 160, land, sea, i * 1.7))
    write_png("chest_normal", 128, 108, chest(128, 108, (150, 92, 44), (120, 124, 132), False, False))
    write_png("chest_ready", 128, 108, chest(128, 108, (170, 104, 48), (236, 190, 70), False, True))
    write_png("chest_opened", 128, 108, chest(128, 108, (150, 92, 44), (120, 124, 132), True, False))
    write_png("tab", 96, 64, rounded(96, 64, (44, 60, 84), (150, 170, 200), 3, 14))
    write_png("tab_highlight", 96, 64, rounded(96, 64, (196, 140, 40), (255, 240, 180), 3, 14))
    write_png("tab_lock", 96, 64, rounded(96, 64, (50, 52, 58), (100, 100, 110), 3, 14, icon=lambda u, v: icon_lock(u * 1.6 + 1.9, v * 1.6)))
    write_png("tick", 48, 48, lambda x, y: (90, 230, 110, 255)
              if (abs((y - 30) + (x - 18)) < 5 and 8 < x < 20) or (abs((y - 30) - (x - 18) * 0.9 + 0) < 5 and 18 <= x < 42)
              else (0, 0, 0, 0))
    write_png("survival_locked", 320, 200, rounded(320, 200, (70, 74, 82), white, 4, 24))
    write_png("survival_unlocked", 320, 200, rounded(320, 200, (150, 40, 36), white, 4, 24))
    write_png("survival_locked_en", 240, 48, survival_caption(240, 48, (50, 54, 62), True, False))
    write_png("survival_unlocked_en", 240, 48, survival_caption(240, 48, (120, 30, 28), False, False))
    write_png("survival_locked_fa", 240, 48, survival_caption(240, 48, (50, 54, 62), True, True))
    write_png("survival_unlocked_fa", 240, 48, survival_caption(240, 48, (120, 30, 28), False, True))
    rank_dir = os.path.join(ROOT, "Sprites", "Rank Icon")
    os.makedirs(rank_dir, exist_ok=True)
    for level in range(1, RANKS + 1):
        write_png_at(os.path.join(rank_dir, f"{level}.png"), 64, 64, rank_icon(64, level))


# ---------------------------------------------------------------- template

def sprite(name):
    return "Sprites/Menu/" + name


def image(name=None, color="#FFFFFFFF", raycast=True, **extra):
    c = {"type": "Image", "color": color, "raycastTarget": raycast}
    if name:
        c["sprite"] = sprite(name) if "/" not in name else name
    c.update(extra)
    return c


def text(value="", size=24, color="#FFFFFFFF", align=4, bold=True):
    return {"type": "Text", "text": value, "font": "DejaVuSans", "fontSize": size, "alignment": align,
            "color": color, "raycastTarget": False, "fontStyle": 1 if bold else 0}


def term_label(name, term, size, box, pos=(0, 0), anchor=(0.5, 0.5), color="#FFFFFFFF", align=4):
    return node(name, [rt(box, pos, anchor), text("", size, color, align), {"type": "HudTermText", "term": term}])


def value_label(name, size, box, pos=(0, 0), anchor=(0.5, 0.5), color="#FFFFFFFF", align=4, value=""):
    return node(name, [rt(box, pos, anchor), text(value, size, color, align)])


def icon(name, box, pos=(0, 0), anchor=(0.5, 0.5), color="#FFFFFFFF"):
    return node("Icon", [rt(box, pos, anchor, (0.5, 0.5)), image("icon_" + name, color, False, preserveAspect=True)])


def badge_dot(name, pos):
    return node(name, [rt((28, 28), pos, (1, 1), (0.5, 0.5)), image("badge", raycast=False)], active=False)


def badge_number(name, pos):
    return node(name, [rt((40, 40), pos, (1, 1), (0.5, 0.5)), image("badge", raycast=False)],
                [value_label("Number", 20, (40, 36), value="0")], active=False)


def menu_button(name, colour, size, pos, anchor=(0.5, 0.5), term=None, icon_name=None, font=24, children=None,
                active=True):
    """A rounded button: an icon at the left (when given), its caption in the
    rest (or centred without an icon)."""
    kids = []
    w, h = size
    if icon_name and term:
        isz = min(h - 16, 64)
        kids.append(icon(icon_name, (isz, isz), (8 + isz / 2, 0), (0, 0.5)))
        kids.append(node("Label", [rt((w - isz - 24, h - 8), (isz + 16, 0), (0, 0.5), (0, 0.5)), text("", font),
                                   {"type": "HudTermText", "term": term}]))
    elif icon_name:
        isz = min(w, h) - 14
        kids.append(icon(icon_name, (isz, isz)))
    elif term:
        kids.append(node("Label", [rt((w - 12, h - 8)), text("", font), {"type": "HudTermText", "term": term}]))
    kids += children or []
    return node(name, [rt(size, pos, anchor), image("button_" + colour), {"type": "Button", "transition": 1}], kids,
                active=active)


def tile_button(name, colour, pos, term, icon_name):
    """A big tile: its icon above, its caption below."""
    return node(name, [rt((240, 210), pos), image("button_" + colour), {"type": "Button", "transition": 1}], [
        icon(icon_name, (100, 100), (0, 30)),
        node("Label", [rt((224, 60), (0, -62)), text("", 26), {"type": "HudTermText", "term": term}]),
    ])


def back_button(pos=(70, -60)):
    return menu_button("Button Back", "grey", (96, 72), pos, (0, 1), icon_name="back")


def panel_frame(name, term, children, active=False):
    """A full-screen panel under the header: a backdrop, its title at the top
    and the back button at the top left."""
    return node(name, [rt(stretch=True), image(None, "#0C121ACC")], [
        node("Frame", [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-40, -120],
                        "anchoredPosition": [0, -40]}, image(None, "#1A2636F2", False)]),
        term_label("Title", term, 34, (700, 56), (0, -110), (0.5, 1), "#FFD54AFF"),
        back_button((80, -112)),
    ] + children, active=active)


def stand_in_panel(name, term, note_term, extra=None):
    return panel_frame(name, term, [term_label("Note", note_term, 24, (900, 120), (0, 0), color="#C8D2DCFF")] +
                       (extra or []))


def header():
    curr = []
    for k, (key, colour, shop) in enumerate([("Coin", "#FFD54AFF", True), ("Gem", "#59D6FFFF", True),
                                            ("Medal", "#F0A050FF", False)]):
        x = -560 + k * 200
        kids = [node("Icon", [rt((40, 40), (28, 0), (0, 0.5), (0.5, 0.5)),
                              image(f"Sprites/Reward Icon/reward_{key.lower()}", raycast=False, preserveAspect=True)]),
                value_label("Text", 22, (90, 36), (54, 0), (0, 0.5), colour, 3, "0")]
        if shop:
            kids.append(menu_button("Button Plus", "green", (36, 36), (-20, 0), (1, 0.5), icon_name="plus"))
        curr.append(node(key, [rt((190, 50), (x, -36), (1, 1)), image("header", raycast=False)], kids))
    rank = node("Rank", [rt((420, 64), (16, -36), (0, 1), (0, 0.5))], [
        node("Rank Icon", [rt((56, 56), (32, 0), (0, 0.5), (0.5, 0.5)), image("Sprites/Rank Icon/1", raycast=False,
                                                                  preserveAspect=True)]),
        value_label("Rank Name", 20, (300, 28), (68, 14), (0, 0.5), "#FFD54AFF", 3),
        value_label("Level", 16, (300, 22), (68, -6), (0, 0.5), "#C8D2DCFF", 3),
        node("Level Bar Back", [rt((147, 12), (68, -24), (0, 0.5), (0, 0.5)), image("bar_back", raycast=False)]),
        node("Level Bar", [rt((15, 12), (68, -24), (0, 0.5), (0, 0.5)), image("bar_fill", raycast=False)]),
        value_label("Player Name", 16, (120, 22), (220, -24), (0, 0.5), "#C8D2DCFF", 3),
    ])
    setting = menu_button("Button Setting", "grey", (60, 56), (-40, -36), (1, 1), icon_name="gear")
    return node("Header", [{"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
                            "sizeDelta": [0, 72], "anchoredPosition": [0, 0]}, image(None, "#0A0F16E0"),
                           {"type": "Header", "playerName": "@Header/Rank/Player Name",
                            "rankName": "@Header/Rank/Rank Name", "rankIcon": "@Header/Rank/Rank Icon",
                            "level": "@Header/Rank/Level", "levelBar": "@Header/Rank/Level Bar",
                            "coin": "@Header/Coin/Text", "gem": "@Header/Gem/Text", "medal": "@Header/Medal/Text",
                            "changeTextPrefab": "UI/Resources Change Text"}],
                [rank] + curr + [setting])


def main_panel():
    # Centre block: campaign, survival, tournament; left column: upgrades;
    # right column: gifts and the shop; bottom row: the small services.
    survival = node("Button Survival", [rt((240, 210), (0, 10)), image("survival_locked"), {"type": "Button", "transition": 1}], [
        icon("skull", (110, 110), (0, 22)),
        node("Caption", [rt((220, 48), (0, -62)), image("survival_locked_en", raycast=False)], [
            term_label("Label", "MainMenu.Survival.Title", 22, (150, 44), (0, 0)),
        ]),
        node("New", [rt((90, 34), (-20, -20), (1, 1), (0.5, 0.5)), image("button_red", raycast=False)],
             [term_label("Label", "MainMenu.New", 18, (86, 30))]),
        node("Open Now", [rt((180, 30), (0, 16), (0.5, 1), (0.5, 0.5)), image("button_gold", raycast=False)],
             [term_label("Label", "MainMenu.OpenNow", 16, (176, 28))]),
    ])
    campaign = tile_button("Button Campaign", "green", (-258, 10), "MainMenu.Campaign", "map")
    tournament = tile_button("Button Tournament", "purple", (258, 10), "MainMenu.Tournament", "trophy")

    left = [
        menu_button("Button Weapon", "orange", (220, 70), (24, 150), (0, 0.5), "MainMenu.Weapon", "gun",
                    children=[badge_dot("Noti", (-6, -6))]),
        menu_button("Button Soldier", "blue", (220, 70), (24, 70), (0, 0.5), "MainMenu.Soldier", "soldier",
                    children=[badge_dot("Noti", (-6, -6)), badge_number("Skill Points", (-40, -6))]),
        menu_button("Button Quests", "teal", (220, 70), (24, -10), (0, 0.5), "MainMenu.Quests", "list",
                    children=[badge_number("Badge", (-6, -6))]),
        menu_button("Button Shop", "gold", (220, 70), (24, -90), (0, 0.5), "MainMenu.Shop", "cart"),
    ]
    right = [
        menu_button("Button Daily Gift", "red", (220, 70), (-24, 150), (1, 0.5), "MainMenu.DailyGift", "calendar", 22,
                    children=[badge_dot("Noti", (-6, -6))]),
        menu_button("Button Free Gift", "green", (220, 70), (-24, 70), (1, 0.5), "MainMenu.FreeGift", "gift", 22,
                    children=[badge_dot("Noti", (-6, -6))]),
        menu_button("Button Rewarded Video", "purple", (220, 70), (-24, -10), (1, 0.5), "MainMenu.RewardedVideo",
                    "video", 22),
        menu_button("Button Update", "orange", (220, 70), (-24, -90), (1, 0.5), "MainMenu.Update", "next",
                    active=False),
    ]
    bottom = [
        menu_button("Button Leaderboard", "blue", (90, 70), (-150, 60), (0.5, 0), icon_name="trophy"),
        menu_button("Button Achievements", "blue", (90, 70), (-50, 60), (0.5, 0), icon_name="medal"),
        menu_button("Button Language", "teal", (200, 70), (100, 60), (0.5, 0), "MainMenu.Language", "globe", 22),
    ]
    more = node("More Games", [rt((260, 70), (-150, 60), (1, 0)), image("panel_dark")], [
        term_label("Text", "MainMenu.MoreGames", 18, (160, 60), (-40, 0)),
        menu_button("Button Open", "green", (80, 50), (-50, 0), (1, 0.5), icon_name="next"),
    ], active=False)
    buttons = left + [campaign, survival, tournament] + right + bottom
    return node("Panel Main Menu", [rt(stretch=True), {"type": "ClipAnimation", "clips": [entry_clip(buttons)],
                                                         "defaultClip": "Enter"}], buttons + [more, menu_shop.offer_button(sys.modules[__name__])])


def entry_clip(buttons):
    """The main screen's entry: the buttons pop in one after the other, the
    centre tiles first. They start at a third of their size, so a press in
    the first frames still lands on them."""
    order = {"Button Campaign": 0, "Button Survival": 0, "Button Tournament": 0}
    curves = []
    for i, b in enumerate(buttons):
        t0 = 0.04 * order.get(b["name"], 1 + i % 5)
        keys = [[0, 0.3], [t0, 0.3], [t0 + 0.18, 1.08], [t0 + 0.28, 1]]
        curves += [{"channel": c, "path": b["name"], "keys": keys} for c in ("scaleX", "scaleY")]
    return {"name": "Enter", "length": 0.5, "curves": curves}


def stage_button(map_no, stage_no, pos):
    sid = f"{map_no}.{stage_no}"
    b = f"@Panel Select Stage/Map Overview {map_no}/Stage {sid}"
    return node(f"Stage {sid}", [rt((84, 84), pos), image("stage_lock"), {"type": "Button", "transition": 1},
                                 {"type": "StageButton", "stageNameId": sid, "icon": b,
                                  "iconLock": sprite("stage_lock"), "iconLockFa": sprite("stage_lock_fa"),
                                  "iconUnlock": sprite("stage_unlock"), "iconUnlockFa": sprite("stage_unlock_fa"),
                                  "starLock": sprite("stage_star_off"), "starUnlock": sprite("stage_star_on"),
                                  "textStageName": b + "/Name", "focus": b + "/Focus",
                                  "stars": [b + f"/Stars/{i}" for i in range(3)]}], [
        node("Focus", [rt((120, 120)), image("focus", raycast=False)], active=False),
        value_label("Name", 22, (80, 30), (0, -14), value=sid),
        node("Stars", [rt((96, 30), (0, -56))],
             [node(str(i), [rt((28, 28), (-30 + 30 * i, 0)), image("stage_star_off", raycast=False)]) for i in range(3)]),
    ])


# Where the eight stage buttons sit on a map page (a winding road).
STAGE_PLACES = [(-420, -88), (-300, 12), (-160, -75), (-30, 40), (100, -65), (220, 45), (340, -50), (440, 40)]


def map_overview(map_no):
    buttons = [stage_button(map_no, s + 1, STAGE_PLACES[s]) for s in range(STAGES_PER_MAP)]
    p = f"@Panel Select Stage/Map Overview {map_no}"
    # Hung under the title, so the chest row below keeps clear of it on a
    # long phone too (a shorter canvas).
    return node(f"Map Overview {map_no}", [rt((1000, 320), (0, -172), (0.5, 1)),
                                           {"type": "MapOverview", "stageButtons": [f"{p}/Stage {map_no}.{s + 1}"
                                                                                  for s in range(STAGES_PER_MAP)]}], [
        node("Sheet", [rt(stretch=True), image(f"map_{map_no}", raycast=False)]),
        term_label("Map Name", f"MainMenu.Map.{map_no}", 26, (500, 40), (0, 136), color="#FFFFFFFF"),
    ] + buttons, active=False)


def difficulty_tab(d, key, x):
    p = f"@Panel Select Stage/Stage Information/Box/Tab {d}"
    return node(f"Tab {d}", [rt((190, 60), (x, 94)), image("tab"), {"type": "Button", "transition": 1},
                             {"type": "ButtonSelectDifficulty", "difficulty": d, "icon": p, "label": p + "/Label Back",
                              "sprIconNormal": sprite("tab"), "sprIconHighlight": sprite("tab_highlight"),
                              "sprIconLock": sprite("tab_lock"), "sprLabelNormal": sprite("tab"),
                              "sprLabelHighlight": sprite("tab_highlight"), "sprLabelLock": sprite("tab_lock")}], [
        node("Label Back", [rt((0, 0)), image(None, "#00000000", False)]),
        node("Highlight", [rt((190, 60)), image("tab_highlight", raycast=False)], active=False),
        term_label("Label", f"MainMenu.Difficulty.{key}", 22, (140, 50)),
        node("Lock", [rt((32, 32), (-16, 0), (1, 0.5)), image("icon_lock", raycast=False)], active=False),
        node("Tick", [rt((36, 36), (-18, 0), (1, 0.5)), image("tick", raycast=False)], active=False),
    ])


def stage_information():
    b = "@Panel Select Stage/Stage Information/Box/"
    keys = ["Normal", "Hard", "Crazy"]
    # Clear of the header at every screen width.
    box = node("Box", [rt((720, 500), (0, -24)), image(None, "#1A2636FA")], [
        value_label("Stage Name", 34, (600, 50), (0, 214), color="#FFD54AFF"),
        # Title, stars, tabs and rewards each keep a gap from the next.
        node("Stars", [rt((200, 50), (0, 160))],
             [node(str(i), [rt((48, 48), (-60 + 60 * i, 0)), image("star_off", raycast=False)],
                   [node("On", [rt((48, 48)), image("star_on", raycast=False)], active=False)])
              for i in range(3)]),
        *[difficulty_tab(d, keys[d], -225 + 225 * d) for d in range(3)],
        term_label("Rewards Label", "MainMenu.Stage.Rewards", 22, (400, 34), (0, 42)),
        node("Rewards", [rt((680, 150), (0, -52))],
             [{"template": "UI/RewardElement", "name": f"Cell {i}"} for i in range(4)]),
        menu_button("Button Close", "grey", (200, 66), (-150, -200), term="MainMenu.Close"),
        menu_button("Button Start", "green", (240, 72), (150, -200), term="MainMenu.Stage.Start", font=28),
        menu_button("Button Start Disabled", "grey", (240, 72), (150, -200), term="MainMenu.Stage.Start", font=28,
                    active=False),
    ])
    comp = {"type": "StageInformation", "textStageNameId": b + "Stage Name", "btnStartEnable": b + "Button Start",
            "btnStartDisable": b + "Button Start Disabled", "btnClose": b + "Button Close",
            "rewardCells": [b + f"Rewards/Cell {i}" for i in range(4)],
            "RewardedAmount": [b + f"Rewards/Cell {i}/Value" for i in range(4)],
            "stars": [b + f"Stars/{i}/On" for i in range(3)],
            "highlights": [b + f"Tab {d}/Highlight" for d in range(3)],
            "locks": [b + f"Tab {d}/Lock" for d in range(3)],
            "ticks": [b + f"Tab {d}/Tick" for d in range(3)],
            "tabs": [b + f"Tab {d}" for d in range(3)],
            "English": "DejaVuSans-Bold", "Persian": "DejaVuSans"}
    return node("Stage Information", [rt(stretch=True), image(None, "#000000B0"), comp], [box], active=False)


def chest_clips():
    # CampaignBoxReward's clips: a ready chest rocks, the others stand still.
    still = [{"channel": c, "keys": [[0, val]]} for c, val in (("scaleX", 1), ("scaleY", 1), ("rotation", 0))]
    rock = [{"channel": "rotation", "keys": [[0, 0], [0.15, 7], [0.3, -7], [0.45, 4], [0.6, 0], [1.4, 0]]},
            {"channel": "scaleX", "keys": [[0, 1], [0.3, 1.1], [0.6, 1], [1.4, 1]]},
            {"channel": "scaleY", "keys": [[0, 1], [0.3, 1.1], [0.6, 1], [1.4, 1]]}]
    return [{"name": "Normal", "length": 0.01, "curves": still}, {"name": "Opened", "length": 0.01, "curves": still},
            {"name": "Ready", "length": 1.4, "loop": True, "curves": rock}]


def chest_node(i, x):
    p = f"@Panel Select Stage/Chests/Chest {i}"
    return node(f"Chest {i}", [rt((104, 88), (x, 0)), image("chest_normal"), {"type": "Button", "transition": 1},
                               {"type": "ClipAnimation", "clips": chest_clips()},
                               {"type": "CampaignBoxReward", "index": i, "image": p, "button": p,
                                "normal": sprite("chest_normal"), "ready": sprite("chest_ready"),
                                "opened": sprite("chest_opened"), "animation": p}], [
        value_label("Require", 20, (90, 26), (0, -58), value=str((i + 1) * 8)),
    ])


def world_map_panel():
    p = "@Panel Select Stage/"
    comp = {"type": "MapChooser", "stageInfoController": p + "Stage Information",
            "btnNextMap": p + "Button Next Map", "btnPreviousMap": p + "Button Previous Map",
            "currentStar": p + "Stars/Current", "maxStar": p + "Stars/Max",
            "mapOverviews": [p + f"Map Overview {m + 1}" for m in range(MAPS)],
            "boxes": [p + f"Chests/Chest {i}" for i in range(3)],
            "pageActive": sprite("dot_on"), "pageDeactive": sprite("dot_off"),
            "pageMap": [p + f"Pages/{m}" for m in range(MAPS)]}
    frame = panel_frame("Panel Select Stage", "MainMenu.WorldMap", [
        *[map_overview(m + 1) for m in range(MAPS)],
        menu_button("Button Previous Map", "blue", (72, 96), (44, 10), (0, 0.5), icon_name="previous"),
        menu_button("Button Next Map", "blue", (72, 96), (-44, 10), (1, 0.5), icon_name="next"),
        node("Pages", [rt((200, 30), (0, 50), (0.5, 0))],
             [node(str(m), [rt((22, 22), (-45 + 30 * m, 0)), image("dot_off", raycast=False)]) for m in range(MAPS)]),
        node("Stars", [rt((240, 46), (-200, -124), (1, 1)), image("panel_dark", raycast=False)], [
            node("Icon", [rt((36, 36), (-80, 0)), image("star_on", raycast=False)]),
            value_label("Current", 24, (70, 40), (-20, 0), color="#FFD54AFF", align=5, value="0"),
            value_label("Slash", 24, (20, 40), (25, 0), value="/"),
            value_label("Max", 24, (70, 40), (70, 0), align=3, value="0"),
        ]),
        node("Chests", [rt((360, 100), (-230, 60), (1, 0))], [chest_node(i, -120 + 120 * i) for i in range(3)]),
    ])
    frame["components"] += [comp, {"type": "WorldMapController", "mapChooser": "@Panel Select Stage"}]
    frame["children"].append(stage_information())
    return frame


def soldier_panel():
    return menu_upgrades.soldier_panel(sys.modules[__name__])


def quests_panel():
    """The quests popup (its own template) and the back button; the popup's
    tabs name it, so the panel shows no title over them."""
    frame = panel_frame("Panel Quests", "MainMenu.Quests.Title", [])
    frame["children"] = [c for c in frame["children"] if c.get("name") != "Title"]
    frame["children"].insert(1, {"template": "UI/Quests Popup"})
    return frame


def shop_panel():
    return menu_shop.shop_panel(sys.modules[__name__])


def menu_scene():
    m = "@"
    panels = [
        world_map_panel(),
        soldier_panel(),
        menu_upgrades.weapon_panel(sys.modules[__name__]),
        menu_skills.skill_panel(sys.modules[__name__], ROOT),
        quests_panel(),
        menu_shop.rewarded_video_panel(sys.modules[__name__]),
        menu_shop.daily_gift_panel(sys.modules[__name__]),
        menu_shop.free_gift_panel(sys.modules[__name__]),
        menu_tournament.tournament_panel(sys.modules[__name__]),
        shop_panel(),
    ]
    pm = "Panel Main Menu/"
    main = {
        "type": "MainMenu",
        "panelMainMenu": m + "Panel Main Menu", "panelSoldier": m + "Panel Soldier", "panelWeapon": m + "Panel Weapon",
        "panelSelectStage": m + "Panel Select Stage", "panelQuests": m + "Panel Quests", "panelIap": m + "Panel Shop",
        "panelSkillTree": m + "Panel Skill Tree", "panelRewardedVideo": m + "Panel Rewarded Video",
        "panelDailyGift": m + "Panel Daily Gift", "panelFreeGift": m + "Panel Free Gift",
        "popupRank": m + "Panel Tournament", "hudTournament": m + "Panel Tournament", "MoreGames": m + pm + "More Games",
        "gotoPanelRewardedVideo": m + pm + "Button Rewarded Video",
        "btnShowDailyGift": m + pm + "Button Daily Gift", "btnSkill": m + "Panel Soldier/Button Skill Tree",
        "notiWeapon": m + pm + "Button Weapon/Noti", "notiSoldier": m + pm + "Button Soldier/Noti",
        "notiDailyGift": m + pm + "Button Daily Gift/Noti", "notiFreeGift": m + pm + "Button Free Gift/Noti",
        "notiQuests": m + pm + "Button Quests/Badge/Number",
        "numberUnusedSkillPoints": m + pm + "Button Soldier/Skill Points/Number",
        "btnUpdate": m + pm + "Button Update",
        "shopTabTitle": m + "Panel Shop/Tab Title", "freeGiftController": m + "Panel Free Gift",
        "unlockedLevelString": SURVIVAL_UNLOCK_STAGE,
        "SurvivalState": [m + pm + "Button Survival"],
        "SurvivalLocked": [sprite("survival_locked")], "SurvivalUnlocked": [sprite("survival_unlocked")],
        "surivvalText": m + pm + "Button Survival/Caption",
        "survivalTextLockedEn": sprite("survival_locked_en"), "survivalTextUnlockedEn": sprite("survival_unlocked_en"),
        "survivalTextLockedFa": sprite("survival_locked_fa"), "survivalTextUnlockedFa": sprite("survival_unlocked_fa"),
        "New": m + pm + "Button Survival/New", "OpenNow": m + pm + "Button Survival/Open Now",
        "developerPageUrl": "https://play.example.org/store/apps/developer?id=Kestrum",
        "starterAnims": [m + "Panel Main Menu"],
    }
    canvas = {
        "name": "Canvas",
        "components": [{"type": "RectTransform"}, {"type": "Canvas", "referenceResolution": [1280, 720]}, main],
        "children": [node("Background", [rt(stretch=True), image("background", raycast=False)]),
                     gen_tutorial.with_intro(main_panel())] + panels + [header(), menu_shop.offer_popup(sys.modules[__name__])],
    }
    # The new-day check runs once as the menu opens.
    checker = {"name": "Daily Checker", "components": [{"type": "DailyChecker"}]}
    return {"objects": [{"name": "Main Camera", "position": {"x": 0, "y": 0, "z": -10}}, checker, canvas,
                        gen_tutorial.menu_holder()]}


def setting_screen():
    p = "@"
    box = node("Box", [rt((720, 480)), image(None, "#1A2636FA")], [
        term_label("Title", "Setting.Title", 36, (560, 56), (0, 190), color="#FFD54AFF"),
        term_label("Sound Label", "Setting.Sound", 24, (220, 40), (-220, 110), align=3),
        node("Sound", [rt((360, 30), (110, 110)), image(None, "#0E141CFF"), {"type": "Slider", "fillRect": "@Box/Sound/Fill Area/Fill",
                                                                      "handleRect": "@Box/Sound/Handle Area/Handle"}], [
            node("Fill Area", [rt(stretch=True)], [node("Fill", [rt(stretch=True), image(None, "#50C86EFF", False)])]),
            node("Handle Area", [rt(stretch=True)], [node("Handle", [rt((36, 36)), image("dot_on", raycast=False)])]),
        ]),
        term_label("Music Label", "Setting.Music", 24, (220, 40), (-220, 50), align=3),
        node("Music", [rt((360, 30), (110, 50)), image(None, "#0E141CFF"), {"type": "Slider", "fillRect": "@Box/Music/Fill Area/Fill",
                                                                     "handleRect": "@Box/Music/Handle Area/Handle"}], [
            node("Fill Area", [rt(stretch=True)], [node("Fill", [rt(stretch=True), image(None, "#50C86EFF", False)])]),
            node("Handle Area", [rt(stretch=True)], [node("Handle", [rt((36, 36)), image("dot_on", raycast=False)])]),
        ]),
        menu_button("Button Language", "teal", (300, 66), (0, -30), term="Setting.Language", icon_name="globe"),
        menu_button("Button Backup", "blue", (200, 62), (-220, -115), term="Setting.Backup"),
        menu_button("Button Restore", "blue", (200, 62), (0, -115), term="Setting.Restore"),
        menu_button("Button Reset", "red", (200, 62), (220, -115), term="Setting.Reset"),
        menu_button("Button Max", "purple", (200, 62), (0, -185), term="Setting.Max", active=False),
        value_label("Version", 16, (300, 26), (0, -220), color="#8C96A0FF"),
        menu_button("Button Close", "grey", (56, 52), (-34, -32), (1, 1), icon_name="back"),
    ])
    return node("Setting", [rt(stretch=True), image(None, "#000000B0"),
                            {"type": "Setting", "sound": p + "Box/Sound", "music": p + "Box/Music",
                             "textVersion": p + "Box/Version", "btnLanguage": p + "Box/Button Language",
                             "btnBackup": p + "Box/Button Backup", "btnRestore": p + "Box/Button Restore",
                             "btnReset": p + "Box/Button Reset", "btnMax": p + "Box/Button Max",
                             "btnClose": p + "Box/Button Close"}], [box])


def main():
    pictures()
    write_json(os.path.join(ROOT, "Scenes", "Menu.json"), menu_scene(), ensure_ascii=False)
    write_json(os.path.join(ROOT, "UI", "Setting.json"), setting_screen(), ensure_ascii=False)
    menu_upgrades.write_terms(ROOT, write_json)
    menu_shop.write_terms(ROOT, write_json)
    menu_shop.write_data(ROOT, write_json)
    menu_shop.pictures(sys.modules[__name__], ROOT, write_png_at)
    menu_upgrades.pictures(sys.modules[__name__], ROOT, write_png_at)
    menu_skills.write_terms(ROOT, write_json)
    menu_skills.pictures(sys.modules[__name__], ROOT, write_png_at)
    menu_tournament.write_terms(ROOT, write_json)
    menu_tournament.pictures(sys.modules[__name__], ROOT, write_png_at)
    menu_tournament.write_templates(ROOT, write_json, sys.modules[__name__])
    write_json(os.path.join(ROOT, "UI", "Cell View Weapon.json"), menu_upgrades.weapon_cell(sys.modules[__name__]),
               ensure_ascii=False)


if __name__ == "__main__":
    main()
