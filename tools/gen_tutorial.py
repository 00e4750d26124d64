#!/usr/bin/env python3
"""Writes the tutorial's lessons: the arrow picture (resources/Sprites/Tutorial/),
the two holders' templates (resources/UI/Tutorial Menu.json for the "Menu"
scene, resources/UI/Tutorial GamePlay.json for the battle, which this script
also places in resources/Scenes/GamePlay.json beside the HUD) and their terms
(resources/Localization/<Language>/tutorial.json).

Each lesson is a full-screen layer over its scene that takes no presses
itself: per hint an arrow kept beside the real button it points at and a text
box, plus the lesson's skip button. A hint either waits for the notice of what
it points at (a kind), or ends on its own button or on the real button.
gen_menu.py places the menu's holder and gives the main menu its intro.
Pure standard library.
"""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from picturekit import CLEAR, node, rt, write_json, write_png  # noqa: E402

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources")

# TutorialType values and TutorialSubStepKind values (progression/).
TYPES = {"WorldMap": 0, "Booster": 1, "ActionInGame": 2, "Weapon": 3, "Character": 4, "MenuFeatures": 5,
         "RecommendUpgradeCharacter": 6, "RecommendUpgradeWeapon": 7, "FreeGift": 8, "Mission": 9}
KINDS = ["SubStepSelectStage", "SubStepSelectBooster", "SubStepBuyBooster", "SubStepSelectUzi",
         "SubStepUpgradeUziToLevel2", "SubStepUpgradeUziToLevel3", "SubStepSwitchSpecialTab", "SubStepSelectKame",
         "SubStepUpgradeDudodToLevel2", "SubStepEnterSkillTree", "SubStepSelectSkillPhoenixDown",
         "SubStepUnlockSkillPhoenixDown", "SubStepGoUpgradeWeaponFromLose", "SubStepGoUpgradeCharacterFromLose",
         "SubStepClickButtonFreeGift", "SubStepClickMission", "SubStepSwitchAchievement"]
SIDES = {"below": 0, "above": 1, "left": 2, "right": 3}
# The arrow is drawn pointing up with its tip at the top; turned for the other sides.
TURN = {"below": 0, "above": 180, "left": -90, "right": 90}

M = "Canvas/"
MAIN = M + "Panel Main Menu/"
WEAPON = M + "Panel Weapon/"
HUD = "HUD/"
BOOST = HUD + "HUD Select Booster/Popup/Box/"
INGAME = HUD + "Panel Ingame/"
LOSE = HUD + "HUD Lose/Box/"

TOP, BOTTOM, MIDDLE = (0, 215), (0, -215), (0, 0)


def hint(msg, target=None, side="below", kind=None, next_button=False, real_button=None, box=TOP,
         farsi=False, message_first=False, width=600):
    return dict(msg=msg, target=target, side=side, kind=kind, next_button=next_button, real_button=real_button,
                box=box, farsi=farsi, message_first=message_first, width=width)


