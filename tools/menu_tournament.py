"""The tournament popup of the "Menu" scene ("Panel Tournament", component
HudTournamentRanking): the season's dates and time left, the player's season
score, rank and progress, the entry price and the play button on the ranking
tab; the seven rank rows (CellViewRankReward) on the reward tab. Draws the
rank icons (Sprites/Tournament Rank Icon/0..6), the rank rows' backgrounds,
the tabs, the ranking rows and the avatar stand-in under Sprites/Menu, the
ranking row template ("UI/Cell View Tournament Rank"), and writes the terms
(resources/Localization/*/tournament.json). gen_menu.py builds the scene and
hands this module itself, so the layout helpers stay in one place. Pure
standard library."""
import math
import os

from picturekit import in_poly

RANKS = ["Ducky", "Bronze", "Silver", "Gold", "Platinum", "Diamond", "Legend"]
PERSIAN_RANKS = ["جوجه", "برنز", "نقره", "طلا", "پلاتین", "الماس", "افسانه"]
# (main colour, light edge) per rank.
RANK_COLOURS = [((200, 170, 60), (250, 230, 150)), ((170, 106, 54), (230, 170, 110)),
                ((150, 160, 172), (225, 230, 238)), ((222, 176, 40), (255, 236, 140)),
                ((70, 180, 190), (190, 245, 245)), ((80, 140, 240), (200, 225, 255)),
                ((160, 70, 210), (250, 200, 90))]
ROW_W, ROW_H, ROW_STEP = 1080, 56, 63
TAB_W, TAB_H = 240, 58
REWARD_CELLS = 4

TERMS = {
    "MainMenu.Tournament.TabRank": ("RANKING", "رتبه‌بندی"),
    "MainMenu.Tournament.TabReward": ("RANK REWARDS", "جوایز رتبه"),
    "MainMenu.Tournament.Start": ("START: {0:00}/{1:00}", "شروع {0:00}/{1:00}"),
    "MainMenu.Tournament.End": ("END: {0:00}/{1:00}", "پایان {0:00}/{1:00}"),
    "MainMenu.Tournament.TimeLeft": ("{0}D {1}H {2}M {3}S", "{0} روز {1} ساعت {2} دقیقه {3} ثانیه"),
    "MainMenu.Tournament.Ends": ("ENDS IN", "پایان در"),
    "MainMenu.Tournament.SeasonScore": ("SEASON SCORE", "امتیاز فصل"),
    "MainMenu.Tournament.Play": ("PLAY", "بازی"),
    "MainMenu.Tournament.Free": ("FREE ENTRY", "ورود رایگان"),
    "MainMenu.Tournament.Tickets": ("TICKETS", "بلیت‌ها"),
    "MainMenu.Tournament.Entry": ("ENTRY", "ورودی"),
    "MainMenu.Tournament.NoRanking": ("No other players' scores to show this week.",
                                      "این هفته امتیاز بازیکن دیگری برای نمایش نیست."),
    "MainMenu.Tournament.RankScore": ("Score: {0}", "امتیاز {0}"),
    "MainMenu.Tournament.Claim": ("CLAIM", "دریافت"),
    "MainMenu.Tournament.Achieved": ("CLAIMED", "دریافت شد"),
    "MainMenu.Tournament.Exceeded": ("you have exceeded the number of times you can play tournament today.",
                                     "امروز به سقف دفعات بازی در مسابقات رسیده‌اید."),
    "MainMenu.Tournament.Notice": ("NOTICE", "توجه"),
}
for _name, _fa in zip(RANKS, PERSIAN_RANKS):
    TERMS["MainMenu.Tournament.Rank." + _name.upper()] = (_name.upper(), _fa)


# ---------------------------------------------------------------- pictures

SHIELD = [(-0.8, 0.8), (0.8, 0.8), (0.8, -0.1), (0, -0.92), (-0.8, -0.1)]
SHIELD_IN = [(-0.66, 0.67), (0.66, 0.67), (0.66, -0.05), (0, -0.76), (-0.66, -0.05)]
DIAMOND = [(0, 0.9), (0.8, 0.2), (0, -0.9), (-0.8, 0.2)]
DIAMOND_IN = [(0, 0.72), (0.6, 0.2), (0, -0.7), (-0.6, 0.2)]


def star_hit(u, v, r_out, r_in, cx=0.0, cy=0.0):
    pts = []
    for i in range(10):
        a = math.pi / 2 + i * math.pi / 5
        r = r_out if i % 2 == 0 else r_in
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return in_poly(u, v, pts)


