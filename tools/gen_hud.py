#!/usr/bin/env python3
"""Writes the battle HUD: its pictures (resources/Sprites/HUD/, drawn shapes)
and its template (resources/UI/HUD.json), laid out for a phone held sideways
(1280 x 720 reference).

Pure standard library, like tools/gen_demo_pictures.py.
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from picturekit import clamp, in_poly, node, rt, write_json, write_png as write_png_at  # noqa: E402

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources")
SPR = os.path.join(ROOT, "Sprites", "HUD")


# ---------------------------------------------------------------- pictures

def write_png(name, w, h, pixel):
    write_png_at(os.path.join(SPR, name + ".png"), w, h, pixel)


def disc(size, fill, ring, icon, ring_w=6):
    """A round button: filled disc, light ring, and an icon function of
    (u, v) in -1..1 returning True where the icon is drawn."""
    c = (size - 1) / 2.0

    def px(x, y):
        u, v = (x - c) / c, (c - y) / c
        r = math.hypot(u, v)
        if r > 1:
            return (0, 0, 0, 0)
        edge = min(1.0, (1 - r) * c)  # soft outer edge
        if icon(u, v):
            return (255, 255, 255, clamp(255 * edge))
        if r > 1 - ring_w / c:
            return (*ring, clamp(255 * edge))
        return (*fill, clamp(230 * edge))
    write_png_name = px
    return px


def seg_dist(px, py, ax, ay, bx, by):
    dx, dy = bx - ax, by - ay
    t = max(0, min(1, ((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy)))
    return math.hypot(px - ax - t * dx, py - ay - t * dy)


def icon_jump(u, v):
    return in_poly(u, v, [(0, 0.62), (0.45, 0.12), (0.18, 0.12), (0.18, -0.5), (-0.18, -0.5), (-0.18, 0.12), (-0.45, 0.12)])


def icon_fire(u, v):
    r = math.hypot(u, v)
    return abs(r - 0.45) < 0.07 or (abs(u) < 0.06 and 0.15 < abs(v) < 0.7) or (abs(v) < 0.06 and 0.15 < abs(u) < 0.7) or r < 0.08


def icon_grenade(u, v):
    return math.hypot(u, v + 0.12) < 0.38 or (abs(u) < 0.14 and 0.2 < v < 0.48) or seg_dist(u, v, 0.1, 0.44, 0.35, 0.58) < 0.06


def icon_switch(u, v):
    top = in_poly(u, v, [(-0.5, 0.28), (0.3, 0.28), (0.3, 0.45), (0.6, 0.18), (0.3, -0.09), (0.3, 0.08), (-0.5, 0.08)])
    bottom = in_poly(-u, -v, [(-0.5, 0.28), (0.3, 0.28), (0.3, 0.45), (0.6, 0.18), (0.3, -0.09), (0.3, 0.08), (-0.5, 0.08)])
    return top or bottom


def icon_skill(u, v):
    return in_poly(u, v, [(0.12, 0.65), (-0.35, 0.0), (-0.02, 0.0), (-0.12, -0.65), (0.35, 0.05), (0.02, 0.05)])


def icon_heart(u, v):
    x, y = u * 1.35, v * 1.35 + 0.15
    return (x * x + y * y - 0.5) ** 3 - x * x * y ** 3 < 0


def icon_pause(u, v):
    return abs(v) < 0.42 and 0.1 < abs(u) < 0.32


# 5 x 7 letters for the auto-fire picture's English word.
GLYPHS = {
    "A": ["01110", "10001", "10001", "11111", "10001", "10001", "10001"],
    "U": ["10001", "10001", "10001", "10001", "10001", "10001", "01110"],
    "T": ["11111", "00100", "00100", "00100", "00100", "00100", "00100"],
    "O": ["01110", "10001", "10001", "10001", "10001", "10001", "01110"],
}


def icon_word(word, cell=0.11, top=-0.1):
    width = len(word) * 6 - 1

    def f(u, v):
        gx = int(math.floor((u + width * cell / 2) / cell))
        gy = int(math.floor((top - v) / cell))
        if gx < 0 or gx >= width or gy < 0 or gy >= 7:
            return False
        ch, col = divmod(gx, 6)
        return col < 5 and GLYPHS[word[ch]][gy][col] == "1"
    return f


def icon_auto_en(u, v):
    # A small crosshair above the word "AUTO", the word inside the rim at any size.
    return icon_word("AUTO", 0.058, -0.08)(u, v) or (abs(math.hypot(u, v - 0.35) - 0.2) < 0.05)


def icon_auto_fa(u, v):
    # The same crosshair over two mirrored bullets, read right to left:
    # the Persian picture carries no Latin word.
    cross = abs(math.hypot(u, v - 0.35) - 0.2) < 0.05
    bullets = any(in_poly(u - dx, v, [(-0.1, -0.55), (0.1, -0.55), (0.1, -0.2), (0, -0.08), (-0.1, -0.2)])
                  for dx in (-0.25, 0.0, 0.25))
    return cross or bullets


def box(w, h, fill, border=(255, 255, 255), bw=3, radius=14):
    def px(x, y):
        dx = max(radius - x, 0, x - (w - 1 - radius))
        dy = max(radius - y, 0, y - (h - 1 - radius))
        d = math.hypot(dx, dy)
        if d > radius:
            return (0, 0, 0, 0)
        if d > radius - bw or x < bw or y < bw or x >= w - bw or y >= h - bw:
            return (*border, 255)
        return (*fill, 255)
    return px


def star(size, fill):
    c = (size - 1) / 2.0
    pts = []
    for i in range(10):
        a = math.pi / 2 + i * math.pi / 5
        r = 0.95 if i % 2 == 0 else 0.4
        pts.append((r * math.cos(a), r * math.sin(a)))

    def px(x, y):
        u, v = (x - c) / c, (c - y) / c
        return (*fill, 255) if in_poly(u, v, pts) else (0, 0, 0, 0)
    return px


def arrow(size, right):
    c = (size - 1) / 2.0
    pts = [(-0.7, 0.25), (0.1, 0.25), (0.1, 0.6), (0.8, 0), (0.1, -0.6), (0.1, -0.25), (-0.7, -0.25)]

    def px(x, y):
        u, v = (x - c) / c, (c - y) / c
        if not right:
            u = -u
        return (255, 214, 64, 235) if in_poly(u, v, pts) else (0, 0, 0, 0)
    return px


def coin(size):
    c = (size - 1) / 2.0

    def px(x, y):
        r = math.hypot(x - c, y - c) / c
        if r > 1:
            return (0, 0, 0, 0)
        a = clamp(255 * min(1.0, (1 - r) * c))
        if r > 0.8 or abs(r - 0.5) < 0.08:
            return (200, 140, 20, a)
        return (255, 210, 60, a)
    return px


def gem(size):
    c = (size - 1) / 2.0

    def px(x, y):
        u, v = (x - c) / c, (c - y) / c
        d = abs(u) + abs(v) * 0.8
        if d > 0.95:
            return (0, 0, 0, 0)
        if d > 0.78:
            return (20, 120, 170, 255)
        return (120, 225, 255, 255) if u < 0 < v + 0.1 else (60, 190, 240, 255)
    return px


def vignette(w, h, rgb, edge_alpha):
    """Clear in the middle, the colour growing towards the edges: what is on
    the screen stays visible through a warning tint."""
    def px(x, y):
        u, v = abs(2.0 * x / (w - 1) - 1), abs(2.0 * y / (h - 1) - 1)
        d = max(0.0, (max(u, v) - 0.55) / 0.45)
        return (*rgb, clamp(edge_alpha * d * d))
    return px


def pictures():
    os.makedirs(SPR, exist_ok=True)
    blue, green, red, grey, orange = (38, 92, 150), (40, 140, 70), (170, 50, 50), (80, 86, 96), (190, 110, 30)
    light = (225, 235, 245)
    write_png("button_jump", 128, 128, disc(128, blue, light, icon_jump))
    write_png("button_fire", 128, 128, disc(128, red, light, icon_fire))
    write_png("button_grenade", 128, 128, disc(128, green, light, icon_grenade))
    write_png("button_grenade_disable", 128, 128, disc(128, grey, light, icon_grenade))
    write_png("cooldown_disc", 128, 128, disc(128, (255, 255, 255), (255, 255, 255), lambda u, v: False))
    write_png("button_switch_gun", 128, 128, disc(128, orange, light, icon_switch))
    write_png("button_switch_gun_disable", 128, 128, disc(128, grey, light, icon_switch))
    write_png("button_skill", 128, 128, disc(128, (110, 60, 160), light, icon_skill))
    write_png("button_booster_hp", 128, 128, disc(128, (160, 40, 90), light, icon_heart))
    write_png("button_booster_hp_disable", 128, 128, disc(128, grey, light, icon_heart))
    write_png("button_pause", 96, 96, disc(96, grey, light, icon_pause))
    write_png("auto_fire_off", 128, 128, disc(128, grey, light, icon_auto_en))
    write_png("auto_fire_on", 128, 128, disc(128, (200, 130, 20), (255, 240, 160), icon_auto_en))
    write_png("auto_fire_off_fa", 128, 128, disc(128, grey, light, icon_auto_fa))
    write_png("auto_fire_on_fa", 128, 128, disc(128, (200, 130, 20), (255, 240, 160), icon_auto_fa))
    write_png("joystick_base", 128, 128, disc(128, (30, 40, 55), light, lambda u, v: False, 4))
    write_png("joystick_handle", 128, 128, disc(128, (200, 210, 225), (255, 255, 255), lambda u, v: False, 10))
    write_png("arrow_go_right", 96, 96, arrow(96, True))
    write_png("arrow_go_left", 96, 96, arrow(96, False))
    write_png("star_on", 96, 96, star(96, (255, 206, 40)))
    write_png("star_off", 96, 96, star(96, (70, 70, 80)))
    write_png("panel", 64, 64, box(64, 64, (28, 38, 52), (120, 160, 200)))
    write_png("button_panel", 64, 64, box(64, 64, (60, 140, 80), (200, 240, 210)))
    write_png("combo_en", 200, 64, box(200, 64, (150, 30, 30), (255, 200, 80)))
    write_png("combo_fa", 200, 64, box(200, 64, (30, 80, 150), (255, 200, 80)))
    write_png("icon_coin", 48, 48, coin(48))
    write_png("icon_gem", 48, 48, gem(48))
    write_png("vignette_red", 128, 72, vignette(128, 72, (230, 20, 20), 200))
    for i, col in enumerate([(210, 60, 90), (90, 160, 60), (220, 90, 40), (230, 190, 40), (60, 150, 220), (190, 80, 220)]):
        icons = [icon_heart, icon_grenade, icon_fire, lambda u, v: abs(math.hypot(u, v) - 0.4) < 0.12, icon_jump, icon_skill]
        write_png(f"booster_{i}", 96, 96, disc(96, col, light, icons[i]))


# ---------------------------------------------------------------- template

def image(sprite=None, color="#FFFFFFFF", raycast=True, **extra):
    c = {"type": "Image", "color": color, "raycastTarget": raycast}
    if sprite:
        c["sprite"] = "Sprites/HUD/" + sprite
    c.update(extra)
    return c


def text(value="", size=26, color="#FFFFFFFF", align=4, bold=True):
    return {"type": "Text", "text": value, "font": "DejaVuSans", "fontSize": size, "alignment": align,
            "color": color, "raycastTarget": False, "fontStyle": 1 if bold else 0}


def label(name, term, size, pos=(0, 0), anchor=(0.5, 0.5), box_size=(300, 50), color="#FFFFFFFF"):
    return node(name, [rt(box_size, pos, anchor), text("", size, color), {"type": "HudTermText", "term": term}])


def value_text(name, size, pos, anchor, box_size, value="", color="#FFFFFFFF", align=4, active=True):
    return node(name, [rt(box_size, pos, anchor), text(value, size, color, align)], active=active)


def action_button(name, sprite, input_name, size, pos, disable=None, children=None, extra=None, anchor=(1, 0)):
    comps = [rt((size, size), pos, anchor, (0.5, 0.5)), image(sprite, "#FFFFFF99"),
             {"type": "Button", "transition": 0},
             {"type": "ButtonActionIngame", "sprNormal": "Sprites/HUD/" + sprite,
              "sizeNormal": size, "sizePress": round(size * 1.1)}]
    if disable:
        comps[3]["sprDisable"] = "Sprites/HUD/" + disable
    if input_name:
        comps.append({"type": "HudInputButton", "buttonName": input_name})
    if extra:
        comps += extra
    return node(name, comps, children)


def text_button(name, term, pos, size=(220, 68), color="#4E9A5EFF", anchor=(0.5, 0.5), font_size=26):
    return node(name, [rt(size, pos, anchor), image(None, color), {"type": "Button"}],
                [label("Label", term, font_size, box_size=size)])


def under(prefix, comp):
    """Template references name paths from the template root: put the
    screen's own path in front of the references written from it."""
    out = {}
    for k, v in comp.items():
        if isinstance(v, str) and v.startswith("@"):
            v = "@" + prefix + ("/" + v[1:] if len(v) > 1 else "")
        elif isinstance(v, list):
            v = ["@" + prefix + "/" + x[1:] if isinstance(x, str) and x.startswith("@") else x for x in v]
        out[k] = v
    return out


