#!/usr/bin/env python3
"""Writes the survival mode's content:

- the arenas' pictures (resources/Sprites/Survival/): ground, house with its
  door, elevator cage and a back wall, drawn from one palette;
- the arenas (resources/Survival/Map 0.json, Map 1.json): ground, houses,
  elevators and the six kinds of spawn location with their refusals
  (helicopters only at helicopter locations, bombers only at bombardier
  ones, vehicles only where they can drive in);
- the stand-in enemy the waves use while no enemy kind is in the game;
- the survival HUD (resources/UI/HUD Survival.json): panel, support buttons,
  wave-complete label, guide and result, 1280 x 720 reference;
- the five enemy pools of the "GamePlay" scene's survival mode, written into
  their own lines of resources/Scenes/GamePlay.json (the rest of the scene
  is left as it is).

Pure standard library. 100 pixels are one world unit.
"""
import json
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from picturekit import node, rt, write_json, write_png as write_png_at  # noqa: E402

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources")
SPR = os.path.join(ROOT, "Sprites", "Survival")
OUT = os.path.join(ROOT, "Survival")

# One palette for both arenas: dusk over a dockyard.
PALETTE = {
    "sky": (44, 52, 74),
    "wall": (70, 78, 96),
    "wall_line": (58, 64, 80),
    "ground": (96, 84, 62),
    "ground_top": (132, 158, 84),
    "ground_dark": (72, 62, 46),
    "house": (150, 104, 72),
    "house_dark": (112, 76, 52),
    "roof": (120, 48, 44),
    "door": (66, 44, 32),
    "door_frame": (40, 28, 20),
    "steel": (128, 138, 150),
    "steel_dark": (82, 90, 102),
    "hazard": (226, 180, 40),
}

# Unit ids (SurvivalEnemy).
RIFLE, GENERAL, GRENADE, KNIFE, SNIPER, FIRE, PARACHUTIST, MONKEY, BAZOOKA = 0, 1, 2, 3, 4, 5, 7, 8, 11
HELICOPTER, BOMBER, TANK, TANK_CANNON = 100, 101, 102, 103
SOLDIERS = [RIFLE, GENERAL, GRENADE, KNIFE, SNIPER, FIRE, PARACHUTIST, MONKEY, BAZOOKA]
ALL = SOLDIERS + [HELICOPTER, BOMBER, TANK, TANK_CANNON]
NOT_AIR = [HELICOPTER, BOMBER]
ON_FOOT = [HELICOPTER, BOMBER, TANK, TANK_CANNON]


# The five pools by template, drawn 50 / 25 / 10 / 10 / 5 %: the plain
# soldiers most, then the tougher ones, the aircraft and the ape, the armour
# least. Every survival kind once; bosses and the spider have no place here.
POOLS = [
    ["Enemy/Enemy Rifle", "Enemy/Enemy Knife"],
    ["Enemy/Enemy General", "Enemy/Enemy Grenade", "Enemy/Enemy Parachutist"],
    ["Enemy/Enemy Sniper", "Enemy/Enemy Fire", "Enemy/Enemy Bazooka"],
    ["Enemy/Enemy Monkey", "Enemy/Enemy Helicopter", "Enemy/Enemy Bomber"],
    ["Enemy/Enemy Tank", "Enemy/Enemy Tank Cannon"],
]


def only(kind):
    return [k for k in ALL if k != kind]


# ---------------------------------------------------------------- pictures

def write_png(name, w, h, pixel):
    write_png_at(os.path.join(SPR, name + ".png"), w, h, pixel)


def rgba(c, a=255):
    return (*c, a)


def ground(x, y):
    # 100 x 100 tile: grass lip on top, packed earth with stones below.
    if y < 10:
        return rgba(PALETTE["ground_top"])
    if y < 14:
        return rgba(PALETTE["ground_dark"])
    if (x * 7 + y * 13) % 53 < 3:
        return rgba(PALETTE["ground_dark"])
    return rgba(PALETTE["ground"])


