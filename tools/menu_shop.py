"""The shop and gift screens of the "Menu" scene: the shop (gem tiers and
battle-essential packs paid in rewarded-video points, coins for gems or
medals), the rewarded-video panel, the Sunday offer's button and popup, the
free-gift slots and the daily gift calendar. Writes their pictures
(Sprites/Menu/Shop/), the essential packs' contents (JSON/IAP/) and their
terms (resources/Localization/*/shop.json). gen_menu.py builds the scene and
hands this module itself, so the layout helpers stay in one place. Pure
standard library."""
import json
import math
import os

# Gems, gems on the tier's first purchase, price in points: ShopIAP's tiers.
GEM_TIERS = [(100, 200, 5), (315, 630, 12), (550, 1100, 20), (1250, 2500, 35), (3750, 7500, 80),
             (10000, 20000, 150)]
GEM_PRICE_FIELDS = ["Gem100Price", "Gem300Price", "Gem500Price", "Gem1000Price", "Gem2500Price", "Gem5000Price"]
BONUS_FIELDS = ["bonusGem100", "bonusGem300", "bonusGem500", "bonusGem1000", "bonusGem2500", "bonusGem5000"]
BUY_GEM = ["BuyGem100", "BuyGem300", "BuyGem500", "BuyGem1000", "BuyGem2500", "BuyGem5000"]

# Reward numbers (data/RewardData.h).
COIN, GEM, MEDAL, TICKET = 0, 1, 4, 5
HP, DAMAGE, MAGNET, SPEED, CRITICAL = 50, 51, 52, 53, 54
F1, TET = 200, 201
FAMAS = "gun 102"  # given as the gun itself (GUN_ID_FAMAS), not as a reward record
BOOSTERS = [HP, MAGNET, CRITICAL, DAMAGE, SPEED]

# The three battle-essential packs: name term, price in points, contents.
ESSENTIALS = [
    ("MainMenu.IAP.Essentials1", 10, [(F1, 5), (HP, 2), (DAMAGE, 2), (COIN, 5000)]),
    ("MainMenu.IAP.Essentials2", 25, [(F1, 10), (TET, 5), (HP, 3), (DAMAGE, 3), (CRITICAL, 3), (COIN, 15000)]),
    ("MainMenu.IAP.Essentials3", 50, [(F1, 20), (TET, 10), (HP, 5), (MAGNET, 5), (CRITICAL, 5), (DAMAGE, 5),
                                      (SPEED, 5), (COIN, 40000)]),
]
ESSENTIALS_PATH = "JSON/IAP/iap_pack_battle_essentitals_{}"

# Paid amount -> coins (ShopIAP::CoinsForGems / CoinsForMedals).
GEM_RATES = [(50, 5000), (100, 12000), (250, 32500), (500, 70000), (1000, 150000)]
MEDAL_RATE = (25, 2500)

# The Sunday offer's seven packs, by weekday from Monday; Sunday's last.
OFFER_PACKS = [("EverybodyFavorite", (52, 140, 76)), ("DragonBreath", (196, 70, 30)),
               ("LetThereBeFire", (230, 140, 30)), ("SnippingForDummies", (60, 110, 170)),
               ("TaserLaser", (70, 190, 220)), ("ShockingSale", (200, 190, 40)),
               ("UpgradeEnthusiast", (150, 70, 190))]

ICONS = {COIN: "reward_coin", GEM: "reward_gem", MEDAL: "reward_medal", TICKET: "reward_tournament_ticket",
         HP: "reward_booster_hp", DAMAGE: "reward_booster_damage", MAGNET: "reward_booster_coin_magnet",
         SPEED: "reward_booster_speed", CRITICAL: "reward_booster_critical",
         F1: "reward_grenade_f1", TET: "reward_grenade_tet"}

# The calendar's gifts (DailyGift::Rewards), day 3 of the first week apart.
DAYS = {1: [(COIN, 5000)], 2: [(GEM, 70)], 3: [(FAMAS, 1)],
        4: [(TICKET, 5)], 5: [(F1, 20)], 6: [(b, 5) for b in BOOSTERS], 7: [(GEM, 200), (COIN, 50000)]}
DAY3_LATER = [(F1, 5), (COIN, 5000)] + [(b, 2) for b in BOOSTERS]