# Lessons: (type, term prefix, hints). The terms of hint k (from 1) are
# "MainMenu.Tutorials.<prefix>_<k>.Msg"; the prefixes keep the names the
# Persian rewrite looks for (the quests lesson is "Misson").
MENU_LESSONS = [
    ("WorldMap", "WorldMap", [
        hint(1, MAIN + "Button Campaign", "above", real_button=MAIN + "Button Campaign", box=BOTTOM),
        hint(2, M + "Panel Select Stage/Map Overview 1/Stage 1.1", "below", kind="SubStepSelectStage", box=BOTTOM),
        # Ended by the lesson's goal: Play on stage 1.1.
        hint(3, M + "Panel Select Stage/Stage Information/Box/Button Start", "left", box=(-300, 250)),
    ]),
    ("Mission", "Misson", [
        hint(1, MAIN + "Button Quests", "right", kind="SubStepClickMission", box=BOTTOM),
        hint(2, None, next_button=True, box=(0, -230), farsi=True, message_first=True),
        hint(3, M + "Panel Quests/Quests Popup/Panel/Tab Achievements", "below", kind="SubStepSwitchAchievement",
             box=(0, -230)),
        hint(4, None, next_button=True, box=(0, -230)),
    ]),
    ("FreeGift", "FreeGift", [
        hint(1, MAIN + "Button Free Gift", "left", kind="SubStepClickButtonFreeGift", box=BOTTOM),
        hint(2, None, next_button=True, box=(0, -215)),
    ]),
    ("Weapon", "Weapon", [
        hint(1, WEAPON + "List/Container/UZI", "right", kind="SubStepSelectUzi", box=(200, -250)),
        hint(2, WEAPON + "Button Upgrade", "above", kind="SubStepUpgradeUziToLevel2", box=(-150, -250)),
        hint(3, WEAPON + "Button Upgrade", "above", kind="SubStepUpgradeUziToLevel3", box=(-150, -250)),
        hint(4, None, next_button=True, box=(0, -230), farsi=True),
        hint(5, WEAPON + "Tabs/Special", "below", kind="SubStepSwitchSpecialTab", box=(0, -230)),
        hint(6, None, next_button=True, box=(0, -230)),
    ]),
    ("Character", "Character", [
        hint(1, M + "Panel Soldier/Button Upgrade", "left", kind="SubStepUpgradeDudodToLevel2", box=(-310, -265)),
        hint(2, M + "Panel Soldier/Button Skill Tree", "left", kind="SubStepEnterSkillTree", box=(-310, -265)),
        hint(3, M + "Panel Skill Tree/Tree/Defense/Node 6", "below", kind="SubStepSelectSkillPhoenixDown",
             box=(0, -250)),
        # Ended by the lesson's goal: the skill trained.
        hint(4, M + "Panel Skill Tree/Info/Button Train", "above", kind="SubStepUnlockSkillPhoenixDown",
             box=(-300, -250)),
    ]),
]

BATTLE_LESSONS = [
    ("Booster", "Booster", [
        hint(1, BOOST + "Boosters/Booster 3", "above", kind="SubStepSelectBooster", box=(0, -150), width=820),
        hint(2, BOOST + "Boosters/Booster 3/Buy", "below", kind="SubStepBuyBooster", box=(0, -150), width=820),
        # Ended by the lesson's goal: the start button.
        hint(3, BOOST + "Button Start", "above", box=(0, -150), width=820),
    ]),
    ("ActionInGame", "ActionInGame", [
        hint(1, INGAME + "Joystick", "above", next_button=True, box=(0, 130)),
        hint(2, INGAME + "Button Jump", "above", next_button=True, real_button=INGAME + "Button Jump", box=(0, 130)),
        hint(3, INGAME + "Button Fire", "left", next_button=True, real_button=INGAME + "Button Fire", box=(0, 130)),
        hint(4, INGAME + "Button Grenade", "left", next_button=True, real_button=INGAME + "Button Grenade",
             box=(0, 130)),
        hint(5, None, next_button=True, box=(0, 130)),
    ]),
    ("RecommendUpgradeWeapon", "RecommendUpgradeWeapon", [
        hint(1, LOSE + "Button Weapons", "below", kind="SubStepGoUpgradeWeaponFromLose", box=(0, -250)),
    ]),
    ("RecommendUpgradeCharacter", "RecommendUpgradeCharacter", [
        hint(1, LOSE + "Button Soldier", "below", kind="SubStepGoUpgradeCharacterFromLose", box=(0, -250)),
    ]),
]

