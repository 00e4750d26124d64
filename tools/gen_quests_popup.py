#!/usr/bin/env python3
"""Writes the quests popup of the menu: its pictures (resources/Sprites/Quests/,
drawn shapes), its templates (resources/UI/Quests Popup.json and the two
row cells, "UI/Quests Cell Daily" and "UI/Quests Cell Achievement"), laid out
for 1280 x 720, and a drill scene that shows it alone
(resources/Scenes/Quests Popup Drill.json). Rows are 98 units high, as the lists ask.

Pure standard library, like tools/gen_hud.py.
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from picturekit import node, rt, write_json, write_png as write_png_at  # noqa: E402

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources")
SPR = os.path.join(ROOT, "Sprites", "Quests")
ROW_W, ROW_H = 940, 98
FONT_EN, FONT_FA = "DejaVuSans-Bold", "DejaVuSans"


# ---------------------------------------------------------------- pictures

def write_png(name, w, h, pixel):
    write_png_at(os.path.join(SPR, name + ".png"), w, h, pixel)


def box(w, h, fill, border, bw=3, radius=14, shade=0.0):
    """A rounded box; `shade` darkens it toward the bottom."""
    def px(x, y):
        dx = max(radius - x, 0, x - (w - 1 - radius))
        dy = max(radius - y, 0, y - (h - 1 - radius))
        d = math.hypot(dx, dy)
        if d > radius:
            return (0, 0, 0, 0)
        if d > radius - bw or x < bw or y < bw or x >= w - bw or y >= h - bw:
            return (*border, 255)
        k = 1.0 - shade * y / h
        return (int(fill[0] * k), int(fill[1] * k), int(fill[2] * k), 255)
    return px


def glyph(size, back, fore, shape):
    """A disc of `back` with a shape of `fore`; shape(u, v) in -1..1."""
    c = (size - 1) / 2.0

    def px(x, y):
        u, v = (x - c) / c, (c - y) / c
        r = math.hypot(u, v)
        if r > 1:
            return (0, 0, 0, 0)
        if shape(u, v):
            return (*fore, 255)
        return (*back, 255) if r < 0.92 else (*fore, 255)
    return px


def calendar(u, v):
    inside = abs(u) < 0.5 and -0.45 < v < 0.4
    frame = inside and (abs(u) > 0.4 or v > 0.22 or v < -0.35)
    rings = abs(v - 0.45) < 0.12 and (abs(u + 0.25) < 0.06 or abs(u - 0.25) < 0.06)
    tick = abs(u + 0.1 - (v + 0.1)) < 0.07 and -0.3 < v < 0.0 and u < 0
    tick2 = abs(u - 0.05 + (v + 0.2) * 0.9) < 0.07 and -0.3 < v < 0.15 and u > -0.1
    return frame or rings or tick or tick2


def trophy(u, v):
    cup = v > -0.05 and v < 0.5 and abs(u) < 0.45 - (0.5 - v) * 0.25 + 0.1
    handles = abs(math.hypot(abs(u) - 0.45, v - 0.3) - 0.15) < 0.05 and abs(u) > 0.45
    stem = abs(u) < 0.08 and -0.35 < v <= -0.05
    base = abs(u) < 0.3 and -0.5 < v <= -0.35
    return cup or handles or stem or base


def check(u, v):
    a = abs(v - (-u - 0.15)) < 0.13 and -0.5 < u < -0.05
    b = abs(v - (u * 1.2 - 0.1)) < 0.13 and -0.15 < u < 0.55
    return a or b


def pictures():
    os.makedirs(SPR, exist_ok=True)
    write_png("panel", 96, 96, box(96, 96, (26, 34, 48), (120, 160, 200), 4, 22))
    write_png("row", 96, 64, box(96, 64, (44, 58, 78), (84, 110, 140), 2, 12, 0.25))
    write_png("tab_on", 96, 48, box(96, 48, (214, 150, 40), (255, 226, 150), 3, 14, 0.2))
    write_png("tab_off", 96, 48, box(96, 48, (60, 70, 86), (110, 122, 140), 3, 14, 0.2))
    write_png("label_on", 96, 32, box(96, 32, (255, 236, 180), (255, 250, 230), 2, 12))
    write_png("label_off", 96, 32, box(96, 32, (150, 160, 176), (190, 198, 210), 2, 12))
    write_png("label_on_fa", 96, 32, box(96, 32, (255, 226, 160), (255, 250, 230), 2, 12, 0.15))
    write_png("label_off_fa", 96, 32, box(96, 32, (140, 150, 166), (190, 198, 210), 2, 12, 0.15))
    write_png("icon_daily_on", 64, 64, glyph(64, (250, 190, 60), (70, 40, 10), calendar))
    write_png("icon_daily_off", 64, 64, glyph(64, (120, 130, 146), (40, 46, 56), calendar))
    write_png("icon_achievement_on", 64, 64, glyph(64, (250, 190, 60), (70, 40, 10), trophy))
    write_png("icon_achievement_off", 64, 64, glyph(64, (120, 130, 146), (40, 46, 56), trophy))
    write_png("bar_back", 64, 24, box(64, 24, (18, 22, 30), (90, 100, 120), 2, 10))
    write_png("bar_fill", 64, 24, box(64, 24, (90, 200, 90), (150, 240, 150), 2, 10, 0.3))
    write_png("button_claim", 96, 48, box(96, 48, (60, 160, 80), (200, 245, 210), 3, 14, 0.25))
    write_png("badge", 40, 40, glyph(40, (210, 40, 40), (255, 255, 255), lambda u, v: False))
    write_png("achieved", 64, 64, glyph(64, (40, 120, 60), (220, 255, 220), check))


# ---------------------------------------------------------------- templates

def sprite(name):
    return "Sprites/Quests/" + name


def image(name=None, color="#FFFFFFFF", raycast=False, **extra):
    c = {"type": "Image", "color": color, "raycastTarget": raycast}
    if name:
        c["sprite"] = sprite(name)
    c.update(extra)
    return c


def text(value="", size=20, align=4, color="#FFFFFFFF", font=FONT_EN):
    return {"type": "Text", "text": value, "font": font, "fontSize": size, "alignment": align,
            "color": color, "raycastTarget": False}


def caption(name, term, size, box_size, pos=(0, 0), anchor=(0.5, 0.5), color="#FFFFFFFF"):
    return node(name, [rt(box_size, pos, anchor), text("", size, 4, color), {"type": "HudTermText", "term": term}])


def reward_cell(path):
    """A reward's picture with its amount under it, sized for a quest row."""
    return node("Reward", [rt((70, 84)), image(None, "#1B2430FF"),
                           {"type": "RewardElement", "icon": path + "Icon", "value": path + "Value",
                            "English": FONT_EN, "Persian": FONT_FA}], [
        node("Icon", [rt((52, 52), (0, 12)), image(None, preserveAspect=True)]),
        node("Value", [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0],
                        "anchoredPosition": [0, 2], "sizeDelta": [-4, 26]}, text("", 17, 4)]),
    ])


