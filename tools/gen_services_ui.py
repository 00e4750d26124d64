"""The platform services' screens: the local ad panel (the game's own poster,
a countdown and a close button, shown full screen over any scene) and the
plain list the local game services show their leaderboard and achievements in.

Writes resources/UI/Ad Panel.json, resources/UI/Game Services List.json and
resources/Sprites/Ad/ad_poster.png.
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import picturekit as pk  # noqa: E402

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources")
W, H = 480, 270  # the poster, drawn at twice its size on a 1280 x 720 canvas


def mix(a, b, t):
    return tuple(pk.clamp(a[i] + (b[i] - a[i]) * t) for i in range(3))


def poster(x, y):
    """Dusk over a ridge, a soldier on watch, a helicopter far off."""
    sky = mix((240, 150, 70), (40, 50, 90), y / (H * 0.75))
    ground_y = H * 0.72 + 10 * math.sin(x / 37.0)
    if y > ground_y:
        c = mix((70, 60, 45), (30, 26, 20), (y - ground_y) / (H - ground_y + 1))
        return c + (255,)
    # sun
    if (x - 360) ** 2 + (y - 150) ** 2 < 34 ** 2:
        return (255, 210, 120, 255)
    # soldier: body, head, rifle
    sx, sy = 150, ground_y
    if sx - 12 <= x <= sx + 12 and sy - 70 <= y <= sy:
        return (20, 22, 24, 255)
    if (x - sx) ** 2 + (y - (sy - 82)) ** 2 < 11 ** 2:
        return (20, 22, 24, 255)
    if sx <= x <= sx + 48 and sy - 56 <= y <= sy - 50:
        return (20, 22, 24, 255)
    # helicopter
    hx, hy = 300, 70
    if ((x - hx) / 26.0) ** 2 + ((y - hy) / 10.0) ** 2 < 1 or (hx - 50 <= x <= hx and hy - 3 <= y <= hy + 1):
        return (30, 32, 40, 255)
    if hx - 36 <= x <= hx + 36 and hy - 14 <= y <= hy - 12:
        return (30, 32, 40, 255)
    return sky + (255,)


def text(name, content, size, pos, box, align=4, bold=False, color="#FFFFFFFF", active=True):
    return pk.node(name, [
        pk.rt(size=box, pos=pos),
        {"type": "Text", "text": content, "font": "DejaVuSans-Bold" if bold else "DejaVuSans",
         "fontSize": size, "alignment": align, "color": color, "raycastTarget": False},
    ], active=active)


def button(name, label, pos, box, color):
    return pk.node(name, [pk.rt(size=box, pos=pos), {"type": "Image", "color": color}, {"type": "Button"}],
                   [text("Label", label, 30, (0, 0), box, bold=True, color="#1B2430FF")])


def ad_panel():
    canvas = [
        {"type": "RectTransform"},
        {"type": "Canvas", "referenceResolution": [1280, 720], "sortingOrder": 1000},
        {"type": "AdPanel", "panel": "@Panel", "textCountdown": "@Panel/TextCountdown",
         "buttonClose": "@Panel/ButtonClose", "textKind": "@Panel/TextKind"},
    ]
    panel = pk.node("Panel", [pk.rt(stretch=True), {"type": "Image", "color": "#0B0F14F2"}], [
        pk.node("Poster", [pk.rt(size=(960, 540), pos=(0, 10)),
                           {"type": "Image", "sprite": "Sprites/Ad/ad_poster", "raycastTarget": False}]),
        text("Title", "KESTRUM", 64, (0, 200), (900, 90), bold=True),
        text("TextKind", "Watch to the end for your reward", 26, (0, -300), (900, 40), color="#C8D2DCFF"),
        text("TextCountdown", "5", 40, (560, 300), (120, 60), bold=True),
        button("ButtonClose", "X", (560, 300), (80, 80), "#E8A317FF"),
    ], active=False)
    return {"name": "Ad Panel", "components": canvas, "children": [panel]}


def services_list():
    canvas = [
        {"type": "RectTransform"},
        {"type": "Canvas", "referenceResolution": [1280, 720], "sortingOrder": 950},
        {"type": "GameServicesList", "panel": "@Panel", "textTitle": "@Panel/TextTitle",
         "textRows": "@Panel/TextRows", "buttonClose": "@Panel/ButtonClose"},
    ]
    panel = pk.node("Panel", [pk.rt(stretch=True), {"type": "Image", "color": "#0B0F14E6"}], [
        text("TextTitle", "Leaderboard", 44, (0, 300), (900, 64), bold=True),
        text("TextRows", "", 28, (0, -20), (900, 520), align=1),
        button("ButtonClose", "X", (560, 300), (80, 80), "#E8A317FF"),
    ], active=False)
    return {"name": "Game Services List", "components": canvas, "children": [panel]}


def main():
    os.makedirs(os.path.join(ROOT, "Sprites", "Ad"), exist_ok=True)
    pk.write_png(os.path.join(ROOT, "Sprites", "Ad", "ad_poster.png"), W, H, poster)
    pk.write_json(os.path.join(ROOT, "UI", "Ad Panel.json"), ad_panel())
    pk.write_json(os.path.join(ROOT, "UI", "Game Services List.json"), services_list())


if __name__ == "__main__":
    main()