TERMS = {
    "MainMenu.IAP.Points": ("POINTS", "امتیاز"),
    "MainMenu.IAP.GetPoints": ("GET POINTS", "گرفتن امتیاز"),
    "MainMenu.IAP.FirstBonus": ("x2 FIRST", "۲ برابر"),
    "MainMenu.IAP.Buy": ("BUY", "خرید"),
    "MainMenu.IAP.Exchange": ("TRADE", "تبادل"),
    "MainMenu.IAP.ExchangeTitle": ("TRADE GEMS AND MEDALS FOR COINS", "الماس و مدال را با سکه عوض کنید"),
    "MainMenu.IAP.Essentials1": ("FIELD KIT", "بسته میدان"),
    "MainMenu.IAP.Essentials2": ("ASSAULT KIT", "بسته یورش"),
    "MainMenu.IAP.Essentials3": ("COMMANDER KIT", "بسته فرمانده"),
    "MainMenu.IAP.NotEnoughRewardedVideoPoints": ("Not enough points! Watch videos to earn more.",
                                                  "امتیاز کافی نیست! برای امتیاز بیشتر ویدیو ببینید."),
    "MainMenu.IAP.NotForSale": ("Buying with money is not available in this game.",
                                "خرید با پول در این بازی ممکن نیست."),
    "MainMenu.IAP.NotForSaleButton": ("NOT FOR SALE", "فروشی نیست"),
    "MainMenu.RewardedVideoPanel.Description.1": (
        "Watch a short video to earn one point. Spend your points in the shop on gems and battle packs.",
        "یک ویدیوی کوتاه ببینید و یک امتیاز بگیرید. امتیازها را در فروشگاه برای الماس و بسته‌های نبرد خرج کنید."),
    "MainMenu.RewardedVideoPanel.Description.2": ("You have {0} points", "{0} امتیاز دارید"),
    "MainMenu.RewardedVideoPanel.Watch": ("WATCH VIDEO", "دیدن ویدیو"),
    "Game.Notice.RecievedGems": ("You received {0} gems!", "{0} الماس گرفتید!"),
    "Game.Notice.NotEnoughGems?": ("Not enough gems. Get more gems?", "الماس کافی نیست. الماس بیشتر می‌خواهید؟"),
    "Game.Notice.ExchangeGemCoin": ("Trade {0} gems for {1} coins?", "{0} الماس با {1} سکه عوض شود؟"),
    "Game.Notice.ExchangeMedalCoin": ("Trade {0} medals for {1} coins?", "{0} مدال با {1} سکه عوض شود؟"),
    "MainMenu.SpecialOffer": ("SUNDAY OFFER", "پیشنهاد یکشنبه"),
    "MainMenu.SpecialOffer.Note": ("Today only: the Upgrade Enthusiast pack.", "فقط امروز: بسته عاشق ارتقا."),

    "MainMenu.FreeGift.Watch": ("WATCH", "تماشا"),
    "MainMenu.FreeGift.Claimed": ("CLAIMED", "گرفته شد"),
    "MainMenu.FreeGift.Hint": ("Watch a video to open each gift. The next one opens 24 hours later.",
                               "برای باز کردن هر هدیه یک ویدیو ببینید. هدیه بعدی ۲۴ ساعت بعد باز می‌شود."),

    "MainMenu.DailyGift.Collect": ("COLLECT", "دریافت"),
    "MainMenu.DailyGift.Hint": ("A gift every day you play. Day 7 holds the best one.",
                                "هر روز که بازی کنید یک هدیه. بهترین هدیه در روز هفتم است."),
}

PERSIAN_DIGITS = "۰۱۲۳۴۵۶۷۸۹"
TERMS.update({f"MainMenu.FreeGift.Gift{k}": (f"GIFT {k}", "هدیه " + PERSIAN_DIGITS[k]) for k in range(1, 6)})
TERMS.update({f"MainMenu.DailyGift.Day{d}": (f"DAY {d}", "روز " + PERSIAN_DIGITS[d]) for d in range(1, 8)})

CARDS = {"gem": (184, 330), "exchange": (184, 260), "pack": (370, 330), "slot": (224, 380), "day": (152, 300)}

GOLD, GREY, WHITE = "#FFD54AFF", "#C8D2DCFF", "#FFFFFFFF"


def shop_sprite(name):
    return "Sprites/Menu/Shop/" + name


def reward_icon(kind):
    if kind == FAMAS:
        return "Sprites/Gun/102"
    return "Sprites/Reward Icon/" + ICONS[kind]


def grouped(n):
    return f"{n:,}"


# ---------------------------------------------------------------- data