def cell(kind):
    """A row: title and description on the left, rewards, then the bar, the
    claim button or the done mark on the right."""
    is_daily = kind == "Daily"
    comp = {"type": "CellViewDailyQuest" if is_daily else "CellViewAchievement",
            "textTitle": "@Title", "textDescription": "@Description",
            "textProgress": "@Bar/Progress", "textTarget": "@Bar/Target", "imageProgress": "@Bar/Fill",
            "btnClaim": "@Claim", "labelAchieved": "@Achieved",
            "rewardCells": ["@Rewards/Slot 1/Reward", "@Rewards/Slot 2/Reward", "@Rewards/Slot 3/Reward"],
            "R1": "@Claim/Caption", "R2": "@Achieved/Caption", "R3": "@Bar/Slash",
            "English": FONT_EN, "Persian": FONT_FA}
    # A compact reward cell of its own: the shared one at half size left its
    # amount too small to read.
    rewards = [node(f"Slot {i + 1}", [rt((70, 84), (-40 - i * 74, 0), (1, 0.5), (0.5, 0.5))],
                    [reward_cell(f"@Rewards/Slot {i + 1}/Reward/")]) for i in range(3)]
    children = [
        node("Title", [rt((420, 34), (24, -10), (0, 1), (0, 1)), text("", 22, 3, "#FFE9A8FF")]),
        node("Description", [rt((420, 44), (24, -46), (0, 1), (0, 1)), text("", 18, 3, "#E4ECF5FF", FONT_FA)]),
        node("Rewards", [rt((240, ROW_H), (-200, 0), (1, 0.5), (1, 0.5))], rewards),
        node("Bar", [rt((180, 30), (-14, 0), (1, 0.5), (1, 0.5)), image("bar_back")], [
            node("Fill", [rt(stretch=True), image("bar_fill", fillMethod=0, fillAmount=0)]),
            node("Progress", [rt((84, 30), (-10, 0), (0.5, 0.5), (1, 0.5)), text("", 17, 5)]),
            node("Slash", [rt((20, 30), (0, 0), (0.5, 0.5)), text("/", 17, 4)]),
            node("Target", [rt((84, 30), (10, 0), (0.5, 0.5), (0, 0.5)), text("", 17, 3)]),
        ]),
        node("Claim", [rt((150, 56), (-28, 0), (1, 0.5), (1, 0.5)), image("button_claim", raycast=True),
                       {"type": "Button"}], [
            caption("Caption", "MainMenu.Claim", 22, (150, 56)),
        ], active=False),
        node("Achieved", [rt((170, 60), (-20, 0), (1, 0.5), (1, 0.5))], [
            node("Mark", [rt((52, 52), (0, 0), (0, 0.5), (0, 0.5)), image("achieved")]),
            caption("Caption", "MainMenu.Achieved", 20, (110, 50), (56, 0), (0, 0.5), "#B8F5C0FF"),
        ], active=False),
    ]
    return node(f"Quests Cell {kind}", [rt((ROW_W, ROW_H)), image("row"), comp], children)


