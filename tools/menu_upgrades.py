"""The spending screens of the "Menu" scene (the weapon screen with its row
template "UI/Cell View Weapon", the soldier upgrade), their pictures (the
shop pictures of every weapon at Sprites/Gun, Sprites/Grenade and
Sprites/Melee Weapon, drawn from the battle pictures' shapes three times as
large; grades, tabs and row backgrounds under Sprites/Menu) and their terms
(resources/Localization/*/upgrades.json). gen_menu.py builds the scene and
hands this module itself, so the layout helpers stay in one place. Pure
standard library."""
import os

import gen_weapon_assets as wa

TERMS = {
    "MainMenu.Character.Level": ("LEVEL ", " سطح"),
    "MainMenu.NotEnoughCoins": ("Not enough coins!", "سکه کافی نیست!"),
    "MainMenu.Soldier.HP": ("HP", "سلامتی"),
    "MainMenu.Soldier.Speed": ("SPEED", "سرعت"),
    "MainMenu.Soldier.Now": ("NOW", "اکنون"),
    "MainMenu.Soldier.Max": ("MAX", "حداکثر"),
    "MainMenu.Soldier.Upgrade": ("UPGRADE", "ارتقا"),
    "MainMenu.Soldier.MaxLevel": ("MAX LEVEL", "بالاترین سطح"),
    "MainMenu.NotEnoughGems": ("Not enough gems!", "جواهر کافی نیست!"),
    "MainMenu.NotEnoughMedals": ("Not enough medals!", "مدال کافی نیست!"),
    "MainMenu.GunHasMaxAmmo": ("This gun is already fully loaded.", "این اسلحه پر است."),
    "MainMenu.Weapons.Attribute.DAMAGE": ("DAMAGE", "آسیب"),
    "MainMenu.Weapons.Attribute.FIRE-RATE": ("FIRE RATE", "سرعت شلیک"),
    "MainMenu.Weapons.Attribute.CRIT-RATE": ("CRIT RATE", "شانس ضربه مهلک"),
    "MainMenu.Weapons.Attribute.CRIT-DMG": ("CRIT DMG", "آسیب ضربه مهلک"),
    "MainMenu.Weapons.Rifles": ("RIFLES", "تفنگ‌ها"),
    "MainMenu.Weapons.Specials": ("SPECIAL", "ویژه"),
    "MainMenu.Weapons.Grenades": ("GRENADES", "نارنجک‌ها"),
    "MainMenu.Weapons.Melee": ("MELEE", "سلاح سرد"),
    "MainMenu.Weapons.BattlePower": ("BATTLE POWER", "قدرت نبرد"),
    "MainMenu.Weapons.Equip": ("EQUIP", "تجهیز"),
    "MainMenu.Weapons.Equipped": ("EQUIPPED", "مجهز"),
    "MainMenu.Weapons.Upgrade": ("UPGRADE", "ارتقا"),
    "MainMenu.Weapons.Refill": ("REFILL", "پر کردن"),
    "MainMenu.Weapons.BuyOne": ("BUY 1", "خرید ۱"),
    "MainMenu.Weapons.DailyQuest": ("FROM DAILY QUESTS", "از مأموریت روزانه"),
    "MainMenu.Weapons.BigSale": ("IN THE BIG SALE", "در حراج بزرگ"),
    "MainMenu.Weapons.StarterPack": ("IN THE STARTER PACK", "در بسته شروع"),
}

GRADE_COLOURS = [(120, 130, 140), (70, 160, 230), (90, 200, 110), (240, 170, 40), (230, 70, 90)]
# 5 x 7 letters for the grade badges.
GLYPHS = {
    "C": ["01111", "10000", "10000", "10000", "10000", "10000", "01111"],
    "B": ["11110", "10001", "10001", "11110", "10001", "10001", "11110"],
    "A": ["01110", "10001", "10001", "11111", "10001", "10001", "10001"],
    "S": ["01111", "10000", "10000", "01110", "00001", "00001", "11110"],
}