def write_data(root, write_json):
    folder = os.path.join(root, "JSON", "IAP")
    os.makedirs(folder, exist_ok=True)
    for i, (_term, _price, contents) in enumerate(ESSENTIALS):
        path = os.path.join(root, ESSENTIALS_PATH.format(i + 1) + ".json")
        write_json(path, [{"type": t, "value": v} for t, v in contents])


def write_terms(root, write_json):
    for lang, k in (("English", 0), ("Persian", 1)):
        write_json(os.path.join(root, "Localization", lang, "shop.json"),
                   {term: texts[k] for term, texts in sorted(TERMS.items())}, ensure_ascii=False)


# ---------------------------------------------------------------- pictures

def gem_shape(u, v):
    """A cut gem in -1..1: a flat crown over a pointed pavilion."""
    crown = 0.05 <= v <= 0.45 and abs(u) <= 0.55 + (0.45 - v) * 0.6
    pavilion = -0.85 <= v < 0.05 and abs(u) <= 0.82 * (v + 0.85) / 0.9
    return crown or pavilion


def gem_pile(w, h, count):
    """`count` gems in a heap, the front ones lower."""
    spots = [(0, 0)]
    if count > 1:
        spots = [(-0.34, -0.1), (0.34, -0.1)] + [(0, 0.2)] * (count >= 3) + [(-0.62, -0.35), (0.62, -0.35)] * \
            (count >= 4) + [(0, -0.45)] * (count >= 5) + [(-0.3, 0.45), (0.3, 0.45)] * (count >= 6)
    spots = spots[:max(count, 1) + (2 if count >= 6 else 0)]
    size = 0.62 if count == 1 else 0.36

    def px(x, y):
        u, v = (x - w / 2) / (w / 2), (h / 2 - y) / (h / 2)
        for i, (cx, cy) in enumerate(reversed(spots)):
            gu, gv = (u - cx) / size, (v - cy) / size
            if gem_shape(gu, gv):
                shade = 1.15 if gv > 0.05 else (0.95 if gu < 0 else 0.78)
                edge = not gem_shape(gu * 1.12, gv * 1.12)
                if edge:
                    return (20, 70, 110, 255)
                return (min(255, int(70 * shade)), min(255, int(200 * shade)), min(255, int(255 * shade)), 255)
        return (0, 0, 0, 0)
    return px


def crate(w, h, body, band, mark=None):
    """A supply crate with two bands and an optional mark on its face."""
    def px(x, y):
        u, v = (x - w / 2) / (w / 2), (h / 2 - y) / (h / 2)
        if not (abs(u) < 0.9 and abs(v) < 0.8):
            return (0, 0, 0, 0)
        if abs(u) > 0.84 or abs(v) > 0.74:
            return (30, 30, 36, 255)
        if mark is not None and mark(u / 0.6, v / 0.6):
            return (255, 255, 255, 255)
        if abs(u - 0.55) < 0.08 or abs(u + 0.55) < 0.08 or abs(v - 0.45) < 0.07:
            return (*band, 255)
        k = 1.1 if v > 0 else 0.92
        return (min(255, int(body[0] * k)), min(255, int(body[1] * k)), min(255, int(body[2] * k)), 255)
    return px


def mark_star(u, v):
    a = math.atan2(v, u)
    r = math.hypot(u, v)
    return r < 0.32 + 0.28 * abs(math.cos(2.5 * a))


def mark_flame(u, v):
    return v > -0.6 and abs(u) < 0.5 * (1 - ((v + 0.1) / 0.8) ** 2) + 0.05 * math.sin(v * 9)


def mark_bolt(u, v):
    return (abs(u + v * 0.5) < 0.14 and -0.1 < v < 0.7) or (abs(u + v * 0.5 - 0.15) < 0.14 and -0.7 < v < 0.1)


def mark_cross(u, v):
    ring = abs(math.hypot(u, v) - 0.5) < 0.08
    return ring or (abs(u) < 0.05 and abs(v) < 0.7) or (abs(v) < 0.05 and abs(u) < 0.7)


def mark_arrow_up(u, v):
    head = v > 0.1 and abs(u) < (0.7 - v) * 0.9
    shaft = abs(u) < 0.18 and -0.7 < v <= 0.1
    return head or shaft


def mark_tag(u, v):
    return abs(math.hypot(u + 0.2, v - 0.2) - 0.25) < 0.07 or (abs(u - v) < 0.12 and -0.4 < u < 0.6)


def mark_heart(u, v):
    return (u * u + (v - 0.35 * math.sqrt(abs(u))) ** 2) < 0.42