def tab(name, icon, pos):
    comp = {"type": "QuestTab", "icon": f"@Panel/{name}/Icon", "label": f"@Panel/{name}/Label",
            "bgButton": f"@Panel/{name}", "notiCount": f"@Panel/{name}/Badge/Count",
            "sprIconEnable": sprite(f"icon_{icon}_on"), "sprIconDisable": sprite(f"icon_{icon}_off"),
            "sprLabelEnable": sprite("label_on"), "sprLabelEnableFa": sprite("label_on_fa"),
            "sprLabelDisable": sprite("label_off"), "sprLabelDisableFa": sprite("label_off_fa"),
            "sprBgButtonEnable": sprite("tab_on"), "sprBgButtonDisable": sprite("tab_off")}
    term = "MainMenu.DailyQuests" if icon == "daily" else "MainMenu.Achievements"
    return node(name, [rt((340, 76), pos, (0.5, 1), (0.5, 0.5)), image("tab_off", raycast=True), {"type": "Button"}, comp], [
        node("Icon", [rt((56, 56), (14, 0), (0, 0.5), (0, 0.5)), image(f"icon_{icon}_off")]),
        node("Label", [rt((240, 44), (-16, 0), (1, 0.5), (1, 0.5)), image("label_off")], [
            caption("Caption", term, 22, (240, 44), color="#2A2A2AFF"),
        ]),
        node("Badge", [rt((40, 40), (10, 10), (1, 1), (0.5, 0.5)), image("badge")], [
            node("Count", [rt((40, 40)), text("", 20, 4)]),
        ], active=False),
    ])


def panel(name, hud, cell_kind, ref_field, tab_name):
    comp = {"type": hud, "scroller": f"@Panel/{name}/List", ref_field: f"UI/Quests Cell {cell_kind}",
            "countNotification": f"@Panel/{tab_name}/Badge/Count"}
    # From under the tabs to the panel's foot, whatever the canvas's height.
    return node(name, [{"type": "RectTransform", "anchorMin": [0.5, 0], "anchorMax": [0.5, 1], "pivot": [0.5, 0.5],
                        "sizeDelta": [ROW_W + 20, -106], "anchoredPosition": [0, -39]}, comp], [
        node("List", [rt(stretch=True), image(None, "#00000040", raycast=True),
                      {"type": "ScrollList", "spacing": 6, "paddingStart": 6, "paddingEnd": 6}]),
    ])


def popup():
    controller = {"type": "QuestsController", "dailyQuest": "@Panel/Daily Quests",
                  "achievement": "@Panel/Achievements", "tabAchievement": "@Panel/Tab Achievements",
                  "tabDailyQuest": "@Panel/Tab Daily Quests", "buttonDailyQuest": "@Panel/Tab Daily Quests",
                  "buttonAchievement": "@Panel/Tab Achievements"}
    return node("Quests Popup", [rt(stretch=True), controller], [
        node("Backdrop", [rt(stretch=True), image(None, "#000000B0", raycast=True)]),
        # Below the menu's header (72 high) down to the foot of the screen:
        # a wide phone's canvas is shorter than 720.
        node("Panel", [{"type": "RectTransform", "anchorMin": [0.5, 0], "anchorMax": [0.5, 1], "pivot": [0.5, 0.5],
                        "sizeDelta": [1000, -102], "anchoredPosition": [0, -41]}, image("panel", raycast=True)], [
            tab("Tab Daily Quests", "daily", (-180, -44)),
            tab("Tab Achievements", "achievement", (180, -44)),
            panel("Daily Quests", "HudDailyQuest", "Daily", "cellViewDailyQuest", "Tab Daily Quests"),
            panel("Achievements", "HudAchievement", "Achievement", "cellViewAchievement", "Tab Achievements"),
        ]),
    ])


def drill_scene():
    """The popup alone over the player's profile: ./run --scene QuestsPopupDrill.
    The boot object opens the profile and Login loads the tables and the
    player's data first, as the menu would find them; the scene goes nowhere."""
    return {"objects": [
        {"name": "Main Camera", "position": {"x": 0, "y": 0, "z": -10}},
        {"name": "Root", "components": [{"type": "Root"}]},
        {"template": "Services/SoundManager"},
        {"template": "UI/Popup"},
        {"name": "Login", "components": [{"type": "Login"}]},
        {"name": "Canvas", "components": [{"type": "RectTransform"},
                                          {"type": "Canvas", "referenceResolution": [1280, 720]}],
         "children": [
             node("Background", [rt(stretch=True), image(None, "#33465AFF")]),
             {"template": "UI/Quests Popup", "name": "Quests Popup"},
         ]},
    ]}


def main():
    pictures()
    write_json(os.path.join(ROOT, "Scenes", "Quests Popup Drill.json"), drill_scene())
    ui = os.path.join(ROOT, "UI")
    write_json(os.path.join(ui, "Quests Popup.json"), popup())
    write_json(os.path.join(ui, "Quests Cell Daily.json"), cell("Daily"))
    write_json(os.path.join(ui, "Quests Cell Achievement.json"), cell("Achievement"))


if __name__ == "__main__":
    main()
