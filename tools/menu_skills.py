"""The skill tree screen of the "Menu" scene: three rows of skill nodes
(offense, defense, utility) at the left, the selected skill's picture, name,
descriptions and its Train or Upgrade button at the right, the skill points
and the reset button along the bottom. Also the skill pictures the tree and
the battle's skill button read (Sprites/Skill Lock/<id>, Sprites/Skill
Unlock/<id>), the node pictures under Sprites/Menu and the screen's terms
(resources/Localization/*/skills.json). gen_menu.py builds the scene and
hands this module itself, so the layout helpers stay in one place. Pure
standard library."""
import json
import math
import os

TERMS = {
    "MainMenu.SkillTree.PointText": ("SKILL POINTS: {0}", "امتیاز مهارت {0}"),
    "MainMenu.SkillTree.Guide": ("Touch a skill to see what it does. Each hero level above 1 gives a skill point.",
                                 "یک مهارت را لمس کنید تا کارش را ببینید. هر سطح قهرمان بالاتر از ۱ یک امتیاز مهارت می‌دهد."),
    "MainMenu.SkillTree.Train": ("TRAIN", "آموزش"),
    "MainMenu.SkillTree.Upgrade": ("UPGRADE", "ارتقا"),
    "MainMenu.SkillTree.Reset": ("RESET", "بازنشانی"),
    "MainMenu.SkillTree.Offense": ("OFFENSE", "حمله"),
    "MainMenu.SkillTree.Defense": ("DEFENSE", "دفاع"),
    "MainMenu.SkillTree.Utility": ("UTILITY", "پشتیبانی"),
    "MainMenu.NotEnoughSkill": ("No skill points left!", "امتیاز مهارت ندارید!"),
    "MainMenu.SpendSkill": ("No skill is trained yet: there is nothing to reset.",
                            "هنوز مهارتی آموزش ندیده است: چیزی برای بازنشانی نیست."),
    "Game.Ntice.ResetSkillGems": ("gems", "جواهر"),
    "Game.Ntice.ResetSkillDescription": ("Reset every skill for {0}? All your skill points come back.",
                                         "همه مهارت‌ها با {0} بازنشانی شوند؟ همه امتیازهای مهارت برمی‌گردند."),
    "Game.Ntice.ResetSkillTitle": ("RESET SKILLS", "بازنشانی مهارت‌ها"),
}

TREE_BOX, INFO_BOX = (760, 380), (400, 380)
X0 = -175  # the first node's centre in its row
ROWS = [("Offense", 0, "MainMenu.SkillTree.Offense"), ("Defense", 1, "MainMenu.SkillTree.Defense"),
        ("Utility", 2, "MainMenu.SkillTree.Utility")]
CATEGORY_COLOURS = [(170, 56, 50), (44, 100, 170), (48, 140, 80)]
NODE, ICON, STEP = 88, 76, 100


def skills(root):
    with open(os.path.join(root, "JSON", "Static Data", "static_dudod_skill_data.json"), encoding="utf-8") as f:
        return [s for s in json.load(f) if s["dudodId"] == 0]


def row_ids(root):
    table = skills(root)
    return [sorted(s["id"] for s in table if s["catergory"] == cat) for _k, cat, _t in ROWS]


# ---------------------------------------------------------------- pictures