TERMS = {
    "Game.Notice.ExitTutorial": ("Leave this lesson? It will not be shown again.",
                                 "از این آموزش خارج می‌شوید؟ دیگر نشان داده نمی‌شود."),
    "Game.Notice.TutorialTitle": ("Tutorial", "آموزش"),
    "MainMenu.Tutorials.Skip": ("Skip", "رد کردن"),
    "MainMenu.Tutorials.Next": ("OK", "باشه"),
    "MainMenu.Tutorials.CoinsTitle": ("coins", "سکه"),
    "Game.Ntice.ResetSkillGems": ("gems", "الماس"),
    "MainMenu.Tutorials.WorldMap.Title": ("World map", "نقشه جهان"),
    "MainMenu.Tutorials.WorldMap_1.Msg": ("Tap CAMPAIGN to open the world map.",
                                         "برای باز کردن نقشه جهان، دکمه لشکرکشی را بزنید."),
    "MainMenu.Tutorials.WorldMap_2.Msg": ("Tap stage 1.1 to see the first mission.",
                                         "مرحله ۱.۱ را بزنید تا اولین ماموریت را ببینید."),
    "MainMenu.Tutorials.WorldMap_3.Msg": ("Tap PLAY to start the battle.", "برای شروع نبرد دکمه بازی را بزنید."),
    "MainMenu.Tutorials.Misson.Title": ("Quests", "ماموریت‌ها"),
    "MainMenu.Tutorials.Misson_1.Msg": ("Quests pay you every day. Tap QUESTS.",
                                       "ماموریت‌ها هر روز جایزه می‌دهند. دکمه ماموریت‌ها را بزنید."),
    "MainMenu.Tutorials.Misson_2.Msg": ("Finish daily quests to earn {0} and {1}.",
                                       "ماموریت‌های روزانه را تمام کنید تا {0} و {1} بگیرید."),
    "MainMenu.Tutorials.Misson_2.Text": ("Finish daily quests to earn <color=cyan>gems</color> and "
                                        "<color=#8B9218FF>coins</color>.",
                                        "ماموریت‌های روزانه را تمام کنید تا الماس و سکه بگیرید."),
    "MainMenu.Tutorials.Misson_3.Msg": ("Tap ACHIEVEMENTS to see the long goals.",
                                       "دکمه دستاوردها را بزنید تا هدف‌های بلند را ببینید."),
    "MainMenu.Tutorials.Misson_4.Msg": ("Claim each reward here once its goal is met.",
                                       "هر جایزه را وقتی هدفش کامل شد اینجا بگیرید."),
    "MainMenu.Tutorials.FreeGift.Title": ("Free gifts", "هدیه رایگان"),
    "MainMenu.Tutorials.FreeGift_1.Msg": ("A free gift is waiting. Tap FREE GIFT.",
                                         "یک هدیه رایگان منتظر شماست. دکمه هدیه رایگان را بزنید."),
    "MainMenu.Tutorials.FreeGift_2.Msg": ("New gifts come back after a while. Check here often.",
                                         "هدیه‌های تازه بعد از مدتی برمی‌گردند. زود به زود سر بزنید."),
    "MainMenu.Tutorials.Weapon.Title": ("Weapons", "سلاح‌ها"),
    "MainMenu.Tutorials.Weapon_1.Msg": ("Select your first gun.", "اولین اسلحه خود را انتخاب کنید."),
    "MainMenu.Tutorials.Weapon_2.Msg": ("Tap UPGRADE to make it stronger.",
                                       "دکمه ارتقا را بزنید تا قوی‌تر شود."),
    "MainMenu.Tutorials.Weapon_3.Msg": ("Once more: UPGRADE it to level 3.",
                                       "یک بار دیگر: آن را به سطح ۳ ارتقا دهید."),
    "MainMenu.Tutorials.Weapon_4.Msg": ("Every gun has a grade, best first:",
                                       "هر اسلحه یک رتبه دارد، از بهترین:"),
    "MainMenu.Tutorials.Weapon_4.Text": ("Every gun has a grade, best first:\n"
                                        "<color=orange>SS</color> > <color=orange>S</color> > "
                                        "<color=#F000BBFF>A</color> > <color=cyan>B</color> > "
                                        "<color=#7AABCDFF>C</color>",
                                        "هر اسلحه یک رتبه دارد، از بهترین: SS > S > A > B > C"),
    "MainMenu.Tutorials.Weapon_5.Msg": ("Special guns hit hardest. Tap SPECIAL.",
                                       "سلاح‌های ویژه از همه قوی‌ترند. دکمه ویژه را بزنید."),
    "MainMenu.Tutorials.Weapon_6.Msg": ("Special guns need ammo: buy it here before a battle.",
                                       "سلاح‌های ویژه مهمات لازم دارند: پیش از نبرد اینجا بخرید."),
    "MainMenu.Tutorials.Character.Title": ("Your soldier", "سرباز شما"),
    "MainMenu.Tutorials.Character_1.Msg": ("Tap UPGRADE to train your soldier.",
                                          "دکمه ارتقا را بزنید تا سرباز شما قوی‌تر شود."),
    "MainMenu.Tutorials.Character_2.Msg": ("Each level gives more health and a skill point. Tap SKILL TREE.",
                                          "هر سطح جان بیشتر و یک امتیاز مهارت می‌دهد. درخت مهارت را بزنید."),
    "MainMenu.Tutorials.Character_3.Msg": ("This skill keeps you safe for a while after a revive. Tap it.",
                                          "این مهارت پس از زنده شدن مدتی شما را در امان نگه می‌دارد. آن را بزنید."),
    "MainMenu.Tutorials.Character_4.Msg": ("Tap TRAIN to learn it with your point.",
                                          "دکمه آموزش را بزنید تا با امتیازتان آن را یاد بگیرید."),
    "MainMenu.Tutorials.Booster.Title": ("Boosters", "تقویت‌کننده‌ها"),
    "MainMenu.Tutorials.Booster_1.Msg": ("The magnet pulls in every coin. Tap it.",
                                        "آهنربا همه سکه‌ها را جمع می‌کند. آن را بزنید."),
    "MainMenu.Tutorials.Booster_2.Msg": ("Tap its price to buy one for this battle.",
                                        "قیمتش را بزنید تا یکی برای این نبرد بخرید."),
    "MainMenu.Tutorials.Booster_3.Msg": ("Tap START to go into battle.", "برای رفتن به نبرد دکمه شروع را بزنید."),
    "MainMenu.Tutorials.ActionInGame.Title": ("Battle", "نبرد"),
    "MainMenu.Tutorials.ActionInGame_1.Msg": ("Drag the stick to move.", "برای حرکت، دسته را بکشید."),
    "MainMenu.Tutorials.ActionInGame_2.Msg": ("Tap JUMP to jump.", "برای پریدن دکمه پرش را بزنید."),
    "MainMenu.Tutorials.ActionInGame_3.Msg": ("Hold FIRE to shoot.", "برای شلیک دکمه آتش را نگه دارید."),
    "MainMenu.Tutorials.ActionInGame_4.Msg": ("Tap GRENADE to throw one.", "برای پرتاب نارنجک آن را بزنید."),
    "MainMenu.Tutorials.ActionInGame_5.Msg": ("Walk up to an enemy: your knife strikes by itself.",
                                             "به دشمن نزدیک شوید: چاقوی شما خودش ضربه می‌زند."),
    "MainMenu.Tutorials.RecommendUpgradeWeapon.Title": ("Try again stronger", "قوی‌تر برگردید"),
    "MainMenu.Tutorials.RecommendUpgradeWeapon_1.Msg": ("A stronger gun wins this. Tap WEAPONS.",
                                                       "با اسلحه قوی‌تر برنده می‌شوید. دکمه سلاح‌ها را بزنید."),
    "MainMenu.Tutorials.RecommendUpgradeCharacter.Title": ("Try again stronger", "قوی‌تر برگردید"),
    "MainMenu.Tutorials.RecommendUpgradeCharacter_1.Msg": ("A tougher soldier lasts longer. Tap SOLDIER.",
                                                          "سرباز قوی‌تر بیشتر دوام می‌آورد. دکمه سرباز را بزنید."),
}