def grade_picture(g, k):
    letters = ["C", "B", "A", "S", "SS"][k]
    w, h, cell = 56, 40, 4
    fill = GRADE_COLOURS[k]
    box = g.rounded(w, h, fill, tuple(min(255, c + 60) for c in fill), 3, 10, shade=False)
    text_w = len(letters) * 5 * cell + (len(letters) - 1) * cell
    x0, y0 = (w - text_w) // 2, (h - 7 * cell) // 2

    def px(x, y):
        lx, ly = x - x0, y - y0
        if 0 <= ly < 7 * cell and 0 <= lx < text_w:
            i, r = divmod(lx, 6 * cell)
            if r < 5 * cell and GLYPHS[letters[i]][ly // cell][r // cell] == "1":
                return (255, 255, 255, 255)
        return box(x, y)
    return w, h, px


def scaled(w, h, px, k):
    return w * k, h * k, lambda x, y: px(x // k, y // k)


def weapon_pictures(root, write_png_at):
    for folder in ("Gun", "Grenade", "Melee Weapon"):
        os.makedirs(os.path.join(root, "Sprites", folder), exist_ok=True)
    for gid, _cls, _bullet, length, thick, colour, _gtype in wa.GUNS:
        w, h, px = scaled(*wa.gun_picture(length, thick, colour), 3)
        write_png_at(os.path.join(root, "Sprites", "Gun", "%d.png" % gid), w, h, px)
    for gid, _cls, length, thick, colour, _gtype, _extra, _children in wa.SPECIAL:
        w, h, px = scaled(*wa.gun_picture(length, thick, colour), 3)
        write_png_at(os.path.join(root, "Sprites", "Gun", "%d.png" % gid), w, h, px)
    for gid, colour, ring in ((500, "4E6B3A", (6, 7)), (501, "C62828", (5, 6))):
        w, h, px = scaled(*wa.circle(colour, 9, ring), 3)
        write_png_at(os.path.join(root, "Sprites", "Grenade", "%d.png" % gid), w, h, px)
    for mid, kind in ((600, "knife"), (601, "pan"), (602, "guitar")):
        w, h, px = scaled(*wa.melee_picture(kind), 3)
        write_png_at(os.path.join(root, "Sprites", "Melee Weapon", "%d.png" % mid), w, h, px)


def pictures(g, root, write_png_at):
    weapon_pictures(root, write_png_at)
    for k in range(5):
        g.write_png("grade_%d" % k, *grade_picture(g, k))
    g.write_png("weapon_tab", TAB_W, TAB_H, g.rounded(TAB_W, TAB_H, (44, 60, 84), (150, 170, 200), 3, 14))
    g.write_png("weapon_tab_on", TAB_W, TAB_H, g.rounded(TAB_W, TAB_H, (196, 140, 40), (255, 240, 180), 3, 14))
    g.write_png("weapon_row", ROW_W, ROW_H, g.rounded(ROW_W, ROW_H, (36, 50, 70), (90, 110, 140), 3, 14))
    g.write_png("weapon_row_on", ROW_W, ROW_H, g.rounded(ROW_W, ROW_H, (60, 84, 118), (255, 213, 74), 4, 14))
    g.write_png("weapon_row_lock", ROW_W, ROW_H, g.rounded(ROW_W, ROW_H, (30, 32, 38), (70, 72, 80), 3, 14))
    g.write_png("preview_frame", 290, 230, g.rounded(290, 230, (22, 32, 46), (90, 110, 140), 3, 16, shade=False))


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
        # Clear of the panel's title also on wide screens, where the canvas is lower.
        g.value_label("Name", 36, (620, 50), (150, 148), color=gold),
        g.value_label("Level", 26, (620, 40), (150, 110)),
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


ROW_W, ROW_H = 420, 120
TAB_W, TAB_H = 106, 50
TABS = [("Rifle", 1, "MainMenu.Weapons.Rifles"), ("Special", 2, "MainMenu.Weapons.Specials"),
        ("Grenade", 3, "MainMenu.Weapons.Grenades"), ("Melee", 4, "MainMenu.Weapons.Melee")]
STARS = 5


def weapon_cell(g):
    """The list's row: picture at the left, name and level stars at the
    right, the equipped caption, the selection arrow and the new dot."""
    comp = {"type": "CellViewWeapon", "weaponName": "@Name", "bg": "@", "imageWeapon": "@Picture/Image",
            "bgSelected": g.sprite("weapon_row_on"), "bgUnselected": g.sprite("weapon_row"),
            "bgLock": g.sprite("weapon_row_lock"), "labelEquipped": "@Equipped", "labelSelected": "@Selected",
            "labelNew": "@New", "button": "@", "colorWeaponNameSelected": "#FFD54AFF",
            "colorWeaponNameUnselected": "#E6ECF2FF", "colorWeaponNameLocked": "#8C96A0FF",
            "levelStars": ["@Stars/%d" % i for i in range(STARS)]}
    return g.node("Cell View Weapon", [g.rt((ROW_W, ROW_H)), g.image("weapon_row"),
                                       {"type": "Button", "transition": 1}, comp], [
        g.node("Picture", [g.rt((170, 100), (10, 0), (0, 0.5))], [
            g.node("Image", [g.rt((138, 84)), g.image(None, raycast=False)])]),
        g.value_label("Name", 24, (220, 36), (-20, 22), (1, 0.5), align=3),
        g.node("Stars", [g.rt((220, 28), (-20, -22), (1, 0.5))],
               [g.node(str(i), [g.rt((26, 26), (-88 + 30 * i, 0)), g.image("star_on", raycast=False)])
                for i in range(STARS)]),
        g.node("Equipped", [g.rt((120, 26), (-40, -46), (1, 0.5))], [
            g.term_label("Label", "MainMenu.Weapons.Equipped", 16, (120, 26), color="#50C86EFF")], active=False),
        g.node("Selected", [g.rt((30, 30), (-6, 0), (1, 0.5)), g.image("icon_next", raycast=False)], active=False),
        g.node("New", [g.rt((26, 26), (-8, -8), (1, 1)), g.image("badge", raycast=False)], active=False),
    ])


def weapon_panel(g):
    """Tabs over the list at the left; the weapon's name, its picture in
    "PreviewFrame" and its battle power in the middle; the stat rows at the
    right; the prices and purchases along the bottom."""
    p = "@Panel Weapon/"
    gold, grey = "#FFD54AFF", "#C8D2DCFF"

    def tab(key, value, term, x):
        t = p + "Tabs/" + key
        return g.node(key, [g.rt((TAB_W, TAB_H), (x, 0)), g.image("weapon_tab"), {"type": "Button", "transition": 1},
                            {"type": "UpgradeTab", "tab": value, "bg": t, "notification": t + "/Noti",
                             "button": t, "bgSelect": g.sprite("weapon_tab_on"),
                             "bgUnselect": g.sprite("weapon_tab")}], [
            g.node("Caption", [g.rt((TAB_W - 6, TAB_H - 6)), g.text("", 17), {"type": "HudTermText", "term": term}]),
            g.badge_dot("Noti", (-6, -6)),
        ])

    def stat(k, y):
        return g.node("Stat %d" % k, [g.rt((440, 50), (370, y))], [
            g.value_label("Name", 20, (170, 40), (-135, 0), color=grey, align=3),
            g.value_label("Current", 24, (80, 40), (0, 0), value="0"),
            g.value_label("Cross", 22, (30, 40), (50, 0), color=grey, value="»"),
            g.value_label("Max", 24, (80, 40), (105, 0), color=gold),
            g.node("Grade", [g.rt((56, 40), (185, 0)), g.image("grade_0", raycast=False)]),
        ])

    def buy_button(name, colour, term, x, y, price_icon=None, w=190, active=True):
        kids = [g.node("Caption", [g.rt((w - 10, 30), (0, 14)), g.text("", 20), {"type": "HudTermText", "term": term}])]
        if price_icon:
            kids += [g.node("Icon", [g.rt((26, 26), (-40, -14)), g.image("Sprites/Reward Icon/reward_" + price_icon,
                                                                         raycast=False, preserveAspect=True)]),
                     g.value_label("Price", 20, (110, 28), (25, -14), align=3, value="0")]
        else:
            kids[0] = g.node("Caption", [g.rt((w - 10, 60)), g.text("", 22), {"type": "HudTermText", "term": term}])
        return g.node(name, [g.rt((w, 68), (x, y)), g.image("button_" + colour), {"type": "Button", "transition": 1}],
                      kids, active=active)

    s = [p + "Stat %d/" % k for k in range(1, 5)]
    comp = {"type": "UpgradeWeaponController", "scroller": p + "List", "cellViewUpgradeWeapon": "UI/Cell View Weapon",
            "tabs": [p + "Tabs/" + key for key, _v, _t in TABS], "previewPicture": p + "PreviewFrame/Picture",
            "previewStage": "UI/Weapon Preview", "previewView": p + "PreviewFrame/Stage",
            "priceBuyByCoin": p + "Unlock Coin/Price", "priceBuyByGem": p + "Unlock Gem/Price",
            "priceBuyByMedal": p + "Unlock Medal/Price", "priceUpgrade": p + "Button Upgrade/Price",
            "priceBuyFullAmmo": p + "Ammo/Button Refill/Price", "pricePerGrenade": p + "Button Buy Grenade/Price",
            "remainingAmmo": p + "Ammo/Remaining", "quantityGrenade": p + "Button Buy Grenade/Quantity",
            "textBattlePower": p + "Battle Power/Value", "textWeaponName": p + "Weapon Name",
            "btnBuyGrenade": p + "Button Buy Grenade", "btnEquip": p + "Button Equip",
            "btnGetFromDailyGift": p + "Button Daily Quest", "btnBuyByBigSalePacks": p + "Button Big Sale",
            "btnBuyByStarterPack": p + "Button Starter Pack", "btnUnlockByCoin": p + "Unlock Coin",
            "btnUnlockByGem": p + "Unlock Gem", "btnUnlockByMedal": p + "Unlock Medal",
            "btnUpgrade": p + "Button Upgrade", "btnBuyFullAmmo": p + "Ammo/Button Refill",
            "nameStats": [x + "Name" for x in s], "curStats": [x + "Current" for x in s],
            "maxStats": [x + "Max" for x in s], "crossStats": [x + "Cross" for x in s],
            "gradeStats": [x + "Grade" for x in s], "sprGrades": [g.sprite("grade_%d" % k) for k in range(5)],
            "colorStatsNormal": "#FFFFFFFF", "colorStatsMax": gold}
    bottom = -215
    frame = g.panel_frame("Panel Weapon", "MainMenu.Weapon.Title", [
        # Below the back button at every width (the canvas grows on wide screens).
        g.node("Tabs", [g.rt((440, 52), (-390, 110))],
               [tab(key, v, term, -165 + 110 * i) for i, (key, v, term) in enumerate(TABS)]),
        g.node("List", [g.rt((ROW_W + 20, 340), (-390, -86)), g.image(None, "#00000040", raycast=True),
                        {"type": "ScrollList", "spacing": 0, "paddingStart": 6, "paddingEnd": 6}]),
        g.value_label("Weapon Name", 30, (290, 44), (5, 140), color=gold),
        g.node("PreviewFrame", [g.rt((290, 230), (5, 10)), g.image("preview_frame", raycast=False)], [
            g.node("Picture", [g.rt((250, 168)), g.image(None, raycast=False, preserveAspect=True)]),
            # The live stage: the hero figure firing at the dummy (world units).
            g.node("Stage", [g.rt((280, 220)), {"type": "WorldView", "offset": [0, 0.95], "viewHeight": 3.5}]),
        ]),
        g.node("Battle Power", [g.rt((320, 40), (30, -125))], [
            g.term_label("Label", "MainMenu.Weapons.BattlePower", 20, (200, 36), (-60, 0), color=grey, align=5),
            g.value_label("Value", 28, (110, 36), (105, 0), color=gold, align=4, value="0"),
        ]),
        stat(1, 140), stat(2, 85), stat(3, 30), stat(4, -25),
        g.node("Ammo", [g.rt((440, 60), (370, -95))], [
            g.value_label("Remaining", 26, (150, 40), (-130, 0), value="0/0"),
            buy_button("Button Refill", "blue", "MainMenu.Weapons.Refill", 80, 0, "coin", 200),
        ]),
        buy_button("Unlock Coin", "gold", "MainMenu.Weapons.BuyOne", -110, bottom, "coin"),
        buy_button("Unlock Gem", "blue", "MainMenu.Weapons.BuyOne", 90, bottom, "gem"),
        buy_button("Unlock Medal", "orange", "MainMenu.Weapons.BuyOne", 290, bottom, "medal"),
        buy_button("Button Upgrade", "green", "MainMenu.Weapons.Upgrade", 90, bottom, "coin"),
        buy_button("Button Equip", "teal", "MainMenu.Weapons.Equip", 290, bottom),
        g.node("Button Buy Grenade", [g.rt((190, 68), (490, bottom)), g.image("button_blue"),
                                      {"type": "Button", "transition": 1}], [
            g.node("Caption", [g.rt((180, 30), (0, 14)), g.text("", 20),
                               {"type": "HudTermText", "term": "MainMenu.Weapons.BuyOne"}]),
            g.node("Icon", [g.rt((26, 26), (-40, -14)), g.image("Sprites/Reward Icon/reward_coin", raycast=False,
                                                                 preserveAspect=True)]),
            g.value_label("Price", 20, (110, 28), (25, -14), align=3, value="0"),
            g.value_label("Quantity", 22, (60, 30), (-20, 20), (1, 1), value="0"),
        ], active=False),
        buy_button("Button Daily Quest", "purple", "MainMenu.Weapons.DailyQuest", 490, bottom, w=220, active=False),
        buy_button("Button Big Sale", "red", "MainMenu.Weapons.BigSale", 490, bottom, w=220, active=False),
        buy_button("Button Starter Pack", "red", "MainMenu.Weapons.StarterPack", 490, bottom, w=220, active=False),
    ])
    frame["components"].append(comp)
    return frame
