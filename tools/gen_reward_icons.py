#!/usr/bin/env python3
"""Writes the reward icons (resources/Sprites/Reward Icon/reward_*.png): one
48 x 48 picture for each kind of reward a screen shows (coins, gems,
experience, medals, tickets, the five boosters, the reward guns, grenades
and melee weapons). Each sits on a disc coloured by its family, with a
shape that tells it apart at a glance: a coin, a gem, a star, a medal, a
ticket, a heart, a bullet, a magnet, chevrons, a target, a gun, a grenade,
a pan, a guitar.

Pure standard library: shapes drawn pixel by pixel.
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from picturekit import CLEAR, write_png  # noqa: E402

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources", "Sprites", "Reward Icon")
SIZE = 48
WHITE = (250, 250, 245, 255)
DARK = (30, 34, 42, 255)


def disc(col, shape, fg=WHITE):
    """A rimmed disc of colour `col` with `shape(u, v)` (u, v in -1..1) on it."""
    def px(x, y):
        u = (x + 0.5) / SIZE * 2 - 1
        v = (y + 0.5) / SIZE * 2 - 1
        r = math.hypot(u, v)
        if r > 0.98:
            return CLEAR
        if shape(u, v):
            return fg
        if r > 0.86:
            return tuple(max(0, c - 60) for c in col[:3]) + (255,)
        return col
    return px


def coin(u, v):
    r = math.hypot(u, v)
    return 0.45 < r < 0.6 or (abs(u) < 0.08 and abs(v) < 0.35)


def gem(u, v):
    return abs(u) / 0.6 + abs(v + 0.05) / 0.65 < 1 and not (abs(v + 0.2) < 0.04)


def star(u, v):
    r = math.hypot(u, v)
    a = math.atan2(v, u) + math.pi / 2
    return r < 0.3 + 0.3 * (0.5 + 0.5 * math.cos(5 * a))


def medal(u, v):
    ribbon = v < -0.2 and abs(u) < 0.3 and abs(abs(u) - 0.15) < 0.1
    return ribbon or math.hypot(u, v - 0.2) < 0.38


def ticket(u, v):
    body = abs(u) < 0.62 and abs(v) < 0.34
    notch = math.hypot(abs(u) - 0.62, v) < 0.14
    return body and not notch and not (abs(u - 0.25) < 0.03 and abs(v) < 0.3)


def heart(u, v):
    x, y = u / 0.62, -(v - 0.05) / 0.62
    return (x * x + y * y - 1) ** 3 - x * x * y ** 3 < 0


def bullet(u, v):
    case = abs(u) < 0.2 and -0.05 < v < 0.55
    tip = v <= -0.05 and abs(u) < 0.2 * math.sqrt(max(0.0, 1 - ((v + 0.05) / 0.5) ** 2))
    return case or tip


def magnet(u, v):
    arm = abs(abs(u) - 0.3) < 0.13 and -0.5 < v < 0.15
    bow = v >= 0.15 and 0.17 < math.hypot(u, v - 0.15) < 0.43
    return arm or bow


def chevrons(u, v):
    # Two ">" one behind the other.
    return any(abs((tip - u) - abs(v)) < 0.13 and abs(v) < 0.42 and u <= tip + 0.05 for tip in (0.05, 0.5))


def target(u, v):
    r = math.hypot(u, v)
    return abs(r - 0.5) < 0.07 or r < 0.12 or (abs(u) < 0.04 or abs(v) < 0.04) and 0.2 < r < 0.7


def gun(u, v):
    body = -0.55 < u < 0.35 and -0.28 < v < 0.0
    barrel = 0.35 <= u < 0.72 and -0.22 < v < -0.1
    stock = -0.75 < u <= -0.55 and -0.28 < v < 0.12
    grip = -0.35 < u < -0.15 and 0.0 <= v < 0.42 - (u + 0.35) * 0.5
    mag = 0.02 < u < 0.2 and 0.0 <= v < 0.32
    return body or barrel or stock or grip or mag


def grenade(u, v):
    body = math.hypot(u / 0.42, (v - 0.12) / 0.48) < 1
    cap = abs(u) < 0.14 and -0.55 < v < -0.32
    lever = 0.1 < u < 0.3 and -0.5 < v < -0.2 and abs(u - 0.2 - (v + 0.35) * 0.4) < 0.06
    return body or cap or lever


def pan(u, v):
    return math.hypot(u + 0.18, v + 0.12) < 0.42 or (0.15 < u < 0.72 and abs(v - 0.3 - (u - 0.15) * 0.4) < 0.07)


def guitar(u, v):
    body = math.hypot(u + 0.2, v - 0.28) < 0.3 or math.hypot(u + 0.05, v - 0.02) < 0.22
    neck = abs((u - v) / 1.414 - 0.0) < 0.06 and -0.1 < (u + v) / 1.414 < 0.75 and u > -0.05
    return (body and not math.hypot(u + 0.12, v - 0.16) < 0.07) or neck


ICONS = {
    "reward_coin": ((235, 170, 30, 255), coin),
    "reward_gem": ((40, 120, 220, 255), gem),
    "reward_exp": ((60, 160, 80, 255), star),
    "reward_medal": ((210, 120, 40, 255), medal),
    "reward_tournament_ticket": ((130, 70, 190, 255), ticket),
    "reward_booster_hp": ((200, 50, 80, 255), heart),
    "reward_booster_damage": ((220, 100, 30, 255), bullet),
    "reward_booster_coin_magnet": ((200, 160, 20, 255), magnet),
    "reward_booster_speed": ((30, 160, 190, 255), chevrons),
    "reward_booster_critical": ((190, 40, 40, 255), target),
    "reward_grenade_f1": ((70, 120, 60, 255), grenade),
    "reward_grenade_tet": ((60, 90, 130, 255), grenade),
    "reward_melee_weapon_pan": ((120, 110, 100, 255), pan),
    "reward_melee_weapon_guitar": ((150, 80, 50, 255), guitar),
}
# The reward guns: one silhouette, each on its own colour.
GUNS = {
    "m4": (90, 100, 110), "spread": (180, 80, 40), "scar_H": (110, 90, 60), "bullpup": (70, 110, 90),
    "kame_power": (60, 80, 180), "sniper_rifle": (80, 80, 60), "tesla_mini": (40, 140, 170),
    "laser": (170, 40, 120), "flame": (200, 70, 20),
}
for name, rgb in GUNS.items():
    ICONS["reward_gun_" + name] = (rgb + (255,), gun)


def main():
    os.makedirs(OUT, exist_ok=True)
    for name, (col, shape) in ICONS.items():
        write_png(os.path.join(OUT, name + ".png"), SIZE, SIZE, disc(col, shape))
    print(f"wrote {len(ICONS)} reward icons")


if __name__ == "__main__":
    main()