def rank_mark(k, u, v):
    """The white mark inside the badge: a duck for the lowest rank, one to
    three chevrons for bronze to gold, a star, a gem facet, a crown."""
    if k == 0:
        head = math.hypot(u + 0.05, v - 0.18) < 0.3
        body = ((u - 0.05) / 0.5) ** 2 + ((v + 0.3) / 0.3) ** 2 < 1
        beak = in_poly(u, v, [(0.2, 0.22), (0.55, 0.12), (0.2, 0.04)])
        eye = math.hypot(u + 0.02, v - 0.26) < 0.06
        return (head or body or beak) and not eye
    if 1 <= k <= 3:
        for i in range(k):
            top = 0.45 - i * 0.3
            if abs(v - (top - abs(u) * 0.5)) < 0.09 and abs(u) < 0.5:
                return True
        return False
    if k == 4:
        return star_hit(u, v, 0.5, 0.22, 0, 0.02)
    if k == 5:
        return in_poly(u, v, [(-0.3, 0.2), (0.3, 0.2), (0, -0.45)]) or abs(v - 0.2) < 0.05 and abs(u) < 0.5
    # The crown.
    base = -0.35 < v < -0.1 and abs(u) < 0.55
    spikes = in_poly(u, v, [(-0.55, -0.1), (-0.55, 0.45), (-0.28, 0.1), (0, 0.5), (0.28, 0.1), (0.55, 0.45),
                            (0.55, -0.1)])
    return base or spikes


def rank_icon(k, size=64):
    fill, light = RANK_COLOURS[k]
    outer, inner = (DIAMOND, DIAMOND_IN) if k == 5 else (SHIELD, SHIELD_IN)
    c = (size - 1) / 2.0

    def px(x, y):
        u, v = (x - c) / c, (c - y) / c
        if k == 0:
            d = math.hypot(u, v)
            if d > 0.92:
                return (0, 0, 0, 0)
            if d > 0.8:
                return (*light, 255)
        elif not in_poly(u, v, outer):
            return (0, 0, 0, 0)
        elif not in_poly(u, v, inner):
            return (*light, 255)
        if rank_mark(k, u, v):
            return (255, 255, 255, 255)
        shade = 1.0 + 0.25 * v
        return (*(min(255, int(ch * shade)) for ch in fill), 255)
    return px


def row_background(g, k):
    fill, light = RANK_COLOURS[k]
    dark = tuple(int(ch * 0.32) + 14 for ch in fill)
    box = g.rounded(ROW_W, ROW_H, dark, light, 3, 14, shade=False)
    stripe_end = 14

    def px(x, y):
        p = box(x, y)
        # A band of the rank's colour along the leading edge.
        if p[3] and 3 <= x < stripe_end:
            return (*fill, p[3])
        return p
    return px


def avatar(size=110):
    c = (size - 1) / 2.0

    def px(x, y):
        u, v = (x - c) / c, (c - y) / c
        d = math.hypot(u, v)
        if d > 1:
            return (0, 0, 0, 0)
        if d > 0.9:
            return (150, 170, 200, 255)
        if math.hypot(u, v - 0.22) < 0.3 or (v < -0.15 and ((u / 0.6) ** 2 + ((v + 0.75) / 0.55) ** 2) < 1):
            return (190, 200, 215, 255)
        return (40, 54, 74, 255)
    return px


def pictures(g, root, write_png_at):
    icon_dir = os.path.join(root, "Sprites", "Tournament Rank Icon")
    os.makedirs(icon_dir, exist_ok=True)
    for k in range(len(RANKS)):
        write_png_at(os.path.join(icon_dir, "%d.png" % k), 64, 64, rank_icon(k))
        g.write_png("tournament_row_%d" % k, ROW_W, ROW_H, row_background(g, k))
    g.write_png("tournament_tab", TAB_W, TAB_H, g.rounded(TAB_W, TAB_H, (44, 60, 84), (150, 170, 200), 3, 14))
    g.write_png("tournament_tab_on", TAB_W, TAB_H, g.rounded(TAB_W, TAB_H, (112, 62, 160), (255, 220, 120), 3, 14))
    g.write_png("tournament_avatar", 110, 110, avatar())
    # The ranking rows: gold, silver and bronze for the top three, plain below.
    for place, k in ((1, 3), (2, 2), (3, 1)):
        fill, light = RANK_COLOURS[k]
        g.write_png("tournament_top_%d" % place, 60, 52, g.rounded(60, 52, fill, light, 3, 12))
        g.write_png("tournament_info_%d" % place, 520, 56,
                    g.rounded(520, 56, tuple(int(ch * 0.3) + 16 for ch in fill), light, 2, 12, shade=False))
    g.write_png("tournament_info_0", 520, 56, g.rounded(520, 56, (30, 40, 56), (80, 100, 130), 2, 12, shade=False))


