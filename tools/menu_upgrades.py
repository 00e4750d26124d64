"""The spending screens of the "Menu" scene (the soldier upgrade for now) and
their terms (resources/Localization/*/upgrades.json). gen_menu.py builds the
scene and hands this module itself, so the layout helpers stay in one place.
Pure standard library."""
import os

TERMS = {
    "MainMenu.Character.Level": ("LEVEL ", " سطح"),
    "MainMenu.NotEnoughCoins": ("Not enough coins!", "سکه کافی نیست!"),
    "MainMenu.Soldier.HP": ("HP", "سلامتی"),
    "MainMenu.Soldier.Speed": ("SPEED", "سرعت"),
    "MainMenu.Soldier.Now": ("NOW", "اکنون"),
    "MainMenu.Soldier.Max": ("MAX", "حداکثر"),
    "MainMenu.Soldier.Upgrade": ("UPGRADE", "ارتقا"),
    "MainMenu.Soldier.MaxLevel": ("MAX LEVEL", "بالاترین سطح"),
}


def write_terms(root, write_json):
    for lang, k in (("English", 0), ("Persian", 1)):
        write_json(os.path.join(root, "Localization", lang, "upgrades.json"),
                   {term: texts[k] for term, texts in sorted(TERMS.items())}, ensure_ascii=False)


def soldier_panel(g):
    """The hero at the left; at the right his name, level, health and speed
    now against the top level, the next level's coin price and the upgrade
    button; the skill tree button with its skill-point dot below."""
    p = "@Panel Soldier/"
    gold, grey = "#FFD54AFF", "#C8D2DCFF"

    def stat_row(key, term, y):
        return g.node(key, [g.rt((620, 56), (150, y))], [
            g.term_label("Label", term, 26, (180, 44), (-220, 0), color=grey, align=3),
            g.value_label("Current", 30, (160, 44), (-30, 0), value="0"),
            g.value_label("Arrow", 26, (40, 44), (65, 0), color=grey, value="»"),
            g.value_label("Max", 30, (160, 44), (170, 0), color=gold, value="0"),
        ])

    hero = g.node("Hero", [g.rt((300, 300), (-330, 0)), g.image("panel_dark", raycast=False)], [
        g.node("Picture", [g.rt((220, 220)), g.image("icon_soldier", raycast=False, preserveAspect=True)]),
    ])
    price = g.node("Price", [g.rt((220, 44), (150, -95))], [
        g.node("Icon", [g.rt((36, 36), (-75, 0)), g.image("Sprites/Reward Icon/reward_coin", raycast=False,
                                                          preserveAspect=True)]),
        g.value_label("Value", 28, (140, 40), (20, 0), align=3, value="0"),
    ])
    skill = g.menu_button("Button Skill Tree", "purple", (260, 72), (150, -230), term="MainMenu.SkillTree",
                          icon_name="skill", active=False, children=[g.badge_dot("Noti", (-6, -6))])
    comp = {"type": "UpgradeSoldierController", "textDudodName": p + "Name", "textDudodLevel": p + "Level",
            "textCurHp": p + "HP/Current", "textMaxHp": p + "HP/Max",
            "textCurSpeed": p + "Speed/Current", "textMaxSpeed": p + "Speed/Max",
            "textCoinUpgrade": p + "Price/Value", "notification": p + "Button Skill Tree/Noti",
            "btnUpgrade": p + "Button Upgrade", "colorNormal": "#FFFFFFFF", "colorMax": gold}
    frame = g.panel_frame("Panel Soldier", "MainMenu.Soldier.Title", [
        hero,
        g.value_label("Name", 36, (620, 50), (150, 165), color=gold),
        g.value_label("Level", 26, (620, 40), (150, 122)),
        g.term_label("Now Label", "MainMenu.Soldier.Now", 20, (160, 30), (120, 78), color=grey),
        g.term_label("Max Label", "MainMenu.Soldier.Max", 20, (160, 30), (320, 78), color=grey),
        stat_row("HP", "MainMenu.Soldier.HP", 40),
        stat_row("Speed", "MainMenu.Soldier.Speed", -20),
        price,
        g.menu_button("Button Upgrade", "green", (300, 76), (150, -150), term="MainMenu.Soldier.Upgrade", font=28),
        skill,
    ])
    frame["components"].append(comp)
    return frame
