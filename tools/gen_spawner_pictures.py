#!/usr/bin/env python3
"""Pictures of the campaign's spawners and door triggers, per map palette
(resources/Sprites/World/Map <m>/), placed by tools/gen_campaign_maps.py:

  base          a military bunker with a dark doorway, hazard stripes and a
                red alarm lamp (desert and jungle maps)
  base_door     one half of the base's rolling shutter (two make the door)
  base_dark     the dark inside of the base, behind its shutter
  lab_frame     a lab doorway: steel frame round a dark opening
  lab_door      a sliding lab door with a cyan light strip
  lab_inside    what an open plain lab door shows: a lit room with a shelf
  lab_lintel    the wall panel above a lab doorway the door slides behind
  passage       the front of the two-storey building of the door passage
  passage_door  its doors, with an arrow pointing up the stairs
  gate_open     the gate posts of a scenery switch, gate folded away
  gate_closed   the same gate shut, bars across

Pure standard library. 100 pixels are one world unit.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from gen_world_objects import LOOK, SPRITES, mix, shade  # noqa: E402
from picturekit import CLEAR, write_png  # noqa: E402

DARK = (24, 22, 26)
HAZARD = ((235, 190, 40), (30, 30, 30))


def rgba(c, a=255):
    return tuple(c) + (a,)


def base(m):
    look = LOOK[m]
    w, h = 400, 260
    wall = mix(look["metal"], (150, 150, 140), 0.5)

    def px(x, y):
        # Lamp on the roof, centred.
        if 0 <= y < 22 and abs(x - 200) < 16:
            return rgba((230, 40, 30) if y > 4 else (255, 120, 100))
        if y < 22:
            return CLEAR
        # Roof band with hazard stripes.
        if y < 44:
            return rgba(HAZARD[((x + y) // 14) % 2])
        # The doorway, 1.6 wide and 1.7 high at the bottom centre: open, so
        # the shutter behind it shows and slides up behind the wall.
        if abs(x - 200) < 80 and y >= 90:
            if abs(x - 200) > 72 or y < 98:
                return rgba(shade(wall, 0.5))
            return CLEAR
        # Concrete blocks.
        edge = x < 4 or x > w - 5 or y > h - 5
        joint = (y - 44) % 36 < 3 or (x + (18 if ((y - 44) // 36) % 2 else 0)) % 60 < 3
        # A stencilled star on each side of the door.
        for cx in (70, 330):
            if abs(x - cx) + abs(y - 150) * 0.6 < 20 and (abs(x - cx) < 6 or abs(y - 150) < 4):
                return rgba((240, 240, 230))
        if edge or joint:
            return rgba(shade(wall, 0.7))
        return rgba(shade(wall, 1.0 - 0.1 * (y / h)))
    return w, h, px


def dark(w, h):
    return w, h, lambda x, y: rgba(DARK)


def base_door(m):
    w, h = 150, 80
    metal = mix(LOOK[m]["metal"], (170, 170, 170), 0.4)

    def px(x, y):
        if y % 16 < 3:
            return rgba(shade(metal, 0.6))
        if y > h - 12:
            return rgba(HAZARD[((x + y) // 10) % 2])
        return rgba(shade(metal, 1.05 - 0.15 * ((y % 16) / 16)))
    return w, h, px


def lab_frame(m):
    w, h = 150, 200
    steel = LOOK[m]["metal"]

    def px(x, y):
        if x < 14 or x > w - 15 or y < 14:
            if 4 < x < 10 or w - 11 < x < w - 5:
                return rgba(LOOK[m]["accent"])
            return rgba(shade(steel, 0.85))
        return rgba(DARK)
    return w, h, px


def lab_door(m):
    w, h = 122, 186
    steel = mix(LOOK[m]["metal"], (200, 210, 220), 0.35)

    def px(x, y):
        if x < 3 or x > w - 4 or y < 3 or y > h - 4:
            return rgba(shade(steel, 0.55))
        if abs(x - w // 2) < 2:
            return rgba(shade(steel, 0.6))
        if 60 < y < 72 and 12 < x < w - 12:
            return rgba(LOOK[m]["accent"])
        if 100 < y < 150 and (22 < x < 50 or w - 50 < x < w - 22):
            return rgba(shade(steel, 0.8))
        return rgba(shade(steel, 1.0 - 0.12 * (y / h)))
    return w, h, px


def lab_inside(m):
    w, h = 122, 186
    light = (250, 240, 200)

    def px(x, y):
        glow = 1.0 - abs(x - w / 2) / w
        col = mix((90, 90, 80), light, glow)
        if 70 < y < 76 or 120 < y < 126:
            return rgba(shade(LOOK[m]["metal"], 0.8))
        if 50 < y < 70 and (x // 18) % 2 == 0 and 10 < x < w - 10:
            return rgba(LOOK[m]["accent"])
        if 100 < y < 120 and (x // 22) % 2 == 1 and 10 < x < w - 10:
            return rgba((200, 70, 60))
        return rgba(col)
    return w, h, px


def lab_lintel(m):
    w, h = 150, 200
    wall = LOOK[m]["near"]

    def px(x, y):
        if y > h - 10:
            return rgba(HAZARD[((x + y) // 10) % 2])
        if (y % 50) < 3 or (x % 75) < 3:
            return rgba(shade(wall, 0.7))
        return rgba(shade(wall, 0.95))
    return w, h, px


def passage(m):
    look = LOOK[m]
    w, h = 560, 560
    wall = mix(look["near"], look["wood"], 0.5)

    def px(x, y):
        if y < 16:
            return rgba(shade(wall, 0.6))
        # Storey line: the upper floor is 2.4 above the ground.
        if 312 < y < 326:
            return rgba(shade(wall, 0.55))
        # Windows on the upper storey, lit.
        if 110 < y < 230 and any(abs(x - cx) < 34 for cx in (300, 440)):
            if any(abs(x - cx) < 2 for cx in (300, 440)) or abs(y - 170) < 2:
                return rgba(shade(wall, 0.5))
            return rgba((250, 225, 140))
        # Stairs drawn inside the lower storey, rising to the right.
        if y > 326 and 150 < x < 520:
            step = (x - 150) // 40
            if h - y < (step + 1) * 26 and h - y > step * 26 - 4:
                return rgba(shade(wall, 0.75))
        if (y // 40) % 2 == 0 and x % 80 < 3:
            return rgba(shade(wall, 0.85))
        return rgba(shade(wall, 1.0 - 0.15 * (y / h)))
    return w, h, px


def passage_door(m):
    w, h = 110, 170
    wood = shade(LOOK[m]["wood"], 0.9)

    def px(x, y):
        if x < 4 or x > w - 5 or y < 4 or y > h - 5:
            return rgba(shade(wood, 0.5))
        # An arrow up: the way to the upper storey.
        if 30 < y < 100:
            if y < 60 and abs(x - 55) < (y - 30):
                return rgba((250, 250, 240))
            if y >= 60 and abs(x - 55) < 10:
                return rgba((250, 250, 240))
        if (x - 4) % 34 < 3:
            return rgba(shade(wood, 0.7))
        return rgba(wood)
    return w, h, px


def gate(m, closed):
    w, h = (120 if closed else 60), 250
    metal = shade(LOOK[m]["metal"], 0.8)

    def px(x, y):
        post = x < 14 or (closed and x > w - 15)
        if post:
            return rgba(shade(metal, 0.7) if y > 10 else LOOK[m]["accent"])
        if not closed:
            # A folded leaf beside the post.
            if x < 30 and y > 30 and (y // 20) % 2 == 0:
                return rgba(metal)
            return CLEAR
        if x % 20 < 6 or y % 80 < 8:
            return rgba(metal)
        if y > h - 30 and ((x + y) // 12) % 2 == 0:
            return rgba(HAZARD[0])
        return CLEAR
    return w, h, px


def main():
    for m in (1, 2, 3):
        out = os.path.join(SPRITES, f"Map {m}")
        os.makedirs(out, exist_ok=True)
        items = {"passage": passage(m), "passage_door": passage_door(m),
                 "gate_open": gate(m, False), "gate_closed": gate(m, True)}
        if m in (1, 3):
            items.update({"base": base(m), "base_door": base_door(m), "base_dark": dark(160, 172)})
        if m == 2:
            items.update({"lab_frame": lab_frame(m), "lab_door": lab_door(m), "lab_inside": lab_inside(m),
                          "lab_lintel": lab_lintel(m)})
        for name, (w, h, fn) in items.items():
            write_png(os.path.join(out, name + ".png"), w, h, fn)


if __name__ == "__main__":
    main()
