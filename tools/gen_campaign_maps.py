#!/usr/bin/env python3
"""Writes the 24 campaign stages: the map templates resources/Map/<stage>.json
and the enemy layouts resources/JSON/Map Enemy Data/<stage>.json, plus the
trigger-point and transport-jet templates in resources/Objects/.

Balance (all stages grow with map m = 1..3 and stage s = 1..8):
  zones            = min(6, 2 + (s + 1) // 2 + (m - 1) // 2)      # 3 on 1.1 .. 6 late
  zone width       = 18 world units (the camera is about 14.2 wide)
  enemies per zone = 3 + (s - 1) // 3 + (m - 1) // 2   (3 .. 6; the first cut,
                     3 + s // 2 + (m - 1), put up to 9 a zone and 3 to 7
                     tanks on the late stages: a zone's fire outlasted any hero)
  main units/zone  = min(enemies, 2 + s // 3); the first main unit of a zone
                     is always a rifle soldier so every zone has a kind that
                     exists today
  kinds            = rifle on every stage; general, grenadier, knife from 1.1;
                     sniper, bazooka from stage 3; fire, monkey from map 2;
                     at most one tank a zone; stage 7, the longest, with the
                     helicopter at its end, has every kind of its map
  bombers          = one per zone from stage 3 on, levelInNormal = 2 + s + 4(m-1)
                     (the campaign flies them at the stage's enemy level)
  helicopters      = stages 5 and 7 of every map (the helicopter of 7 is the
                     mini boss of its last-but-one zone), one level above the
                     stage's enemies (their level climbed 4 a map and met the
                     hero of 2.5 at level 12 while its soldiers were at 7)
  houses           = stage 6 of every map: one house in zone 2
  side spawns      = switched on from zone 2 of stage 4 on, one a side a round
  jet entry        = stages 3 and 6
  bosses           = stages 4 and 8 (ids below); the arena comes with the
                     bosses, the layout's bossData and a TriggerPointBoss mark
                     its place, and the final zone ends the stage until then
  boat             = 3.4 (the submarine boss) is a boat stage
  world objects    = a barrel by every zone's enemies and a crate from zone 2
                     on (none in a boss's final zone); an explosive bridge
                     over a trench on stages 2, 5, 8; a lift on 1.3 and every
                     stage 6; a shuttle on stages 1, 4, 7; a carrying bar over
                     zone 2's gap and a poison puddle on stages 4 and 7 (the
                     bar also on 5 and 8); nothing hangs low over a gap's jump; see tools/gen_world_objects.py
  spawners, doors  a military base on 1.2 and 3.2, lab spawner doors on 2.2
                   and 2.5, plain lab doors on 2.1 and 2.7, an enemy group in
                   zone 1 of 2.1 and 3.1, a gate that shuts behind the hero on
                   1.5 and 3.7, a door passage to an upper floor on 2.3 and
                   3.3 (see BASE_STAGES and the lists by it; pictures by
                   tools/gen_spawner_pictures.py)
  on ground        every layout enemy stands on the walkway: one drawn over a
                   cut (gap, trench, shaft, river) moves to the nearest ground
                   inside its zone (onto_ground)
Randomness comes from a fixed seed per stage, so the output never changes.
"""
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import gen_world_objects as world  # noqa: E402
from picturekit import write_json  # noqa: E402
import boat_stages  # noqa: E402
import gen_progression_data as progression  # noqa: E402

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources")

KINDS = {0: "Enemy/Enemy Rifle", 1: "Enemy/Enemy General", 2: "Enemy/Enemy Grenade", 3: "Enemy/Enemy Knife",
         4: "Enemy/Enemy Sniper", 5: "Enemy/Enemy Fire", 7: "Enemy/Enemy Parachutist", 8: "Enemy/Enemy Monkey",
         11: "Enemy/Enemy Bazooka", 20: "Enemy/Enemy Spider", 102: "Enemy/Enemy Tank", 103: "Enemy/Enemy Tank Cannon"}
BOSSES = {"1.4": 1001, "1.8": 1000, "2.4": 1002, "2.8": 1004, "3.4": 1003, "3.8": 1005}
PALETTES = {
    1: {"name": "desert", "sky": "#F2D7A0FF", "far": "#D9B77EFF", "mid": "#C99A5BFF", "ground": "#B07F45FF",
        "platform": "#8C6235FF", "wall": "#7A5530FF", "deco": "#F6C744FF"},
    2: {"name": "lab", "sky": "#1E2630FF", "far": "#33404FFF", "mid": "#4A5A6CFF", "ground": "#6C7A88FF",
        "platform": "#8796A5FF", "wall": "#3FA7B5FF", "deco": "#56E0F0FF"},
    3: {"name": "jungle", "sky": "#A9D18EFF", "far": "#5E8C43FF", "mid": "#46702FFF", "ground": "#4B3A22FF",
        "platform": "#6B4F2AFF", "wall": "#2F4F1FFF", "deco": "#E25B45FF"},
}
GROUND_TOP = -3.0
ZONE_WIDTH = 18.0
START_X = -8.0


