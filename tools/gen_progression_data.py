#!/usr/bin/env python3
"""Writes the progression tables of the shipped data set.

Run from anywhere: python3 tools/gen_progression_data.py
It rewrites, under resources/:
  JSON/Static Data/static_campaign_stage_data.json, static_campaign_box_reward_data.json,
      static_recommend_gun_data.json, static_daily_quest_data.json,
      static_achievement_data.json, static_rank_data.json, static_free_gift_data.json
  JSON/Tournament Data/tournament_rank_data.json, tournament_top_rank_reward_data.json,
      tournament_survival_unit_score_data.json
  JSON/Mix/stage_quest_description.json, rank_name.json, weapon_exchange_to_gem.json,
      campaign_stage_level_data.json, tips.json
  Localization/English/progression.json, Localization/Persian/progression.json
  Sprites/MANIFEST.txt
The output is committed; edit this script, not the JSON.

Balance choices
---------------
Stages: 3 maps x 8 stages; i = 0..23 counts them in play order, stage 8 of a map is its
boss stage.
- Base enemy level: 1 + round(14 * i / 23), so 1 at "1.1" rising to 15 at "3.8". Hard adds
  2 and Crazy 7 (clamped to 20 in code), so the last stages on Crazy sit at the cap.
  The enemies climb less, 1 + round(12 * i / 23): 1 at "1.1", 9 at "2.8" and
  "3.1", 13 at "3.8"; the recommended gun still follows the base level. (The
  first cut put map 3 two levels below the base, which left map 2's last
  stages, at 10 and 11, harder than map 3's first.)
- Difficulty factor f: Normal 1, Hard 1.5, Crazy 2.25; boss stages pay 1.5x more.
- Coins dropped by enemies (the Coin entry of the every-clear rewards):
  (120 + 25 i) * f, rounded to 5.
- Coins for completing the stage: (200 + 40 i) * f, rounded to 10.
- First clear: coins (150 + 30 i) * f rounded to 10, experience (60 + 12 i) * f rounded
  to 5; stages 4 and 8 of a map add gems (5 + 5 (map - 1)) * (1, 2, 3 by difficulty);
  boss stages add a gun on Normal (M4, SCAR H, Bullpup by map) and on Crazy (Sniper
  Rifle, Tesla Mini, Kame Power), and two damage boosters on Hard.
- Stamina per difficulty: (5, 6, 8) + (map - 1); nothing spends it.
- All first clears together give about 24,300 experience.
Rank: 20 levels; level L is held from 50 * round(2 * (L - 1) ^ 1.7) experience
(0, 100, 300, ... 14,900), so the top rank needs most of Hard and some Crazy clears plus
quests. A rank-up shows coins 500 L and gems 5 (1 + L // 2), plus 2 health boosters every
fifth level.
Chests: per map m, at 8 / 16 / 24 stars: coins and gems growing with m; the 16-star chest
adds boosters and grenades (map 2 also the pan, map 3 the guitar); the 24-star chest gives
a special gun (Spread, Laser, Flame by map).
Daily quests: the five of the daily set are easy (one battle or one video each) and pay
300-600 coins or a few gems with 30-100 experience; the other kinds pay the same scale
for their effort.
Achievements: every kind that is counted; ladders of 3 to 5 milestones whose requirement
grows about 4x a step; milestone k (0-based) pays coins and gems rising with k; a few last
milestones give a gun or the guitar.
Free gifts: five claims a day, growing from 200 coins to a bundle of coins, a booster and
grenades.
Gem value of a gun that a reward gives to an owner: about a quarter of its gem price
(Sniper Rifle 75 ... Flame 500); coin-sold guns about their coin price / 200 (M4 40,
SCAR H 60, Bullpup 100).
Recommended gun per stage: the normal gun whose place in the list matches the stage's
enemy level (Uzi early, Tesla Mini at level 19+), at level 1 + enemy level // 4, at most
the gun table's highest level (5). The shotgun is never recommended (the P100 takes its
place): its shots stop short, and it was recommended for 2.7, whose last zone is a
helicopter.
Tournament: thresholds 0, 500, 1,500, 4,000, 8,000, 15,000, 25,000 season points; base
kill scores 5-8 for soldiers, 15-25 for vehicles, 150 for bosses (a kill scores
level x 0.5 x base).
"""
import json
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources")

# Reward type numbers.
COIN, GEM, EXP, STAMINA, MEDAL, TICKET = 0, 1, 2, 3, 4, 5
B_HP, B_DAMAGE, B_MAGNET, B_SPEED, B_CRIT = 50, 51, 52, 53, 54
GUN_M4, GUN_SPREAD, GUN_SCAR_H, GUN_BULLPUP, GUN_KAME = 100, 101, 102, 103, 104
GUN_SNIPER, GUN_TESLA_MINI, GUN_LASER, GUN_FLAME = 105, 106, 107, 108
GRENADE_F1, GRENADE_TET = 200, 201
MELEE_PAN, MELEE_GUITAR = 250, 251

# Gun id of each gun reward.
REWARD_GUN_ID = {GUN_M4: 1, GUN_SPREAD: 100, GUN_SCAR_H: 2, GUN_BULLPUP: 6, GUN_KAME: 107,
                 GUN_SNIPER: 7, GUN_TESLA_MINI: 8, GUN_LASER: 103, GUN_FLAME: 108}
GUN_GEM_VALUE = {1: 40, 2: 60, 6: 100, 7: 75, 8: 100, 100: 200, 103: 300, 107: 450, 108: 500}

