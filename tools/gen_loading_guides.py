#!/usr/bin/env python3
"""Writes the loading screen's guides: resources/Sprites/Loading Guide/
guide_{en,fa}_{1..4}.png, four pictogram tips of the game.

  1 coins make the gun stronger      3 skill points open the skill tree
  2 a grenade breaks up a group      4 quests and free gifts pay out

No words are drawn (the tip line under the picture carries the text); each
tip is told with the game's own pictures (resources/Sprites/) and arrows. A
Persian guide runs right to left: the same layout mirrored, while the
pictures in it keep facing the way they face in the English one's story.

The loading screen shows a guide at its own size (Image.SetNativeSize) in a
1280 x 720 canvas, centred 30 up, above the tip line: 640 x 360 fits with
room around it. Pure standard library.
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from picturekit import clamp, in_poly, write_png  # noqa: E402
from gen_enemy_icons import read_png  # noqa: E402

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources")
W, H = 640, 360
CARD = (22, 32, 44)
EDGE = (70, 96, 120)
ARROW = (250, 200, 60)
GOOD = (90, 210, 110)
BURST = (255, 150, 40)
PATH = (200, 210, 220)


class Canvas:
    def __init__(self, mirror):
        self.mirror = mirror
        self.px = [[(0.0, 0.0, 0.0, 0.0)] * W for _ in range(H)]

    def _x(self, x):
        return W - x if self.mirror else x

    def blend(self, x, y, rgb, a):
        if a <= 0 or not (0 <= x < W and 0 <= y < H):
            return
        d = self.px[y][x]
        da = d[3] * (1 - a)
        out = a + da
        self.px[y][x] = tuple((rgb[i] * a + d[i] * da) / out for i in range(3)) + (out,)

    def shape(self, inside, box, rgb, alpha=1.0):
        """inside(x, y) in layout coordinates (English, left to right); 3x3 samples a pixel."""
        x0, y0, x1, y1 = box
        if self.mirror:
            x0, x1 = W - x1, W - x0
        for y in range(max(0, int(y0) - 1), min(H, int(y1) + 2)):
            for x in range(max(0, int(x0) - 1), min(W, int(x1) + 2)):
                n = 0
                for j in (0.17, 0.5, 0.83):
                    for i in (0.17, 0.5, 0.83):
                        sx = x + i
                        n += inside(W - sx if self.mirror else sx, y + j)
                if n:
                    self.blend(x, y, rgb, alpha * n / 9)

    def picture(self, path, cx, cy, height, story=False, face_left=False):
        """A game picture centred at (cx, cy), scaled to height. Only a story
        picture (a gun, an enemy) turns round with the mirrored layout, so it
        faces along the reading; face_left turns it in the English one."""
        pw, ph, rows = read_png(os.path.join(ROOT, path + ".png"))
        k = height / ph
        w = pw * k
        flip = face_left != (story and self.mirror)
        left = self._x(cx) - w / 2
        top = cy - height / 2
        for y in range(max(0, int(top)), min(H, int(top + height) + 1)):
            for x in range(max(0, int(left)), min(W, int(left + w) + 1)):
                # Bilinear from the picture's pixel centres.
                u = (x + 0.5 - left) / k - 0.5
                v = (y + 0.5 - top) / k - 0.5
                if flip:
                    u = pw - 1 - u
                if not (-0.5 <= u <= pw - 0.5 and -0.5 <= v <= ph - 0.5):
                    continue
                u0, v0 = max(0, min(pw - 1, math.floor(u))), max(0, min(ph - 1, math.floor(v)))
                u1, v1 = min(pw - 1, u0 + 1), min(ph - 1, v0 + 1)
                fu, fv = max(0.0, min(1.0, u - u0)), max(0.0, min(1.0, v - v0))
                acc = [0.0, 0.0, 0.0, 0.0]
                for (uu, vv, wt) in ((u0, v0, (1 - fu) * (1 - fv)), (u1, v0, fu * (1 - fv)),
                                     (u0, v1, (1 - fu) * fv), (u1, v1, fu * fv)):
                    p = rows[vv][uu]
                    a = p[3] / 255 * wt
                    acc[0] += p[0] * a
                    acc[1] += p[1] * a
                    acc[2] += p[2] * a
                    acc[3] += a
                if acc[3] > 0:
                    self.blend(x, y, (acc[0] / acc[3], acc[1] / acc[3], acc[2] / acc[3]), acc[3])

    def save(self, path):
        rows = self.px
        write_png(path, W, H, lambda x, y: (clamp(rows[y][x][0]), clamp(rows[y][x][1]), clamp(rows[y][x][2]),
                                            clamp(rows[y][x][3] * 255)))


def poly(c, pts, rgb, alpha=1.0):
    xs, ys = [p[0] for p in pts], [p[1] for p in pts]
    c.shape(lambda x, y: in_poly(x, y, pts), (min(xs), min(ys), max(xs), max(ys)), rgb, alpha)


def circle(c, cx, cy, r, rgb, ring=0.0):
    def inside(x, y):
        d = math.hypot(x - cx, y - cy)
        return d < r and (not ring or d > r - ring)
    c.shape(inside, (cx - r, cy - r, cx + r, cy + r), rgb)


def line(c, x0, y0, x1, y1, width, rgb):
    dx, dy = x1 - x0, y1 - y0
    n = math.hypot(dx, dy)
    ox, oy = -dy / n * width / 2, dx / n * width / 2
    poly(c, [(x0 + ox, y0 + oy), (x1 + ox, y1 + oy), (x1 - ox, y1 - oy), (x0 - ox, y0 - oy)], rgb)
    circle(c, x0, y0, width / 2, rgb)
    circle(c, x1, y1, width / 2, rgb)


def arrow(c, x0, x1, y, rgb=ARROW):
    """A fat arrow from x0 to x1 (layout coordinates) at height y."""
    head = 30 if x1 > x0 else -30
    poly(c, [(x0, y - 11), (x1 - head, y - 11), (x1 - head, y - 26), (x1, y), (x1 - head, y + 26),
             (x1 - head, y + 11), (x0, y + 11)], rgb)


def up_chevrons(c, cx, top, rgb=GOOD):
    for k in range(3):
        y = top + k * 34
        poly(c, [(cx - 34, y + 30), (cx, y), (cx + 34, y + 30), (cx + 34, y + 44), (cx, y + 14),
                 (cx - 34, y + 44)], rgb)


def tick(c, cx, cy, s, rgb=GOOD):
    # A tick reads the same way in both languages: undo the mirror.
    m = -1 if c.mirror else 1
    pts = [(-0.9 * m, 0.0), (-0.35 * m, 0.55), (0.9 * m, -0.7)]
    for (ax, ay), (bx, by) in zip(pts, pts[1:]):
        line(c, cx + ax * s, cy + ay * s, cx + bx * s, cy + by * s, s * 0.35, rgb)


def burst(c, cx, cy, r, rgb=BURST):
    pts = []
    for i in range(24):
        a = math.pi * 2 * i / 24
        rr = r if i % 2 == 0 else r * 0.55
        pts.append((cx + math.cos(a) * rr, cy + math.sin(a) * rr))
    poly(c, pts, rgb, 0.9)
    circle(c, cx, cy, r * 0.35, (255, 240, 160))


def card(c):
    """The rounded card behind a guide, edged; drawn by distance (it fills the picture)."""
    def cover(x, y, inset, r):
        dx = max(inset + r - x, 0, x - (W - inset - r))
        dy = max(inset + r - y, 0, y - (H - inset - r))
        return max(0.0, min(1.0, r - math.hypot(dx, dy) + 0.5))
    for y in range(H):
        for x in range(W):
            c.blend(x, y, EDGE, cover(x + 0.5, y + 0.5, 0, 28))
            c.blend(x, y, CARD, cover(x + 0.5, y + 0.5, 6, 22))


def guide_upgrade(c):
    # coins -> the gun -> it climbs in level.
    for x, y in [(70, 200), (118, 214), (94, 160), (142, 168), (110, 122)]:
        c.picture("Sprites/Reward Icon/reward_coin", x, y, 64)
    arrow(c, 190, 270, 180)
    c.picture("Sprites/Gun/1", 400, 190, 110, story=True)
    up_chevrons(c, 560, 110)


def guide_grenade(c):
    # the grenade flies over in an arc and bursts among three enemies.
    c.picture("Sprites/Reward Icon/reward_grenade_f1", 80, 250, 90)
    for i in range(11):
        t = 0.08 + i * 0.08
        x = 110 + t * 340
        y = 230 - math.sin(t * math.pi) * 170
        circle(c, x, y, 7, PATH)
    for k, x in enumerate((430, 505, 580)):
        c.picture(f"Sprites/Enemy Icon/{(0, 2, 1)[k]}", x, 250, 140, story=True, face_left=True)
    burst(c, 470, 235, 44)


def guide_skills(c):
    # a skill point drops into the tree and lights a skill.
    c.picture("Sprites/Menu/icon_skill", 95, 180, 120)
    arrow(c, 175, 255, 180)
    nodes = [(340, 180), (450, 95), (450, 265), (560, 95), (560, 265)]
    for a, b in [(0, 1), (0, 2), (1, 3), (2, 4)]:
        line(c, nodes[a][0], nodes[a][1], nodes[b][0], nodes[b][1], 10, EDGE)
    c.picture("Sprites/Skill Unlock/11", *nodes[0], 96)
    c.picture("Sprites/Skill Unlock/12", *nodes[1], 84)
    c.picture("Sprites/Skill Lock/13", *nodes[2], 84)
    c.picture("Sprites/Skill Lock/14", *nodes[3], 84)
    c.picture("Sprites/Skill Lock/15", *nodes[4], 84)
    circle(c, 340, 180, 58, GOOD, ring=7)


def guide_rewards(c):
    # ticked quests and the free gift pay coins and gems.
    for k in range(3):
        y = 100 + k * 80
        poly(c, [(50, y - 28), (230, y - 28), (230, y + 28), (50, y + 28)], (48, 64, 82))
        tick(c, 82, y, 22)
        poly(c, [(118, y - 6), (210, y - 6), (210, y + 6), (118, y + 6)], (120, 140, 160))
    c.picture("Sprites/Menu/icon_gift", 330, 180, 110)
    arrow(c, 398, 470, 180)
    c.picture("Sprites/Reward Icon/reward_coin", 545, 130, 80)
    c.picture("Sprites/Reward Icon/reward_gem", 545, 235, 80)


GUIDES = [guide_upgrade, guide_grenade, guide_skills, guide_rewards]


def main():
    folder = os.path.join(ROOT, "Sprites", "Loading Guide")
    os.makedirs(folder, exist_ok=True)
    for lang in ("en", "fa"):
        for i, draw in enumerate(GUIDES, 1):
            c = Canvas(mirror=lang == "fa")
            card(c)
            draw(c)
            c.save(os.path.join(folder, f"guide_{lang}_{i}.png"))


if __name__ == "__main__":
    main()