# Half the soldiers carry a health pack and drop it 4 times in 10: one kill
# in five heals. At 3 in 10 carrying and a rate of 10, a late stage of 40
# soldiers dropped one heal, and a hero without dodging could not last it.
HEALTH_CARRIERS = 0.5
HEALTH_DROP_RATE = 40
ARMOUR = (102, 103)
GAP_WIDTH = 1.2
PLATFORM_WIDTH = 3.0
# A gap's jump takes off up to a unit before its edge and lands past its far
# one; nothing may hang low over that stretch, or the hero's head meets it
# and the jump falls short.
JUMP_BEFORE = 2.0
JUMP_AFTER = 2.5


def off_the_jumps(x, half, gaps):
    """x, or the nearest place past a gap's jump for a thing half that wide."""
    for g in gaps:
        a, b = g - JUMP_BEFORE, g + GAP_WIDTH + JUMP_AFTER
        if x + half > a and x - half < b:
            x = b + half
    return x


def box(name, x, y, w, h, color, sprite="Demo/stripes", layer="Ground", tag="Map", trigger=False, comps=None):
    c = [{"type": "SpriteRenderer", "sprite": sprite, "color": color}] if color else []
    col = {"type": "BoxCollider2D", "size": [1, 1]}
    if trigger:
        col["isTrigger"] = True
    else:
        col["friction"] = 0.4
    c.append(col)
    c.extend(comps or [])
    return {"name": name, "tag": tag, "layer": layer, "position": {"x": round(x, 2), "y": round(y, 2)},
            "scale": {"x": round(w, 2), "y": round(h, 2)}, "components": c}


def marker(name, x, y):
    return {"name": name, "position": {"x": round(x, 2), "y": round(y, 2)}}


def trigger(name, x, comp):
    return box(name, x, GROUND_TOP + 1.5, 0.6, 3.0, None, layer="Trigger", tag="Untagged", trigger=True, comps=[comp])


def world_objects(m, s, zones, pal, gaps, boss, boat, platforms, reserved=()):
    """The stage's obstacles, bridge, lift, shuttle, bar and poison, and the
    cuts they need in the walkway. Nothing here can block the way for good:
    obstacles are short and breakable, the trench is shallow, the lift ends on
    a ledge that drops back to the walkway, the shuttle and bar hang above it."""
    wrnd = random.Random(m * 100 + s + 9000)
    objects = {"name": "World", "children": []}
    cuts = []
    if boat:
        return objects, cuts  # the boat stage brings its own course
    add = objects["children"].append
    overhead = [(p - 1.5, p + 1.5) for p in platforms] + list(reserved)  # nothing to stand on under these

    def clear_of(x, half=0.8):
        # Off the cuts, and never under a platform (the hero on top would be wedged).
        # A cut needs a run-up: the hero clears an obstacle, lands, then jumps the cut.
        far = [(a - 1.6, b + 1.6) for a, b in cuts + [(g, g + GAP_WIDTH) for g in gaps]]
        return all(x + half < a - 0.4 or x - half > b + 0.4 for a, b in far + overhead)

    if s in (2, 5, 8):
        x0 = START_X + 3.0
        cuts.append((x0, x0 + 1.6))
        add(world.bridge_over_trench(m, "Bridge Trench", x0, 1.6, GROUND_TOP))
    elif (m == 1 and s == 3) or s == 6:
        # The lift stands where the hero lands; later stages' first zones fire
        # too hard at a hero waiting in it, so only 1.3 and the house stages.
        x = START_X + 4.6
        cuts.append((x - 1.0, x + 1.0))
        add(world.lift(m, "Lift", x, GROUND_TOP, 2.5, 3.0))
    elif s in (1, 4, 7):
        add(world.shuttle(m, "Shuttle", START_X + 7.5, GROUND_TOP + 1.7, GROUND_TOP + 4.0))
        overhead.append((START_X + 6.7, START_X + 8.3))
    for z in range(1, zones + 1):
        x0 = START_X + (z - 1) * ZONE_WIDTH
        if boss and z == zones:
            continue  # the boss's arena
        if z == 2 and s in (4, 7):
            add(world.puddle(m, f"Puddle {z}", x0 + 5.2, GROUND_TOP, 1.6))
        if z == 2 and s in (4, 5, 7, 8):
            # High enough to jump the gap under it, low enough to reach
            # from the platform past the gap, which it runs on over.
            g = gaps[0]
            end = max(g + 2.7, platforms[z - 1])
            add(world.moving_bar(m, f"Bar {z}", [(g - 1.5, GROUND_TOP + 4.0), (end, GROUND_TOP + 4.0)]))
            overhead.append((g - 2.6, end + 1.1))
        bx = x0 + 8.5 + wrnd.uniform(-1, 1)
        if not clear_of(bx):
            bx = x0 + 13.6
        if clear_of(bx):
            add(world.obstacle(m, f"Barrel {z}", bx, GROUND_TOP, "barrel"))
        cx = x0 + (5.4 if s == 6 and z == 2 else 15.2)
        if z > 1 and clear_of(cx):
            add(world.obstacle(m, f"Crate {z}", cx, GROUND_TOP, "crate"))
    return objects, cuts