DIFFICULTIES = ["Normal", "Hard", "Crazy"]
MAX_GUN_LEVEL = 5  # the gun table's highest level
FACTOR = [1.0, 1.5, 2.25]


def r(t, v):
    return {"type": t, "value": v}


def round_to(x, step):
    return int(step * round(x / step))


def fa_digits(text):
    return text.translate(str.maketrans("0123456789", "۰۱۲۳۴۵۶۷۸۹"))


def to_text(value, depth=0):
    """JSON with small flat lists and records (rewards, price rows) on one line."""
    one_line = json.dumps(value, ensure_ascii=False, separators=(", ", ": "))
    children = value.values() if isinstance(value, dict) else value if isinstance(value, list) else None
    if children is None:
        return one_line
    flat = all(not isinstance(c, (dict, list)) for c in children)
    if flat and len(one_line) + 2 * depth <= 100:
        return one_line
    pad, inner = "  " * depth, "  " * (depth + 1)
    if isinstance(value, dict):
        parts = [f"{inner}{json.dumps(k, ensure_ascii=False)}: {to_text(v, depth + 1)}" for k, v in value.items()]
        return "{\n" + ",\n".join(parts) + "\n" + pad + "}" if parts else "{}"
    parts = [inner + to_text(v, depth + 1) for v in value]
    return "[\n" + ",\n".join(parts) + "\n" + pad + "]" if parts else "[]"