def wall(x, y):
    # Back wall brick rows.
    if y % 25 < 2 or (x + (25 if (y // 25) % 2 else 0)) % 50 < 2:
        return rgba(PALETTE["wall_line"])
    return rgba(PALETTE["wall"])


def house(x, y):
    # 300 x 350: roof on top, a frame around the doorway at the bottom middle.
    w, h = 300, 350
    if y < 80:
        half = (80 - y) * 150 // 80
        if abs(x - w // 2) >= w // 2 - half:
            return (0, 0, 0, 0)
        return rgba(PALETTE["roof"])
    if 105 <= x < 195 and y >= 190:
        if x < 112 or x >= 188 or y < 197:
            return rgba(PALETTE["door_frame"])
        return (16, 12, 10, 255)  # dark doorway behind the door
    if (y - 80) % 30 < 2:
        return rgba(PALETTE["house_dark"])
    if 30 <= x < 80 and 110 <= y < 160 or 220 <= x < 270 and 110 <= y < 160:
        return (236, 200, 110, 255)  # lit windows
    return rgba(PALETTE["house"])


def door(x, y):
    # 76 x 150.
    if x < 3 or x >= 73 or y < 3 or y >= 147:
        return rgba(PALETTE["door_frame"])
    if y % 25 < 2:
        return rgba(PALETTE["door_frame"])
    if 58 <= x < 64 and 70 <= y < 80:
        return rgba(PALETTE["hazard"])
    return rgba(PALETTE["door"])


def elevator(x, y):
    # 300 x 60 platform with hazard stripes.
    if y < 8:
        return rgba(PALETTE["hazard"]) if (x // 20) % 2 else (30, 30, 30, 255)
    if y > 52:
        return rgba(PALETTE["steel_dark"])
    return rgba(PALETTE["steel"])


def shaft(x, y):
    # 20 x 100 cable tile.
    if 7 <= x < 13:
        return rgba(PALETTE["steel_dark"])
    return (0, 0, 0, 0)


def pictures():
    os.makedirs(SPR, exist_ok=True)
    write_png("ground", 100, 100, ground)
    write_png("wall", 100, 100, wall)
    write_png("house", 300, 350, house)
    write_png("door", 76, 150, door)
    write_png("elevator", 300, 60, elevator)
    write_png("shaft", 20, 100, shaft)


# ---------------------------------------------------------------- arenas

def sprite(name, order=0, color="#FFFFFFFF"):
    return {"type": "SpriteRenderer", "sprite": "Sprites/Survival/" + name, "color": color, "sortingOrder": order}


def point(name, x, y):
    return {"name": name, "position": {"x": x, "y": y}}


def ground_block(name, x, y, w, h):
    """A block whose top is at y: w x h units, tiled by scale."""
    return {"name": name, "tag": "Map", "layer": "Ground", "position": {"x": x, "y": y - h / 2},
            "scale": {"x": w, "y": h},
            "components": [sprite("ground", -5), {"type": "BoxCollider2D", "size": [1, 1]}]}


def wall_block(x, y, w, h):
    return {"name": "Back Wall", "position": {"x": x, "y": y}, "scale": {"x": w, "y": h},
            "components": [sprite("wall", -20)]}


class Arena:
    def __init__(self, name):
        self.name = name
        self.children = []
        self.locations = []

    def add(self, obj):
        self.children.append(obj)

    def location(self, name, kind, x, y, refuse, children=(), extra=None):
        comp = {"type": kind, "noSpawnTypes": sorted(refuse)}
        if extra:
            comp.update(extra)
        obj = {"name": name, "position": {"x": x, "y": y}, "components": [comp], "children": list(children)}
        self.children.append(obj)
        self.locations.append("@" + name)
        return comp

    def ground_location(self, name, x, y, walk_to):
        self.location(name, "LocationGround", x, y, NOT_AIR,
                      [point("Spawn Point", 0, 0.6), point("Start Position", walk_to - x, 0.6)],
                      {"spawnPoint": f"@{name}/Spawn Point", "startPosition": f"@{name}/Start Position"})

    def house(self, name, x, y):
        # The house picture is 3 x 3.5 units; the door covers the doorway.
        body = {"name": "House", "position": {"x": 0, "y": 1.75}, "components": [sprite("house", -10)]}
        door = {"name": "Door", "position": {"x": 0, "y": 0.75}, "components": [sprite("door", -9)]}
        self.location(name, "LocationHouse", x, y, ON_FOOT, [body, door, point("Spawn Point", 0, 0.6)],
                      {"door": f"@{name}/Door", "spawnPoint": f"@{name}/Spawn Point"})

    def elevator(self, name, x, top):
        # Rides from `top` down 7.5 units; the cable hangs from above.
        cage = {"name": "Platform", "position": {"x": 0, "y": -0.3}, "components": [sprite("elevator", -8)]}
        cable = {"name": "Cable", "position": {"x": 0, "y": 5}, "scale": {"x": 1, "y": 10},
                 "components": [sprite("shaft", -12)]}
        self.location(name, "LocationElevator", x, top, ON_FOOT, [cage, cable, point("Spawn Point", 0, 0.6)],
                      {"spawnPoint": f"@{name}/Spawn Point"})

    def template(self, left, right, top, bottom, player, camera):
        self.add(point("Margin Left", left, 0))
        self.add(point("Margin Right", right, 0))
        self.add(point("Margin Top", 0, top))
        self.add(point("Margin Bottom", 0, bottom))
        self.add(point("Player Spawn Point", *player))
        self.add(point("Camera Initial Point", *camera))
        return {
            "name": self.name,
            "components": [{
                "type": "MapSurvival", "marginLeft": "@Margin Left", "marginRight": "@Margin Right",
                "marginTop": "@Margin Top", "marginBottom": "@Margin Bottom",
                "playerSpawnPoint": "@Player Spawn Point", "cameraInitialPoint": "@Camera Initial Point",
                "locations": self.locations,
            }],
            "children": self.children,
        }


def common_air(a, span):
    a.location("Parachutist", "LocationParachutist", 0, 9, ON_FOOT,
               [point("Most Left", -span, 9), point("Most Right", span, 9)],
               {"mostLeftPoint": "@Parachutist/Most Left", "mostRightPoint": "@Parachutist/Most Right"})
    a.location("Helicopter", "LocationHelicopter", span + 6, 5, only(HELICOPTER), [point("Spawn Point", 0, 0)],
               {"spawnPoint": "@Helicopter/Spawn Point"})
    a.location("Bombardier", "LocationBombardier", span + 8, 7.5, only(BOMBER), [point("Spawn Point", 0, 0)],
               {"spawnPoint": "@Bombardier/Spawn Point"})


def arena_dockyard():
    """A flat yard between two houses, an elevator in the middle."""
    a = Arena("Map Survival Dockyard")
    a.add(wall_block(0, 2, 48, 16))
    a.add(ground_block("Ground", 0, -5, 50, 4))
    a.add(ground_block("Wall Left", -24.5, 4, 1, 18))
    a.add(ground_block("Wall Right", 24.5, 4, 1, 18))
    a.ground_location("Ground Left", -22, -5, -16)
    a.ground_location("Ground Right", 22, -5, 16)
    a.house("House Left", -11, -5)
    a.house("House Right", 11, -5)
    a.elevator("Elevator", 0, 2.5)
    common_air(a, 18)
    return a.template(-24, 24, 9, -7, (0, -4), (0, -1))


def arena_rooftops():
    """Two terraces around a sunken middle, an elevator down each side.
    The terraces stand 2 units high: the hero's jump (about 2.9) gets up."""
    a = Arena("Map Survival Rooftops")
    a.add(wall_block(0, 2, 52, 18))
    a.add(ground_block("Ground", 0, -6, 54, 4))
    a.add(ground_block("Terrace Left", -19, -4, 14, 2))
    a.add(ground_block("Terrace Right", 19, -4, 14, 2))
    a.add(ground_block("Wall Left", -26.5, 4, 1, 20))
    a.add(ground_block("Wall Right", 26.5, 4, 1, 20))
    a.ground_location("Ground Left", -24, -4, -18)
    a.ground_location("Ground Right", 24, -4, 18)
    a.house("House", 0, -6)
    a.elevator("Elevator Left", -9, 1.5)
    a.elevator("Elevator Right", 9, 1.5)
    common_air(a, 20)
    return a.template(-26, 26, 10, -8, (-18, -3), (0, -1.5))


def stand_in_enemy():
    return {
        "name": "Survival Stand-in Enemy",
        "tag": "Enemy",
        "layer": "Body Enemy",
        "components": [
            {"type": "Rigidbody2D", "freezeRotation": True},
            {"type": "BoxCollider2D", "size": [0.8, 1.6]},
            {"type": "AudioSource"},
            {"type": "SpriteRenderer", "sprite": "Demo/circle", "color": "#C0392BFF"},
            {"type": "TestUnit", "id": RIFLE, "statsPathFormat": "Scriptable Object/Enemy/Enemy Rifle/enemy_rifle_lv{0}",
             "facingRight": False, "bodyCenterPoint": "@Body Center", "showDamagePoint": "@Damage Point"},
        ],
        "children": [point("Body Center", 0, 0), point("Damage Point", 0, 1)],
    }


# ---------------------------------------------------------------- HUD

def image(sprite_path=None, color="#FFFFFFFF", raycast=True):
    c = {"type": "Image", "color": color, "raycastTarget": raycast}
    if sprite_path:
        c["sprite"] = sprite_path
    return c


def text(value="", size=26, color="#FFFFFFFF", align=4, bold=True):
    return {"type": "Text", "text": value, "font": "DejaVuSans", "fontSize": size, "alignment": align,
            "color": color, "raycastTarget": False, "fontStyle": 1 if bold else 0}


def label(name, term, size, pos=(0, 0), anchor=(0.5, 0.5), box=(300, 50), color="#FFFFFFFF", align=4):
    return node(name, [rt(box, pos, anchor), text("", size, color, align), {"type": "HudTermText", "term": term}])


def value(name, size, pos, anchor=(0.5, 0.5), box=(200, 44), color="#FFFFFFFF", align=4, active=True):
    return node(name, [rt(box, pos, anchor), text("", size, color, align)], active=active)


def text_button(name, term, pos, size=(260, 70), color="#4E9A5EFF"):
    return node(name, [rt(size, pos), image(None, color), {"type": "Button"}], [label("Label", term, 28, box=size)])


def support_button(name, kind, x, term, picture, priced):
    b = f"@Panel/Group Support/{name}/"
    comp = {"type": kind, "icon": b[:-1], "groupFree": b + "Free", "groupPrice": b + "Price",
            "textPrice": b + "Price/Amount"}
    children = [
        node("Icon", [rt((64, 64), (0, 12)), image(picture, "#FFFFFFFF", False)]),
        label("Name", term, 16, (0, -30), box=(120, 24)),
        node("Free", [rt((90, 28), (0, -58)), image(None, "#4E9A5EFF", False)],
             [label("Label", "GamePlay.Survival.Free", 18, box=(90, 28))], active=not priced),
        node("Price", [rt((90, 28), (0, -58)), image(None, "#1B222CFF", False)],
             [value("Amount", 18, (0, 0), box=(90, 28), color="#FFD54AFF")], active=priced),
    ]
    if kind == "SupportBooster":
        comp["boosterImage"] = b + "Booster"
        children.append(node("Booster", [rt((48, 48), (34, 40)), image(None, "#FFFFFFFF", False), {"type": "Button"}]))
    return node(name, [rt((130, 150), (x, 0)), image(None, "#2B3442E0"), {"type": "Button"}, comp], children)


def wave_complete_label():
    # Pops in, holds with a shake, fades out; the end starts the next countdown.
    clip = {"name": "Show", "length": 2.0, "loop": False,
            "curves": [{"channel": "scaleX", "keys": [[0, 0.2], [0.25, 1.2], [0.4, 1.0], [1.6, 1.0], [2.0, 0.6]]},
                       {"channel": "scaleY", "keys": [[0, 0.2], [0.25, 1.2], [0.4, 1.0], [1.6, 1.0], [2.0, 0.6]]}],
            "events": [{"time": 0.3, "name": "ShakeCamera"}, {"time": 2.0, "name": "OnComplete"}]}
    return node("Wave Complete", [rt((640, 110), (0, 120)), image(None, "#00000000", False),
                                  {"type": "ClipAnimation", "clips": [clip], "defaultClip": "Show"},
                                  {"type": "EventAnimSurvivalWaveCompleteLabel", "clipName": "Show"}],
                [label("Label", "GamePlay.Survival.WaveComplete", 56, box=(640, 110), color="#FFD54AFF")],
                active=False)


def panel():
    p = "@Panel/"
    items = [("Support Heal", "SupportRestoreHp", "GamePlay.Survival.SupportHeal", "Sprites/HUD/booster_0", False),
             ("Support Bomb", "SupportBomb", "GamePlay.Survival.SupportBomb", "Sprites/HUD/booster_1", False),
             ("Support Booster", "SupportBooster", "GamePlay.Survival.SupportBooster", "Sprites/HUD/booster_2",
              False),
             ("Support Grenades", "SupportGrenades", "GamePlay.Survival.SupportGrenades", "Sprites/HUD/booster_1",
              True)]
    group = node("Group Support", [rt((600, 160), (0, 40), (0.5, 0))],
                 [support_button(n, k, -225 + 150 * i, t, pic, priced) for i, (n, k, t, pic, priced) in
                  enumerate(items)], active=False)
    comp = {"type": "UIModeSurvival", "textWave": p + "Wave/Value", "textScore": p + "Score/Value",
            "textNotice": p + "Notice", "labelWaveComplete": p + "Wave Complete",
            "groupSupportItems": p + "Group Support",
            "supports": [p + "Group Support/" + n for n, *_ in items],
            "buttonToggleSupport": p + "Button Support"}
    return node("Panel", [rt(stretch=True), comp], [
        node("Wave", [rt((220, 60), (0, -20), (0.5, 1)), image(None, "#1B222CC0", False)], [
            label("Title", "GamePlay.Survival.Wave", 22, (-40, 0), box=(120, 40)),
            value("Value", 30, (60, 0), box=(80, 40), color="#FFD54AFF")]),
        # Left of the pause button that the battle HUD keeps top right.
        node("Score", [rt((260, 60), (-140, -20), (1, 1)), image(None, "#1B222CC0", False)], [
            label("Title", "GamePlay.Survival.Score", 22, (-60, 0), box=(120, 40)),
            value("Value", 28, (60, 0), box=(140, 40), color="#FFFFFFFF")]),
        value("Notice", 64, (0, 60), box=(700, 100), color="#FFD54AFF", active=False),
        wave_complete_label(),
        # Under the hero's health bar and the active boosters the battle HUD
        # keeps top left, not over them.
        node("Button Support", [rt((150, 56), (30, -170), (0, 1)), image(None, "#3D6FA8FF"), {"type": "Button"}],
             [label("Label", "GamePlay.Survival.Support", 22, box=(150, 56))]),
        group,
    ])


def guide():
    box = node("Box", [rt((760, 460)), image("Sprites/HUD/panel", "#FFFFFFF0")], [
        label("Title", "GamePlay.Survival.GuideTitle", 44, (0, 170), box=(640, 60), color="#FFD54AFF"),
        label("Line 1", "GamePlay.Survival.GuideWaves", 24, (0, 80), box=(680, 40)),
        label("Line 2", "GamePlay.Survival.GuideScore", 24, (0, 30), box=(680, 40)),
        label("Line 3", "GamePlay.Survival.GuideSupport", 24, (0, -20), box=(680, 40)),
        text_button("Button Start", "GamePlay.Survival.Start", (0, -150), (300, 76)),
    ])
    return node("HUD Survival Guide", [rt(stretch=True), {"type": "HudSurvivalGuide", "popup": "@HUD Survival Guide/Popup",
                                                          "buttonStart": "@HUD Survival Guide/Popup/Box/Button Start"}],
                [node("Popup", [rt(stretch=True), image(None, "#000000A8")], [box], active=False)])


def result():
    rows = [("Soldiers", "GamePlay.Survival.ResultSoldiers", "soldierKill", "soldierScore"),
            ("Vehicles", "GamePlay.Survival.ResultVehicles", "vehicleKill", "vehicleScore"),
            ("Bosses", "GamePlay.Survival.ResultBosses", "bossKill", "bossScore"),
            ("Combo", "GamePlay.Survival.ResultCombo", "comboKill", "comboKillScore"),
            ("Time", "GamePlay.Survival.ResultTime", None, "timeScore"),
            ("Total", "GamePlay.Survival.ResultTotal", None, "totalScore"),
            ("Season", "GamePlay.Survival.ResultSeason", None, "seasonScore"),
            ("Coins", "GamePlay.Survival.ResultCoins", None, "coinReward")]
    b = "@HUD Survival Result/Popup/Box/"
    comp = {"type": "HudSurvivalResult", "popup": "@HUD Survival Result/Popup",
            "buttonMainMenu": b + "Button Menu"}
    children = [label("Title", "GamePlay.Survival.ResultTitle", 44, (0, 230), box=(640, 60), color="#FFD54AFF"),
                label("Head Kills", "GamePlay.Survival.ResultKills", 20, (60, 180), box=(160, 30), color="#B8C4D0FF"),
                label("Head Score", "GamePlay.Survival.ResultScore", 20, (240, 180), box=(160, 30),
                      color="#B8C4D0FF")]
    for i, (name, term, kills, score) in enumerate(rows):
        y = 135 - i * 44
        cells = [label("Name", term, 24, (-220, 0), box=(260, 40), align=3)]
        if kills:
            cells.append(value("Kills", 24, (60, 0), box=(160, 40)))
            comp[kills] = b + name + "/Kills"
        cells.append(value("Score", 24, (240, 0), box=(160, 40), color="#FFD54AFF" if name == "Total" else "#FFFFFFFF"))
        comp[score] = b + name + "/Score"
        children.append(node(name, [rt((700, 40), (0, y))], cells))
    children.append(text_button("Button Menu", "GamePlay.Survival.MainMenu", (0, -240), (300, 70)))
    box = node("Box", [rt((820, 560)), image("Sprites/HUD/panel", "#FFFFFFF0")], children)
    return node("HUD Survival Result", [rt(stretch=True), comp],
                [node("Popup", [rt(stretch=True), image(None, "#000000C0")], [box], active=False)])


def hud():
    return {"name": "HUD Survival",
            "components": [{"type": "RectTransform"},
                           {"type": "Canvas", "referenceResolution": [1280, 720], "sortingOrder": 110}],
            "children": [panel(), guide(), result()]}


# The bomb of the support bomb run (written by gen_weapon_assets.py).
BOMB_TEMPLATE = "Bullet/BombSupportSurvival"


def scene_pools():
    """Rewrites only the five pool lines and the bomb line of the survival
    mode in the scene."""
    path = os.path.join(ROOT, "Scenes", "GamePlay.json")
    with open(path, encoding="utf-8") as f:
        scene = f.read()
    for i, pool in enumerate(POOLS, 1):
        line = re.compile(r'^(\s*)"enemyType_%d": \[[^\]]*\](,?)$' % i, re.M)
        if len(line.findall(scene)) != 1:
            sys.exit("GamePlay.json: no single enemyType_%d line" % i)
        scene = line.sub(lambda m: m.group(1) + '"enemyType_%d": ' % i + json.dumps(pool) + m.group(2), scene)
    bomb = re.compile(r'^(\s*)"bombPrefab": "[^"]*"(,?)$', re.M)
    if len(bomb.findall(scene)) != 1:
        sys.exit("GamePlay.json: no single bombPrefab line")
    scene = bomb.sub(lambda m: m.group(1) + '"bombPrefab": ' + json.dumps(BOMB_TEMPLATE) + m.group(2), scene)
    with open(path, "w", encoding="utf-8") as f:
        f.write(scene)


def dump(path, obj):
    write_json(path, obj, ensure_ascii=False)


def main():
    pictures()
    os.makedirs(OUT, exist_ok=True)
    dump(os.path.join(OUT, "Map 0.json"), arena_dockyard())
    dump(os.path.join(OUT, "Map 1.json"), arena_rooftops())
    dump(os.path.join(OUT, "Stand-in Enemy.json"), stand_in_enemy())
    dump(os.path.join(ROOT, "UI", "HUD Survival.json"), hud())
    scene_pools()


if __name__ == "__main__":
    main()