BOSS_TEMPLATES = {1000: "Boss/Boss Megatron", 1001: "Boss/Boss Megatank", 1002: "Boss/Boss Venom",
                  1003: "Boss/Boss Submarine", 1004: "Boss/Boss Professor", 1005: "Boss/Boss Monkey"}
# The kinds the professor calls when its satellites are gone.
PROFESSOR_CALL = [0, 1, 2, 3]


def boss_arena(sid, boss, x0, zone_objs, records, bombers, mapc, ground_pieces=None):
    """Turns the last zone of a boss stage into the boss's arena: no layout
    enemies or bombers there, the zone does not end the stage (the boss's
    death does), and an arena trigger of the kind the boss needs with its
    walls, spawn and base points (world positions, as the zone's own)."""
    x1 = x0 + ZONE_WIDTH
    # The fight has no gap to fall into: a ground piece that ends inside the
    # arena reaches on to the next one.
    pieces = sorted((g for g in (ground_pieces or []) if g["name"].startswith("Ground ")),
                    key=lambda g: g["position"]["x"])
    for a, b in zip(pieces, pieces[1:]):
        a_end = a["position"]["x"] + a["scale"]["x"] / 2
        b_start = b["position"]["x"] - b["scale"]["x"] / 2
        if x0 - 1 <= a_end <= x1 + 1 and b_start > a_end:
            a_start = a_end - a["scale"]["x"]
            a["scale"]["x"] = round(b_start - a_start, 2)
            a["position"]["x"] = round((a_start + b_start) / 2, 2)
    last = zone_objs["children"][-1]
    zone_id = last["components"][0]["id"]
    last["components"][0]["isFinalZone"] = False
    records[:] = [r for r in records if r["zoneId"] != zone_id]
    bombers[:] = [b for b in bombers if not (x0 <= b["position"]["x"] < x1)]
    ground = GROUND_TOP
    spawn, base = (x1 - 4, ground), (x1 - 4, ground)
    kind = {"type": "TriggerPointBoss"}
    points = []
    if boss == 1001:  # the tank drives in from behind the right wall
        spawn = (x1 + 4, ground)
    elif boss == 1000:  # the mech drops from above its base
        spawn = (x1 - 5, ground + 9)
        base = (x1 - 5, ground)
    elif boss == 1002:  # the venom hovers; its laser sweeps the ground before it
        spawn = base = (x1 - 3.5, ground + 2.4)
        kind = {"type": "TriggerPointBossVenom", "furthestLaserPoint": "@Laser Far", "nearestLaserPoint": "@Laser Near"}
        points = [marker("Laser Far", x0 + 2 - (x0 + 4.5), 0), marker("Laser Near", x1 - 6 - (x0 + 4.5), 0)]
    elif boss == 1005:
        kind = {"type": "TriggerPointBossMonkey", "minionSpawnPoint": "@Minion Spawn",
                "minionMostLeftPoint": "@Minion Left", "minionMostRightPoint": "@Minion Right"}
        points = [marker("Minion Spawn", x1 - 2 - (x0 + 4.5), 0.5), marker("Minion Left", x0 + 2 - (x0 + 4.5), 0.5),
                  marker("Minion Right", x1 - 2 - (x0 + 4.5), 0.5)]
    elif boss == 1004:
        spawn = base = (x1 - 5, ground + 3.5)
        kind = {"type": "TriggerPointBossProfessor", "minionSpawnLeftPoint": "@Minion Left",
                "minionSpawnRightPoint": "@Minion Right"}
        points = [marker("Minion Left", x0 + 1.5 - (x0 + 4.5), 0.5), marker("Minion Right", x1 - 1.5 - (x0 + 4.5), 0.5)]
        for k in PROFESSOR_CALL:
            if KINDS[k] not in mapc["enemyPrefabs"]:
                mapc["enemyPrefabs"].append(KINDS[k])
    # The sensor's children are placed relative to it (x0 + 4.5, ground);
    # references name them from the map's root.
    ax = x0 + 4.5
    here = f"@Zones/{last['name']}/Boss Arena/"
    kind = {k: here + v[1:] if isinstance(v, str) and v.startswith("@") else v for k, v in kind.items()}
    kind.update({"bossPrefab": BOSS_TEMPLATES[boss], "bossId": boss, "levelInNormal": 1, "isAutoSpawnEnemy": False,
                 "lockWallLeft": here + "Wall Left", "lockWallRight": here + "Wall Right",
                 "spawnPosition": here + "Spawn", "basePosition": here + "Base"})
    arena = {"name": "Boss Arena", "tag": "Untagged", "layer": "Trigger",
             "position": {"x": round(ax, 2), "y": ground}, "components": [
                 {"type": "BoxCollider2D", "size": [0.6, 6], "offset": [0, 3], "isTrigger": True}, kind],
             "children": [
                 box("Wall Left", x0 + 0.5 - ax, 10, 1, 26, None),
                 box("Wall Right", x1 - 0.5 - ax, 10, 1, 26, None),
                 marker("Spawn", spawn[0] - ax, spawn[1] - ground),
                 marker("Base", base[0] - ax, base[1] - ground)] + points}
    last["children"].append(arena)