def screen_backdrop():
    return [rt(stretch=True), image(None, "#000000A8")]


def ingame_panel():
    hp = node("HP Bar", [rt((320, 30), (30, -30), (0, 1)), image(None, "#1B222CFF")], [
        node("Fill", [rt(stretch=True), image(None, "#D23C3CFF", False, fillMethod=0)]),
        value_text("Level", 20, (0, -24), (0, 0), (160, 30), align=3),
    ])
    boosters = node("Active Boosters", [rt((320, 48), (30, -110), (0, 1))],
                    [node(str(i), [rt((44, 44), (22 + 50 * k, 0), (0, 0.5)), image(f"booster_{i}", raycast=False)],
                          active=False) for k, i in enumerate([0, 2, 3, 4, 5])])
    campaign = node("Campaign UI", [rt(stretch=True)], [
        node("Coins", [rt((200, 40), (-220, -30), (0.5, 1)), text("0", 28, "#FFD54AFF", 5)]),
        node("Map Progress", [rt((184, 12), (40, -45), (0.5, 1)), image(None, "#FFFFFF55", False)], [
            node("Icon", [rt((26, 26), (0, 0), (0, 0.5), (0.5, 0.5)), image(None, "#6FD3FFFF", False)]),
        ]),
    ])
    # In the corner, clear of where the hero starts and of the health booster above it.
    joystick = node("Joystick", [rt((180, 180), (8, 8), (0, 0)), image("joystick_base", "#FFFFFF80"),
                                 {"type": "VirtualJoystick", "handle": "@Panel Ingame/Joystick/Handle", "handleRange": 1, "deadZone": 0.1}], [
        node("Handle", [rt((80, 80)), image("joystick_handle", "#FFFFFFC0", False)]),
    ])
    fire = node("Button Fire", [rt((170, 170), (-120, 120), (1, 0), (0.5, 0.5)), image("button_fire", "#FFFFFF99"),
                                {"type": "Button", "transition": 0},
                                {"type": "ButtonActionIngame", "sprNormal": "Sprites/HUD/button_fire",
                                 "sizeNormal": 170, "sizePress": 186},
                                {"type": "HudInputButton", "buttonName": "Fire"}])
    grenade = action_button("Button Grenade", "button_grenade", "Grenade", 110, (-110, 300), "button_grenade_disable", [
        # Round, as the button: a square's sweep showed its corners past the rim.
        node("Cooldown", [rt(stretch=True), image("cooldown_disc", "#000000A0", False, fillMethod=2)], active=False),
        value_text("Cooldown Text", 30, (0, 0), (0.5, 0.5), (100, 40), active=False),
        value_text("Count", 22, (0, -10), (0.5, 0), (100, 30), "x0"),
    ])
    switch = action_button("Button Switch Gun", "button_switch_gun", "SwitchGun", 100, (-270, 270),
                           "button_switch_gun_disable", [
        value_text("Ammo", 22, (0, -10), (0.5, 0), (120, 30), "x0", active=False),
        value_text("Infinity", 30, (0, -12), (0.5, 0), (120, 34), "\u221e"),
    ])
    jump = action_button("Button Jump", "button_jump", "Jump", 130, (-310, 90))
    skill = node("Button Skill", [rt((100, 100), (-470, 80), (1, 0), (0.5, 0.5)), image("button_skill", "#FFFFFFCC", fillMethod=2),
                                  {"type": "Button", "transition": 1},
                                  {"type": "HudInputButton", "buttonName": "Skill"}], [
        node("Background", [rt(stretch=True), image("button_skill", "#FFFFFF40", False)]),
        value_text("Cooldown", 26, (0, 0), (0.5, 0.5), (100, 40), active=False),
    ])
    auto = node("Button Auto Fire", [rt((90, 90), (-70, 470), (1, 0), (0.5, 0.5)), image("auto_fire_off"),
                                     {"type": "Button", "transition": 1},
                                     {"type": "HudInputButton", "buttonName": "AutoFire"}])
    booster_hp = action_button("Button Booster HP", "button_booster_hp", "BoosterHP", 90, (60, 250),
                               "button_booster_hp_disable", [value_text("Count", 20, (0, -8), (0.5, 0), (90, 28))],
                               anchor=(0, 0))  # over the joystick's corner, on screen at any width
    pause = node("Button Pause", [rt((80, 80), (-60, -60), (1, 1), (0.5, 0.5)), image("button_pause", "#FFFFFFCC"),
                                  {"type": "Button", "transition": 1},
                                  {"type": "HudInputButton", "buttonName": "Cancel"}])
    clock = node("Game Time", [rt((160, 44), (0, -80), (0.5, 1)), text("00:00", 30)])
    arrows = [node("Arrow Right", [rt((110, 110), (-90, 0), (1, 0.5)), image("arrow_go_right", raycast=False)], active=False),
              node("Arrow Left", [rt((110, 110), (90, 0), (0, 0.5)), image("arrow_go_left", raycast=False)], active=False)]
    return node("Panel Ingame", [rt(stretch=True)],
                [hp, boosters, campaign, clock, joystick, fire, grenade, switch, jump, skill, auto, booster_hp, pause] + arrows,
                active=False)