OFFER_MARKS = [mark_heart, mark_flame, mark_flame, mark_cross, mark_bolt, mark_tag, mark_arrow_up]


def banner(w, h, mirrored):
    """The coin tab's banner: a dark strip, coin stacks at the reading start."""
    def px(x, y):
        xx = w - 1 - x if mirrored else x
        if y < 2 or y >= h - 2:
            return (255, 213, 74, 255)
        for i, cx in enumerate((34, 70, 106)):
            stack = 3 + i
            for k in range(stack):
                cy = h - 12 - k * 9
                if abs(xx - cx) < 16 and abs(y - cy) < 5:
                    return (235, 180, 40, 255) if abs(y - cy) < 3 else (150, 100, 20, 255)
        fade = max(0.0, 1 - xx / w)
        return (int(40 + 60 * fade), int(30 + 40 * fade), int(20 + 10 * fade), 235)
    return px


def point_token(size):
    c = (size - 1) / 2

    def px(x, y):
        u, v = (x - c) / c, (c - y) / c
        r = math.hypot(u, v)
        if r > 1:
            return (0, 0, 0, 0)
        if r > 0.82:
            return (255, 230, 120, 255)
        if u > -0.3 and abs(v) < (0.45 - (u + 0.3) * 0.6) and u < 0.45:
            return (255, 255, 255, 255)
        return (120, 60, 170, 255)
    return px


def clock(size):
    c = (size - 1) / 2

    def px(x, y):
        u, v = (x - c) / c, (c - y) / c
        r = math.hypot(u, v)
        if r > 1:
            return (0, 0, 0, 0)
        if r > 0.82 or (abs(u) < 0.08 and 0 < v < 0.6) or (abs(v) < 0.08 and 0 < u < 0.45):
            return (255, 255, 255, 255)
        return (0, 0, 0, 0)
    return px


def check_mark(size):
    """A green tick: a short stroke down to the left, a long one up to the right."""
    def seg(px_, py_, ax, ay, bx, by):
        dx, dy = bx - ax, by - ay
        t = max(0.0, min(1.0, ((px_ - ax) * dx + (py_ - ay) * dy) / (dx * dx + dy * dy)))
        return math.hypot(px_ - ax - t * dx, py_ - ay - t * dy)

    def px(x, y):
        u, v = x / size, y / size
        d = min(seg(u, v, 0.14, 0.52, 0.4, 0.78), seg(u, v, 0.4, 0.78, 0.88, 0.2))
        if d < 0.075:
            return (90, 230, 110, 255)
        if d < 0.11:
            return (20, 70, 30, 255)
        return (0, 0, 0, 0)
    return px


def pictures(g, root, write_png_at):
    folder = os.path.join(root, "Sprites", "Menu", "Shop")
    os.makedirs(folder, exist_ok=True)

    def put(name, w, h, px):
        write_png_at(os.path.join(folder, name + ".png"), w, h, px)

    for i in range(len(GEM_TIERS)):
        put(f"gem_{i + 1}", 120, 100, gem_pile(120, 100, i + 1))
    pack_colours = [((120, 90, 50), (200, 170, 90)), ((80, 100, 60), (190, 200, 120)),
                    ((60, 60, 80), (230, 190, 70))]
    for i, (body, band) in enumerate(pack_colours):
        put(f"pack_{i + 1}", 140, 110, crate(140, 110, body, band, [None, mark_star, mark_arrow_up][i]))
    for (name, colour), mark in zip(OFFER_PACKS, OFFER_MARKS):
        put("offer_" + name, 240, 180, crate(240, 180, colour, (255, 240, 180), mark))
    # Drawn at the size they are shown, so their corners keep their round.
    for name, (w, h) in CARDS.items():
        put("card_" + name, w, h, g.rounded(w, h, (30, 44, 62), (110, 150, 190), 3, 18, shade=False))
    put("card_today", 152, 300, g.rounded(152, 300, (60, 52, 24), (255, 213, 74), 4, 18, shade=False))
    put("taken", 152, 300, g.rounded(152, 300, (10, 14, 20), (90, 230, 110), 4, 18, shade=False))
    put("offer_box", 680, 470, g.rounded(680, 470, (26, 36, 50), (255, 213, 74), 4, 24, shade=False))
    put("banner_en", 560, 70, banner(560, 70, False))
    put("banner_fa", 560, 70, banner(560, 70, True))
    put("point", 64, 64, point_token(64))
    put("check", 64, 64, check_mark(64))
    put("clock", 48, 48, clock(48))
    put("arrow", 48, 32, lambda x, y: (255, 255, 255, 255)
        if (abs(y - 16) < 4 and x < 34) or (x >= 30 and abs(y - 16) < (47 - x) * 0.9) else (0, 0, 0, 0))


