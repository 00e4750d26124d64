#!/usr/bin/env python3
"""Writes the small pictures of the engine's demo scene (resources/Demo/).

Pure standard library: the PNGs are drawn pixel by pixel and packed with zlib.
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from picturekit import clamp, write_png  # noqa: E402

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources", "Demo")


def stripes(x, y):
    # Tileable diagonal bands: a background that shows scrolling.
    t = ((x + y) % 64) / 64.0
    band = 0.5 + 0.5 * math.cos(t * 2 * math.pi)
    return clamp(30 + 40 * band), clamp(60 + 50 * band), clamp(90 + 60 * band), 255


def emblem(x, y):
    # A five-pointed star on a disc.
    cx, cy = 63.5, 63.5
    dx, dy = x - cx, cy - y
    r = math.hypot(dx, dy)
    if r > 62:
        return 0, 0, 0, 0
    a = math.atan2(dy, dx) - math.pi / 2
    k = (a % (2 * math.pi / 5)) / (2 * math.pi / 5)
    star = 52 - 30 * (1 - abs(k - 0.5) * 2)
    if r < star:
        return 250, 210, 60, 255
    edge = 1.0 if r < 58 else 0.6
    return clamp(170 * edge), clamp(40 * edge), clamp(40 * edge), 255


def circle(x, y):
    # White disc with a soft edge, tinted by the UI.
    r = math.hypot(x - 63.5, y - 63.5)
    a = clamp((63.5 - r) * 255 / 2.0)
    return 255, 255, 255, a


def main():
    os.makedirs(OUT, exist_ok=True)
    write_png(os.path.join(OUT, "stripes.png"), 64, 64, stripes)
    write_png(os.path.join(OUT, "emblem.png"), 128, 128, emblem)
    write_png(os.path.join(OUT, "circle.png"), 128, 128, circle)


if __name__ == "__main__":
    main()