def hud_pause():
    box = node("Box", [rt((620, 420)), image("panel")], [
        label("Title", "GamePlay.Hud.Pause", 44, (0, 150), box_size=(500, 60)),
        node("Campaign", [rt(stretch=True)], [value_text("Stage", 26, (0, 80), (0.5, 0.5), (560, 40), color="#FFD54AFF")]),
        node("Survival", [rt(stretch=True)], [label("Mode", "GamePlay.Hud.SurvivalPause", 26, (0, 80), box_size=(560, 40),
                                                     color="#FFD54AFF")]),
        text_button("Button Resume", "GamePlay.Hud.Resume", (0, 0), (300, 70)),
        text_button("Button Retry", "GamePlay.Hud.Retry", (-160, -110), (260, 66), "#3D6FA8FF"),
        text_button("Button Leave", "GamePlay.Hud.Leave", (160, -110), (260, 66), "#A8443DFF"),
    ])
    popup = node("Popup", screen_backdrop(), [box], active=False)
    return node("HUD Pause", [rt(stretch=True),
                              under("HUD Pause", {"type": "HudPause", "popupPause": "@Popup", "popupPauseCampaign": "@Popup/Box/Campaign",
                               "popupPauseSurvival": "@Popup/Box/Survival", "stageNameId": "@Popup/Box/Campaign/Stage",
                               "btnResume": "@Popup/Box/Button Resume", "btnRetry": "@Popup/Box/Button Retry",
                               "btnLeave": "@Popup/Box/Button Leave"})], [popup])