# ---------------------------------------------------------------- pictures

def arrow_pixel(w, h):
    """An arrow pointing up, tip at the top centre: yellow with a dark rim."""
    head = h * 0.5

    def inside(x, y, grow):
        cx = w / 2
        if y < head:
            half = (y / head) * (w / 2) + grow
            return abs(x - cx) <= half and y >= -grow
        return abs(x - cx) <= w * 0.2 + grow and y <= h - 1 + grow

    def pixel(x, y):
        px, py = x + 0.5, y + 0.5
        if inside(px, py, -3):
            t = py / h
            return (255, int(214 - 40 * t), 60, 255)
        if inside(px, py, 0):
            return (40, 24, 8, 255)
        return CLEAR
    return pixel


def pictures():
    os.makedirs(os.path.join(ROOT, "Sprites", "Tutorial"), exist_ok=True)
    write_png(os.path.join(ROOT, "Sprites", "Tutorial", "arrow.png"), 64, 96, arrow_pixel(64, 96))


# ---------------------------------------------------------------- templates

def text(size, align=4, color="#FFFFFFFF"):
    return {"type": "Text", "text": "", "font": "DejaVuSans", "fontSize": size, "alignment": align, "color": color,
            "raycastTarget": False, "fontStyle": 1}


def label(name, term, size, box, pos, color="#FFFFFFFF"):
    return node(name, [rt(box, pos), text(size, 4, color), {"type": "HudTermText", "term": term}])