def glyphs(g):
    """A mark per skill id, a function of (u, v) in -1..1."""
    def blade(u, v):
        return in_rot(u, v, 0.78, lambda a, b: abs(a) < 0.1 and -0.55 < b < 0.6 or abs(b + 0.35) < 0.07 and abs(a) < 0.3)

    def in_rot(u, v, ang, f):
        c, s = math.cos(ang), math.sin(ang)
        return f(u * c - v * s, u * s + v * c)

    def heavy(u, v):
        return g.icon_gun(u * 0.85, v * 0.85) or (abs(v - 0.15 / 0.85 * 0.85) < 0.16 and 0.3 < u < 0.7)

    def bomb(u, v):
        return math.hypot(u, v + 0.1) < 0.42 or (abs(u - 0.25) < 0.07 and 0.25 < v < 0.55)

    def rain(u, v):
        return any(math.hypot(u - x, v - y) < 0.16 for x, y in ((-0.35, 0.35), (0.3, 0.4), (0, -0.05), (-0.3, -0.45),
                                                               (0.35, -0.4)))

    def flame(u, v):
        return (u / 0.38) ** 2 + ((v + 0.2) / 0.4) ** 2 < 1 or g.in_poly(u, v, [(-0.36, -0.1), (0, 0.65), (0.36, -0.1)])

    def heart(u, v):
        return math.hypot(u + 0.2, v - 0.15) < 0.26 or math.hypot(u - 0.2, v - 0.15) < 0.26 or \
            g.in_poly(u, v, [(-0.44, 0.06), (0.44, 0.06), (0, -0.55)])

    def shield(u, v):
        return g.in_poly(u, v, [(-0.45, 0.5), (0.45, 0.5), (0.45, 0.0), (0, -0.6), (-0.45, 0.0)])

    def shield_line(u, v):
        return shield(u, v) and not (abs(u) < 0.07 and v > -0.45)

    def wind(u, v):
        return any(abs(v - y) < 0.07 and -0.5 < u < 0.35 for y in (0.3, 0, -0.3)) or \
            abs(math.hypot(u - 0.35, v - 0.15) - 0.15) < 0.06 and u > 0.35

    def reflect(u, v):
        return abs(math.hypot(u, v) - 0.5) < 0.09 and u > -0.1 or g.icon_arrow(False)(u * 1.6 + 0.3, v * 1.6)

    def coin(u, v):
        r = math.hypot(u, v)
        return r < 0.55 and not (0.36 < r < 0.44)

    def book(u, v):
        return (abs(u) < 0.55 and -0.4 < v < 0.4) and not abs(u) < 0.04 and not (abs(u) > 0.1 and abs(u) < 0.45 and
                                                                                  any(abs(v - y) < 0.04 for y in (0.15, -0.1)))

    def boot(u, v):
        return g.in_poly(u, v, [(-0.3, 0.55), (0.05, 0.55), (0.05, -0.2), (0.55, -0.3), (0.55, -0.5), (-0.3, -0.5)])

    def medic(u, v):
        return (abs(u) < 0.16 and abs(v) < 0.5) or (abs(v) < 0.16 and abs(u) < 0.5)

    def hands(u, v):
        return abs(math.hypot(u, v) - 0.45) < 0.08 or (abs(u) < 0.06 and 0 < v < 0.35) or (abs(v) < 0.06 and 0 < u < 0.28)

    def rage(u, v):
        return g.icon_skull(u * 1.1, v * 1.1) or any(g.in_poly(u, v, [(x - 0.1, 0.45), (x + 0.1, 0.45), (x, 0.7)])
                                                    for x in (-0.3, 0, 0.3))

    def stun(u, v):
        return math.hypot(u + 0.15, v + 0.15) < 0.35 or g.icon_bolt(u * 1.5 - 0.6, v * 1.5 - 0.6)

    def slayer(u, v):
        return abs(math.hypot(u, v) - 0.45) < 0.07 or (abs(u) < 0.06 or abs(v) < 0.06) and math.hypot(u, v) < 0.65

    return {0: blade, 1: g.icon_gun, 2: heavy, 3: stun, 4: slayer, 5: rain, 6: flame, 7: heart, 8: wind,
            9: shield_line, 10: lambda u, v: heart(u * 1.3, v * 1.3) or medic(u * 3 - 1.6, v * 3 + 1.2),
            11: reflect, 12: coin, 13: book, 14: boot, 15: medic, 16: hands, 17: rage}