def every_kind(records, kinds, last_zone):
    """The map's longest stage meets every kind the map uses: a kind the draws
    left out takes the place of a soldier whose kind is there twice or more
    (never a zone's first rifle soldier; a tank only in a zone without one),
    in the zones up to `last_zone`, before the helicopter's (its death ends
    the stage, and what waits past it is never met)."""
    firsts = {min(i for i, o in enumerate(records) if o["zoneId"] == z) for z in {o["zoneId"] for o in records}}
    for kind in kinds:
        if any(r["id"] == kind and r["zoneId"] <= last_zone for r in records):
            continue
        for i in reversed(range(len(records))):
            r = records[i]
            # Counted before the helicopter's zone: a kind put in there must stay.
            count = sum(1 for o in records if o["id"] == r["id"] and o["zoneId"] <= last_zone)
            zone_armour = any(o["id"] in ARMOUR for o in records if o["zoneId"] == r["zoneId"])
            if (i in firsts or r["zoneId"] > last_zone or count < 2 or r["id"] in ARMOUR
                    or (kind in ARMOUR and zone_armour)):
                continue
            r["id"] = kind
            r["isCanMove"] = kind != 4
            break


# The spawners and door triggers, each on a few stages (stage: zone):
#   military base  in the desert and the jungle, after zone 2's gap: an alarm,
#                  then 5 soldiers one at a time
#   lab doors      the lab's spawner doors (4 soldiers each) and its plain
#                  doors that open on a lit room as the hero comes by
#   enemy group    4 soldiers dropped round a point of zone 1, on stages whose
#                  first zone has no cut: they land on ground 5 either side
#   scenery switch a gate that shuts behind the hero as he enters the zone
#   door passage   zone 1 of the two jet stages with a free first zone: the
#                  hero lands, walks into a building and comes out on its
#                  upper floor, which ends in a drop back to the walkway
BASE_STAGES = {"1.2": 2, "3.2": 2}
LAB_DOOR_STAGES = {"2.2": 2, "2.5": 3}
AUTO_DOOR_STAGES = {"2.1": 2, "2.7": 3}
WAVE_STAGES = {"2.1": 1, "3.1": 1}
LOCK_STAGES = {"1.5": 3, "3.7": 2}
PASSAGE_STAGES = {"2.3", "3.3"}
PASSAGE_X0, PASSAGE_W, UPPER_FLOOR = 4.0, 5.6, 2.4  # from the zone's start; floor above the walkway
SPAWNER_KINDS = [KINDS[0], KINDS[3]]  # rifle and knife soldiers: every stage has them


def _sprite_node(m, name, picture, x, y, order, active=True, layer=None, comps=()):
    node = {"name": name, "position": {"x": round(x, 2), "y": round(y, 2)},
            "components": [world._sprite(m, picture, order=order)] + list(comps)}
    if layer:
        node["layer"] = layer
    if not active:
        node["active"] = False
    return node


def military_base(m, x):
    """A bunker whose shutter rises 1.6 at 1 a second behind its wall."""
    g = GROUND_TOP
    here = "@Triggers/Base/"
    return {"name": "Base", "components": [{
        "type": "MilitaryBase", "door": here + "Door", "doorDestination": here + "Door Open",
        "halfTopDoor": here + "Door/Half Top", "sensor": here + "Sensor", "totalUnits": 5,
        "timeBetweenSpawn": 3, "doorMoveSpeed": 1, "spawnPoints": [here + "Spawn"],
        "enemyPrefabs": SPAWNER_KINDS}], "children": [
        _sprite_node(m, "Inside", "base_dark", x, g + 0.86, -43),
        {"name": "Door", "position": {"x": round(x, 2), "y": g}, "children": [
            _sprite_node(m, "Half Low", "base_door", 0, 0.4, -42),
            _sprite_node(m, "Half Top", "base_door", 0, 1.2, -42)]},
        _sprite_node(m, "Building", "base", x, g + 1.3, -40),
        marker("Door Open", x, g + 1.6), marker("Spawn", x - 0.2, g + 0.9),
        {"name": "Sensor", "tag": "Untagged", "layer": "Trigger", "position": {"x": round(x, 2), "y": g + 1},
         "components": [{"type": "CircleCollider2D", "radius": 6, "isTrigger": True},
                        {"type": "MilitaryBaseSensor"}]}]}