def button(name, colour, size, pos, term, anchor=(0.5, 0.5)):
    return node(name, [rt(size, pos, anchor), {"type": "Image", "sprite": "Sprites/Menu/button_" + colour,
                                                "color": "#FFFFFFFF", "raycastTarget": True},
                       {"type": "Button", "transition": 1}],
                [label("Label", term, 22, (size[0] - 10, size[1] - 8), (0, 0))])


def hint_node(step_path, prefix, k, h):
    name = f"Hint {k}"
    me = f"@{step_path}/{name}"
    msg_term = f"MainMenu.Tutorials.{prefix}_{k}.Msg"
    shown_term = msg_term
    # The hints the Persian rewrite fills keep an English text of their own
    # (with its colours); in Persian they are written again as they show.
    if h["farsi"]:
        shown_term = f"MainMenu.Tutorials.{prefix}_{k}.Text"
    wide = (h["width"], 160)
    title = label("Title", f"MainMenu.Tutorials.{prefix}.Title", 26, (560, 36), (0, 58), "#FFD54AFF")
    message = label("Message", shown_term, 24, (560, 80), (0, 4))
    box_kids = [message, title] if h["message_first"] else [title, message]
    if h["next_button"]:
        box_kids.append(button("Button Next", "green", (150, 50), (0, -58), "MainMenu.Tutorials.Next"))
    box = node("Box", [rt(wide, h["box"]), {"type": "Image", "sprite": "Sprites/Menu/panel_dark",
                                            "color": "#FFFFFFFF", "raycastTarget": False}], box_kids)
    pointer_children = [node("Arrow", [rt(stretch=True), {"type": "Image", "sprite": "Sprites/Tutorial/arrow",
                                                           "color": "#FFFFFFFF", "raycastTarget": False}])]
    pointer = node("Pointer", [rt((48, 72), (0, 0), (0, 0), (0.5, 1)),
                               {"type": "TutorialPointer", "targetPath": h["target"] or "", "side": SIDES[h["side"]],
                                "graphic": me + "/Pointer/Arrow"}], pointer_children, active=h["target"] is not None)
    pointer["rotation"] = TURN[h["side"]]
    comp = {"type": "TutorialEventSubStep" if h["kind"] else "TutorialSubStep"}
    if h["kind"]:
        comp["kind"] = KINDS.index(h["kind"])
    if h["next_button"]:
        comp["btnNext"] = me + "/Box/Button Next"
    if h["real_button"]:
        comp["nextButtonPath"] = h["real_button"]
    comps = [rt(stretch=True), comp]
    if h["farsi"]:
        comps.append({"type": "TutorialFarsi", "TSS": me})
    # Children: the pointer first, the box second (the Persian rewrite reads
    # the box's children by place).
    return node(name, comps, [pointer, box], active=False)