def hud_save_me():
    box = node("Box", [rt((700, 440)), image("panel")], [
        label("Title", "GamePlay.Hud.SaveMe", 46, (0, 160), box_size=(600, 64), color="#FF7A6BFF"),
        label("Hint", "GamePlay.Hud.SaveMeHint", 24, (0, 105), box_size=(600, 40)),
        node("Countdown", [rt((140, 110), (0, 20)), text("10", 84, "#FFD54AFF")]),
        node("Progress", [rt((500, 16), (0, -60)), image(None, "#FFFFFF40", False)], [
            node("Fill", [rt(stretch=True), image(None, "#6FD3FFFF", False, fillMethod=0)]),
            node("Head", [rt((30, 30), (0, 0), (0, 0.5), (0.5, 0.5)), image(None, "#FFFFFFFF", False)]),
        ]),
        node("Button Gem", [rt((260, 80), (-150, -150)), image(None, "#3D8A5CFF"), {"type": "Button"}], [
            node("Price", [rt((160, 60), (20, 0)), text("30", 34)]),
            node("Gem", [rt((44, 44), (-80, 0)), {"type": "Image", "color": "#FFFFFFFF", "raycastTarget": False,
                                                  "sprite": "Sprites/Reward Icon/reward_gem", "preserveAspect": True}]),
        ]),
        text_button("Button Video", "GamePlay.Hud.WatchVideo", (150, -150), (260, 80), "#A8743DFF"),
    ])
    return node("HUD Save Me", screen_backdrop() + [
        under("HUD Save Me", {"type": "HudSaveMe", "btnReviveByGem": "@Box/Button Gem", "btnWatchAds": "@Box/Button Video",
         "textPrice": "@Box/Button Gem/Price", "textCountDown": "@Box/Countdown", "progress": "@Box/Progress/Fill",
         "head": "@Box/Progress/Head", "colorEnoughCoin": "#FFFFFFFF", "timeOut": 10})], [box], active=False)