def rank_cell(g):
    """The ranking list's row ("UI/Cell View Tournament Rank"): place,
    rank icon, name, gun and score; a top place's header and rewards."""
    comp = {"type": "CellViewTournamentRank", "header": "@Header", "bgInfo": "@",
            "imgRankIconTop": "@Header/Rank Icon", "imgRankIconNormal": "@Rank Icon",
            "imgGun": "@Gun", "imgAvatar": "@Avatar", "textRankName": "@Rank Name", "textRankIndex": "@Place",
            "textPlayerName": "@Name", "textScore": "@Score",
            "sprHeaderTop1": g.sprite("tournament_top_1"), "sprHeaderTop2": g.sprite("tournament_top_2"),
            "sprHeaderTop3": g.sprite("tournament_top_3"), "bgInfoTop1": g.sprite("tournament_info_1"),
            "bgInfoTop2": g.sprite("tournament_info_2"), "bgInfoTop3": g.sprite("tournament_info_3"),
            "bgInfoNormal": g.sprite("tournament_info_0"), "loadingSpr": g.sprite("tournament_avatar"),
            "rewardDisplays": ["@Rewards/%d" % i for i in range(3)]}
    rewards = [g.node(str(i), [g.rt((80, 26), (-80 + 80 * i, 0)),
                               {"type": "TournamentRankRewardDisplay", "icon": "@Rewards/%d/Icon" % i,
                                "value": "@Rewards/%d/Value" % i}], [
        g.node("Icon", [g.rt((24, 24), (12, 0), (0, 0.5)), g.image(None, raycast=False, preserveAspect=True)]),
        g.value_label("Value", 15, (52, 24), (28, 0), (0, 0.5), align=3),
    ]) for i in range(3)]
    return g.node("Cell View Tournament Rank", [g.rt((520, 56)), g.image("tournament_info_0", raycast=False), comp], [
        g.value_label("Place", 22, (44, 40), (26, 0), (0, 0.5), GOLD),
        g.node("Header", [g.rt((60, 52), (60, 0), (0, 0.5)), g.image("tournament_top_1", raycast=False)], [
            g.node("Rank Icon", [g.rt((40, 40)), g.image(None, raycast=False)])]),
        g.node("Rank Icon", [g.rt((40, 40), (70, 0), (0, 0.5)), g.image(None, raycast=False)]),
        g.node("Avatar", [g.rt((44, 44), (128, 0), (0, 0.5)), g.image("tournament_avatar", raycast=False)]),
        g.value_label("Name", 18, (150, 24), (156, 10), (0, 0.5), align=3),
        g.value_label("Rank Name", 14, (150, 20), (156, -12), (0, 0.5), GREY, align=3),
        g.node("Gun", [g.rt((70, 36), (-150, 0), (1, 0.5)), g.image(None, raycast=False, preserveAspect=True)]),
        g.node("Rewards", [g.rt((240, 26), (-200, -16), (1, 0.5))], rewards),
        g.value_label("Score", 20, (90, 30), (-10, 0), (1, 0.5), GOLD, align=5),
    ])


def write_templates(root, write_json, g):
    write_json(os.path.join(root, "UI", "Cell View Tournament Rank.json"), rank_cell(g), ensure_ascii=False)


def write_terms(root, write_json):
    for lang, k in (("English", 0), ("Persian", 1)):
        write_json(os.path.join(root, "Localization", lang, "tournament.json"),
                   {term: texts[k] for term, texts in sorted(TERMS.items())}, ensure_ascii=False)


# ---------------------------------------------------------------- layout

P = "@Panel Tournament/"
GOLD, GREY = "#FFD54AFF", "#C8D2DCFF"


def reward_cell(g, path, i):
    """A reward of a rank row: its picture and amount side by side."""
    here = path + "Reward %d/" % i
    return g.node("Reward %d" % i, [g.rt((122, 48), (-59 + 124 * i, 0)),
                                    {"type": "RewardElement", "icon": here + "Icon", "value": here + "Value",
                                     "English": "DejaVuSans-Bold", "Persian": "DejaVuSans"}], [
        g.node("Icon", [g.rt((44, 44), (22, 0), (0, 0.5), (0.5, 0.5)), g.image(None, raycast=False)]),
        g.node("Value", [g.rt((78, 36), (44, 0), (0, 0.5), (0, 0.5)), g.text("", 17, align=3)]),
    ])


