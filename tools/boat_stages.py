"""The water stages, applied on top of the stages gen_campaign_maps.py writes.

- 3.4 is the racing-boat stage: the whole stage is a ride on the rubber boat
  (the boat is the player's unit, steered by the joystick from the start),
  past floating mines, with a pursuer's silhouette behind, to the arena of
  the submarine boss at its end. One zone, no layout enemies: the stage is
  won by the submarine's death.
- 3.3 has the transport-boat crossing: a river cuts zone 2, a boat waits at
  its near shore, the hero boards it on contact and rides it to the far
  shore, where zone 2's soldiers stand. 3.3 is the last stage on foot before
  the boat stage, so the boat is met here first, on a map that the jungle's
  rivers suit.

apply(sid, template, layout) returns the (possibly changed) template and
layout of a stage.
"""

GROUND_TOP = -3.0
START_X = -8.0
ZONE_WIDTH = 18.0
WATER_Y = -3.0           # the racing stage's water line
RIVER_Y = GROUND_TOP - 0.4
BOAT = "Objects/rubber_boat"
WATER = "Sprites/Boats/water"
MINE = "Sprites/Boats/mine"


def _box(name, x, y, w, h, color=None, sprite="Demo/stripes", layer="Ground", tag="Map", trigger=False, comps=None,
         active=True):
    c = [{"type": "SpriteRenderer", "sprite": sprite, "color": color}] if color else []
    col = {"type": "BoxCollider2D", "size": [1, 1]}
    if trigger:
        col["isTrigger"] = True
    else:
        col["friction"] = 0.4
    c.append(col)
    c.extend(comps or [])
    node = {"name": name, "tag": tag, "layer": layer, "position": {"x": round(x, 2), "y": round(y, 2)},
            "scale": {"x": round(w, 2), "y": round(h, 2)}, "components": c}
    if not active:
        node["active"] = False
    return node


def _marker(name, x, y, rotation=None):
    m = {"name": name, "position": {"x": round(x, 2), "y": round(y, 2)}}
    if rotation is not None:
        m["rotation"] = rotation
    return m


def _picture(name, x, y, w, h, sprite, order=0, color=None):
    comp = {"type": "SpriteRenderer", "sprite": sprite, "sortingOrder": order}
    if color:
        comp["color"] = color
    return {"name": name, "position": {"x": round(x, 2), "y": round(y, 2)}, "scale": {"x": w, "y": h},
            "components": [comp]}


def _water(name, x0, x1, top, order=520):
    """Water tiles (2 units wide) whose wave line sits at `top`."""
    tiles = []
    x = x0
    i = 0
    while x < x1:
        # The tile picture is 64 px: 2 units wide at scale 3.125, 1.3 tall.
        tiles.append(_picture(f"{name} {i}", x + 1, top - 0.55, 3.125, 2.03, WATER, order))
        x += 2
        i += 1
    return {"name": name, "children": tiles}


def _child(template, name):
    for c in template["children"]:
        if c["name"] == name:
            return c
    return None


def racing_stage(template, layout):
    length = 4 * ZONE_WIDTH
    end_x = START_X + length
    back = _child(template, "Background") or {"name": "Background", "children": []}
    # The land backdrop stays far behind; the front bands go under water.
    back["children"] = [c for c in back["children"] if not c["name"].startswith("Mid")]
    sub_x = end_x - 6
    arena_left = end_x - 24
    arena = {"name": "Boss Arena", "position": {"x": round(arena_left + 2, 2), "y": GROUND_TOP + 1.5},
             "tag": "Untagged", "layer": "Trigger",
             "components": [{"type": "BoxCollider2D", "size": [0.6, 3], "isTrigger": True},
                            {"type": "TriggerPointBoss", "bossPrefab": "Boss/Boss Submarine", "bossId": 1003,
                             "levelInNormal": 1, "lockWallLeft": "@Zones/Zone 1/Boss Arena/Wall Left",
                             "lockWallRight": "@Zones/Zone 1/Boss Arena/Wall Right",
                             "spawnPosition": "@Zones/Zone 1/Boss Arena/Spawn",
                             "basePosition": "@Zones/Zone 1/Boss Arena/Base", "isAutoSpawnEnemy": False}],
             "children": []}
    # Children of the arena are local to it.
    ax = arena_left + 2
    ay = GROUND_TOP + 1.5
    arena["children"] = [
        _box("Wall Left", arena_left - ax, 0 - ay, 1, 20, layer="Ground", active=False),
        _box("Wall Right", end_x - 1.0 - ax, 0 - ay, 1, 20, layer="Ground", active=False),
        _marker("Spawn", sub_x - ax, WATER_Y - 3.2 - ay),
        _marker("Base", sub_x - ax, WATER_Y + 0.6 - ay),
    ]
    zone = {"name": "Zone 1", "components": [{
        "type": "Zone", "id": 1, "isFinalZone": True, "wallStart": "@Zones/Zone 1/Wall Start", "wallStartLockDir": 0,
        "wallEnd": "@Zones/Zone 1/Wall End", "wallEndLockDir": 1}], "children": [
        _box("Wall Start", START_X - 0.5, 0, 1, 20, "#2F4F1FFF"),
        _box("Wall End", end_x + 0.5, 0, 1, 20, "#2F4F1FFF"), arena]}
    mines = {"name": "Obstacles", "children": []}
    for i, x in enumerate((8, 22, 38)):
        mines["children"].append({
            "name": f"Mine {i}", "tag": "Destructible Obstacle", "layer": "Trigger",
            "position": {"x": float(START_X + x), "y": WATER_Y + 0.05}, "scale": {"x": 0.7, "y": 0.7},
            "components": [{"type": "SpriteRenderer", "sprite": MINE, "sortingOrder": 525},
                           {"type": "BoxCollider2D", "size": [0.7, 0.7], "isTrigger": True}]})
    water = {"name": "Water", "children": [
        _water("Waves", START_X - 10, end_x + 10, WATER_Y - 0.1),
        # The marines swim on this floor; the boat's trigger body ignores it.
        _box("Water Floor", (START_X + end_x) / 2, WATER_Y - 1.1 - 0.5, length + 20, 1),
        {"name": "Chaser", "template": "Objects/chasing_submarine",
         "position": {"x": START_X - 5.5, "y": WATER_Y - 0.15}}]}
    markers = {"name": "Markers", "children": [
        _marker("Margin Left", START_X - 0.5, 0), _marker("Margin Right", end_x + 0.5, 0),
        _marker("Margin Top", 0, 6), _marker("Margin Bottom", 0, GROUND_TOP - 1.5),
        _marker("Spawn Point", START_X + 2, WATER_Y + 0.2), _marker("End Point", end_x - 1, WATER_Y),
        _marker("Camera Point", START_X + 7, 0)]}
    children = [back, water, markers, {"name": "Zones", "children": [zone]}, mines]
    mapc = {"type": "Map", "stageNameId": "3.4", "controllerType": 1, "mainZones": ["@Zones/Zone 1"],
            "isDudodStartOnJet": False, "playerSpawnPoint": "@Markers/Spawn Point", "isAutoSpawnEnemy": False,
            "enemyPerSpawn": 1, "enemyPrefabs": [], "enemyAutoSpawnPrefabs": [],
            "marginLeft": "@Markers/Margin Left", "marginTop": "@Markers/Margin Top",
            "marginRight": "@Markers/Margin Right", "marginBottom": "@Markers/Margin Bottom",
            "mapEndPoint": "@Markers/End Point", "cameraInitialPoint": "@Markers/Camera Point"}
    boat = {"type": "CustomMapRacingBoat", "boatPrefab": BOAT, "isBoatAutoMoveFirst": False}
    template = {"name": "Map 3.4", "components": [mapc, boat], "children": children}
    layout = {"enemyData": [], "bomberData": [], "helicopterData": [],
              "bossData": {"position": {"x": round(sub_x, 2), "y": WATER_Y + 0.6}, "bossId": 1003}}
    return template, layout