def warning_blink():
    """The boss warning fades in, pulses three times, holds, and fades out."""
    fade, half, pulses, hold = 0.25, 0.35, 3, 0.15
    keys = [[0, 0], [fade, 1]]
    keys += [[fade + i * half, 0.45 if i % 2 else 1] for i in range(1, 2 * pulses + 1)]
    end = keys[-1][0] + hold
    keys += [[end, 1], [end + fade, 0]]
    return {"type": "ClipAnimation", "clips": [{"name": "Warning", "length": round(end + fade, 6), "loop": False,
                                                "curves": [{"channel": "alpha", "keys": keys}]}]}


def hud_boss():
    bar = node("Bar", [rt((520, 30), (0, -40), (0.5, 1))], [
        node("Back", [rt(stretch=True), image(None, "#1B222CFF", False)]),
        node("Fill", [rt(stretch=True), image(None, "#C0392BFF", False, fillMethod=0)]),
        node("Icon", [rt((64, 64), (-30, 0), (0, 0.5)), image(None, "#FFFFFFFF", False)]),
    ], active=False)
    warning = node("Warning", [rt((1280, 150)), image(None, "#B0202080", False), {"type": "WarningBoss"},
                               warning_blink()], [
        label("Text", "GamePlay.Hud.Warning", 72, (0, 18), box_size=(1000, 90), color="#FFE14AFF"),
        label("Sub", "GamePlay.Hud.BossIncoming", 28, (0, -45), box_size=(1000, 40)),
    ], active=False)
    info = node("Info Megatron", screen_backdrop(), [
        node("Box", [rt((640, 340)), image("panel")], [
            label("Text", "GamePlay.Hud.BossInfo", 28, (0, 60), box_size=(560, 120)),
            text_button("Button Fight", "GamePlay.Hud.Fight", (0, -100), (260, 72), "#A8443DFF"),
        ])], active=False)
    return node("HUD Boss", [rt(stretch=True),
                             under("HUD Boss", {"type": "HudBoss", "warning": "@Warning", "hpBoss": "@Bar/Fill", "iconBoss": "@Bar/Icon",
                              "infoBossMegatron": "@Info Megatron", "btnStartFight": "@Info Megatron/Box/Button Fight",
                              "icons": [f"Sprites/HUD/Boss/{i}" for i in (1000, 1001, 1002)]})], [bar, warning, info])


def hud_combo():
    img = node("Combo", [rt((200, 64), (-140, -200), (1, 1)), image("combo_en", raycast=False)], [
        node("Outline", [rt((120, 70), (2, 58)), text("", 56, "#000000FF")]),
        node("Count", [rt((120, 70), (0, 62)), text("", 52, "#FFFFFFFF")]),
        label("Word", "GamePlay.Hud.Combo", 26, box_size=(200, 60)),
    ], active=False)
    return node("HUD Combo", [rt(stretch=True),
                              under("HUD Combo", {"type": "HudComboKill", "imageCombo": "@Combo", "textComboKill": "@Combo/Count",
                               "textComboKillOutline": "@Combo/Outline", "comboKill_En": "Sprites/HUD/combo_en",
                               "comboKill_Fa": "Sprites/HUD/combo_fa", "timeOutResetCombo": 2,
                               "sfxComboKills": ["sfx_combo_kill_1", "sfx_combo_kill_2", "sfx_combo_kill_3",
                                                 "sfx_combo_kill_4", "sfx_combo_kill_5"],
                               "comboKillMax": "sfx_combo_kill_max"})], [img])