# ---------------------------------------------------------------- layout

def picture(g, name, path, box, pos=(0, 0), anchor=(0.5, 0.5), active=True):
    return g.node(name, [g.rt(box, pos, anchor, (0.5, 0.5)), g.image(path, raycast=False, preserveAspect=True)],
                  active=active)


def reward_row(g, name, rewards, pos, width, icon=44, font=18):
    """Small icons with their amounts, up to four a line."""
    lines = (len(rewards) + 3) // 4
    per_line = (len(rewards) + lines - 1) // lines  # lines as even as they go
    step = width / per_line
    kids = []
    for i, (kind, value) in enumerate(rewards):
        line, col = divmod(i, per_line)
        x = -width / 2 + step * (col + 0.5)
        y = (lines - 1) * 35 - line * 70
        label = "" if kind == FAMAS else grouped(value)
        kids.append(g.node(f"Reward {i}", [g.rt((step, 70), (x, y))], [
            picture(g, "Icon", reward_icon(kind), (icon, icon), (0, 10)),
            g.value_label("Value", font, (step, 24), (0, -24), value=label),
        ]))
    return g.node(name, [g.rt((width, lines * 70), pos)], kids)


def price_button(g, name, price, pos, size=(150, 60), term="MainMenu.IAP.Buy"):
    w, h = size
    return g.node(name, [g.rt(size, pos), g.image("button_green"), {"type": "Button", "transition": 1}], [
        picture(g, "Point", shop_sprite("point"), (34, 34), (-w / 2 + 26, 0)),
        g.value_label("Price", 26, (w - 50, h - 8), (18, 0), value=str(price)),
    ])


def gem_panel(g):
    cards = []
    for i, (gems, _first, price) in enumerate(GEM_TIERS):
        x = -500 + 200 * i
        cards.append(g.node(f"Gem {i + 1}", [g.rt((184, 330), (x, -120)), g.image(shop_sprite("card_gem"), raycast=False)], [
            picture(g, "Picture", shop_sprite(f"gem_{i + 1}"), (130, 110), (0, 70)),
            g.value_label("Amount", 30, (170, 40), (0, -14), color="#59D6FFFF", value=grouped(gems)),
            g.node("Bonus", [g.rt((120, 34), (0, 150)), g.image("button_red", raycast=False)],
                   [g.term_label("Label", "MainMenu.IAP.FirstBonus", 18, (116, 30))]),
            price_button(g, "Button Buy", price, (0, -115)),
        ]))
    return g.node("Gems", [g.rt(stretch=True)], cards, active=False)


def coin_panel(g):
    cards = []
    rates = [(GEM, paid, coins) for paid, coins in GEM_RATES] + [(MEDAL, *MEDAL_RATE)]
    for i, (kind, paid, coins) in enumerate(rates):
        x = -500 + 200 * i
        cards.append(g.node(f"Exchange {i + 1}", [g.rt((184, 260), (x, -150)),
                                                 g.image(shop_sprite("card_exchange"), raycast=False)], [
            picture(g, "Paid Icon", reward_icon(kind), (56, 56), (-45, 80)),
            g.value_label("Paid", 26, (90, 36), (35, 80), value=grouped(paid)),
            picture(g, "Arrow", shop_sprite("arrow"), (36, 24), (0, 40)),
            picture(g, "Coin Icon", reward_icon(COIN), (56, 56), (-55, 0)),
            g.value_label("Coins", 24, (110, 36), (30, 0), color=GOLD, value=grouped(coins)),
            g.menu_button("Button Exchange", "gold", (150, 58), (0, -85), term="MainMenu.IAP.Exchange"),
        ]))
    top = g.node("Top", [g.rt((1100, 70), (0, 20)), g.image(shop_sprite("banner_en"), raycast=False)], [
        g.term_label("Label", "MainMenu.IAP.ExchangeTitle", 26, (760, 60), (80, 0), color=GOLD)])
    return g.node("Coins", [g.rt(stretch=True)], [top] + cards, active=False)