def step_node(type_name, prefix, hints, skip_pos):
    path = f"Step {type_name}"
    kids = [hint_node(path, prefix, k + 1, h) for k, h in enumerate(hints)]
    kids.append(button("Button Skip", "grey", (130, 48), skip_pos, "MainMenu.Tutorials.Skip", (0, 0)))
    # "type" names the component in a template: the step's TutorialType is "stepType".
    comp = {"type": "TutorialStep", "stepType": TYPES[type_name], "subSteps": [f"@{path}/Hint {k + 1}" for k in range(len(hints))],
            "btnSkip": f"@{path}/Button Skip"}
    return node(path, [rt(stretch=True), comp], kids, active=False)


def holder(name, holder_type, lessons, skip_pos, sorting):
    steps = [step_node(t, p, h, skip_pos) for t, p, h in lessons]
    return {"name": name,
            "components": [{"type": "RectTransform"},
                           {"type": "Canvas", "referenceResolution": [1280, 720], "sortingOrder": sorting},
                           {"type": holder_type, "mainSteps": [f"@Step {t}" for t, _, _ in lessons]}],
            "children": steps}


def menu_holder():
    """The menu's holder, an object of the "Menu" scene (gen_menu.py)."""
    return {"template": "UI/Tutorial Menu"}


def with_intro(panel):
    """Gives the main menu's panel its intro: a short settle of its scale,
    at whose end the first menu lesson due is shown. A panel that has an
    entry clip already gets the settle in that clip, so one clip's end
    shows the lesson."""
    settle = [{"channel": "scaleX", "keys": [[0, 0.92], [0.4, 1]]},
              {"channel": "scaleY", "keys": [[0, 0.92], [0.4, 1]]}]
    clip = next((c for c in panel["components"] if c.get("type") == "ClipAnimation"), None)
    if clip is None:
        panel["components"].append({"type": "ClipAnimation", "defaultClip": "Intro", "playAutomatically": True,
                                    "clips": [{"name": "Intro", "length": 0.4, "loop": False, "curves": settle}]})
    else:
        entry = next(c for c in clip["clips"] if c["name"] == clip["defaultClip"])
        entry["curves"] = settle + entry["curves"]
        entry["length"] = max(entry["length"], 0.4)
    panel["components"].append({"type": "MainMenuAnimationEvent", "heldBackBy": ["@Panel Daily Gift"]})
    return panel


def place_in_gameplay():
    """The battle's holder goes into the "GamePlay" scene after the HUDs."""
    path = os.path.join(ROOT, "Scenes", "GamePlay.json")
    with open(path, encoding="utf-8") as f:
        text_ = f.read()
    entry = '"template": "UI/Tutorial GamePlay"'
    if entry in text_:
        return
    anchor = '{\n      "template": "UI/HUD Survival"\n    }'
    if anchor not in text_:
        sys.exit("gen_tutorial: no HUD Survival object in " + path)
    text_ = text_.replace(anchor, anchor + ',\n    {\n      ' + entry + '\n    }', 1)
    json.loads(text_)
    with open(path, "w", encoding="utf-8") as f:
        f.write(text_)


def write_terms():
    for lang, k in (("English", 0), ("Persian", 1)):
        write_json(os.path.join(ROOT, "Localization", lang, "tutorial.json"),
                   {term: texts[k] for term, texts in sorted(TERMS.items())}, ensure_ascii=False)


def main():
    pictures()
    write_json(os.path.join(ROOT, "UI", "Tutorial Menu.json"),
               holder("Tutorial Menu", "TutorialMenuController", MENU_LESSONS, (1130, 14), 500), ensure_ascii=False)
    write_json(os.path.join(ROOT, "UI", "Tutorial GamePlay.json"),
               holder("Tutorial GamePlay", "TutorialGamePlayController", BATTLE_LESSONS, (90, 520), 500),
               ensure_ascii=False)
    write_terms()
    place_in_gameplay()


if __name__ == "__main__":
    main()