def lab_doorway(m, name, x, door_comps, door_children=(), inside=False):
    """A doorway of the lab's back wall: frame, door, the wall panel above
    that the door slides behind, and the lit room a plain door opens on."""
    g = GROUND_TOP
    door = _sprite_node(m, "Door", "lab_door", x, g + 0.93, -41, layer="Trigger", comps=door_comps)
    door["tag"] = "Untagged"
    if door_children:
        door["children"] = list(door_children)
    kids = [_sprite_node(m, "Frame", "lab_frame", x, g + 1.0, -43)]
    if inside:
        kids.append(_sprite_node(m, "Inside", "lab_inside", x, g + 0.93, -42, active=False))
    kids += [door, _sprite_node(m, "Lintel", "lab_lintel", x, g + 3.0, -40)]
    return {"name": name, "children": kids}


def lab_spawner_door(m, x):
    here = "@Triggers/Lab Door/"
    node = lab_doorway(m, "Lab Door", x, [
        {"type": "CircleCollider2D", "radius": 5, "isTrigger": True},
        {"type": "LabDoorSpawnEnemy", "totalUnits": 4, "timeBetweenSpawn": 3, "doorMoveSpeed": 2,
         "destination": {"x": round(x, 2), "y": round(GROUND_TOP + 0.93 + 1.9, 2)},
         "spawnPoints": [here + "Spawn"], "enemyPrefabs": SPAWNER_KINDS}])
    node["children"].append(marker("Spawn", x, GROUND_TOP + 0.9))
    return node


def lab_auto_door(m, x):
    sensor = {"name": "Sensor", "tag": "Untagged", "layer": "Trigger", "position": {"x": 0, "y": 0},
              "components": [{"type": "CircleCollider2D", "radius": 3, "isTrigger": True},
                             {"type": "LabAutoDoorSensor", "objectShowWhenOpen": ["@Triggers/Auto Door/Inside"]}]}
    return lab_doorway(m, "Auto Door", x, [], [sensor], inside=True)


def enemy_group(x0):
    """Touched at 6 into zone 1, it drops its soldiers round 11 into it."""
    trig = trigger("Enemy Group", x0 + 6, {
        "type": "TriggerPointSpawnWaveEnemy", "totalEnemies": 4, "minLevel": 1, "maxLevel": 3,
        "spawnPointCenter": "@Triggers/Enemy Group Centre", "enemyPrefabs": SPAWNER_KINDS})
    return [trig, marker("Enemy Group Centre", x0 + 11, GROUND_TOP + 1.4)]


def scenery_switch(m, x0):
    g = GROUND_TOP
    here = "@Triggers/Gate/"
    return [{"name": "Gate", "children": [
        _sprite_node(m, "Gate Open", "gate_open", x0 + 0.3, g + 1.25, -35),
        _sprite_node(m, "Gate Closed", "gate_closed", x0 + 0.3, g + 1.25, -35, active=False),
        marker("Camera Margin", x0 - 0.5, 0),
        trigger("Switch", x0 + 3.6, {"type": "TriggerLockType2", "objShow": [here + "Gate Closed"],
                                     "objHide": [here + "Gate Open"], "cameraMarginPoint": here + "Camera Margin"})]}]


def door_passage(m, x0):
    """A two-storey building: the door at its left lets the hero in, he comes
    out on the upper floor, which ends in a drop to the walkway."""
    g = GROUND_TOP
    bx0 = x0 + PASSAGE_X0
    floor_y = g + UPPER_FLOOR
    here = "@Triggers/Passage/"
    start_x, end_x = bx0 + 0.8, bx0 + 1.8
    floor = world._solid("Upper Floor", bx0 + 1.4 + (PASSAGE_W - 1.4) / 2, floor_y - 0.15, PASSAGE_W - 1.4, 0.3,
                         m, "ground_tile")
    enter = trigger("Enter", start_x, {
        "type": "TriggerOpenTransportDoor", "startDoor": here + "Start Door",
        "startDoorOpenPosition": here + "Start Door Open", "endDoor": here + "End Door",
        "endDoorOpenPosition": here + "End Door Open", "playerPoint": here + "Player Point",
        "wallLockLeftUpstairs": here + "Wall Upstairs", "objectsHide": [here + "Start Door"],
        "objectsShow": [here + "Rail"]})
    return [{"name": "Passage", "children": [
        _sprite_node(m, "Front", "passage", bx0 + PASSAGE_W / 2, g + 2.8, -45),
        _sprite_node(m, "Start Door", "passage_door", start_x, g + 0.85, -44),
        marker("Start Door Open", start_x, g + 0.85 + 1.8),
        _sprite_node(m, "End Door", "passage_door", end_x, floor_y + 0.85, -44),
        marker("End Door Open", end_x, floor_y + 0.85 + 1.6),
        _sprite_node(m, "Rail", "gate_closed", bx0 + 1.0, floor_y + 1.25, -35, active=False),
        marker("Player Point", end_x + 0.9, floor_y + 0.1),
        marker("Wall Upstairs", bx0, floor_y),
        floor, enter]}]