def essential_panel(g):
    cards = []
    for i, (term, price, contents) in enumerate(ESSENTIALS):
        x = -390 + 390 * i
        cards.append(g.node(f"Essentials {i + 1}", [g.rt((370, 330), (x, -120)),
                                                   g.image(shop_sprite("card_pack"), raycast=False)], [
            g.term_label("Name", term, 26, (340, 36), (0, 140), color=GOLD),
            picture(g, "Picture", shop_sprite(f"pack_{i + 1}"), (120, 94), (0, 72)),
            reward_row(g, "Contents", contents, (0, -30), 340, 40, 16),
            price_button(g, "Button Buy", price, (0, -130)),
        ]))
    return g.node("Essentials", [g.rt(stretch=True)], cards, active=False)


def shop_panel(g):
    """The tabs, the points line, and the three tabs' contents."""
    p = "@Panel Shop/"
    # The tabs, the heading and the points hang from the top, under the title
    # and the header, so a wide phone's shorter canvas keeps them apart.
    tabs = [g.menu_button(f"Tab {k}", c, (220, 64), (-240 + 240 * i, -160), (0.5, 1), term=f"MainMenu.Shop.{k}")
            for i, (k, c) in enumerate([("Coins", "gold"), ("Gems", "blue"), ("Essentials", "orange")])]
    # At the right, level with the title; the shortcut to earn points below it.
    points = g.node("Points", [g.rt((330, 36), (440, -94), (0.5, 1)),
                               {"type": "PanelIAP", "RewardedVideoPointText": p + "Points/Text"}], [
        picture(g, "Icon", shop_sprite("point"), (32, 32), (-148, 0)),
        g.value_label("Text", 24, (290, 34), (15, 0), value=""),
        g.menu_button("Button Get Points", "purple", (200, 56), (0, -82), term="MainMenu.IAP.GetPoints",
                      font=20, active=False),
    ])
    heading = g.term_label("Tab Title", "MainMenu.Shop.Coins", 24, (400, 34), (0, -226), (0.5, 1), color=GOLD)
    labels = [p + f"Gems/Gem {i + 1}/Button Buy/Price" for i in range(6)]
    labels += [p + "Tab Title"] * 7  # not written
    labels += [p + f"Essentials/Essentials {i + 1}/Button Buy/Price" for i in range(3)]
    comp = {"type": "ShopIAP", "gemPanel": p + "Gems", "coinPanel": p + "Coins", "essentialPanel": p + "Essentials",
            "topImage": p + "Coins/Top", "topEnglish": shop_sprite("banner_en"), "topPersian": shop_sprite("banner_fa"),
            "priceLabels": labels, "PIAP": p + "Points", "gotoPanelRewardedVideo": p + "Points/Button Get Points",
            "exchangeGems": [paid for paid, _coins in GEM_RATES], "exchangeMedals": [MEDAL_RATE[0]]}
    for i, (_g, _f, price) in enumerate(GEM_TIERS):
        comp[GEM_PRICE_FIELDS[i]] = price
        comp[BONUS_FIELDS[i]] = p + f"Gems/Gem {i + 1}/Bonus"
    for i, (_t, price, _c) in enumerate(ESSENTIALS):
        comp[f"EssentialPrice{i + 1}"] = price
    frame = g.panel_frame("Panel Shop", "MainMenu.Shop.Title",
                          tabs + [points, heading, gem_panel(g), coin_panel(g), essential_panel(g)])
    frame["components"].append(comp)
    return frame


def rewarded_video_panel(g):
    p = "@Panel Rewarded Video/Rewarded Video Panel/"
    inner = g.node("Rewarded Video Panel", [g.rt(stretch=True), {
        "type": "RewardedVideoPanel", "Description1": p + "Description 1", "Description2": p + "Description 2",
        "btnWatch": p + "Button Watch"}], [
        g.node("Picture", [g.rt((240, 240), (-330, -20)), g.image("panel_dark", raycast=False)], [
            picture(g, "Icon", "Sprites/Menu/icon_video", (160, 160)),
            picture(g, "Point", shop_sprite("point"), (70, 70), (80, -80)),
        ]),
        g.term_label("Description 1", "MainMenu.RewardedVideoPanel.Description.1", 24, (620, 130), (150, 70),
                     color=GREY),
        g.value_label("Description 2", 30, (620, 50), (150, -30), color=WHITE),
        g.menu_button("Button Watch", "purple", (320, 80), (150, -140), term="MainMenu.RewardedVideoPanel.Watch",
                      icon_name="video", font=26),
    ])
    return g.panel_frame("Panel Rewarded Video", "MainMenu.RewardedVideo.Title", [inner])


def slot_name(k):
    """The slot object's name: the ads service pays a slot by it."""
    return "cellview_free_gift" if k == 0 else f"cellview_free_gift ({k})"