def write_json(rel, data):
    path = os.path.join(ROOT, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write(to_text(data) + "\n")


# ---------------------------------------------------------------- campaign
def stage_ids():
    return [(m, s, f"{m}.{s}") for m in (1, 2, 3) for s in range(1, 9)]


def base_level(i):
    return 1 + round(14 * i / 23)


def enemy_level(i):
    """The enemies' level, below the base from the second map on, where the
    hero with its recommended gun (still chosen by the base level) lost to
    the soldiers of the later stages."""
    return 1 + round(12 * i / 23)


def campaign():
    stages, levels = [], {}
    normal_boss_gun = {1: GUN_M4, 2: GUN_SCAR_H, 3: GUN_BULLPUP}
    crazy_boss_gun = {1: GUN_SNIPER, 2: GUN_TESLA_MINI, 3: GUN_KAME}
    for i, (m, s, sid) in enumerate(stage_ids()):
        boss = 1.5 if s == 8 else 1.0
        levels[sid] = enemy_level(i)
        first, every = {}, {}
        coin_complete = []
        for d, name in enumerate(DIFFICULTIES):
            f = FACTOR[d] * boss
            every[name] = [r(COIN, round_to((120 + 25 * i) * f, 5))]
            coin_complete.append(round_to((200 + 40 * i) * f, 10))
            lst = [r(COIN, round_to((150 + 30 * i) * f, 10)), r(EXP, round_to((60 + 12 * i) * f, 5))]
            if s in (4, 8):
                lst.append(r(GEM, (5 + 5 * (m - 1)) * (d + 1)))
            if s == 8:
                if d == 0:
                    lst.append(r(normal_boss_gun[m], 1))
                elif d == 1:
                    lst.append(r(B_DAMAGE, 2))
                else:
                    lst.append(r(crazy_boss_gun[m], 1))
            first[name] = lst
        stages.append({
            "stageNameId": sid,
            "map": m,
            "stamina": [5 + (m - 1), 6 + (m - 1), 8 + (m - 1)],
            "coinCompleteStage": coin_complete,
            "firstTimeRewards": first,
            "rewards": every,
        })
    return stages, levels


def boxes():
    out = []
    special = {1: GUN_SPREAD, 2: GUN_LASER, 3: GUN_FLAME}
    for m in (1, 2, 3):
        box1 = [r(COIN, 2000 * m), r(GEM, 20 * m), r(B_CRIT, 2), r(GRENADE_F1, 5)]
        if m == 2:
            box1.append(r(MELEE_PAN, 1))
        if m == 3:
            box1.append(r(MELEE_GUITAR, 1))
        out.append({"map": m, "rewards": {
            "0": [r(COIN, 1000 * m), r(GEM, 10 * m)],
            "1": box1,
            "2": [r(GEM, 50 * m), r(special[m], 1)],
        }})
    return out


def recommend_guns():
    # The shotgun's place goes to the P100 after it.
    normal_guns = [0, 1, 2, 3, 5, 5, 6, 7, 8]
    out = {}
    for d, name in enumerate(DIFFICULTIES):
        per = {}
        for i, (m, s, sid) in enumerate(stage_ids()):
            level = min(20, base_level(i) + (0, 2, 7)[d])
            gun = normal_guns[min(8, level * 9 // 21)]
            per[sid] = {"id": gun, "level": min(MAX_GUN_LEVEL, 1 + level // 4)}
        out[name] = per
    return out


# ---------------------------------------------------------------- rank
RANK_NAMES = [
    ("Recruit", "سرباز تازه‌کار"),
    ("Private", "سرباز"),
    ("Private First Class", "سرباز یکم"),
    ("Specialist", "سرباز کارآزموده"),
    ("Corporal", "سرجوخه"),
    ("Sergeant", "گروهبان سوم"),
    ("Staff Sergeant", "گروهبان دوم"),
    ("Sergeant First Class", "گروهبان یکم"),
    ("Master Sergeant", "استوار دوم"),
    ("First Sergeant", "استوار یکم"),
    ("Sergeant Major", "سرگروهبان"),
    ("Third Lieutenant", "ستوان سوم"),
    ("Second Lieutenant", "ستوان دوم"),
    ("First Lieutenant", "ستوان یکم"),
    ("Captain", "سروان"),
    ("Major", "سرگرد"),
    ("Lieutenant Colonel", "سرهنگ دوم"),
    ("Colonel", "سرهنگ"),
    ("Brigadier General", "سرتیپ"),
    ("General", "ارتشبد"),
]


def rank_exp(level):
    return 50 * round(2 * (level - 1) ** 1.7)


def ranks():
    out = []
    for level in range(1, len(RANK_NAMES) + 1):
        rewards = []
        if level > 1:
            rewards = [r(COIN, 500 * level), r(GEM, 5 * (1 + level // 2))]
            if level % 5 == 0:
                rewards.append(r(B_HP, 2))
        out.append({
            "level": level,
            "exp": rank_exp(level),
            "rewards": rewards,
            "benefits": [
                {"type": 0, "value": 1 + (level - 1) // 5},
                {"type": 1, "value": level - 1},
                {"type": 2, "value": level - 1},
            ],
        })
    return out


# ---------------------------------------------------------------- daily quests
# (type, target, skip price, rewards, English title, English text with {0}, Persian title,
#  Persian text with {0})
DAILY = [
    (-1, 1, 10, [r(COIN, 500), r(EXP, 50)], "Tournament Fighter", "Play the tournament {0} time",
     "مبارز مسابقه", "{0} بار در مسابقه بازی کن"),
    (0, 1, 20, [r(GEM, 10), r(EXP, 100)], "Daily Champion", "Complete all the other daily quests",
     "قهرمان روز", "همه‌ی مأموریت‌های روزانه‌ی دیگر را انجام بده"),
    (1, 50, 10, [r(COIN, 500), r(EXP, 50)], "Hunter", "Kill {0} enemies",
     "شکارچی", "{0} دشمن را از پا درآور"),
    (2, 20, 10, [r(COIN, 400), r(EXP, 40)], "Rifle Squad", "Kill {0} rifle soldiers",
     "دسته‌ی تفنگداران", "{0} سرباز تفنگدار را از پا درآور"),
    (3, 15, 10, [r(COIN, 400), r(EXP, 40)], "Blade Breaker", "Kill {0} knife soldiers",
     "شکننده‌ی تیغ", "{0} سرباز چاقوکش را از پا درآور"),
    (4, 10, 10, [r(COIN, 400), r(EXP, 40)], "Counter Grenadier", "Kill {0} grenadiers",
     "ضد نارنجک‌انداز", "{0} نارنجک‌انداز را از پا درآور"),
    (5, 5, 10, [r(COIN, 500), r(EXP, 50)], "Officer Down", "Kill {0} generals",
     "شکار افسر", "{0} ژنرال را از پا درآور"),
    (6, 10, 10, [r(COIN, 500), r(EXP, 50)], "Close Combat", "Kill {0} enemies with your melee weapon",
     "نبرد تن به تن", "{0} دشمن را با سلاح سرد از پا درآور"),
    (7, 10, 10, [r(COIN, 500), r(EXP, 50)], "Grenadier", "Kill {0} enemies with grenades",
     "نارنجک‌انداز", "{0} دشمن را با نارنجک از پا درآور"),
    (8, 1, 5, [r(GEM, 5)], "Spread the Word", "Share the game {0} time",
     "معرفی بازی", "بازی را {0} بار با دوستانت به اشتراک بگذار"),
    (9, 2, 5, [r(COIN, 300), r(EXP, 30)], "Gift Taker", "Take {0} free gifts",
     "هدیه‌بگیر", "{0} هدیه‌ی رایگان بگیر"),
    (10, 1, 5, [r(GEM, 3), r(EXP, 30)], "Double Up", "Double a stage reward with a video",
     "دو برابر", "جایزه‌ی یک مرحله را با تماشای ویدیو دو برابر کن"),
    (11, 3, 10, [r(COIN, 600), r(EXP, 60)], "On Duty", "Complete {0} stages",
     "سر خدمت", "{0} مرحله را تمام کن"),
    (12, 1, 15, [r(GEM, 5), r(EXP, 60)], "Flawless", "Complete a stage with 3 stars",
     "بی‌نقص", "یک مرحله را با ۳ ستاره تمام کن"),
    (13, 3, 10, [r(COIN, 500), r(EXP, 50)], "Tank Buster", "Destroy {0} tanks",
     "تانک‌شکن", "{0} تانک را نابود کن"),
    (14, 1, 15, [r(GEM, 5), r(EXP, 80)], "Boss Slayer", "Defeat a final boss",
     "غول‌کش", "یک غول آخر مرحله را شکست بده"),
    (15, 30, 10, [r(COIN, 400), r(EXP, 40)], "Sharp Shooter", "Land {0} critical hits",
     "تیرانداز ماهر", "{0} ضربه‌ی بحرانی بزن"),
    (16, 1, 5, [r(COIN, 300), r(EXP, 30)], "Power Up", "Use a damage booster",
     "افزایش قدرت", "یک تقویت‌کننده‌ی آسیب به کار ببر"),
    (17, 1, 5, [r(COIN, 300), r(EXP, 30)], "Speed Up", "Use a speed booster",
     "افزایش سرعت", "یک تقویت‌کننده‌ی سرعت به کار ببر"),
    (18, 1, 5, [r(COIN, 300), r(EXP, 30)], "Iron Body", "Use a health booster",
     "بدن پولادین", "یک تقویت‌کننده‌ی سلامتی به کار ببر"),
    (19, 1, 5, [r(COIN, 300), r(EXP, 30)], "Sharp Eye", "Use a critical booster",
     "چشم تیزبین", "یک تقویت‌کننده‌ی ضربه‌ی بحرانی به کار ببر"),
    (20, 1, 5, [r(COIN, 300), r(EXP, 30)], "Coin Magnet", "Use a coin magnet",
     "آهنربای سکه", "یک آهنربای سکه به کار ببر"),
    (21, 1, 5, [r(COIN, 200), r(EXP, 20)], "Damage Shopper", "Buy a damage booster",
     "خرید آسیب", "یک تقویت‌کننده‌ی آسیب بخر"),
    (22, 1, 5, [r(COIN, 200), r(EXP, 20)], "Speed Shopper", "Buy a speed booster",
     "خرید سرعت", "یک تقویت‌کننده‌ی سرعت بخر"),
    (23, 1, 5, [r(COIN, 200), r(EXP, 20)], "Health Shopper", "Buy a health booster",
     "خرید سلامتی", "یک تقویت‌کننده‌ی سلامتی بخر"),
    (24, 1, 5, [r(COIN, 200), r(EXP, 20)], "Critical Shopper", "Buy a critical booster",
     "خرید ضربه‌ی بحرانی", "یک تقویت‌کننده‌ی ضربه‌ی بحرانی بخر"),
    (25, 1, 5, [r(COIN, 200), r(EXP, 20)], "Magnet Shopper", "Buy a coin magnet",
     "خرید آهنربا", "یک آهنربای سکه بخر"),
    (26, 1, 5, [r(COIN, 200), r(EXP, 20)], "Stocked Up", "Buy ammunition",
     "انبار مهمات", "مهمات بخر"),
    (27, 1, 5, [r(COIN, 200), r(EXP, 20)], "Pin Puller", "Buy grenades",
     "ضامن‌کش", "نارنجک بخر"),
    (28, 1, 15, [r(GEM, 5), r(EXP, 80)], "Survivor", "Pass wave 5 in survival",
     "بازمانده", "در حالت بقا از موج ۵ بگذر"),
    (29, 3, 10, [r(COIN, 400), r(EXP, 40)], "Boosted", "Use {0} boosters",
     "تقویت‌شده", "{0} تقویت‌کننده به کار ببر"),
]


def daily_term_number(t):
    return 1 if t == -1 else t + 2


def daily_quests():
    return [{"type": t, "value": v, "title": te, "description": de, "skipPrice": skip, "rewards": rw}
            for t, v, skip, rw, te, de, _tf, _df in DAILY]


# ---------------------------------------------------------------- achievements
KILL_LADDER = [100, 500, 2000, 5000, 10000]
MODE_LADDER = [50, 200, 1000, 3000]
GUN_LADDER = [50, 200, 1000, 3000]
KIND_LADDER = [30, 150, 600, 2000]
RARE_LADDER = [10, 50, 200, 500]
STAGE_LADDER = [5, 24, 100, 300]
BOSS_LADDER = [1, 3, 10, 30]
BOOST_LADDER = [5, 20, 100]
# (type, ladder, English title, English description with {0}, English term text,
#  Persian title, Persian term text, last-milestone extra reward or None)
ACHIEVEMENTS = [
    (0, KILL_LADDER, "Enemy Hunter", "Kill {0} enemies", "Kill enemies in any mode",
     "شکارچی دشمن", "در هر حالتی دشمن‌ها را از پا درآور", None),
    (1, MODE_LADDER, "Hard Hitter", "Kill {0} enemies on Hard", "Kill enemies in Hard stages",
     "ضربه‌ی سخت", "در مراحل سخت دشمن‌ها را از پا درآور", None),
    (2, MODE_LADDER, "War Madness", "Kill {0} enemies on Crazy", "Kill enemies in Crazy stages",
     "جنون جنگ", "در مراحل دیوانه‌وار دشمن‌ها را از پا درآور", None),
    (3, RARE_LADDER, "Sky Cleaner", "Shoot down {0} aircraft", "Shoot down helicopters and bombers",
     "پاک‌کننده‌ی آسمان", "بالگردها و بمب‌افکن‌های دشمن را سرنگون کن", None),
    (4, RARE_LADDER, "Tank Buster", "Destroy {0} tanks", "Destroy enemy tanks",
     "تانک‌شکن", "تانک‌های دشمن را نابود کن", None),
    (5, GUN_LADDER, "M4 CQB Expert", "Kill {0} enemies with the M4 CQB", "Kill enemies with the M4 CQB",
     "استاد M4 CQB", "با M4 CQB دشمن‌ها را از پا درآور", None),
    (6, GUN_LADDER, "SCAR H Expert", "Kill {0} enemies with the SCAR H", "Kill enemies with the SCAR H",
     "استاد SCAR H", "با SCAR H دشمن‌ها را از پا درآور", None),
    (7, GUN_LADDER, "AWP Expert", "Kill {0} enemies with the AWP", "Kill enemies with the AWP",
     "استاد AWP", "با AWP دشمن‌ها را از پا درآور", None),
    (8, GUN_LADDER, "FAMAS Expert", "Kill {0} enemies with the FAMAS", "Kill enemies with the FAMAS",
     "استاد FAMAS", "با FAMAS دشمن‌ها را از پا درآور", None),
    (9, GUN_LADDER, "Spread Expert", "Kill {0} enemies with the Spread", "Kill enemies with the Spread",
     "استاد پخش‌کن", "با پخش‌کن دشمن‌ها را از پا درآور", None),
    (10, GUN_LADDER, "Laser Expert", "Kill {0} enemies with the Laser", "Kill enemies with the Laser",
     "استاد لیزر", "با لیزر دشمن‌ها را از پا درآور", None),
    (11, GUN_LADDER, "Rocket Chaser Expert", "Kill {0} enemies with the Rocket Chaser",
     "Kill enemies with the Rocket Chaser",
     "استاد موشک تعقیبی", "با موشک تعقیبی دشمن‌ها را از پا درآور", None),
    (12, KIND_LADDER, "Grenadier", "Kill {0} enemies with grenades", "Kill enemies with grenades",
     "نارنجک‌انداز", "با نارنجک دشمن‌ها را از پا درآور", None),
    (13, KIND_LADDER, "Close Combat", "Kill {0} enemies with your melee weapon",
     "Kill enemies with your melee weapon",
     "نبرد تن به تن", "با سلاح سرد دشمن‌ها را از پا درآور", r(MELEE_GUITAR, 1)),
    (14, MODE_LADDER, "Rifle Squad Down", "Kill {0} rifle soldiers", "Kill rifle soldiers",
     "شکست تفنگداران", "سربازان تفنگدار را از پا درآور", None),
    (15, RARE_LADDER, "Officer Down", "Kill {0} generals", "Kill enemy generals",
     "شکار افسر", "ژنرال‌های دشمن را از پا درآور", None),
    (16, KIND_LADDER, "Blade Breaker", "Kill {0} knife soldiers", "Kill knife soldiers",
     "شکننده‌ی تیغ", "سربازان چاقوکش را از پا درآور", None),
    (17, KIND_LADDER, "Firefighter", "Kill {0} flame-throwers", "Kill flame-thrower soldiers",
     "آتش‌نشان", "سربازان شعله‌افکن را از پا درآور", None),
    (18, KIND_LADDER, "Counter Grenadier", "Kill {0} grenadiers", "Kill enemy grenadiers",
     "ضد نارنجک‌انداز", "نارنجک‌اندازهای دشمن را از پا درآور", None),
    (19, KIND_LADDER, "Counter Sniper", "Kill {0} snipers", "Kill enemy snipers",
     "ضد تک‌تیرانداز", "تک‌تیراندازهای دشمن را از پا درآور", r(GUN_SNIPER, 1)),
    (20, [1, 10, 50], "Triple Blast", "Kill 3 enemies with one grenade {0} times",
     "Kill 3 or more enemies with one grenade",
     "انفجار سه‌گانه", "با یک نارنجک ۳ دشمن یا بیشتر را از پا درآور", None),
    (21, [10, 50, 200, 500], "Veteran", "Play {0} campaign stages", "Play campaign stages",
     "کهنه‌سرباز", "مراحل کارزار را بازی کن", None),
    (22, STAGE_LADDER, "Victor", "Win {0} campaign stages", "Win campaign stages",
     "پیروز", "در مراحل کارزار پیروز شو", None),
    (23, [5, 20, 100], "Untouchable", "Win {0} stages without reviving", "Win stages without reviving",
     "شکست‌ناپذیر", "بدون زنده شدن دوباره در مراحل پیروز شو", None),
    (24, [5, 24, 100], "Hard Won", "Win {0} stages on Hard", "Win stages on Hard",
     "پیروزی سخت", "در مراحل سخت پیروز شو", None),
    (25, [5, 24, 100], "Crazy Winner", "Win {0} stages on Crazy", "Win stages on Crazy",
     "پیروز دیوانه", "در مراحل دیوانه‌وار پیروز شو", r(GUN_TESLA_MINI, 1)),
    (26, [1, 7, 30, 100], "Daily Devotion", "Complete all daily quests {0} times",
     "Complete all the daily quests of a day",
     "پشتکار روزانه", "همه‌ی مأموریت‌های روزانه‌ی یک روز را انجام بده", None),
    (39, BOSS_LADDER, "Boss Slayer", "Defeat {0} final bosses", "Defeat final bosses",
     "غول‌کش", "غول‌های آخر مرحله را شکست بده", None),
    (40, [1, 3, 10], "Hard Boss Slayer", "Defeat {0} final bosses on Hard", "Defeat final bosses on Hard",
     "غول‌کش سخت", "غول‌های آخر مرحله را در حالت سخت شکست بده", None),
    (41, [1, 3, 10], "Crazy Boss Slayer", "Defeat {0} final bosses on Crazy",
     "Defeat final bosses on Crazy",
     "غول‌کش دیوانه", "غول‌های آخر مرحله را در حالت دیوانه‌وار شکست بده", r(GUN_KAME, 1)),
    (42, [2, 4, 6, 9], "Gun Collector", "Own {0} normal guns", "Own normal guns",
     "کلکسیونر اسلحه", "اسلحه‌های معمولی داشته باش", None),
    (43, [1, 3, 6, 9], "Special Arsenal", "Own {0} special guns", "Own special guns",
     "زرادخانه‌ی ویژه", "اسلحه‌های ویژه داشته باش", None),
    (44, [5, 10, 15, 20], "Rising Star", "Reach rank level {0}", "Raise your rank level",
     "ستاره‌ی رو به رشد", "سطح درجه‌ات را بالا ببر", None),
    (45, BOOST_LADDER, "Power Up", "Use the damage booster {0} times", "Use the damage booster",
     "افزایش قدرت", "تقویت‌کننده‌ی آسیب را به کار ببر", None),
    (46, BOOST_LADDER, "Speed Demon", "Use the speed booster {0} times", "Use the speed booster",
     "دیو سرعت", "تقویت‌کننده‌ی سرعت را به کار ببر", None),
    (47, BOOST_LADDER, "Sharp Eye", "Use the critical booster {0} times", "Use the critical booster",
     "چشم تیزبین", "تقویت‌کننده‌ی ضربه‌ی بحرانی را به کار ببر", None),
    (48, BOOST_LADDER, "Iron Body", "Use the health booster {0} times", "Use the health booster",
     "بدن پولادین", "تقویت‌کننده‌ی سلامتی را به کار ببر", None),
    (49, BOOST_LADDER, "Coin Magnet", "Use the coin magnet {0} times", "Use the coin magnet",
     "آهنربای سکه", "آهنربای سکه را به کار ببر", None),
    (50, BOOST_LADDER, "Double Up", "Double a stage reward with a video {0} times",
     "Double stage rewards with a video",
     "دو برابر", "جایزه‌ی مراحل را با تماشای ویدیو دو برابر کن", None),
    (51, BOOST_LADDER, "Gift Taker", "Take {0} free gifts", "Take free gifts",
     "هدیه‌بگیر", "هدیه‌های رایگان بگیر", None),
]


# Persian achievement descriptions; "{0}" takes the shown milestone's requirement.
ACHIEVEMENT_FA = {
    0: "{0} دشمن را در هر حالتی از پا درآور",
    1: "{0} دشمن را در مراحل سخت از پا درآور",
    2: "{0} دشمن را در مراحل دیوانه‌وار از پا درآور",
    3: "{0} بالگرد یا بمب‌افکن دشمن را سرنگون کن",
    4: "{0} تانک دشمن را نابود کن",
    5: "{0} دشمن را با M4 CQB از پا درآور",
    6: "{0} دشمن را با SCAR H از پا درآور",
    7: "{0} دشمن را با AWP از پا درآور",
    8: "{0} دشمن را با FAMAS از پا درآور",
    9: "{0} دشمن را با پخش‌کن از پا درآور",
    10: "{0} دشمن را با لیزر از پا درآور",
    11: "{0} دشمن را با موشک تعقیبی از پا درآور",
    12: "{0} دشمن را با نارنجک از پا درآور",
    13: "{0} دشمن را با سلاح سرد از پا درآور",
    14: "{0} سرباز تفنگدار را از پا درآور",
    15: "{0} ژنرال دشمن را از پا درآور",
    16: "{0} سرباز چاقوکش را از پا درآور",
    17: "{0} سرباز شعله‌افکن را از پا درآور",
    18: "{0} نارنجک‌انداز دشمن را از پا درآور",
    19: "{0} تک‌تیرانداز دشمن را از پا درآور",
    20: "{0} بار با یک نارنجک ۳ دشمن یا بیشتر را از پا درآور",
    21: "{0} مرحله‌ی کارزار را بازی کن",
    22: "در {0} مرحله‌ی کارزار پیروز شو",
    23: "بدون زنده شدن دوباره در {0} مرحله پیروز شو",
    24: "در {0} مرحله‌ی سخت پیروز شو",
    25: "در {0} مرحله‌ی دیوانه‌وار پیروز شو",
    26: "{0} بار همه‌ی مأموریت‌های روزانه‌ی یک روز را انجام بده",
    39: "{0} غول آخر مرحله را شکست بده",
    40: "{0} غول آخر مرحله را در حالت سخت شکست بده",
    41: "{0} غول آخر مرحله را در حالت دیوانه‌وار شکست بده",
    42: "{0} اسلحه‌ی معمولی داشته باش",
    43: "{0} اسلحه‌ی ویژه داشته باش",
    44: "به سطح درجه‌ی {0} برس",
    45: "{0} بار تقویت‌کننده‌ی آسیب را به کار ببر",
    46: "{0} بار تقویت‌کننده‌ی سرعت را به کار ببر",
    47: "{0} بار تقویت‌کننده‌ی ضربه‌ی بحرانی را به کار ببر",
    48: "{0} بار تقویت‌کننده‌ی سلامتی را به کار ببر",
    49: "{0} بار آهنربای سکه را به کار ببر",
    50: "{0} بار جایزه‌ی مرحله را با تماشای ویدیو دو برابر کن",
    51: "{0} هدیه‌ی رایگان بگیر",
}

def milestone_rewards(k, count, extra):
    rewards = [r(COIN, 500 * (k + 1) * (k + 1)), r(GEM, 5 * (k + 1))]
    if k == count - 1:
        rewards.append(r(EXP, 100 * count))
        if extra is not None:
            rewards.append(extra)
    return rewards


def achievements():
    out = []
    for t, ladder, title, desc, *_rest in ACHIEVEMENTS:
        extra = _rest[-1]
        out.append({
            "type": t,
            "title": title,
            "description": desc,
            "milestones": [{"requirement": req, "rewards": milestone_rewards(k, len(ladder), extra)}
                           for k, req in enumerate(ladder)],
            "isReady": False,
            "isCompleted": False,
        })
    return out


def achievement_terms(t):
    n = t + 1
    if 5 <= t <= 11:
        return f"mainmenu.achievementtitle{n}", f"mainmenu.achievementdescription{n}"
    return f"MainMenu.AchievementTitle{n}", f"MainMenu.AchievementDescription{n}"


# ---------------------------------------------------------------- gifts, tournament
def free_gifts():
    return [
        [r(COIN, 200)],
        [r(GEM, 3)],
        [r(COIN, 300), r(B_HP, 1)],
        [r(GEM, 5)],
        [r(COIN, 500), r(B_DAMAGE, 1), r(GRENADE_F1, 3)],
    ]


TOURNAMENT = [
    (0, "Ducky", 0, []),
    (1, "Bronze", 500, [r(COIN, 1000), r(TICKET, 1)]),
    (2, "Silver", 1500, [r(COIN, 2000), r(GEM, 10), r(TICKET, 1)]),
    (3, "Gold", 4000, [r(COIN, 4000), r(GEM, 20), r(TICKET, 2)]),
    (4, "Platinum", 8000, [r(COIN, 6000), r(GEM, 40), r(MEDAL, 5)]),
    (5, "Diamond", 15000, [r(COIN, 10000), r(GEM, 80), r(MEDAL, 10)]),
    (6, "Legend", 25000, [r(COIN, 20000), r(GEM, 150), r(MEDAL, 20), r(GRENADE_TET, 10)]),
]

# Survival unit ids and their base kill scores.
UNIT_SCORES = {0: 5, 1: 8, 2: 6, 3: 5, 4: 7, 5: 7, 7: 6, 8: 8, 11: 7,
               100: 20, 101: 15, 102: 25, 103: 20,
               1000: 150, 1001: 150, 1002: 150, 1004: 150, 1005: 150}

QUEST_DESCRIPTIONS = {
    "finish_stage": "Complete the stage",
    "finish_stage_in_time": "Complete the stage within {0} seconds",
    "finish_stage_without_revive": "Complete the stage without reviving",
    "combo_kill": "Reach a combo of {0} kills",
    "combo_kill_by_special_gun": "Reach a combo of {0} kills with a special gun",
    "kill_enemy_by_grenade": "Kill {0} enemies with grenades",
    "kill_enemy_by_knife": "Kill {0} enemies with your melee weapon",
    "kill_enemy_by_special_gun": "Kill {0} enemies with a special gun",
    "kill_final_boss": "Defeat the final boss",
    "kill_final_boss_in_time": "Defeat the final boss within {0} seconds",
    "kill_tank_by_grenade": "Destroy {0} tanks with grenades",
    "remaining_hp": "Finish with at least {0}% health",
    "boat_not_hit_obstacle": "Steer the boat without hitting any obstacle",
    "use_booster_damage": "Use a damage booster",
    "use_grenades": "Throw {0} grenades",
    "kill_boss_monkey_by_grenade": "Finish the giant ape with a grenade",
}

# The quests popup's own captions and its claim toast.
POPUP_TERMS = {
    "MainMenu.DailyQuests": ("DAILY QUESTS", "مأموریت‌های روزانه"),
    "MainMenu.Achievements": ("ACHIEVEMENTS", "دستاوردها"),
    "MainMenu.Claim": ("CLAIM", "دریافت"),
    "MainMenu.Achieved": ("DONE", "انجام شد"),
    "MainMenu.ClaimReward": ("Reward claimed!", "جایزه دریافت شد!"),
}

# Persian stage-quest descriptions, as terms "StageQuest.<key>" of the Persian
# package; English shows the description table's text.
QUEST_DESCRIPTIONS_FA = {
    "finish_stage": "مرحله را تمام کن",
    "finish_stage_in_time": "مرحله را در کمتر از {0} ثانیه تمام کن",
    "finish_stage_without_revive": "مرحله را بدون زنده شدن دوباره تمام کن",
    "combo_kill": "به زنجیره‌ی {0} کشتن برس",
    "combo_kill_by_special_gun": "با اسلحه‌ی ویژه به زنجیره‌ی {0} کشتن برس",
    "kill_enemy_by_grenade": "{0} دشمن را با نارنجک از پا درآور",
    "kill_enemy_by_knife": "{0} دشمن را با سلاح سرد از پا درآور",
    "kill_enemy_by_special_gun": "{0} دشمن را با اسلحه‌ی ویژه از پا درآور",
    "kill_final_boss": "غول آخر مرحله را شکست بده",
    "kill_final_boss_in_time": "غول آخر مرحله را در کمتر از {0} ثانیه شکست بده",
    "kill_tank_by_grenade": "{0} تانک را با نارنجک نابود کن",
    "remaining_hp": "با دست‌کم {0}٪ سلامتی مرحله را تمام کن",
    "boat_not_hit_obstacle": "قایق را بدون برخورد با هیچ مانعی بران",
    "use_booster_damage": "یک تقویت‌کننده‌ی آسیب به کار ببر",
    "use_grenades": "{0} نارنجک پرتاب کن",
    "kill_boss_monkey_by_grenade": "کار میمون غول‌پیکر را با نارنجک تمام کن",
}

TIPS = [
    "Upgrade your normal gun first: it never runs out of ammunition.",
    "Special guns hit hard but carry limited ammunition. Save them for bosses.",
    "Grenades throw over walls and cover. Use them on groups.",
    "Your melee weapon strikes by itself when an enemy comes close.",
    "Clear a stage on Normal to open Hard, then Hard to open Crazy.",
    "Each difficulty you clear adds a star to the stage. Stars open the map chests.",
    "Boosters last one battle. Pick them before the fight starts.",
    "Finish the daily quests for gems and experience.",
    "A coin magnet pulls every dropped coin to you.",
    "Keep moving: snipers and tanks are slow to turn.",
]


# ---------------------------------------------------------------- localisation
def localisation():
    en, fa = {}, {}
    # Descriptions keep "{0}": the quests popup puts the shown requirement in.
    for t, _ladder, _title, desc, _term_text, fa_title, _fa_text, _extra in ACHIEVEMENTS:
        title_key, desc_key = achievement_terms(t)
        en[title_key] = _title
        en[desc_key] = desc
        fa[title_key] = fa_title
        fa[desc_key] = ACHIEVEMENT_FA[t]
    for t, v, _skip, _rw, te, de, tf, df in DAILY:
        n = daily_term_number(t)
        en[f"MainMenu.QuestTitle{n}"] = te
        en[f"MainMenu.QuestDescription{n}"] = de
        fa[f"MainMenu.QuestTitle{n}"] = tf
        fa[f"MainMenu.QuestDescription{n}"] = df
    for key, (text_en, text_fa) in POPUP_TERMS.items():
        en[key] = text_en
        fa[key] = text_fa
    for key, text in QUEST_DESCRIPTIONS.items():
        en[f"StageQuest.{key}"] = text
        fa[f"StageQuest.{key}"] = QUEST_DESCRIPTIONS_FA[key]
    for level, (name_en, name_fa) in enumerate(RANK_NAMES, start=1):
        en[f"MainMenu.RankName{level}"] = name_en
        fa[f"MainMenu.RankName{level}"] = name_fa
    return en, fa


# ---------------------------------------------------------------- picture list
def manifest():
    lines = [
        "# Pictures the game asks for, one resource path a line (no extension; a .png",
        "# at that path is found). Missing pictures draw as placeholders.",
        "# Written by tools/gen_progression_data.py.",
        "",
        "# Reward icons",
    ]
    lines += ["Sprites/Reward Icon/" + n for n in [
        "reward_coin", "reward_gem", "reward_exp", "reward_medal", "reward_tournament_ticket",
        "reward_booster_hp", "reward_booster_damage", "reward_booster_coin_magnet",
        "reward_booster_speed", "reward_booster_critical",
        "reward_gun_m4", "reward_gun_spread", "reward_gun_scar_H", "reward_gun_bullpup",
        "reward_gun_kame_power", "reward_gun_sniper_rifle", "reward_gun_tesla_mini",
        "reward_gun_laser", "reward_gun_flame",
        "reward_grenade_f1", "reward_grenade_tet",
        "reward_melee_weapon_pan", "reward_melee_weapon_guitar"]]
    lines += ["", "# Guns"] + [f"Sprites/Gun/{g}" for g in list(range(0, 9)) + list(range(100, 109))]
    lines += ["", "# Grenades"] + [f"Sprites/Grenade/{g}" for g in (500, 501)]
    lines += ["", "# Melee weapons"] + [f"Sprites/Melee Weapon/{g}" for g in (600, 601, 602)]
    lines += ["", "# Rank levels"] + [f"Sprites/Rank Icon/{lv}" for lv in range(1, len(RANK_NAMES) + 1)]
    lines += ["", "# Tournament ranks"] + [f"Sprites/Tournament Rank Icon/{t[0]}" for t in TOURNAMENT]
    lines += ["", "# Skills of hero 0, locked and learned"]
    lines += [f"Sprites/Skill Lock/{s}" for s in range(18)]
    lines += [f"Sprites/Skill Unlock/{s}" for s in range(18)]
    lines += ["", "# Enemy icons: by unit id; a map's own skin may add \"{id}-{map}\""]
    lines += [f"Sprites/Enemy Icon/{u}" for u in sorted(UNIT_SCORES)]
    lines += ["", "# Loading screen guides, English and Persian"]
    lines += [f"Sprites/Loading Guide/guide_{lang}_{i}" for lang in ("en", "fa") for i in range(1, 5)]
    return "\n".join(lines) + "\n"


def main():
    stages, levels = campaign()
    write_json("JSON/Static Data/static_campaign_stage_data.json", stages)
    write_json("JSON/Static Data/static_campaign_box_reward_data.json", boxes())
    write_json("JSON/Static Data/static_recommend_gun_data.json", recommend_guns())
    write_json("JSON/Static Data/static_daily_quest_data.json", daily_quests())
    write_json("JSON/Static Data/static_achievement_data.json", achievements())
    write_json("JSON/Static Data/static_rank_data.json", ranks())
    write_json("JSON/Static Data/static_free_gift_data.json", free_gifts())
    write_json("JSON/Tournament Data/tournament_rank_data.json",
               [{"rankIndex": i, "rankName": n, "score": s, "rewards": rw} for i, n, s, rw in TOURNAMENT])
    write_json("JSON/Tournament Data/tournament_top_rank_reward_data.json", {
        "1": [r(COIN, 30000), r(GEM, 300), r(MEDAL, 50)],
        "2": [r(COIN, 20000), r(GEM, 200), r(MEDAL, 30)],
        "3": [r(COIN, 10000), r(GEM, 100), r(MEDAL, 20)],
    })
    write_json("JSON/Tournament Data/tournament_survival_unit_score_data.json",
               {str(k): v for k, v in UNIT_SCORES.items()})
    write_json("JSON/Mix/stage_quest_description.json", QUEST_DESCRIPTIONS)
    write_json("JSON/Mix/rank_name.json", {str(i): n for i, (n, _fa) in enumerate(RANK_NAMES, start=1)})
    write_json("JSON/Mix/weapon_exchange_to_gem.json", {str(k): v for k, v in GUN_GEM_VALUE.items()})
    write_json("JSON/Mix/campaign_stage_level_data.json", levels)
    write_json("JSON/Mix/tips.json", TIPS)
    en, fa = localisation()
    write_json("Localization/English/progression.json", en)
    write_json("Localization/Persian/progression.json", fa)
    path = os.path.join(ROOT, "Sprites", "MANIFEST.txt")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write(manifest())
    assert set(REWARD_GUN_ID.values()) == set(GUN_GEM_VALUE), "every reward gun needs a gem value"


if __name__ == "__main__":
    main()