def hud_gun_drop():
    popup = node("Popup", screen_backdrop(), [node("Box", [rt((560, 360)), image("panel")], [
        node("Name", [rt((500, 60), (0, 120)), text("", 40, "#FFD54AFF")]),
        node("Gun", [rt((200, 100), (0, 20)), image(None, raycast=False)]),
        text_button("Button Ok", "Popup.Ok", (0, -120)),
    ])], active=False)
    return node("HUD Gun Drop", [rt(stretch=True),
                                 under("HUD Gun Drop", {"type": "HudGunDrop", "popup": "@Popup", "gunName": "@Popup/Box/Name",
                                  "gunImage": "@Popup/Box/Gun", "btnClose": "@Popup/Box/Button Ok"})], [popup])


def hud_quest():
    return node("HUD Quest", [rt((600, 40), (0, -130), (0.5, 1)), under("HUD Quest", {"type": "HudQuest", "stageName": "@Stage Name"})],
                [node("Stage Name", [rt((600, 40)), text("", 24, "#FFFFFFC0")])])


def booster_cell(i, k):
    button = {"type": "BoosterButton", "boosterType": i, "textPrice": "@Buy/Price",
              "textRemaining": "@Remaining", "highlight": "@Highlight", "labelEquip": "@Equip/Label", "buyButton": "@Buy"}
    button = under(f"HUD Select Booster/Popup/Box/Boosters/Booster {i}", button)
    return node(f"Booster {i}", [rt((140, 220), (-375 + k * 150, 0)), image("panel", "#FFFFFFE0"),
                                 {"type": "Button", "transition": 1}, button], [
        node("Highlight", [rt((150, 230)), image(None, "#FFD54A60", False)], active=False),
        node("Icon", [rt((90, 90), (0, 40)), image(f"booster_{i}", raycast=False)]),
        node("Remaining", [rt((60, 30), (-40, 90)), text("0", 22)]),
        node("Equip", [rt((120, 30), (0, -30))], [node("Label", [rt((110, 30)), image(None, "#3D8A5CFF", False)])]),
        node("Buy", [rt((130, 50), (0, -80)), image(None, "#3D6FA8FF"), {"type": "Button"}], [
            node("Price", [rt((120, 44)), text("0", 24, "#FFFFFFFF")])]),
    ])


def hud_select_booster():
    order = [0, 1, 2, 3, 4, 5]
    box = node("Box", [rt((1100, 640)), image("panel")], [
        label("Title", "GamePlay.Hud.Boosters", 40, (0, 280), box_size=(600, 60)),
        node("Stage", [rt((300, 40), (-400, 280)), text("", 26, "#FFD54AFF", 3)]),
        node("Difficulty", [rt((300, 40), (400, 280)), text("", 26, "#FFFFFFFF", 5)]),
        node("Coin Icon", [rt((34, 34), (-518, 230)), image("icon_coin", raycast=False)]),
        node("Coin", [rt((200, 36), (-396, 230)), text("0", 26, "#FFD54AFF", 3)]),
        node("Gem Icon", [rt((34, 34), (-288, 230)), image("icon_gem", raycast=False)]),
        node("Gem", [rt((200, 36), (-166, 230)), text("0", 26, "#59D6FFFF", 3)]),
        node("Level", [rt((200, 36), (200, 230)), text("", 24, "#FFFFFFFF", 5)]),
        node("Grenades", [rt((200, 36), (420, 230)), text("", 24, "#FFFFFFFF", 5)]),
        node("Boosters", [rt((900, 230), (-100, 40))], [booster_cell(i, k) for k, i in enumerate(order)]),
        node("Ammo Panel", [rt((220, 230), (430, 40)), image(None, "#00000040", False)], [
            node("Gun Frame", [rt((200, 90), (0, 50))], [node("Gun", [rt((180, 80)), image(None, raycast=False)])]),
            node("Current", [rt((90, 30), (-45, -10)), text("0", 22)]),
            node("Max", [rt((90, 30), (45, -10)), text("0", 22)]),
            node("Buy Ammo", [rt((180, 50), (0, -70)), image(None, "#3D6FA8FF"), {"type": "Button"}], [
                node("Price", [rt((170, 44)), text("0", 24)])]),
            node("No Special Gun", [rt((200, 120)), text("", 20)], active=False),
        ]),
        label("Guide", "GamePlay.Hud.BoosterGuide", 24, (0, -140), box_size=(900, 70)),
        node("Booster Name", [rt((900, 36), (0, -120)), text("", 28, "#FFD54AFF", 3)], active=False),
        node("Booster Description", [rt((900, 50), (0, -160)), text("", 22, "#FFFFFFFF", 3)], active=False),
        node("Chosen", [rt((400, 50), (0, -215))],
             [node(str(i), [rt((44, 44), (-125 + 50 * k, 0)), image(f"booster_{i}", raycast=False)], active=False)
              for k, i in enumerate([0, 2, 3, 4, 5])]),
        text_button("Button Home", "GamePlay.Hud.Home", (-380, -270), (200, 66), "#A8443DFF"),
        text_button("Button Start", "GamePlay.Hud.Start", (380, -270), (260, 72)),
    ])
    popup = node("Popup", screen_backdrop(), [box], active=False)
    b = "@Popup/Box/"
    return node("HUD Select Booster", [rt(stretch=True), under("HUD Select Booster", {
        "type": "HudSelectBooster", "popup": "@Popup", "rectTransBoosters": b + "Boosters",
        "changeTextPrefab": "UI/Resources Change Text", "textCoin": b + "Coin",
        "textGem": b + "Gem", "textBoosterName": b + "Booster Name", "textBoosterDescription": b + "Booster Description",
        "textIntroduce": b + "Guide", "textStageNameId": b + "Stage", "textDifficulty": b + "Difficulty",
        "colorDifficultyNormal": "#78DC5AFF", "colorDifficultyHard": "#FFAA28FF", "colorDifficultyCrazy": "#F03C3CFF",
        "imgGun": b + "Ammo Panel/Gun Frame/Gun", "textPriceAmmo": b + "Ammo Panel/Buy Ammo/Price",
        "textCurrentAmmo": b + "Ammo Panel/Current", "textMaxAmmo": b + "Ammo Panel/Max",
        "btnBuyFullAmmo": b + "Ammo Panel/Buy Ammo", "labelNoSpecialGun": b + "Ammo Panel/No Special Gun",
        "colorFullAmmo": "#78DC5AFF", "textDudodLevel": b + "Level", "textGrenadeQuantity": b + "Grenades",
        "selectedBoosters": [b + f"Chosen/{i}" for i in [0, 2, 3, 4, 5]],
        "btnStart": b + "Button Start", "btnHome": b + "Button Home"})], [popup])


