#!/usr/bin/env python3
"""Writes the battle kernel's drawn pictures (resources/Sprites/Battle/):
the coin, the health pack, the gun-drop frame, the falling container, the
poison puddle and the star behind the CRIT / BANG / WHAM badges.

Pure standard library: shapes drawn pixel by pixel, packed with zlib.
100 pixels are one world unit.
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from picturekit import CLEAR, write_png  # noqa: E402

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources", "Sprites", "Battle")


def coin(x, y):
    d = math.hypot(x - 15.5, y - 15.5)
    if d > 15:
        return CLEAR
    if d > 12:
        return (196, 140, 20, 255)
    shine = 40 if (x - 11) ** 2 + (y - 10) ** 2 < 16 else 0
    return (min(255, 250 + shine), min(255, 205 + shine), 50 + shine, 255)


def health(x, y):
    if x < 2 or y < 2 or x > 37 or y > 37:
        return (120, 120, 120, 255)
    if 15 <= x <= 24 or 15 <= y <= 24:
        return (220, 30, 40, 255)
    return (245, 245, 245, 255)


def gun_frame(x, y):
    d = math.hypot(x - 31.5, y - 31.5)
    if d > 31:
        return CLEAR
    if d > 28:
        return (255, 220, 60, 255)
    return (40, 60, 90, 170)


def container(x, y):
    if x < 3 or y < 3 or x > 76 or y > 76:
        return (80, 50, 20, 255)
    if abs(x - y) < 4 or abs(x + y - 79) < 4:
        return (110, 70, 30, 255)
    return (160, 110, 55, 255)


def poison(x, y):
    d = ((x - 79.5) / 79.0) ** 2 + ((y - 15.5) / 15.0) ** 2
    if d > 1:
        return CLEAR
    bubble = any((x - bx) ** 2 + (y - by) ** 2 < 12 for bx, by in ((40, 12), (95, 17), (130, 10)))
    return (150, 255, 120, 230) if bubble else (70, 190, 40, 200)


def star(x, y):
    dx, dy = x - 63.5, y - 63.5
    r = math.hypot(dx, dy)
    a = math.atan2(dy, dx)
    edge = 44 + 18 * math.cos(a * 10)
    if r > edge:
        return CLEAR
    if r > edge - 5:
        return (120, 20, 10, 255)
    return (255, 200, 40, 255)


def main():
    os.makedirs(OUT, exist_ok=True)
    for name, w, h, fn in (
        ("item_coin", 32, 32, coin),
        ("item_health", 40, 40, health),
        ("item_gun_frame", 64, 64, gun_frame),
        ("drop_container", 80, 80, container),
        ("poison_trap", 160, 32, poison),
        ("badge_star", 128, 128, star),
    ):
        write_png(os.path.join(OUT, name + ".png"), w, h, fn)


if __name__ == "__main__":
    main()