def spawner_features(m, s, sid, z, x0, rnd):
    out = []
    if BASE_STAGES.get(sid) == z:
        out.append(military_base(m, x0 + 14.5 + rnd.uniform(-0.3, 0.3)))
    if LAB_DOOR_STAGES.get(sid) == z:
        out.append(lab_spawner_door(m, x0 + 15 + rnd.uniform(-0.3, 0.3)))
    if AUTO_DOOR_STAGES.get(sid) == z:
        out.append(lab_auto_door(m, x0 + 4.5))
    if WAVE_STAGES.get(sid) == z:
        out.extend(enemy_group(x0))
    if LOCK_STAGES.get(sid) == z:
        out.extend(scenery_switch(m, x0))
    if sid in PASSAGE_STAGES and z == 1:
        out.extend(door_passage(m, x0))
    return out


ENEMY_HALF = 0.5  # a soldier's half width: he stands with both feet on the walkway


def onto_ground(template, layout):
    """Moves every enemy of the layout that would stand over a cut (a gap, a
    trench, a lift's shaft, a river) to the nearest walkway inside its own
    zone's walls; an enemy placed over no ground falls out of the world and
    counts as a kill."""
    ground = next((c for c in template["children"] if c["name"] == "Ground"), None)
    zones = next((c for c in template["children"] if c["name"] == "Zones"), None)
    if not ground or not zones:
        return  # a boat stage: its course is water
    segs = sorted((g["position"]["x"] - g["scale"]["x"] / 2, g["position"]["x"] + g["scale"]["x"] / 2)
                  for g in ground["children"] if g["name"].startswith("Ground "))
    spans = {}
    for zn in zones["children"]:
        walls = {c["name"]: c["position"]["x"] for c in zn["children"] if c["name"].startswith("Wall")}
        spans[zn["components"][0]["id"]] = (walls["Wall Start"] + 1.0, walls["Wall End"] - 1.0)
    for r in layout["enemyData"]:
        x = r["position"]["x"]
        lo, hi = spans.get(r["zoneId"], (-1e9, 1e9))
        if any(a + ENEMY_HALF <= x <= b - ENEMY_HALF for a, b in segs):
            continue
        best = None
        for a, b in segs:
            a, b = max(a + ENEMY_HALF + 0.1, lo), min(b - ENEMY_HALF - 0.1, hi)
            if a > b:
                continue
            cand = min(max(x, a), b)
            if best is None or abs(cand - x) < abs(best - x):
                best = cand
        if best is not None:
            r["position"]["x"] = round(best, 2)