def result_button(name, term, pos, size, color, badge=False):
    """A result screen's button; the home button carries a hidden "!" badge
    for news waiting on the home screen."""
    button = text_button(name, term, pos, size, color, font_size=24)
    if badge:
        button["children"].append(node("Badge", [rt((30, 30), (70, 26)), image(None, "#E53935FF", False)],
                                       [node("Text", [rt((30, 30)), text("!", 18)])], active=False))
    return button


def star_image(sprite):
    return {"type": "Image", "sprite": "Sprites/HUD/" + sprite, "raycastTarget": False, "preserveAspect": True}


def hud_win():
    difficulties = [("Nornal", "#78DC5AFF"), ("Hard", "#FFAA28FF"), ("Crazy", "#F03C3CFF")]
    box = node("Box", [rt((780, 600)), image("panel")], [
        label("Title", "GamePlay.Hud.Victory", 48, (0, 250), box_size=(600, 64), color="#FFD54AFF"),
        *[node(f"Star Slot {k}", [rt((96, 96), (x, y)), star_image("star_off")],
               [node("Star", [rt((96, 96)), star_image("star_on")], active=False)])
          for k, (x, y) in enumerate([(-110, 175), (0, 185), (110, 175)])],
        *[dict(label(f"Difficulty {k}", f"GamePlay.Difficulity.{d}.Title", 28, (0, 110), box_size=(400, 40), color=c),
               active=False) for k, (d, c) in enumerate(difficulties)],
        label("Rewards Label", "GamePlay.Hud.Rewards", 22, (0, 68), box_size=(400, 34)),
        node("Rewards", [rt((720, 150), (0, -20)), image(None, "#00000000", False)],
             [{"template": "UI/RewardElement", "name": f"Cell {i}"} for i in range(5)]),
        result_button("Button Video", "GamePlay.Hud.DoubleReward", (0, -140), (300, 56), "#8E44ADFF"),
        result_button("Button Retry", "GamePlay.Hud.Retry", (-255, -230), (160, 60), "#3D6FA8FF"),
        result_button("Button Home", "GamePlay.Hud.Home", (-85, -230), (160, 60), "#5D6D7EFF", badge=True),
        result_button("Button Stages", "GamePlay.Hud.SelectStage", (85, -230), (160, 60), "#B9770EFF"),
        result_button("Button Next", "GamePlay.Hud.NextStage", (255, -230), (160, 60), "#4E9A5EFF"),
    ])
    return node("HUD Win", [rt(stretch=True), image(None, "#000000B8"), under("HUD Win", {
        "type": "HudWin", "btnRetry": "@Box/Button Retry", "btnSelectStage": "@Box/Button Stages",
        "btnHome": "@Box/Button Home", "btnNextStage": "@Box/Button Next", "btnWatchAds": "@Box/Button Video",
        "textNotiButtonHome": "@Box/Button Home/Badge/Text",
        "difficultyIcons": [f"@Box/Difficulty {k}" for k in range(3)],
        "stars": [f"@Box/Star Slot {k}/Star" for k in range(3)],
        "rewardCells": [f"@Box/Rewards/Cell {i}" for i in range(5)],
        "English": "DejaVuSans-Bold", "Persian": "DejaVuSans", "Numbers": []}),
        {"type": "StarAnimationEvent"}], [box], active=False)