def crossing_stage(template, layout):
    x0 = START_X + ZONE_WIDTH          # zone 2
    wa, wb = x0 + 4, x0 + 10           # the river's two shores
    ground = _child(template, "Ground")
    cut = []
    for g in ground["children"]:
        if not g["name"].startswith("Ground"):
            cut.append(g)
            continue
        cx, w = g["position"]["x"], g["scale"]["x"]
        a, b = cx - w / 2, cx + w / 2
        if b <= wa or a >= wb:
            cut.append(g)
            continue
        for i, (p, q) in enumerate(((a, min(b, wa)), (max(a, wb), b))):
            if q - p > 0.05:
                part = dict(g, name=f"{g['name']} {'ab'[i]}", position={"x": round((p + q) / 2, 2), "y": g["position"]["y"]},
                            scale={"x": round(q - p, 2), "y": g["scale"]["y"]})
                cut.append(part)
    # The far shore is one piece: a gap of the stage's own just past the
    # landing would swallow the hero as he steps off the boat.
    shore = [g for g in cut if g["name"].startswith("Ground")]
    for g in shore:
        cx, w = g["position"]["x"], g["scale"]["x"]
        a, b = cx - w / 2, cx + w / 2
        if wb - 0.01 <= a <= wb + 3:
            g["position"] = {"x": round((wb + b) / 2, 2), "y": g["position"]["y"]}
            g["scale"] = {"x": round(b - wb, 2), "y": g["scale"]["y"]}
    cut = [g for g in cut if not (g["name"].startswith("Ground") and g["position"]["x"] - g["scale"]["x"] / 2 > wb - 0.01
                                  and g["position"]["x"] + g["scale"]["x"] / 2 < wb + 3)]
    # A shallow river bed: a hero who falls in climbs out again.
    cut.append(_box("River Bed", (wa + wb) / 2, GROUND_TOP - 1.0 - 0.5, wb - wa, 1, "#3A2C1AFF"))
    ground["children"] = cut
    river = {"name": "River", "children": [
        _water("River Waves", wa, wb, RIVER_Y + 0.1),
        {"name": "Boat Dock", "tag": "Untagged", "layer": "Trigger",
         "position": {"x": wa + 1.1, "y": RIVER_Y + 0.1},
         "components": [{"type": "BoxCollider2D", "size": [2.4, 3], "isTrigger": True},
                        {"type": "CustomMapTranportBoat", "boatPrefab": BOAT,
                         "stopPoint": "@River/Boat Stop"}]},
        _marker("Boat Stop", wb + 0.1, RIVER_Y + 0.1),
        {"name": "Get Out", "tag": "Get out Vehicle", "layer": "Trigger",
         "position": {"x": wb - 1.6, "y": RIVER_Y + 0.5},
         "components": [{"type": "BoxCollider2D", "size": [0.4, 3], "isTrigger": True}]}]}
    template["children"].append(river)
    # Zone 2's soldiers stand on the far shore.
    z2 = [r for r in layout["enemyData"] if r["zoneId"] == 2]
    for i, r in enumerate(z2):
        if r["position"]["x"] < wb + 1:
            r["position"]["x"] = round(wb + 1.5 + (i % 5) * 1.2, 2)
    return template, layout


def apply(sid, template, layout):
    if sid == "3.4":
        return racing_stage(template, layout)
    if sid == "3.3":
        return crossing_stage(template, layout)
    return template, layout