def compact_reward(g, path):
    """A reward's picture with its amount under it, for a narrow slot (the
    shared cell at half size left its amount too small to read)."""
    return g.node("Reward", [g.rt((70, 80)), g.image(None, "#1B2430FF", raycast=False),
                             {"type": "RewardElement", "icon": path + "Icon", "value": path + "Value",
                              "English": "DejaVuSans-Bold", "Persian": "DejaVuSans"}], [
        g.node("Icon", [g.rt((46, 46), (0, 12)), g.image(None, raycast=False, preserveAspect=True)]),
        g.node("Value", [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0],
                          "anchoredPosition": [0, 2], "sizeDelta": [-4, 24]}, g.text("", 17)]),
    ])


def free_gift_slot(g, k):
    """Slot k (0 to 4) of the free-gift panel."""
    name = slot_name(k)
    p = "@Panel Free Gift/" + name + "/"
    # The shown cells sit centred: as many as the slot's list in the table holds.
    shown = max(1, min(3, FREE_GIFT_COUNTS[k] if k < len(FREE_GIFT_COUNTS) else 3))
    cells = [g.node(f"Slot {i}", [g.rt((70, 80), (-36 * (shown - 1) + 72 * i, 40))],
                    [compact_reward(g, p + f"Rewards/Slot {i}/Reward/")]) for i in range(3)]
    kids = [
        g.term_label("Title", f"MainMenu.FreeGift.Gift{k + 1}", 24, (200, 36), (0, 150), color=GOLD),
        g.node("Rewards", [g.rt((220, 100), (0, 0))], cells),
        g.node("Achieved", [g.rt((190, 56), (0, -120)), g.image("panel_dark", raycast=False)], [
            picture(g, "Tick", shop_sprite("check"), (36, 36), (-66, 0)),
            g.term_label("Label", "MainMenu.FreeGift.Claimed", 22, (130, 40), (18, 0), color="#5AE66EFF"),
        ], active=False),
        g.menu_button("Button Watch", "green", (170, 62), (0, -120), term="MainMenu.FreeGift.Watch",
                      icon_name="video", font=22),
        g.node("Count Down", [g.rt((190, 56), (0, -120)), g.image("panel_dark", raycast=False)], [
            picture(g, "Clock", shop_sprite("clock"), (34, 34), (-66, 0)),
            g.value_label("Text", 24, (130, 40), (18, 0), value="00:00:00"),
        ], active=False),
    ]
    comp = {"type": "CellViewFreeGift", "times": k + 1,
            "rewards": [p + f"Rewards/Slot {i}/Reward" for i in range(3)],
            "labelAchieved": p + "Achieved", "btnWatch": p + "Button Watch", "countDown": p + "Count Down/Text"}
    return g.node(name, [g.rt((224, 380), (-488 + 244 * k, -50)), g.image(shop_sprite("card_slot"), raycast=False), comp],
                  kids)


def free_gift_counts(root):
    with open(os.path.join(root, "JSON", "Static Data", "static_free_gift_data.json"), encoding="utf-8") as f:
        return [len(rewards) for rewards in json.load(f)]