def hud_lose():
    upgrade, row = (200, 70), (200, 64)
    box = node("Box", [rt((720, 500)), image("panel")], [
        label("Title", "GamePlay.Hud.Defeat", 48, (0, 190), box_size=(600, 64), color="#F05A4AFF"),
        node("Hint", [rt((640, 70), (0, 115)), text("", 24, bold=False), {"type": "HudTermText", "term": "GamePlay.Hud.LoseHint"}]),
        result_button("Button Weapons", "GamePlay.Hud.UpgradeWeapon", (-220, 20), upgrade, "#B9770EFF"),
        result_button("Button Soldier", "GamePlay.Hud.UpgradeSoldier", (0, 20), upgrade, "#B9770EFF"),
        result_button("Button Skills", "GamePlay.Hud.UpgradeSkill", (220, 20), upgrade, "#B9770EFF"),
        result_button("Button Stages", "GamePlay.Hud.SelectStage", (-220, -140), row, "#3D6FA8FF"),
        result_button("Button Home", "GamePlay.Hud.Home", (0, -140), row, "#5D6D7EFF", badge=True),
        result_button("Button Retry", "GamePlay.Hud.Retry", (220, -140), row, "#4E9A5EFF"),
    ])
    return node("HUD Lose", [rt(stretch=True), image(None, "#000000B8"), under("HUD Lose", {
        "type": "HudLose", "textNotiButtonHome": "@Box/Button Home/Badge/Text", "btnSelectStage": "@Box/Button Stages",
        "btnHome": "@Box/Button Home", "btnRetry": "@Box/Button Retry", "btnUpgradeWeapon": "@Box/Button Weapons",
        "btnUpgradeSoldier": "@Box/Button Soldier", "btnUpgradeSkill": "@Box/Button Skills"})], [box], active=False)


def hud():
    p = "@Panel Ingame/"
    ui = {
        "type": "UIController", "modeCampaignUI": p + "Campaign UI",
        "hudComboKill": "@HUD Combo", "hudPause": "@HUD Pause", "hudQuest": "@HUD Quest", "hudBoss": "@HUD Boss",
        "hudSelectBooster": "@HUD Select Booster", "hudSaveMe": "@HUD Save Me", "hudGunDrop": "@HUD Gun Drop",
        "buttonSwitchGun": p + "Button Switch Gun", "buttonThrowGrenade": p + "Button Grenade",
        "textSpecialGunAmmo": p + "Button Switch Gun/Ammo", "infinityAmmoSymbol": p + "Button Switch Gun/Infinity",
        "textNumberOfGrenade": p + "Button Grenade/Count", "textCooldownGrenade": p + "Button Grenade/Cooldown Text",
        "imageCooldownGrenade": p + "Button Grenade/Cooldown", "btnFire": p + "Button Fire",
        "btnAutoFire": p + "Button Auto Fire",
        "sprAutoFireOff": "Sprites/HUD/auto_fire_off", "sprAutoFireOn": "Sprites/HUD/auto_fire_on",
        "sprAutoFireOff_Fa": "Sprites/HUD/auto_fire_off_fa", "sprAutoFireOn_Fa": "Sprites/HUD/auto_fire_on_fa",
        "buttonUseBoosterHP": p + "Button Booster HP", "textRemainingBoosterHP": p + "Button Booster HP/Count",
        "activeBoosters": [p + f"Active Boosters/{i}" for i in [0, 2, 3, 4, 5]],
        "imgSkillBackground": p + "Button Skill/Background", "btnActiveSkill": p + "Button Skill",
        "textCooldownSkill": p + "Button Skill/Cooldown", "textLevelDudod": p + "HP Bar/Level",
        "textGameTime": p + "Game Time", "textCoinCollected": p + "Campaign UI/Coins", "hpPlayer": p + "HP Bar/Fill",
        "arrowGoRight": p + "Arrow Right", "arrowGoLeft": p + "Arrow Left",
        "iconDudodMapProgress": p + "Campaign UI/Map Progress/Icon", "panelIngameUI": "@Panel Ingame",
        "alarmRedScreen": "@Alarm Red Screen", "takeDamageScreen": "@Take Damage",
        "hudWin": "@HUD Win", "hudLose": "@HUD Lose",
    }
    return {
        "name": "HUD",
        "components": [{"type": "RectTransform"}, {"type": "Canvas", "referenceResolution": [1280, 720], "sortingOrder": 100},
                       ui, {"type": "HudInputBridge"}, {"type": "HudPreview"}],
        "children": [
            # Edge vignettes, not a full-screen tint: red-uniformed soldiers
            # must stay visible at low health.
            node("Alarm Red Screen", [rt(stretch=True), image("vignette_red", "#FFFFFFB0", False)], active=False),
            node("Take Damage", [rt(stretch=True), image("vignette_red", "#FFFFFFFF", False)], active=False),
            hud_quest(), ingame_panel(), hud_combo(), hud_boss(), hud_gun_drop(), hud_select_booster(),
            hud_win(), hud_lose(), hud_save_me(), hud_pause(),
        ],
    }


def main():
    pictures()
    write_json(os.path.join(ROOT, "UI", "HUD.json"), hud(), ensure_ascii=False)


if __name__ == "__main__":
    main()
