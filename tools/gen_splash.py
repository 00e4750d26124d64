#!/usr/bin/env python3
"""Writes the start-up scenes: "Splash" (the studio picture and its typed
address) and "Login" (the title screen), their pictures, the splash's sounds
and the title screen's terms.

The splash clip keys its steps as events; one with an argument is keyed
"Name:argument" (menus/Splash.h). Deterministic: reruns give the same files.
"""
import math
import os
import struct
import wave

from picturekit import CLEAR, clamp, node, rt, write_json, write_png

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources")
SPR_SPLASH = os.path.join(ROOT, "Sprites", "Splash")
SPR_LOGIN = os.path.join(ROOT, "Sprites", "Login")
SOUNDS = os.path.join(ROOT, "Sounds")

# menus/Splash.h: prefix + piece + suffix; the last piece ends the address.
ADDRESS_LAST_PIECE = "kestrum.games"
TYPE_START, TYPE_STEP = 0.4, 0.08
BACKSPACE_AT, SPLASH_END_AT, TITLE_END_AT = 1.95, 2.15, 3.1
BACK_SIZE = (1000, 460)   # at the landscape scale 0.42: 420 x 193 on the canvas
TEXT_SIZE = (1600, 170)

RATE = 22050

# ---- pictures ----


def splash_back(w, h):
    """The studio's mark: a kestrel's head over wings on a dark plate."""
    def px(x, y):
        u, v = (x - w / 2.0) / (h / 2.0), (h / 2.0 - y) / (h / 2.0)
        # the plate: a rounded band, darker at its rim
        bu, bv = max(abs(u) - (w / h - 0.2), 0), max(abs(v) - 0.8, 0)
        edge = math.hypot(bu, bv)
        if edge > 0.2:
            return CLEAR
        rim = edge > 0.15
        base = (20, 28, 38) if not rim else (232, 163, 23)
        # wings: two swept curves either side of the head
        for side in (-1, 1):
            su = u * side
            if 0.35 < su < 1.75:
                top = 0.42 - 0.22 * (su - 0.35) ** 1.2
                bottom = top - 0.22 + 0.06 * (su - 0.35)
                feather = 0.08 * math.sin(su * 14) if su > 1.0 else 0
                if bottom + feather < v < top:
                    shade = 200 + 40 * (v - bottom) / max(top - bottom, 1e-3)
                    return (clamp(shade), clamp(shade * 0.62), 30, 255)
        # the head: a disc with a hooked beak to the right
        d = math.hypot(u, v - 0.1)
        if d < 0.36:
            eye = math.hypot(u - 0.1, v - 0.2) < 0.06
            if eye:
                return (20, 28, 38, 255)
            mask = -0.05 < u < 0.25 and 0.0 < v < 0.3 and math.hypot(u - 0.1, v - 0.2) < 0.14
            if mask:
                return (250, 250, 245, 255)
            return (196, 110, 44, 255)
        if 0.3 < u < 0.52 and -0.05 < v < 0.14 and v > 0.14 - (u - 0.3) * 1.1:
            return (240, 200, 60, 255)
        # a line under the mark, where the address sits
        if abs(v + 0.62) < 0.025 and abs(u) < 1.6:
            return (232, 163, 23, 255)
        return (*base, 255)
    return px