def rank_row(g, k):
    name = "Row %d" % k
    path = P + "Rewards/" + name + "/"
    comp = {"type": "CellViewRankReward", "rankType": k, "rankIcon": path + "Icon Holder/Icon",
            "rankName": path + "Name", "rankPoint": path + "Point", "btnClaim": path + "Button Claim",
            "labelAchieved": path + "Achieved", "background": path + "Background",
            "bgSprites": [g.sprite("tournament_row_%d" % i) for i in range(len(RANKS))],
            "rewardCells": [path + "Rewards/Reward %d" % i for i in range(REWARD_CELLS)]}
    holder = g.node("Icon Holder", [g.rt((64, 64), (44, 0), (0, 0.5))], [
        g.node("Icon", [g.rt((64, 64)), g.image("Sprites/Tournament Rank Icon/%d" % k, raycast=False)])])
    holder["scale"] = 0.78
    claim = g.menu_button("Button Claim", "green", (140, 46), (-20, 0), (1, 0.5), term="MainMenu.Tournament.Claim",
                          font=20, active=False)
    achieved = g.node("Achieved", [g.rt((150, 46), (-20, 0), (1, 0.5))], [
        g.node("Tick", [g.rt((30, 30), (-55, 0)), g.image("tick", raycast=False)]),
        g.term_label("Label", "MainMenu.Tournament.Achieved", 18, (112, 40), (16, 0), color="#50C86EFF", align=3),
    ], active=False)
    return g.node(name, [g.rt((ROW_W, ROW_H), (0, 92 - ROW_STEP * k)), comp], [
        g.node("Background", [g.rt(stretch=True), g.image("tournament_row_%d" % k, raycast=False)]),
        holder,
        g.value_label("Name", 22, (170, 40), (90, 0), (0, 0.5), GOLD, align=3),
        g.value_label("Point", 19, (150, 36), (265, 0), (0, 0.5), GREY, align=3),
        g.node("Rewards", [g.rt((REWARD_CELLS * 124, 50))],
               [reward_cell(g, path + "Rewards/", i) for i in range(REWARD_CELLS)]),
        claim,
        achieved,
    ])


def tab(g, key, term, x):
    return g.node(key, [g.rt((TAB_W, TAB_H), (x, 0)), g.image("tournament_tab"),
                        {"type": "Button", "transition": 1}], [
        g.node("Caption", [g.rt((TAB_W - 12, TAB_H - 8)), g.text("", 22), {"type": "HudTermText", "term": term}]),
    ])


def player_card(g):
    card = P + "Rank/Player/"
    price = g.node("Price", [g.rt((420, 56), (0, -95))], [
        g.node("Ticket", [g.rt((420, 56))], [
            g.node("Icon", [g.rt((44, 44), (-150, 0)), g.image("Sprites/Reward Icon/reward_tournament_ticket",
                                                               raycast=False, preserveAspect=True)]),
            g.term_label("Label", "MainMenu.Tournament.Free", 24, (200, 44), (-20, 0), color="#50C86EFF"),
            g.node("Free Entrance", [g.rt((120, 44), (150, 0))], [
                g.term_label("Caption", "MainMenu.Tournament.Tickets", 15, (120, 20), (0, 12), color=GREY),
                g.value_label("Count", 22, (120, 26), (0, -10), value="0"),
            ]),
        ]),
        g.node("Gem", [g.rt((420, 56))], [
            g.term_label("Label", "MainMenu.Tournament.Entry", 22, (160, 44), (-100, 0), color=GREY, align=5),
            g.node("Icon", [g.rt((40, 40), (10, 0)), g.image("Sprites/Reward Icon/reward_gem", raycast=False,
                                                             preserveAspect=True)]),
            g.value_label("Value", 28, (120, 44), (100, 0), align=3, value="0"),
        ], active=False),
    ])
    # Renamed from "Gem" so the header's gem counter stays the only "Gem".
    price["children"][1]["name"] = "Gem Price"
    rank_holder = g.node("Rank Holder", [g.rt((64, 64), (-170, 5))], [
        g.node("Icon", [g.rt((64, 64)), g.image("Sprites/Tournament Rank Icon/0", raycast=False)])])
    rank_holder["scale"] = 1.5
    bar = g.node("Progress", [g.rt((270, 30), (55, 5)), g.image("bar_back", raycast=False)], [
        g.node("Fill", [g.rt(stretch=True), g.image("bar_fill", raycast=False, fillMethod=0, fillAmount=0)]),
        g.value_label("Text", 18, (260, 28), value="0/0"),
    ])
    return g.node("Player", [g.rt((500, 410), (-300, -112)), g.image("panel_dark", raycast=False)], [
        g.node("Avatar", [g.rt((96, 96), (-170, 125)), g.image("tournament_avatar", raycast=False)]),
        g.value_label("Name", 24, (290, 34), (55, 160), color=GREY),
        g.term_label("Score Label", "MainMenu.Tournament.SeasonScore", 20, (290, 28), (55, 128), color=GREY),
        g.value_label("Score", 40, (290, 50), (55, 88), color=GOLD, value="0"),
        rank_holder,
        bar,
        price,
        g.menu_button("Button Play", "green", (260, 70), (0, -160), term="MainMenu.Tournament.Play",
                      icon_name="play", font=28),
    ]), card