def stage(m, s):
    sid = f"{m}.{s}"
    rnd = random.Random(m * 100 + s)
    pal = PALETTES[m]
    zones = min(6, 2 + (s + 1) // 2 + (m - 1) // 2)
    per_zone = 3 + (s - 1) // 3 + (m - 1) // 2
    mains = min(per_zone, 2 + s // 3)
    kinds = ([0, 1, 2, 3] + ([4, 11] if s >= 3 else []) + ([5, 8 if s >= 4 else 5] if m >= 2 else [])
             + ([7] if m != 2 and s >= 4 else []) + ([20] if m >= 2 and s >= 4 else [])
             + ([102] if s >= 4 + (m > 1) else []) + ([103] if s >= 6 else []))
    end_x = START_X + zones * ZONE_WIDTH
    on_jet = s in (3, 6)
    boat = sid == "3.4"
    boss = BOSSES.get(sid)

    children = []
    # Backdrop (sky, skyline, clouds, scenery layers); the look tells the maps apart.
    wrnd = random.Random(m * 100 + s + 5000)
    children.append(world.backdrop(m, START_X, end_x, wrnd))
    # The draws of the old flat backdrop, kept so the enemy layouts stay as they were.
    for _ in range(int((end_x - START_X) / 6) + 3):
        rnd.uniform(0, 1.5), rnd.uniform(0, 2), rnd.uniform(0, 1)

    # Ground with a small gap inside every zone but the first, and platforms.
    ground = {"name": "Ground", "children": []}
    gaps = []
    for z in range(1, zones + 1):
        if z > 1:
            gaps.append(START_X + (z - 1) * ZONE_WIDTH + 7 + rnd.uniform(0, 4))
    # Cuts in the walkway: the jumpable gaps, and where the world objects sink
    # into it (a bridge's trench, a lift's shaft).
    platforms = [START_X + (z - 1) * ZONE_WIDTH + 12 + rnd.uniform(-2, 2) for z in range(1, zones + 1)]
    platforms = [off_the_jumps(px, PLATFORM_WIDTH / 2, gaps) for px in platforms]
    passage = sid in PASSAGE_STAGES
    reserved = [(START_X + PASSAGE_X0 - 1.0, START_X + PASSAGE_X0 + PASSAGE_W + 0.5)] if passage else []
    objects, cuts = world_objects(m, s, zones, pal, gaps, boss, boat, platforms, reserved)
    cuts = sorted([(g, g + GAP_WIDTH) for g in gaps] + cuts)
    a = START_X - 10
    for i, (c0, c1) in enumerate(cuts + [(end_x + 10, end_x + 10)]):
        ground["children"].append(box(f"Ground {i}", (a + c0) / 2, GROUND_TOP - 0.5, c0 - a, 1, None))
        ground["children"].append(world.walkway_fill(m, f"Fill {i}", (a + c0) / 2, c0 - a, GROUND_TOP))
        a = c1
    for z, px in enumerate(platforms, start=1):
        if passage and z == 1:
            continue  # the passage's upper floor takes its place
        ground["children"].append(box(f"Platform {z}", px, GROUND_TOP + 1.8, 3, 0.4, None,
                                      comps=[world.platform_look(m, 3, 0.4)]))
    ground["children"].append(box("Border Left", START_X - 1, 0, 1, 20, None))
    ground["children"].append(box("Border Right", end_x + 1, 0, 1, 20, None))
    children.append(ground)

    spawn_x = START_X + 2
    markers = {"name": "Markers", "children": [
        marker("Margin Left", START_X - 0.5, 0), marker("Margin Right", end_x + 0.5, 0),
        marker("Margin Top", 0, 6), marker("Margin Bottom", 0, GROUND_TOP - 1.5),
        marker("Spawn Point", spawn_x, GROUND_TOP + 0.1), marker("End Point", end_x - 1, GROUND_TOP + 0.1),
        marker("Camera Point", START_X + 7, 0), marker("Jet Start", START_X - 12, 4), marker("Jet Destination", spawn_x, 3.5),
    ]}
    children.append(markers)

    # Zones, walls and triggers; enemies of zone k come with pack k.
    zone_objs = {"name": "Zones", "children": []}
    triggers = {"name": "Triggers", "children": []}
    rnd_features = random.Random(m * 100 + s + 7000)
    records, bombers, helis = [], [], []
    for z in range(1, zones + 1):
        x0 = START_X + (z - 1) * ZONE_WIDTH
        x1 = x0 + ZONE_WIDTH
        final = z == zones
        zc = [box("Wall Start", x0 - 0.5, 0, 1, 20, pal["wall"], layer="Ground"),
              box("Wall End", x1 + 0.5, 0, 1, 20, pal["wall"], layer="Ground")]
        if z > 1:
            zc.append(trigger("Enter", x0 + 1.0, {"type": "MapTriggerPoint", "triggerType": 0}))
            zc.append(trigger("Lock", x0 + 3.0, {"type": "MapTriggerPoint", "triggerType": 1}))
        zone_objs["children"].append({"name": f"Zone {z}", "children": zc, "components": [{
            "type": "Zone", "id": z, "isFinalZone": final, "wallStart": f"@Zones/Zone {z}/Wall Start",
            "wallStartLockDir": 0, "wallEnd": f"@Zones/Zone {z}/Wall End", "wallEndLockDir": 1}]})
        if z > 1:
            triggers["children"].append(trigger(str(z), x0 - 5.0, {"type": "MapTriggerPoint", "triggerType": 2}))
        if z == 2 and s >= 4:
            triggers["children"].append(trigger("Side Spawn On", x0 + 2.0, {"type": "TriggerPointActiveAutoSpawn"}))
        if z == 2 and s == 6:
            house = {"name": "House", "position": {"x": x0 + 14, "y": GROUND_TOP + 1.2}, "components": [{
                "type": "HouseSpawnEnemy", "totalUnits": 3 + m, "enemyPrefabs": [KINDS[0]],
                "spawnPoint": "@Triggers/House/Door", "mostLeftPoint": "@Triggers/House/Left",
                "mostRightPoint": "@Triggers/House/Right", "door": "@Triggers/House/Door",
                "lockPointTop": "@Triggers/House/Top"}], "children": [
                # A front the hero walks past, not a wall: 3 high, it would
                # close the zone, with the house's own soldiers behind it.
                dict(box("Body", 0, 0.3, 3, 3, pal["platform"], layer="Default", tag="Untagged"),
                     components=[{"type": "SpriteRenderer", "sprite": "Demo/stripes", "color": pal["platform"]}]),
                {"name": "Door", "position": {"x": x0 + 14, "y": GROUND_TOP + 0.8},
                 "components": [{"type": "SpriteRenderer", "sprite": "Demo/stripes", "color": pal["wall"]}]},
                # Their posts stand past the gap cut before the house.
                marker("Left", max(x0 + 9, gaps[0] + GAP_WIDTH + 0.8), GROUND_TOP + 0.5),
                marker("Right", max(x0 + 13, gaps[0] + GAP_WIDTH + 2.3), GROUND_TOP + 0.5),
                marker("Top", x0 + 14, 5),
                box("Sensor", -5, 0, 0.6, 3, None, layer="Trigger", tag="Untagged", trigger=True,
                    comps=[{"type": "HouseSpawnEnemySensor"}])]}
            # children positions are local to the house except the markers,
            # which the generator writes in world space: move them local.
            for c in house["children"]:
                if c["name"] in ("Door", "Left", "Right", "Top"):
                    c["position"] = {"x": round(c["position"]["x"] - (x0 + 14), 2),
                                     "y": round(c["position"]["y"] - (GROUND_TOP + 1.2), 2)}
            triggers["children"].append(house)
        triggers["children"].extend(spawner_features(m, s, sid, z, x0, rnd_features))
        armour = 0
        for e in range(per_zone):
            main = e < mains
            kid = 0 if e == 0 else rnd.choice(kinds)
            # One tank a zone: a second one drawn comes as a bazooka soldier
            # (three armoured units at one gap held the hero on their tops).
            if kid in ARMOUR:
                armour += 1
                if armour > 1:
                    kid = 11 if 11 in kinds else 0
            ex = x0 + 5 + (ZONE_WIDTH - 7) * (e + rnd.uniform(0.1, 0.9)) / per_zone
            items = [{"type": 0, "value": 1, "dropRate": HEALTH_DROP_RATE}] if rnd.random() < HEALTH_CARRIERS else []
            records.append({"index": len(records), "id": kid, "level": 1,
                            "position": {"x": round(ex, 2), "y": round(GROUND_TOP + 1.4, 2)}, "zoneId": z, "packId": z,
                            "isMainUnit": main, "isCanMove": kid != 4, "isCanJump": rnd.random() < 0.4,
                            "isRunPassArea": False, "bounty": 0, "items": items})
        if s >= 3:
            bombers.append({"position": {"x": round(x0 + 9, 2), "y": GROUND_TOP + 1.5}, "isFromLeft": z % 2 == 0,
                            "levelInNormal": 2 + s + 4 * (m - 1)})
        if s in (5, 7) and z == max(1, zones - 1):
            helis.append({"position": {"x": round(x0 + 6, 2), "y": GROUND_TOP + 1.5},
                          "levelInNormal": progression.enemy_level((m - 1) * 8 + s - 1) + 1,
                          "isFinalBoss": s == 7})
    children.append(zone_objs)
    children.append(triggers)
    children.append(objects)

    if s == 7:
        every_kind(records, kinds, max(1, zones - 2))
    used = sorted({r["id"] for r in records})
    mapc = {"type": "Map", "stageNameId": sid, "controllerType": 1 if boat else 0,
            "mainZones": [f"@Zones/Zone {z}" for z in range(1, zones + 1)],
            "isDudodStartOnJet": on_jet, "jetStartPoint": "@Markers/Jet Start",
            "jetDestination": "@Markers/Jet Destination", "playerSpawnPoint": "@Markers/Spawn Point",
            "isAutoSpawnEnemy": s >= 4, "enemyPerSpawn": 1,
            "enemyPrefabs": [KINDS[k] for k in used], "enemyAutoSpawnPrefabs": [KINDS[0]],
            "marginLeft": "@Markers/Margin Left", "marginTop": "@Markers/Margin Top",
            "marginRight": "@Markers/Margin Right", "marginBottom": "@Markers/Margin Bottom",
            "mapEndPoint": "@Markers/End Point", "cameraInitialPoint": "@Markers/Camera Point"}
    if boss:
        boss_arena(sid, boss, end_x - ZONE_WIDTH, zone_objs, records, bombers, mapc, ground["children"])
    template = {"name": f"Map {sid}", "components": [mapc], "children": children}
    layout = {"enemyData": records, "bomberData": bombers, "helicopterData": helis}
    if boss:
        layout["bossData"] = {"position": {"x": round(end_x - ZONE_WIDTH / 2, 2), "y": GROUND_TOP + 1.5}, "bossId": boss}
    return sid, template, layout


def write(path, obj):
    write_json(path, obj, indent=1)


def objects():
    write(os.path.join(ROOT, "Objects", "trigger_point_bomber.json"), {
        "name": "Trigger Point Bomber", "layer": "Trigger", "components": [
            {"type": "BoxCollider2D", "size": [0.6, 3], "isTrigger": True},
            {"type": "TriggerPointBomber", "bomberPrefab": "Enemy/Enemy Bomber"}]})
    write(os.path.join(ROOT, "Objects", "trigger_point_helicopter.json"), {
        "name": "Trigger Point Helicopter", "layer": "Trigger", "components": [
            {"type": "BoxCollider2D", "size": [0.6, 3], "isTrigger": True},
            {"type": "TriggerPointHelicopter", "helicopterPrefabs": "Enemy/Enemy Helicopter"}]})
    write(os.path.join(ROOT, "Objects", "transport_jet.json"), {
        "name": "Transport Jet", "components": [
            {"type": "SpriteRenderer", "sprite": "Demo/stripes", "color": "#5B6770FF"},
            {"type": "AudioSource"},
            {"type": "TransportJet", "playerStandPoint": "@Stand Point"}],
        "scale": {"x": 1, "y": 1},
        "children": [{"name": "Stand Point", "position": {"x": 0, "y": 0.3}}]})


def main():
    objects()
    for m in (1, 2, 3):
        for s in range(1, 9):
            sid, template, layout = stage(m, s)
            template, layout = boat_stages.apply(sid, template, layout)
            onto_ground(template, layout)
            write(os.path.join(ROOT, "Map", sid + ".json"), template)
            write(os.path.join(ROOT, "JSON", "Map Enemy Data", sid + ".json"), layout)


if __name__ == "__main__":
    main()