def title_back(w, h):
    """The title backdrop: a dusk sky over a ridge line and a burning skyline."""
    def px(x, y):
        t = y / h
        sky = (clamp(30 + 150 * t ** 2), clamp(40 + 70 * t ** 2), clamp(70 - 30 * t))
        ridge = 0.62 + 0.06 * math.sin(x * 0.021) + 0.03 * math.sin(x * 0.057 + 1)
        city = 0.74 + (0.06 if (x // 23) % 3 == 0 else 0.03 if (x // 17) % 2 else 0.0)
        if t > city:
            lit = (x % 11 < 3) and (y % 9 < 3) and ((x * 7 + y * 3) % 5 == 0)
            return (250, 200, 90, 255) if lit else (14, 16, 22, 255)
        if t > ridge:
            return (40, 36, 44, 255)
        # smoke columns
        s = math.sin(x * 0.013 + y * 0.004) * 0.5 + 0.5
        return (clamp(sky[0] * (0.8 + 0.2 * s)), clamp(sky[1] * (0.8 + 0.2 * s)), sky[2], 255)
    return px


def title_plate(w, h):
    """The plate behind the game's name: steel with a gold rim."""
    def px(x, y):
        u, v = abs(x - w / 2.0) / (w / 2.0), abs(y - h / 2.0) / (h / 2.0)
        cut = u + v * 0.35 > 1.0
        if cut:
            return CLEAR
        rim = u + v * 0.35 > 0.965 or v > 0.9
        if rim:
            return (232, 163, 23, 255)
        g = 70 + 40 * (1 - v) + 12 * math.sin(x * 0.3)
        return (clamp(g * 0.8), clamp(g * 0.9), clamp(g), 255)
    return px


def light_band(w, h):
    """The sweep: a slanted white band, bright in the middle."""
    def px(x, y):
        d = abs((x - w / 2.0) + (y - h / 2.0) * 0.45) / (w / 2.0)
        a = clamp(190 * max(0.0, 1 - d) ** 2)
        return (255, 255, 240, a)
    return px


def pictures():
    os.makedirs(SPR_SPLASH, exist_ok=True)
    os.makedirs(SPR_LOGIN, exist_ok=True)
    write_png(os.path.join(SPR_SPLASH, "splash_back.png"), *BACK_SIZE, splash_back(*BACK_SIZE))
    write_png(os.path.join(SPR_LOGIN, "title_back.png"), 880, 420, title_back(880, 420))
    write_png(os.path.join(SPR_LOGIN, "title_plate.png"), 640, 170, title_plate(640, 170))
    write_png(os.path.join(SPR_LOGIN, "light_band.png"), 120, 200, light_band(120, 200))

# ---- sounds ----


def write_wav(name, samples):
    path = os.path.join(SOUNDS, name + ".wav")
    with wave.open(path, "wb") as f:
        f.setnchannels(1)
        f.setsampwidth(2)
        f.setframerate(RATE)
        f.writeframes(b"".join(struct.pack("<h", int(max(-1, min(1, s)) * 32000)) for s in samples))


def click(seconds, freq, noise_seed):
    out, state = [], noise_seed
    n = int(RATE * seconds)
    for i in range(n):
        state = (state * 1103515245 + 12345) & 0x7FFFFFFF
        noise = state / 0x3FFFFFFF - 1
        env = math.exp(-i / (RATE * seconds * 0.18))
        out.append(0.5 * env * (0.6 * noise + 0.4 * math.sin(2 * math.pi * freq * i / RATE)))
    return out


def chord(seconds, freqs, attack=0.02):
    n = int(RATE * seconds)
    out = []
    for i in range(n):
        t = i / RATE
        env = min(1.0, t / attack) * max(0.0, 1 - t / seconds) ** 1.5
        out.append(0.3 * env * sum(math.sin(2 * math.pi * f * t) for f in freqs) / len(freqs))
    return out


def sounds():
    write_wav("sfx_splash_key", click(0.06, 1800, 7))
    write_wav("sfx_splash_key_end", click(0.14, 900, 11))
    write_wav("sfx_splash_backspace", click(0.09, 1200, 23))
    write_wav("sfx_splash_background", chord(2.4, [110, 165, 220], attack=0.6))
    write_wav("sfx_splash_title", chord(1.0, [262, 330, 392, 523]))

# ---- scenes ----


def curve(channel, keys, path=None, stepped=False):
    c = {"channel": channel, "keys": [list(k) for k in keys]}
    if path:
        c["path"] = path
    if stepped:
        c["stepped"] = True
    return c


def splash_clip():
    pieces = [""] + [ADDRESS_LAST_PIECE[:i] for i in range(1, len(ADDRESS_LAST_PIECE) + 1)]
    events = [{"time": 0, "name": "ScreenOrienationCheck"}, {"time": 0, "name": "PlayBackGroundMusic"}]
    for i, p in enumerate(pieces):
        events.append({"time": round(TYPE_START + i * TYPE_STEP, 3), "name": "Games:" + p})
    events += [
        {"time": BACKSPACE_AT, "name": "Backspace"},
        {"time": SPLASH_END_AT, "name": "SplashEnd"},
        {"time": TITLE_END_AT, "name": "TitleEnd:Login"},
    ]
    return {"name": "Splash", "length": TITLE_END_AT, "loop": False, "curves": [], "events": events}


def splash_scene():
    back = node("Back", [rt(BACK_SIZE), {"type": "Image", "sprite": "Sprites/Splash/splash_back",
                                          "raycastTarget": False}])
    text = node("Text", [rt(TEXT_SIZE, pivot=(0.5, 1)),
                         {"type": "Text", "text": "", "font": "DejaVuSans-Bold", "fontSize": 110, "alignment": 1,
                          "horizontalOverflow": 1, "color": "#F2F2EAFF", "supportRichText": False,
                          "raycastTarget": False}])
    splash = node("Splash", [
        rt((0, 0)),
        {"type": "AudioSource"},
        {"type": "ClipAnimation", "clips": [splash_clip()], "useUnscaledTime": True},
        {"type": "Splash", "SplashText": "@Splash/Text", "Back": "@Splash/Back", "Text": "@Splash/Text",
         "KeySound": "sfx_splash_key", "KeySoundEnd": "sfx_splash_key_end", "BackSpace": "sfx_splash_backspace",
         "BackGroundSFX": "sfx_splash_background", "Title": "sfx_splash_title"},
    ], [back, text])
    canvas = node("Canvas", [{"type": "RectTransform"}, {"type": "Canvas", "referenceResolution": [1280, 720]}], [
        node("Background", [rt(stretch=True), {"type": "Image", "color": "#0E1218FF", "raycastTarget": False}]),
        splash,
    ])
    return {"objects": [{"name": "Main Camera", "position": {"x": 0, "y": 0, "z": -10}}, canvas]}


def title_clip():
    # The plate drops in large and lands; the reveal follows the landing.
    land = 0.9
    return {"name": "Title", "length": land + 0.1, "loop": False, "curves": [
        curve("scaleX", [(0, 2.4), (land * 0.8, 0.94), (land, 1)], path="Title Plate"),
        curve("scaleY", [(0, 2.4), (land * 0.8, 0.94), (land, 1)], path="Title Plate"),
    ], "events": [{"time": land, "name": "ActiveLightEffect"}]}


def sweep_clip():
    return {"name": "Sweep", "length": 0.9, "loop": False, "curves": [curve("x", [(0, -420), (0.9, 420)])]}


def pulse_clip():
    return {"name": "Pulse", "length": 1.2, "loop": True, "curves": [
        curve("scaleX", [(0, 1), (0.6, 1.08), (1.2, 1)]),
        curve("scaleY", [(0, 1), (0.6, 1.08), (1.2, 1)]),
    ]}


def login_scene():
    title = node("Title", [
        rt((0, 0), (0, 110)),
        {"type": "ClipAnimation", "clips": [title_clip()], "defaultClip": "Title", "playAutomatically": True},
        {"type": "LoginAnimation", "mask": "@Title/Title Plate", "lightEffect": "@Title/Title Plate/Light",
         "touchToPlay": "@TouchToPlay"},
    ], [
        node("Title Plate", [rt((640, 170)), {"type": "Image", "sprite": "Sprites/Login/title_plate",
                                              "raycastTarget": False},
                             {"type": "Mask", "enabled": False}], [
            node("Name", [rt(stretch=True), {"type": "Text", "text": "KESTRUM", "font": "DejaVuSans-Bold",
                                             "fontSize": 96, "alignment": 4, "color": "#F6F1E0FF",
                                             "raycastTarget": False}]),
            node("Light", [rt((120, 200), (-420, 0)), {"type": "Image", "sprite": "Sprites/Login/light_band",
                                                      "raycastTarget": False},
                           {"type": "ClipAnimation", "clips": [sweep_clip()], "defaultClip": "Sweep"},
                           {"type": "LoginLightEffect", "anim": "@Title/Title Plate/Light"}], active=False),
        ]),
    ])
    touch = node("TouchToPlay", [
        rt((900, 56), (0, -150)),
        {"type": "Text", "text": "", "font": "DejaVuSans-Bold", "fontSize": 40, "alignment": 4,
         "color": "#F6F1E0FF", "raycastTarget": False},
        {"type": "HudTermText", "term": "Login.TouchToPlay"},
        {"type": "ClipAnimation", "clips": [pulse_clip()], "defaultClip": "Pulse", "playAutomatically": True},
    ], active=False)
    version = node("TextVersion", [
        rt((320, 28), (-16, 12), (1, 0)),
        {"type": "Text", "text": "Version", "font": "DejaVuSans", "fontSize": 18, "alignment": 8,
         "color": "#C8D2DCFF", "raycastTarget": False}])
    # Touch to play: the whole screen is the play button, under the title.
    play = node("ButtonPlay", [rt(stretch=True), {"type": "Image", "color": "#00000000"}, {"type": "Button"}])
    canvas = node("Canvas", [
        {"type": "RectTransform"},
        {"type": "Canvas", "referenceResolution": [1280, 720]},
        {"type": "Login", "textVersion": "@TextVersion", "buttonPlay": "@ButtonPlay"},
    ], [play, title, touch, version])
    services = [
        {"name": "playerSession", "components": [{"type": "playerSession"}]},
        {"name": "GoogleAds", "components": [{"type": "GoogleAds", "interstitial": "", "rewarded": "",
                                              "maximumAdsTouchCount": 8}]},
        {"name": "MobileNotification", "components": [{"type": "MobileNotification", "NotificationHour": 24}]},
        {"name": "PushNotification", "components": [{"type": "PushNotification"}]},
        {"name": "GooglePlayService", "components": [{"type": "GooglePlayService"}]},
    ]
    # The backdrop is in the world, under the camera the reveal shakes; the
    # picture is drawn at half size and shown doubled, with room for the shake.
    backdrop = {"name": "Backdrop", "position": {"x": 0, "y": 0, "z": 0}, "scale": {"x": 2, "y": 2, "z": 1},
                "components": [{"type": "SpriteRenderer", "sprite": "Sprites/Login/title_back"}]}
    camera = {"name": "Main Camera", "tag": "MainCamera", "position": {"x": 0, "y": 0, "z": -10},
              "components": [{"type": "Camera", "orthographicSize": 3.8}]}
    return {"objects": [camera] + services + [backdrop, canvas]}


TERMS = {
    "English": {"Game.Version": "Version ", "Login.TouchToPlay": "TOUCH TO PLAY"},
    "Persian": {"Game.Version": "نسخه ", "Login.TouchToPlay": "برای بازی لمس کنید"},
}


def main():
    pictures()
    sounds()
    write_json(os.path.join(ROOT, "Scenes", "Splash.json"), splash_scene())
    write_json(os.path.join(ROOT, "Scenes", "Login.json"), login_scene())
    for language, terms in TERMS.items():
        write_json(os.path.join(ROOT, "Localization", language, "login.json"), terms, ensure_ascii=False)


if __name__ == "__main__":
    main()