def skill_picture(g, fill, mark, locked):
    c = (ICON - 1) / 2.0
    grey = sum(fill) // 3
    base = (grey // 2 + 20,) * 3 if locked else fill
    ring = (120, 126, 136) if locked else tuple(min(255, k + 90) for k in fill)
    ink = (150, 156, 166) if locked else (255, 255, 255)

    def px(x, y):
        u, v = (x - c) / c, (c - y) / c
        r = math.hypot(u, v)
        if r > 1:
            return (0, 0, 0, 0)
        a = g.clamp(255 * min(1.0, (1 - r) * c))
        if locked and g.icon_lock((u - 0.5) * 2.6, (v + 0.5) * 2.6):
            return (255, 214, 64, a)
        if mark(u / 0.8, v / 0.8):
            return (*ink, a)
        if r > 0.9:
            return (*ring, a)
        k = 1.15 if v > 0.2 else 1.0
        return tuple(g.clamp(ch * k) for ch in base) + (a,)
    return px


def pictures(g, root, write_png_at):
    marks = glyphs(g)
    for folder in ("Skill Lock", "Skill Unlock"):
        os.makedirs(os.path.join(root, "Sprites", folder), exist_ok=True)
    for s in skills(root):
        fill = CATEGORY_COLOURS[s["catergory"]]
        mark = marks.get(s["id"], g.icon_skill)
        write_png_at(os.path.join(root, "Sprites", "Skill Unlock", "%d.png" % s["id"]), ICON, ICON,
                     skill_picture(g, fill, mark, False))
        write_png_at(os.path.join(root, "Sprites", "Skill Lock", "%d.png" % s["id"]), ICON, ICON,
                     skill_picture(g, fill, mark, True))
    for key, (w, h) in (("skill_tree_box", TREE_BOX), ("skill_info_box", INFO_BOX)):
        g.write_png(key, w, h, g.rounded(w, h, (16, 22, 32), (70, 96, 128), 3, 18, shade=False))
    g.write_png("skill_node", NODE, NODE, g.rounded(NODE, NODE, (20, 28, 40), (80, 100, 130), 3, 20, shade=False))
    ring = NODE + 16
    g.write_png("skill_node_on", ring, ring, lambda x, y: (255, 213, 74, g.clamp(
        255 * max(0.0, 1 - abs(max(abs(x - (ring - 1) / 2), abs(y - (ring - 1) / 2)) - (ring / 2 - 5)) / 3.5))))
    g.write_png("skill_effect", 128, 128, lambda x, y: (255, 240, 150, g.clamp(
        230 * max(0.0, 1 - abs(math.hypot(x - 63.5, y - 63.5) - 52) / 10))))
    g.write_png("skill_hero", 96, 96, g.disc(96, (40, 58, 84), (255, 213, 74), g.icon_soldier, 4))
    g.write_png("skill_level", 36, 36, g.disc(36, (255, 213, 74), (120, 80, 10), None, 3))


def write_terms(root, write_json):
    for lang, k in (("English", 0), ("Persian", 1)):
        write_json(os.path.join(root, "Localization", lang, "skills.json"),
                   {term: texts[k] for term, texts in sorted(TERMS.items())}, ensure_ascii=False)


# ---------------------------------------------------------------- layout

def skill_node(g, path, sid, pos):
    p = path + "/"
    effect = {"type": "ClipAnimation", "defaultClip": "animation", "clips": [{
        "name": "animation", "length": 0.5, "loop": False,
        "curves": [{"channel": "scaleX", "keys": [[0, 0.6], [0.25, 1.3], [0.5, 0]]},
                   {"channel": "scaleY", "keys": [[0, 0.6], [0.25, 1.3], [0.5, 0]]}]}]}
    comp = {"type": "NodeSkill", "icon": p + "Icon", "textLevel": p + "Level/Number", "notiCanLearn": p + "Noti",
            "highlight": p + "Highlight", "effectUpgrade": p + "Effect", "button": path, "id": sid}
    return g.node("Node %d" % sid, [g.rt((NODE, NODE), pos), g.image("skill_node"),
                                    {"type": "Button", "transition": 1}, comp], [
        g.node("Highlight", [g.rt((NODE + 16, NODE + 16)), g.image("skill_node_on", raycast=False)], active=False),
        g.node("Icon", [g.rt((ICON, ICON)), g.image("Sprites/Skill Lock/%d" % sid, raycast=False)]),
        g.node("Effect", [g.rt((128, 128)), g.image("skill_effect", raycast=False), effect], active=False),
        g.node("Level", [g.rt((36, 36), (-4, 4), (1, 0)), g.image("skill_level", raycast=False)], [
            g.value_label("Number", 20, (36, 32), color="#3A2A08FF", value="0")], active=False),
        g.badge_dot("Noti", (-4, -4)),
    ])


def skill_panel(g, root):
    """Rows of nodes at the left with their captions, the selected skill at
    the right, the points and the reset button at the bottom left."""
    name = "Panel Skill Tree"
    p = "@" + name + "/"
    gold, grey = "#FFD54AFF", "#C8D2DCFF"
    ids = row_ids(root)
    rows, refs = [], {}
    for r, (key, _cat, term) in enumerate(ROWS):
        y = 125 - 125 * r
        kids = [g.node("Line", [g.rt((5 * STEP, 6), (X0 + 2.5 * STEP, 0)), g.image(None, "#46587080", False)]),
                g.term_label("Caption", term, 20, (120, 36), (-300, 0), color=grey, align=3)]
        nodes = []
        for i, sid in enumerate(ids[r]):
            kids.append(skill_node(g, "%sTree/%s/Node %d" % (p, key, sid), sid, (X0 + STEP * i, 0)))
            nodes.append("%sTree/%s/Node %d" % (p, key, sid))
        refs[key] = nodes
        rows.append(g.node(key, [g.rt((740, NODE + 20), (0, y))], kids))
    tree = g.node("Tree", [g.rt(TREE_BOX, (-215, 0)), g.image("skill_tree_box", raycast=False)], rows)

    def price_button(key, colour, term, pos, w, active):
        return g.node(key, [g.rt((w, 68), pos), g.image("button_" + colour), {"type": "Button", "transition": 1}], [
            g.node("Caption", [g.rt((w - 10, 30), (0, 14)), g.text("", 22), {"type": "HudTermText", "term": term}]),
            g.node("Icon", [g.rt((26, 26), (-34, -14)), g.image("Sprites/Reward Icon/reward_gem", raycast=False,
                                                                 preserveAspect=True)]),
            g.value_label("Price", 20, (90, 28), (26, -14), align=3, value="0"),
        ], active=active)

    info = g.node("Info", [g.rt(INFO_BOX, (385, 0)), g.image("skill_info_box", raycast=False)], [
        g.node("Hero", [g.rt((72, 72), (-150, 135)), g.image("skill_hero"), {"type": "Button", "transition": 1}]),
        g.node("Skill Icon", [g.rt((96, 96), (0, 130)), g.image("skill_hero", raycast=False)]),
        g.value_label("Name", 26, (370, 40), (0, 62), color=gold),
        g.term_label("Guide", "MainMenu.SkillTree.Guide", 22, (360, 130), (0, -20), color=grey),
        g.value_label("Description", 21, (370, 84), (0, 5)),
        g.value_label("Values", 19, (370, 56), (0, -70), color=grey),
        g.menu_button("Button Train", "green", (230, 68), (0, -140), term="MainMenu.SkillTree.Train", font=26,
                      active=False),
        price_button("Button Upgrade", "blue", "MainMenu.SkillTree.Upgrade", (0, -140), 230, False),
    ])
    i = p + "Info/"
    comp = {"type": "UpgradeSkillController", "dudodIcon": i + "Hero", "skillIcon": i + "Skill Icon",
            "textGuide": i + "Guide", "textSkillName": i + "Name", "textSkillDescriptionMain": i + "Description",
            "textSkillDescriptionSub": i + "Values", "textPriceUpgrade": i + "Button Upgrade/Price",
            "textSkillPoint": p + "Points", "textPriceResetSkill": p + "Button Reset/Price",
            "btnTrain": i + "Button Train", "btnReset": p + "Button Reset", "btnUpgrade": i + "Button Upgrade",
            "nodeOffense": refs["Offense"], "nodeDefense": refs["Defense"], "nodeUtility": refs["Utility"]}
    frame = g.panel_frame(name, "MainMenu.SkillTree.Title", [
        tree, info,
        g.value_label("Points", 26, (420, 44), (-400, -250), align=3),
        price_button("Button Reset", "red", "MainMenu.SkillTree.Reset", (-60, -250), 230, True),
    ])
    frame["components"].append(comp)
    return frame