FREE_GIFT_COUNTS = free_gift_counts(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources"))


def free_gift_panel(g):
    slots = [free_gift_slot(g, k) for k in range(5)]
    # At the foot: a wide phone's shorter canvas has no room between the
    # title and the gifts.
    hint = g.term_label("Hint", "MainMenu.FreeGift.Hint", 20, (1000, 40), (0, 28), (0.5, 0), color=GREY)
    frame = g.panel_frame("Panel Free Gift", "MainMenu.FreeGift.Title", [hint] + slots)
    frame["components"].append({
        "type": "FreeGiftController", "notifications": ["@Panel Main Menu/Button Free Gift/Noti"],
        "freeGifts": ["@Panel Free Gift/" + slot_name(k) for k in range(5)]})
    return frame


def day_item(g, name, rewards, active=True):
    if len(rewards) == 1:
        kind, value = rewards[0]
        label = "FAMAS" if kind == FAMAS else grouped(value)
        kids = [picture(g, "Icon", reward_icon(kind), (120 if kind == FAMAS else 92, 92), (0, 20)),
                g.value_label("Value", 24, (140, 34), (0, -54), value=label)]
        return g.node(name, [g.rt((150, 220), (0, -10))], kids, active=active)
    return g.node(name, [g.rt((150, 220), (0, -10))], [reward_row(g, "Rewards", rewards, (0, 0), 144, 32, 14)],
                  active=active)


def day_mark(g, name):
    return g.node(name, [g.rt(stretch=True), g.image(shop_sprite("taken"), "#FFFFFFC0", raycast=False)], [
        picture(g, "Tick", shop_sprite("check"), (80, 80), (0, -10))], active=False)


def daily_gift_panel(g):
    p = "@Panel Daily Gift/"
    cards = []
    comp = {"type": "DailyGift", "btnCollect": p + "Button Collect"}
    for day in range(1, 8):
        base = f"Day {day}/"
        kids = [g.term_label("Title", f"MainMenu.DailyGift.Day{day}", 22, (140, 34), (0, 130), color=GOLD)]
        if day == 3:
            kids += [day_item(g, "Item 1", DAYS[3]), day_item(g, "Item 2", DAY3_LATER, active=False),
                     day_mark(g, "Mark 1"), day_mark(g, "Mark 2")]
            comp.update(day3_item1=p + base + "Item 1", day3_item2=p + base + "Item 2",
                        day3_mark1=p + base + "Mark 1", day3_mark2=p + base + "Mark 2")
        else:
            kids += [day_item(g, "Item", DAYS[day]), day_mark(g, "Mark")]
            comp[f"day{day}_item"] = p + base + "Item"
            comp[f"day{day}_mark"] = p + base + "Mark"
        look = "card_today" if day == 7 else "card_day"
        cards.append(g.node(f"Day {day}", [g.rt((152, 300), (-492 + 164 * (day - 1), 0)),
                                           g.image(shop_sprite(look), raycast=False)], kids))
    # At the foot, as the free gifts' hint.
    hint = g.term_label("Hint", "MainMenu.DailyGift.Hint", 20, (1000, 34), (0, 28), (0.5, 0), color=GREY)
    collect = g.menu_button("Button Collect", "green", (280, 72), (0, -215), term="MainMenu.DailyGift.Collect",
                            icon_name="gift", font=28)
    frame = g.panel_frame("Panel Daily Gift", "MainMenu.DailyGift.Title", [hint] + cards + [collect])
    frame["components"].append(comp)
    return frame


def offer_button(g):
    """The main screen's Sunday-offer button with its countdown; the
    controller hides it on every other day."""
    box = "@Popup Special Offer/Box/"
    comp = {"type": "SpecialOfferController", "popupSpecialOffer": "@Popup Special Offer",
            "textCountDown": "@Panel Main Menu/Special Offer/Count Down", "packGun": box + "Pack Gun",
            "packMoney": box + "Pack Money"}
    for name, _c in OFFER_PACKS:
        field = "btnBuyPackEnthusiast" if name == "UpgradeEnthusiast" else "btnBuyPack" + name
        comp[field] = box + "Buy " + name
    return g.node("Special Offer", [g.rt((220, 96), (-24, -180), (1, 0.5)), g.image("button_gold"),
                                    {"type": "Button", "transition": 1}, comp], [
        g.term_label("Label", "MainMenu.SpecialOffer", 22, (210, 36), (0, 18)),
        g.value_label("Count Down", 22, (210, 30), (0, -22), value=""),
    ])


def offer_popup(g):
    kids = [g.term_label("Title", "MainMenu.SpecialOffer", 34, (600, 50), (0, 190), color=GOLD)]
    for name, view in (("Pack Gun", False), ("Pack Money", True)):
        skins = {"skin" + n: shop_sprite("offer_" + n) for n, _c in OFFER_PACKS}
        kids.append(g.node(name, [g.rt((300, 220), (0, 50)), g.image(shop_sprite("offer_UpgradeEnthusiast"),
                                                                     raycast=False, preserveAspect=True),
                                  dict({"type": "SpecialOfferPackView", "day": 0,
                                        "pack": "@Popup Special Offer/Box/" + name}, **skins)],
                           active=view))
    kids.append(g.term_label("Note", "MainMenu.SpecialOffer.Note", 24, (600, 40), (0, -90), color=GREY))
    for name, _c in OFFER_PACKS:
        kids.append(g.menu_button(f"Buy {name}", "grey", (300, 66), (0, -160), term="MainMenu.IAP.NotForSaleButton",
                                  active=False))
    kids.append(g.menu_button("Button Close", "grey", (56, 52), (-34, -32), (1, 1), icon_name="back"))
    box = g.node("Box", [g.rt((680, 470)), g.image(shop_sprite("offer_box"))], kids)
    return g.node("Popup Special Offer", [g.rt(stretch=True), g.image(None, "#000000B0")], [box], active=False)