def ranking_box(g):
    return g.node("Ranking", [g.rt((560, 410), (250, -112)), g.image("panel_dark", raycast=False)], [
        g.node("List", [g.rt((530, 380)), {"type": "ScrollList", "spacing": 4, "paddingStart": 6,
                                            "paddingEnd": 6}]),
        g.term_label("Empty", "MainMenu.Tournament.NoRanking", 22, (480, 120), color=GREY),
    ])


def tournament_panel(g):
    """Tabs at the top with the season's dates and time left at the right;
    under them the ranking tab (the player's card, the empty ranking) or the
    seven rank rows."""
    player, card = player_card(g)
    # Tabs and season hang from the top, under the title and the header, so
    # a wide phone's shorter canvas does not push them into either.
    season = g.node("Season", [g.rt((330, 80), (455, -110), (0.5, 1))], [
        g.value_label("Start", 18, (150, 26), (-75, 20), color=GREY),
        g.value_label("End", 18, (150, 26), (75, 20), color=GREY),
        g.term_label("Ends", "MainMenu.Tournament.Ends", 15, (330, 20), (0, -2), color=GREY),
        g.value_label("Remaining", 19, (330, 28), (0, -24), color=GOLD),
    ])
    tabs = g.node("Tabs", [g.rt((520, 60), (-120, -170), (0.5, 1))], [
        tab(g, "Tab Rank", "MainMenu.Tournament.TabRank", -130),
        tab(g, "Tab Reward", "MainMenu.Tournament.TabReward", 130),
    ])
    tabs["children"][1]["children"].append(g.badge_dot("Noti", (-6, -6)))
    comp = {"type": "HudTournamentRanking", "popupRank": P[:-1],
            "imgTabRank": P + "Tabs/Tab Rank", "imgTabReward": P + "Tabs/Tab Reward",
            "btnTabRank": P + "Tabs/Tab Rank", "btnTabReward": P + "Tabs/Tab Reward",
            "sprTabRankSelect": g.sprite("tournament_tab_on"), "sprTabRankUnselect": g.sprite("tournament_tab"),
            "sprTabRewardSelect": g.sprite("tournament_tab_on"), "sprTabRewardUnselect": g.sprite("tournament_tab"),
            "groupRank": P + "Rank", "groupRewards": P + "Rewards",
            "textStartDate": P + "Season/Start", "textEndDate": P + "Season/End",
            "textRemainingTime": P + "Season/Remaining",
            "textPlayerScore": card + "Score", "textPlayerFbName": card + "Name",
            "imgPlayerAvatar": card + "Avatar", "sprLoadingAvatar": g.sprite("tournament_avatar"),
            "imgRankIcon": card + "Rank Holder/Icon", "imgRankProgress": card + "Progress/Fill",
            "textRankProgress": card + "Progress/Text",
            "groupTicket": card + "Price/Ticket", "groupGem": card + "Price/Gem Price",
            "textGemChallenge": card + "Price/Gem Price/Value",
            "textFreeEntrance": card + "Price/Ticket/Free Entrance/Count",
            "btnChallenge": card + "Button Play",
            "notiRankReward": P + "Tabs/Tab Reward/Noti",
            "cellViewRewards": [P + "Rewards/Row %d" % k for k in range(len(RANKS))],
            "scroller": P + "Rank/Ranking/List", "cellViewTournamentRank": "UI/Cell View Tournament Rank"}
    # The tabs last, drawn over the boxes' top edge where a short canvas
    # brings them together.
    frame = g.panel_frame("Panel Tournament", "MainMenu.Tournament.Title", [
        season,
        g.node("Rank", [g.rt(stretch=True)], [player, ranking_box(g)]),
        g.node("Rewards", [g.rt(stretch=True)], [rank_row(g, k) for k in range(len(RANKS))], active=False),
        tabs,
    ])
    frame["components"].append(comp)
    return frame
