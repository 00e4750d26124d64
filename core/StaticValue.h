/*
 * Gathers the names, numbers and paths that game code shares, so that a text is typed in one place
 * and used by identifier. StaticValue holds compile-time constants plus accessor functions for
 * what is known only at run time: the layer numbers and the store address. StaticValueGroups lists
 * the text and number constants again as pairs of identifier and value, so a check can loop over a
 * whole group. Those tables are written by hand: a changed value reaches them by itself, an added
 * constant does not. Layers, waits, colours, the default date and the store address are in no
 * table.
 */
#pragma once
// The game's constants: tags, scene names, ids, level offsets, costs, resource
// paths, quest keys and sound names, plus the few values fixed at first use
// (layer numbers, shared waits, colours, the default date, the store address).
// Paths name files on a case-sensitive file system: keep their letter case.
#include <string>

#include "engine/core/Coroutine.h"
#include "engine/core/Math.h"
#include "sdk/DateTime.h"

// Every member is static, so no object of the class is needed. The text constants are plain const
// char pointers: comparing two with == compares addresses, not letters, so compare through
// std::string_view, std::string or strcmp.
class StaticValue {
public:
    // Input
    static constexpr const char* JOYSTICK_HORIZONTAL = "Horizontal";
    static constexpr const char* JOYSTICK_VERTICAL = "Vertical";
    // The two axes have separate constants that hold the same 0.25 now. Changing one leaves the
    // other as it is, so change both when the axes should stay alike.
    static constexpr float VERTICAL_VALUE_CHANGE = 0.25f;
    static constexpr float HORIZONTAL_VALUE_CHANGE = 0.25f;

    // Tags
    static constexpr const char* TAG_NONE = "Untagged";
    static constexpr const char* TAG_MAP = "Map";
    // Tag texts are matched by their letters, so a tag changed here has to change wherever objects
    // are given that tag as well.
    static constexpr const char* TAG_PLAYER = "Player";
    static constexpr const char* TAG_ENEMY = "Enemy";
    // The text has a space where the identifier has an underscore. Use the constant, since a text
    // typed from the identifier would not match.
    static constexpr const char* TAG_DESTRUCTIBLE_OBSTACLE = "Destructible Obstacle";
    // The layer accessor LAYER_BULLET_DUDOD looks up the very same text. The tag and the layer are
    // still two separate settings of an object, and the two literals are not linked: renaming one
    // does not rename the other.
    static constexpr const char* TAG_BULLET_DUDOD = "Bullet Dudod";
    // Shares its text with the layer behind LAYER_BULLET_ENEMY, again as a separate literal.
    static constexpr const char* TAG_BULLET_ENEMY = "Bullet Enemy";
    static constexpr const char* TAG_FINISH = "Finish";
    // Close to, but not the same as, the layer text "Body Enemy" used by LAYER_BODY_ENEMY: the
    // word order differs, so neither text can stand in for the other.
    static constexpr const char* TAG_ENEMY_BODY_PART = "Enemy Body Part";
    // Mind the lower-case "out" in the text, and the space that the identifier does not show.
    static constexpr const char* TAG_GETOUT_VEHICLE = "Get out Vehicle";

    // Scenes and map names
    static constexpr const char* SCENE_LOADING = "Loading";
    // One word with two capitals and no space, although the identifier splits it in two.
    static constexpr const char* SCENE_GAME_PLAY = "GamePlay";
    static constexpr const char* SCENE_LOGIN = "Login";
    static constexpr const char* SCENE_MENU = "Menu";
    // From here on the values are map names in capitals, not scene names. They sit in the same
    // table as the scene names, so code that loops over that table to load or check scenes has to
    // leave out the entries whose identifier begins with NAME_.
    static constexpr const char* NAME_MAP_1_DESERT = "STORM DESERT";
    static constexpr const char* NAME_MAP_2_LAB = "MUTANT LAB";
    static constexpr const char* NAME_MAP_3_JUNGLE = "SILENT JUNGLE";

    // Ids
    static constexpr int DUDOD_ID_JOHN = 0;
    // Boss ids run from 1000 to 1005 without a gap. Every one of these six has a stat path named
    // FORMAT_PATH_BASE_STATS_BOSS_ further down; the boss monkey's minion has such a path too, but
    // no id here.
    static constexpr int ID_BOSS_MEGATRON = 1000;
    static constexpr int ID_BOSS_MEGATANK = 1001;
    static constexpr int ID_BOSS_VENOM = 1002;
    static constexpr int ID_BOSS_SUBMARINE = 1003;
    static constexpr int ID_BOSS_PROFESSOR = 1004;
    static constexpr int ID_BOSS_MONKEY = 1005;
    // Same number as DUDOD_ID_JOHN. An id is therefore unique only within its kind, and code that
    // keeps heroes and guns in one map needs the kind as part of the key. Zero is a real gun, so
    // it cannot serve as a mark for "no gun".
    static constexpr int GUN_ID_UZI = 0;
    static constexpr int GUN_ID_M4 = 1;
    static constexpr int GUN_ID_SCAR_H = 2;
    static constexpr int GUN_ID_AWP = 3;
    static constexpr int GUN_ID_SHOTGUN = 4;
    static constexpr int GUN_ID_P100 = 5;
    static constexpr int GUN_ID_BULLPUP = 6;
    static constexpr int GUN_ID_SNIPER_RIFLE = 7;
    static constexpr int GUN_ID_TESLA_MINI = 8;
    // Gun ids come in two runs, 0 to 8 and 100 to 108, with nine guns in each. The gap means an id
    // cannot be used directly as an index into an array of 18 guns: id 100 would be far past the
    // end, though it is the tenth gun listed.
    static constexpr int GUN_ID_SPREAD = 100;
    static constexpr int GUN_ID_ROCKET_CHASER = 101;
    static constexpr int GUN_ID_FAMAS = 102;
    static constexpr int GUN_ID_LASER = 103;
    static constexpr int GUN_ID_SPLIT = 104;
    static constexpr int GUN_ID_FIRE_BALL = 105;
    static constexpr int GUN_ID_TESLA = 106;
    static constexpr int GUN_ID_KAME_POWER = 107;
    static constexpr int GUN_ID_FLAME = 108;
    // Grenades use the 500s, clear of both gun runs, so a bare weapon id tells a grenade from a
    // gun.
    static constexpr int GRENADE_ID_F1 = 500;
    static constexpr int GRENADE_ID_TET_HOLIDAY = 501;
    // Melee weapons use the 600s. Across guns, grenades and melee weapons no number repeats, so
    // one weapon id can be looked up without its kind; a new weapon should keep that.
    static constexpr int MELEE_WEAPON_ID_KNIFE = 600;
    static constexpr int MELEE_WEAPON_ID_PAN = 601;
    static constexpr int MELEE_WEAPON_ID_GUITAR = 602;

    // Levels, costs and limits
    static constexpr int LEVEL_INCREASE_MODE_HARD = 2;
    // An offset to a level, like the one for the hard mode. Added to a level of 13 it gives 20,
    // which equals MAX_LEVEL_ENEMY; from 14 on the sum passes that limit, so the sum needs a bound
    // of its own. With the hard offset of 2 the same point is reached at 18.
    static constexpr int LEVEL_INCREASE_MODE_CRAZY = 7;
    // The highest enemy level. Enemy stat paths are built from a level, so raising this number
    // also calls for stat assets named for the added levels.
    static constexpr int MAX_LEVEL_ENEMY = 20;
    // Gems for one share. Together with the limit below, 5 gems times 5 shares make 25 gems at
    // most before the limit is reached.
    static constexpr int SHARE_FACEBOOK_GEM_REWARD = 5;
    static constexpr int SHARE_FACEBOOK_LIMIT_TIMES = 5;
    // Equal to the next constant only in value. The two are independent prices, so changing one
    // must not be done by changing the other.
    static constexpr int COST_REVIVE_BY_GEM = 30;
    // A price for a single point, not for a whole reset: 4 points come to 4 times 30, or 120 gems.
    static constexpr int COST_GEM_PER_POINT_RESET = 30;
    // Gems for one view. With the limit of 10 on the next line the views can bring 10 times 5, or
    // 50 gems.
    static constexpr int VIEW_INTERSTITIAL_GEM_REWARD = 5;
    static constexpr int VIEW_INTERSTITIAL_LIMIT_REWARD_TIMES = 10;
    // The first two entries are free, and the limit below is 5, which leaves three paid entries.
    // The three costs that follow cover exactly the 3rd, 4th and 5th. Raising the limit or
    // lowering this number leaves an entry that has no cost constant.
    static constexpr int TOURNAMENT_FREE_ENTRANCE = 2;
    static constexpr int TOURNAMENT_MAX_ENTRANCE = 5;
    // Each paid entry costs twice the one before: 75, 150, 300. A player who uses all five entries
    // pays 0 + 0 + 75 + 150 + 300, or 525 in total.
    static constexpr int COST_ENTRANCE_TOURNAMENT_3RD = 75;
    static constexpr int COST_ENTRANCE_TOURNAMENT_4TH = 150;
    static constexpr int COST_ENTRANCE_TOURNAMENT_5TH = 300;
    // The prices of the support items carry no currency in their names, unlike COST_REVIVE_BY_GEM.
    // Look at where a price is charged before comparing it with another.
    static constexpr int COST_SUPPORT_ITEM_HP = 40;
    static constexpr int COST_SUPPORT_ITEM_BOMB = 20;
    static constexpr int COST_SUPPORT_ITEM_BOOSTER = 10;
    // Far above the other three support prices, 5000 against 40, 20 and 10, so a formula meant for
    // all four items must not assume prices of a similar size.
    static constexpr int COST_SUPPORT_ITEM_GRENADE = 5000;
    // An amount, not a price, although it stands among the costs. Keep it out of any sum over the
    // item costs.
    static constexpr int SUPPORT_ITEM_GRENADE_INCREASE = 10;

    // Template, table and picture paths
    static constexpr const char* PATH_DUDOD_PREFAB = "Dudod/";
    // The paths that end in a slash are folders: the name of the wanted item has to be joined on
    // before loading. The slash is part of the value, so code that joins must not add a second
    // one.
    static constexpr const char* PATH_MAP_PREFAB = "Map/";
    // Join through std::string. Adding an int to a const char pointer compiles but moves the
    // pointer instead of appending: PATH_GUN_PREFAB + 2 is the text "n/", not "Gun/2".
    static constexpr const char* PATH_GUN_PREFAB = "Gun/";
    static constexpr const char* PATH_GRENADE_PREFAB = "Grenade/";
    // Folder names may hold spaces, as here. The space is part of the path and must not be turned
    // into an underscore, as it is in the identifier.
    static constexpr const char* PATH_MELEE_WEAPON_PREFAB = "Melee Weapon/";
    // A separate folder from the one of PATH_GUN_PREFAB, so the same gun can have a preview
    // template that differs from the one used in play. Grenades and melee weapons are split in the
    // same way.
    static constexpr const char* PATH_GUN_PREVIEW_PREFAB = "Gun Preview/";
    static constexpr const char* PATH_GRENADE_PREVIEW_PREFAB = "Grenade Preview/";
    static constexpr const char* PATH_MELEE_WEAPON_PREVIEW_PREFAB = "Melee Weapon Preview/";
    // A whole path, with nothing to join on. Like the "Settings/game" path given to
    // Resources::LoadJson for the store address, it is written without a file extension.
    static constexpr const char* PATH_JSON_STAGE_QUEST_DESCRIPTION = "JSON/Mix/stage_quest_description";
    static constexpr const char* PATH_JSON_RANK_NAME = "JSON/Mix/rank_name";
    static constexpr const char* PATH_JSON_TIPS = "JSON/Mix/tips";
    // The words of the file name come in another order than those of the identifier: the weapon
    // stands first in the file name. Search for the text, not the identifier, when looking for the
    // file.
    static constexpr const char* PATH_JSON_EXCHANGE_WEAPON_TO_GEM = "JSON/Mix/weapon_exchange_to_gem";
    // The one JSON path here that ends in a slash: it names a folder with a file to be chosen,
    // while its neighbours name single files. Loading it as it stands would ask for a path without
    // a file name.
    static constexpr const char* PATH_JSON_MAP_ENEMY_DATA = "JSON/Map Enemy Data/";
    // Not the same table as PATH_JSON_STATIC_CAMPAIGN_STAGE_DATA. This one lies in the Mix folder
    // and has "level" in its name; the other lies in the Static Data folder.
    static constexpr const char* PATH_JSON_CAMPAIGN_STAGE_LEVEL_DATA = "JSON/Mix/campaign_stage_level_data";
    // Despite STATIC in the identifier, the file lies in the tournament folder and its name has no
    // "static_" in front, unlike the files under Static Data.
    static constexpr const char* PATH_JSON_STATIC_TOURNAMENT_RANK_DATA = "JSON/Tournament Data/tournament_rank_data";
    // The file name begins with "tournament_", which the identifier leaves out.
    static constexpr const char* PATH_JSON_SURVIVAL_UNIT_SCORE_DATA =
        "JSON/Tournament Data/tournament_survival_unit_score_data";
    static constexpr const char* PATH_JSON_TOURNAMENT_TOP_RANK_REWARD =
        "JSON/Tournament Data/tournament_top_rank_reward_data";
    static constexpr const char* PATH_JSON_STATIC_RECOMMEND_GUN_DATA = "JSON/Static Data/static_recommend_gun_data";
    // Files in the Static Data folder are named "static_" plus the subject plus "_data". The
    // folder has a space and capitals, the file names have neither, and a case-sensitive file
    // system tells them apart.
    static constexpr const char* PATH_JSON_STATIC_GUN_DATA = "JSON/Static Data/static_gun_data";
    static constexpr const char* PATH_JSON_STATIC_GRENADE_DATA = "JSON/Static Data/static_grenade_data";
    static constexpr const char* PATH_JSON_STATIC_MELEE_WEAPON_DATA = "JSON/Static Data/static_melee_weapon_data";
    static constexpr const char* PATH_JSON_STATIC_DUDOD_DATA = "JSON/Static Data/static_dudod_data";
    static constexpr const char* PATH_JSON_STATIC_DUDOD_SKILL_DATA = "JSON/Static Data/static_dudod_skill_data";
    static constexpr const char* PATH_JSON_STATIC_CAMPAIGN_STAGE_DATA = "JSON/Static Data/static_campaign_stage_data";
    static constexpr const char* PATH_JSON_STATIC_CAMPAIGN_BOX_REWARD_DATA =
        "JSON/Static Data/static_campaign_box_reward_data";
    static constexpr const char* PATH_JSON_STATIC_BOOSTER_DATA = "JSON/Static Data/static_booster_data";
    static constexpr const char* PATH_JSON_STATIC_DAILY_QUEST_DATA = "JSON/Static Data/static_daily_quest_data";
    static constexpr const char* PATH_JSON_STATIC_ACHIEVEMENT_DATA = "JSON/Static Data/static_achievement_data";
    static constexpr const char* PATH_JSON_STATIC_RANK_DATA = "JSON/Static Data/static_rank_data";
    static constexpr const char* PATH_JSON_STATIC_FREE_GIFT_DATA = "JSON/Static Data/static_free_gift_data";
    // From here on the paths name the data of a new player. They are kept apart from the static
    // tables of the same subject: the guns, for example, have "static_gun_data" in one folder and
    // "new_player_gun_data" in the other. Swapping the two constants still compiles.
    static constexpr const char* PATH_JSON_NEW_PLAYER_PROFILE = "JSON/New Player Data/new_player_profile";
    static constexpr const char* PATH_JSON_NEW_PLAYER_CAMPAIGN_PROGRESS_DATA =
        "JSON/New Player Data/new_player_campaign_progress_data";
    // One of three campaign files whose names differ by a single word: progress, stage progress
    // and reward progress. Their identifiers differ in the same place, so check that word when
    // using one.
    static constexpr const char* PATH_JSON_NEW_PLAYER_CAMPAIGN_STAGE_PROGRESS_DATA =
        "JSON/New Player Data/new_player_campaign_stage_progress_data";
    static constexpr const char* PATH_JSON_NEW_PLAYER_CAMPAIGN_REWARD_PROGRESS_DATA =
        "JSON/New Player Data/new_player_campaign_reward_progress_data";
    // The file name has the plural "grenades", whereas the gun, melee weapon and booster files use
    // the singular. A name built by pattern from the subject would miss this file.
    static constexpr const char* PATH_JSON_NEW_PLAYER_GRENADE_DATA = "JSON/New Player Data/new_player_grenades_data";
    static constexpr const char* PATH_JSON_NEW_PLAYER_GUN_DATA = "JSON/New Player Data/new_player_gun_data";
    static constexpr const char* PATH_JSON_NEW_PLAYER_DUDOD_DATA = "JSON/New Player Data/new_player_dudod_data";
    static constexpr const char* PATH_JSON_NEW_PLAYER_DUDOD_SKILL_DATA =
        "JSON/New Player Data/new_player_dudod_skill_data";
    static constexpr const char* PATH_JSON_NEW_PLAYER_RESOURCES_DATA = "JSON/New Player Data/new_player_resources_data";
    static constexpr const char* PATH_JSON_NEW_PLAYER_MELEE_WEAPON_DATA =
        "JSON/New Player Data/new_player_melee_weapon_data";
    static constexpr const char* PATH_JSON_NEW_PLAYER_BOOSTER_DATA = "JSON/New Player Data/new_player_booster_data";
    // The file name ends without "_data", as does that of the new player's profile. It is a
    // different file from the booster data just above, which does have that ending.
    static constexpr const char* PATH_JSON_NEW_PLAYER_SELECTING_BOOSTER =
        "JSON/New Player Data/new_player_selecting_booster";
    static constexpr const char* PATH_JSON_NEW_PLAYER_DAILY_QUEST_DATA =
        "JSON/New Player Data/new_player_daily_quest_data";
    static constexpr const char* PATH_JSON_NEW_PLAYER_ACHIEVEMENT_DATA =
        "JSON/New Player Data/new_player_achievement_data";
    static constexpr const char* PATH_JSON_NEW_PLAYER_TUTORIAL_DATA = "JSON/New Player Data/new_player_tutorial_data";
    // Picture folders, each ending in a slash like the template folders. The folder for guns ends
    // in "Gun/" in both places, and only the leading "Sprites/" tells pictures from templates.
    static constexpr const char* PATH_IMAGE_GUN = "Sprites/Gun/";
    static constexpr const char* PATH_IMAGE_GRENADE = "Sprites/Grenade/";
    static constexpr const char* PATH_IMAGE_MELEE_WEAPON = "Sprites/Melee Weapon/";
    static constexpr const char* PATH_IMAGE_ENEMY_ICON = "Sprites/Enemy Icon/";
    // Locked and unlocked skills have a folder each. The state is chosen by the folder, so the
    // picture name joined on need not carry it.
    static constexpr const char* PATH_IMAGE_SKILL_LOCK = "Sprites/Skill Lock/";
    static constexpr const char* PATH_IMAGE_SKILL_UNLOCK = "Sprites/Skill Unlock/";
    static constexpr const char* PATH_IMAGE_RANK_ICON = "Sprites/Rank Icon/";
    // Tournament ranks have a picture folder of their own, apart from the one for the player's
    // rank icons above, so a rank picture must be asked for with the constant of its own kind.
    static constexpr const char* PATH_IMAGE_TOURNAMENT_RANK_ICON = "Sprites/Tournament Rank Icon/";
    // A complete path, although its identifier ends in _PREFAB like those of the template folders.
    // Nothing is to be joined on, and the same goes for the helicopter's path below.
    static constexpr const char* PATH_TRIGGER_POINT_BOMBER_PREFAB = "Objects/trigger_point_bomber";
    static constexpr const char* PATH_TRIGGER_POINT_HELICOPTER_PREFAB = "Objects/trigger_point_helicopter";

    // Stat asset paths ({0}: the level; for the hero {0}: hero id, {1}: level)
    static constexpr const char* FORMAT_PATH_BASE_STATS_DUDOD = "Scriptable Object/Dudod/{0}/dudod_{0}_lv{1}";
    // Takes the level alone as argument 0: level 3 gives "enemy_rifle_lv3". The hero's path above
    // takes two arguments and uses the first one twice: hero 0 at level 1 gives "Scriptable
    // Object/Dudod/0/dudod_0_lv1". Code that fills in the hero's path with the level alone would
    // put it in the place of the hero id.
    static constexpr const char* FORMAT_PATH_BASE_STATS_ENEMY_RIFLE =
        "Scriptable Object/Enemy/Enemy Rifle/enemy_rifle_lv{0}";
    // In the enemy paths the folder has capitals and spaces while the file has lower case and
    // underscores. A new enemy has to follow both spellings, since the path is not derived from
    // one name.
    static constexpr const char* FORMAT_PATH_BASE_STATS_ENEMY_GENERAL =
        "Scriptable Object/Enemy/Enemy General/enemy_general_lv{0}";
    static constexpr const char* FORMAT_PATH_BASE_STATS_ENEMY_GRENADE =
        "Scriptable Object/Enemy/Enemy Grenade/enemy_grenade_lv{0}";
    static constexpr const char* FORMAT_PATH_BASE_STATS_ENEMY_KNIFE =
        "Scriptable Object/Enemy/Enemy Knife/enemy_knife_lv{0}";
    static constexpr const char* FORMAT_PATH_BASE_STATS_ENEMY_HELICOPTER =
        "Scriptable Object/Enemy/Enemy Helicopter/enemy_helicopter_lv{0}";
    static constexpr const char* FORMAT_PATH_BASE_STATS_ENEMY_BOMBER =
        "Scriptable Object/Enemy/Enemy Bomber/enemy_bomber_lv{0}";
    static constexpr const char* FORMAT_PATH_BASE_STATS_ENEMY_TANK =
        "Scriptable Object/Enemy/Enemy Tank/enemy_tank_lv{0}";
    // The tank cannon is an enemy of its own with its own folder, not a part of the tank's stats.
    // Its folder name begins with "Enemy Tank" as well, so a search by the start of a name finds
    // both.
    static constexpr const char* FORMAT_PATH_BASE_STATS_ENEMY_TANK_CANNON =
        "Scriptable Object/Enemy/Enemy Tank Cannon/enemy_tank_cannon_lv{0}";
    static constexpr const char* FORMAT_PATH_BASE_STATS_ENEMY_SNIPER =
        "Scriptable Object/Enemy/Enemy Sniper/enemy_sniper_lv{0}";
    static constexpr const char* FORMAT_PATH_BASE_STATS_ENEMY_FIRE =
        "Scriptable Object/Enemy/Enemy Fire/enemy_fire_lv{0}";
    static constexpr const char* FORMAT_PATH_BASE_STATS_ENEMY_MARINE =
        "Scriptable Object/Enemy/Enemy Marine/enemy_marine_lv{0}";
    static constexpr const char* FORMAT_PATH_BASE_STATS_ENEMY_PARACHUTIST =
        "Scriptable Object/Enemy/Enemy Parachutist/enemy_parachutist_lv{0}";
    // Three monkeys have stats: this enemy, the boss, and the boss's minion. Each has a separate
    // folder, so pick the constant by its whole name.
    static constexpr const char* FORMAT_PATH_BASE_STATS_ENEMY_MONKEY =
        "Scriptable Object/Enemy/Enemy Monkey/enemy_monkey_lv{0}";
    static constexpr const char* FORMAT_PATH_BASE_STATS_ENEMY_SPIDER =
        "Scriptable Object/Enemy/Enemy Spider/enemy_spider_lv{0}";
    static constexpr const char* FORMAT_PATH_BASE_STATS_ENEMY_BAZOOKA =
        "Scriptable Object/Enemy/Enemy Bazooka/enemy_bazooka_lv{0}";
    // Bosses have levels in their paths just as enemies do, under a Boss folder beside the Enemy
    // folder. The paths are filled in with the level, not with the boss id.
    static constexpr const char* FORMAT_PATH_BASE_STATS_BOSS_MEGATRON =
        "Scriptable Object/Boss/Boss Megatron/boss_megatron_lv{0}";
    static constexpr const char* FORMAT_PATH_BASE_STATS_BOSS_MEGATANK =
        "Scriptable Object/Boss/Boss Megatank/boss_megatank_lv{0}";
    static constexpr const char* FORMAT_PATH_BASE_STATS_BOSS_VENOM =
        "Scriptable Object/Boss/Boss Venom/boss_venom_lv{0}";
    static constexpr const char* FORMAT_PATH_BASE_STATS_BOSS_SUBMARINE =
        "Scriptable Object/Boss/Boss Submarine/boss_submarine_lv{0}";
    static constexpr const char* FORMAT_PATH_BASE_STATS_BOSS_PROFESSOR =
        "Scriptable Object/Boss/Boss Professor/boss_professor_lv{0}";
    static constexpr const char* FORMAT_PATH_BASE_STATS_BOSS_MONKEY =
        "Scriptable Object/Boss/Boss Monkey/boss_monkey_lv{0}";
    // The minion has its own stat assets, so changing the boss monkey's stats does not change it.
    // The file name begins with "boss_monkey_", and only the word "minion" separates it from the
    // boss.
    static constexpr const char* FORMAT_PATH_BASE_STATS_BOSS_MONKEY_MINION =
        "Scriptable Object/Boss/Boss Monkey Minion/boss_monkey_minion_lv{0}";
    static constexpr const char* FORMAT_PATH_BASE_STATS_GUN_UZI = "Scriptable Object/Gun/Uzi/gun_uzi_lv{0}";
    // Folder and file do not share a name: the folder is "M4CQB" and the file keeps a capital M in
    // "gun_M4". Both spellings matter on a case-sensitive file system.
    static constexpr const char* FORMAT_PATH_BASE_STATS_GUN_M4 = "Scriptable Object/Gun/M4CQB/gun_M4_lv{0}";
    // The folder joins the name into "ScarH" while the file splits it and keeps the capital H.
    // Lowering the whole file name would break the path.
    static constexpr const char* FORMAT_PATH_BASE_STATS_GUN_SCAR_H = "Scriptable Object/Gun/ScarH/gun_scar_H_lv{0}";
    // Capitals in the folder, lower case in the file: "AWP" and "gun_awp".
    static constexpr const char* FORMAT_PATH_BASE_STATS_GUN_AWP = "Scriptable Object/Gun/AWP/gun_awp_lv{0}";
    // The only gun whose file name lacks the leading "gun_"; its identifier lacks GUN_ in the same
    // way. A path built by pattern from the other guns would not reach it.
    static constexpr const char* FORMAT_PATH_BASE_STATS_SHOTGUN = "Scriptable Object/Gun/Shotgun/shotgun_lv{0}";
    static constexpr const char* FORMAT_PATH_BASE_STATS_GUN_P100 = "Scriptable Object/Gun/P100/gun_p100_lv{0}";
    static constexpr const char* FORMAT_PATH_BASE_STATS_GUN_BULLPUP = "Scriptable Object/Gun/Bullpup/gun_bullpup_lv{0}";
    static constexpr const char* FORMAT_PATH_BASE_STATS_GUN_SNIPER_RIFLE =
        "Scriptable Object/Gun/Sniper Rifle/gun_sniper_rifle_lv{0}";
    // A different gun from the Tesla further down. Their ids are 8 and 106, and each has its own
    // folder and file name.
    static constexpr const char* FORMAT_PATH_BASE_STATS_GUN_TESLA_MINI =
        "Scriptable Object/Gun/Tesla Mini/gun_tesla_mini_lv{0}";
    static constexpr const char* FORMAT_PATH_BASE_STATS_GUN_SPREAD = "Scriptable Object/Gun/Spread/gun_spread_lv{0}";
    static constexpr const char* FORMAT_PATH_BASE_STATS_GUN_ROCKET_CHASER =
        "Scriptable Object/Gun/Rocket Chaser/gun_rocket_chaser_lv{0}";
    static constexpr const char* FORMAT_PATH_BASE_STATS_GUN_FAMAS = "Scriptable Object/Gun/Famas/gun_famas_lv{0}";
    static constexpr const char* FORMAT_PATH_BASE_STATS_GUN_LASER = "Scriptable Object/Gun/Laser/gun_laser_lv{0}";
    static constexpr const char* FORMAT_PATH_BASE_STATS_GUN_SPLIT = "Scriptable Object/Gun/Split/gun_split_lv{0}";
    static constexpr const char* FORMAT_PATH_BASE_STATS_GUN_FIRE_BALL =
        "Scriptable Object/Gun/Fire Ball/gun_fire_ball_lv{0}";
    static constexpr const char* FORMAT_PATH_BASE_STATS_GUN_TESLA = "Scriptable Object/Gun/Tesla/gun_tesla_lv{0}";
    static constexpr const char* FORMAT_PATH_BASE_STATS_GUN_KAME_POWER =
        "Scriptable Object/Gun/Kame Power/gun_kame_power_lv{0}";
    static constexpr const char* FORMAT_PATH_BASE_STATS_GUN_FLAME = "Scriptable Object/Gun/Flame/gun_flame_lv{0}";
    // The grenade without a special name is stored as "Grenade Base". Every grenade id in this
    // class has a stat path: there are two ids and two paths, this one and the next.
    static constexpr const char* FORMAT_PATH_BASE_STATS_GRENADE =
        "Scriptable Object/Grenade/Grenade Base/grenade_base_lv{0}";
    // Note the capital T inside the file name, "grenade_Tet", which breaks with the lower case of
    // "grenade_base" above. It has to stay as long as the file is named so.
    static constexpr const char* FORMAT_PATH_BASE_STATS_GRENADE_TET =
        "Scriptable Object/Grenade/Grenade Tet/grenade_Tet_lv{0}";
    // The three melee files carry just the weapon's name, with no prefix for the kind, so only the
    // folder "Melee Weapon" tells what they belong to.
    static constexpr const char* FORMAT_PATH_BASE_STATS_KNIFE = "Scriptable Object/Melee Weapon/Knife/knife_lv{0}";
    static constexpr const char* FORMAT_PATH_BASE_STATS_PAN = "Scriptable Object/Melee Weapon/Pan/pan_lv{0}";
    static constexpr const char* FORMAT_PATH_BASE_STATS_GUITAR = "Scriptable Object/Melee Weapon/Guitar/guitar_lv{0}";

    // Stage quest description keys
    static constexpr const char* KEY_DESCRIPTION_QUEST_FINISH_STAGE = "finish_stage";
    // Begins with the whole text of the key before it. Keys have to be compared in full: a test
    // for the start "finish_stage" would accept this key and the one without revive as well.
    static constexpr const char* KEY_DESCRIPTION_QUEST_FINISH_STAGE_IN_TIME = "finish_stage_in_time";
    static constexpr const char* KEY_DESCRIPTION_QUEST_FINISH_STAGE_WITHOUT_REVIVE = "finish_stage_without_revive";
    static constexpr const char* KEY_DESCRIPTION_QUEST_COMBO_KILL = "combo_kill";
    // Extends the plain combo key in the same way, so a search by the start of the text would mix
    // the two up.
    static constexpr const char* KEY_DESCRIPTION_QUEST_COMBO_KILL_BY_SPECIAL_GUN = "combo_kill_by_special_gun";
    static constexpr const char* KEY_DESCRIPTION_QUEST_KILL_ENEMY_BY_GRENADE = "kill_enemy_by_grenade";
    static constexpr const char* KEY_DESCRIPTION_QUEST_KILL_ENEMY_BY_KNIFE = "kill_enemy_by_knife";
    static constexpr const char* KEY_DESCRIPTION_QUEST_KILL_ENEMY_BY_SPECIAL_GUN = "kill_enemy_by_special_gun";
    static constexpr const char* KEY_DESCRIPTION_QUEST_KILL_FINAL_BOSS = "kill_final_boss";
    // The timed form of the key above. The limit in seconds is not part of the key, so it has to
    // come from somewhere other than this text.
    static constexpr const char* KEY_DESCRIPTION_QUEST_KILL_FINAL_BOSS_IN_TIME = "kill_final_boss_in_time";
    static constexpr const char* KEY_DESCRIPTION_QUEST_KILL_TANK_BY_GRENADE = "kill_tank_by_grenade";
    static constexpr const char* KEY_DESCRIPTION_QUEST_REMAINING_HP = "remaining_hp";
    static constexpr const char* KEY_DESCRIPTION_QUEST_BOAT_NOT_HIT_OBSTACLE = "boat_not_hit_obstacle";
    static constexpr const char* KEY_DESCRIPTION_QUEST_USE_BOOSTER_DAMAGE = "use_booster_damage";
    static constexpr const char* KEY_DESCRIPTION_QUEST_USE_GRENADES = "use_grenades";
    // The identifier lacks the word QUEST that the other keys carry, but it belongs to the same
    // group and is listed in the same table. A search for KEY_DESCRIPTION_QUEST_ does not find it.
    static constexpr const char* KEY_DESCRIPTION_KILL_BOSS_MONKEY_BY_GRENADE = "kill_boss_monkey_by_grenade";

    // Sound names
    static constexpr const char* SOUND_MUSIC_SURVIVAL = "music_survival";
    // Music names are for SoundManager::PlayMusic and PlayMusicFromBeginning, which look only
    // among the clips in musicClips. The text has to equal the name of the clip itself, since the
    // manager's tables are keyed by that name.
    static constexpr const char* SOUND_MUSIC_MAP_1 = "music_map_1";
    static constexpr const char* SOUND_MUSIC_MAP_2 = "music_map_2";
    static constexpr const char* SOUND_MUSIC_MAP_3 = "music_map_3";
    static constexpr const char* SOUND_MUSIC_BOSS = "music_boss";
    static constexpr const char* SOUND_MUSIC_MENU = "music_menu";
    // SoundManager sets every music clip to loop, and this one is no exception: played as music,
    // it repeats until it is stopped or another clip replaces it.
    static constexpr const char* SOUND_MUSIC_WIN = "music_win";
    static constexpr const char* SOUND_MUSIC_LOSE = "music_lose";
    // From here on the names are for SoundManager::PlaySfx and GetAudioClip, which search the
    // sfxClips alone. Given to PlayMusic, such a name is looked up in the other table, and when it
    // is not there the call logs an error and plays nothing.
    static constexpr const char* SOUND_SFX_CARTOUCHE = "sfx_cartouche";
    static constexpr const char* SOUND_SFX_EXPLOSIVE = "sfx_explosive";
    static constexpr const char* SOUND_SFX_THROW_GRENADE = "sfx_throw_grenade";
    static constexpr const char* SOUND_SFX_MILITARY_ALARM = "sfx_military_alarm";
    static constexpr const char* SOUND_SFX_WARNING = "sfx_warning";
    static constexpr const char* SOUND_SFX_DOOR_OPEN = "sfx_door_open";
    static constexpr const char* SOUND_SFX_DOOR_CLOSE = "sfx_door_close";
    static constexpr const char* SOUND_SFX_TRIGGER_WATER = "sfx_trigger_water";
    static constexpr const char* SOUND_SFX_PLANE_MOVE = "sfx_plane_move";
    // The spoken lines count as effects, as their prefix says. They share the effects player, so
    // SetVolume on that player and StopSfx reach them together with all other effects.
    static constexpr const char* SOUND_SFX_VOICE_VICTORY = "sfx_voice_victory";
    static constexpr const char* SOUND_SFX_VOICE_GAME_OVER = "sfx_voice_game_over";
    static constexpr const char* SOUND_SFX_TEXT_TYPING = "sfx_text_typing";
    static constexpr const char* SOUND_SFX_GET_REWARD = "sfx_get_reward";
    static constexpr const char* SOUND_SFX_PURCHASE_SUCCESS = "sfx_purchase_success";
    static constexpr const char* SOUND_SFX_SHOW_DIALOG = "sfx_show_dialog";
    static constexpr const char* SOUND_SFX_UPGRADE_SUCCESS = "sfx_upgrade_success";
    static constexpr const char* SOUND_SFX_SHOW_DAILY_GIFT = "sfx_show_daily_gift";
    static constexpr const char* SOUND_SFX_EQUIP_WEAPON = "sfx_equip_weapon";
    static constexpr const char* SOUND_SFX_START_MISSION = "sfx_start_mission";
    // The identifier spells the number out, while the clip name has a digit and the word "get":
    // "sfx_get_1_star". The next two follow the same form, so for counts from 1 to 3 the names
    // differ in the digit alone.
    static constexpr const char* SOUND_SFX_ONE_STAR = "sfx_get_1_star";
    static constexpr const char* SOUND_SFX_TWO_STAR = "sfx_get_2_star";
    static constexpr const char* SOUND_SFX_THREE_STAR = "sfx_get_3_star";
    static constexpr const char* SOUND_SFX_CRITICAL_HIT = "sfx_critical_hit";

    // Layer numbers of the named layers, looked up once in the engine's layer table.
    static int LAYER_DEFAULT();
    // Gives -1 when the layer table lacks the name, and goes on giving it, as the first answer is
    // kept. Test for a negative number before shifting by it to build a mask: a shift by -1 is
    // undefined in C++. For the same reason the table must be filled before the first call.
    static int LAYER_OBSTACLE();
    static int LAYER_GROUND();
    // Body and foot are two layers of the enemy. A mask meant to reach both needs both numbers,
    // for instance (1 << body) | (1 << foot).
    static int LAYER_BODY_ENEMY();
    static int LAYER_FOOT_ENEMY();
    static int LAYER_VEHICLE_ENEMY();
    // The layer of the same text as TAG_BULLET_DUDOD. It returns a number for masks and layer
    // checks, whereas the tag is text.
    static int LAYER_BULLET_DUDOD();
    // Like the other layer accessors, this is a call made at run time. Its result cannot be a case
    // label, an array size or part of a static_assert; use an if chain where a switch would need
    // it.
    static int LAYER_BULLET_ENEMY();

    // Shared waits in game time, for every routine that waits so long.
    static constexpr engine::WaitForSeconds waitHalfSec{0.5f};
    // The object is constant, so a routine that waits on it cannot change the length for the
    // others.
    static constexpr engine::WaitForSeconds waitOneSec{1.0f};
    static constexpr engine::WaitForSeconds waitTwoSec{2.0f};

    // Prices the player cannot pay are drawn in this colour.
    static constexpr engine::Color colorNotEnoughMoney{0.96f, 0.18f, 0.38f, 1.0f};
    // The same colour in bytes, written by hand and not computed from the line above. The pair is
    // close but not exactly equal: 0.96 times 255 is 244.8 beside 245, while 0.38 times 255 is
    // 96.9 beside 98. A change of colour has to be made in both.
    static constexpr engine::Color32 color32NotEnoughMoney{245, 45, 98, 255};

    // Default of the profile's dates.
    static constexpr DateTime defaultDate{1991, 11, 9, 0, 0, 0};

    // The game's store page address: the setting "storeUrl" of "Settings/game",
    // read once; empty (and logged) when the setting is missing.
    static const std::string& storeUrl();
};

// The constants by group, for checks over a whole group (distinct sound
// names, every stat path taking a level...).
struct StaticValueEntryText {
    // The constant's identifier as text, for messages of a check. It is typed by hand next to the
    // value, and the compiler does not compare the two: after a rename an old text can stay here
    // unnoticed.
    const char* name;
    // Points at the constant's own literal, which lives as long as the program. Nothing is copied,
    // and nothing is to be freed.
    const char* value;
};
// There is one entry type for each type of value, so ints and floats cannot share a table, and a
// loop over one table needs no test of the type.
struct StaticValueEntryInt {
    const char* name;
    int value;
};
struct StaticValueEntryFloat {
    const char* name;
    // Compare it with care: 0.25 is exact in binary, but a value such as 0.1 would not be.
    float value;
};

// The tables are constexpr, so a check can run while compiling as well as in a test. Removing a
// constant from StaticValue breaks the build here, which points at the entry to remove. Adding one
// gives no such sign: without an entry of its own it is passed over by every check on its group.
struct StaticValueGroups {
    // Kept apart from the float values of the same section, since an entry holds one type of
    // value.
    static constexpr StaticValueEntryText InputTexts[] = {
        {"JOYSTICK_HORIZONTAL", StaticValue::JOYSTICK_HORIZONTAL},
        {"JOYSTICK_VERTICAL", StaticValue::JOYSTICK_VERTICAL},
    };
    // Both values are the same at present, so a check for distinct values does not fit this table.
    static constexpr StaticValueEntryFloat InputFloats[] = {
        {"VERTICAL_VALUE_CHANGE", StaticValue::VERTICAL_VALUE_CHANGE},
        {"HORIZONTAL_VALUE_CHANGE", StaticValue::HORIZONTAL_VALUE_CHANGE},
    };
    // Here a check for distinct texts does make sense: with two equal tags, a test for one would
    // accept objects of the other.
    static constexpr StaticValueEntryText Tags[] = {
        {"TAG_NONE", StaticValue::TAG_NONE},
        {"TAG_MAP", StaticValue::TAG_MAP},
        {"TAG_PLAYER", StaticValue::TAG_PLAYER},
        {"TAG_ENEMY", StaticValue::TAG_ENEMY},
        {"TAG_DESTRUCTIBLE_OBSTACLE", StaticValue::TAG_DESTRUCTIBLE_OBSTACLE},
        {"TAG_BULLET_DUDOD", StaticValue::TAG_BULLET_DUDOD},
        {"TAG_BULLET_ENEMY", StaticValue::TAG_BULLET_ENEMY},
        {"TAG_FINISH", StaticValue::TAG_FINISH},
        {"TAG_ENEMY_BODY_PART", StaticValue::TAG_ENEMY_BODY_PART},
        {"TAG_GETOUT_VEHICLE", StaticValue::TAG_GETOUT_VEHICLE},
    };
    // Holds four scene names followed by three map names. Only the first four can be expected to
    // match scenes.
    static constexpr StaticValueEntryText Scenes[] = {
        {"SCENE_LOADING", StaticValue::SCENE_LOADING},
        {"SCENE_GAME_PLAY", StaticValue::SCENE_GAME_PLAY},
        {"SCENE_LOGIN", StaticValue::SCENE_LOGIN},
        {"SCENE_MENU", StaticValue::SCENE_MENU},
        {"NAME_MAP_1_DESERT", StaticValue::NAME_MAP_1_DESERT},
        {"NAME_MAP_2_LAB", StaticValue::NAME_MAP_2_LAB},
        {"NAME_MAP_3_JUNGLE", StaticValue::NAME_MAP_3_JUNGLE},
    };
    // Holds ids of several kinds one after another: hero, bosses, guns, grenades, melee weapons. A
    // check for distinct numbers over the whole table fails, since the hero and the first gun are
    // both 0; run it for each kind, chosen by the start of the identifier.
    static constexpr StaticValueEntryInt Ids[] = {
        {"DUDOD_ID_JOHN", StaticValue::DUDOD_ID_JOHN},
        {"ID_BOSS_MEGATRON", StaticValue::ID_BOSS_MEGATRON},
        {"ID_BOSS_MEGATANK", StaticValue::ID_BOSS_MEGATANK},
        {"ID_BOSS_VENOM", StaticValue::ID_BOSS_VENOM},
        {"ID_BOSS_SUBMARINE", StaticValue::ID_BOSS_SUBMARINE},
        {"ID_BOSS_PROFESSOR", StaticValue::ID_BOSS_PROFESSOR},
        {"ID_BOSS_MONKEY", StaticValue::ID_BOSS_MONKEY},
        {"GUN_ID_UZI", StaticValue::GUN_ID_UZI},
        {"GUN_ID_M4", StaticValue::GUN_ID_M4},
        {"GUN_ID_SCAR_H", StaticValue::GUN_ID_SCAR_H},
        {"GUN_ID_AWP", StaticValue::GUN_ID_AWP},
        {"GUN_ID_SHOTGUN", StaticValue::GUN_ID_SHOTGUN},
        {"GUN_ID_P100", StaticValue::GUN_ID_P100},
        {"GUN_ID_BULLPUP", StaticValue::GUN_ID_BULLPUP},
        {"GUN_ID_SNIPER_RIFLE", StaticValue::GUN_ID_SNIPER_RIFLE},
        {"GUN_ID_TESLA_MINI", StaticValue::GUN_ID_TESLA_MINI},
        {"GUN_ID_SPREAD", StaticValue::GUN_ID_SPREAD},
        {"GUN_ID_ROCKET_CHASER", StaticValue::GUN_ID_ROCKET_CHASER},
        {"GUN_ID_FAMAS", StaticValue::GUN_ID_FAMAS},
        {"GUN_ID_LASER", StaticValue::GUN_ID_LASER},
        {"GUN_ID_SPLIT", StaticValue::GUN_ID_SPLIT},
        {"GUN_ID_FIRE_BALL", StaticValue::GUN_ID_FIRE_BALL},
        {"GUN_ID_TESLA", StaticValue::GUN_ID_TESLA},
        {"GUN_ID_KAME_POWER", StaticValue::GUN_ID_KAME_POWER},
        {"GUN_ID_FLAME", StaticValue::GUN_ID_FLAME},
        {"GRENADE_ID_F1", StaticValue::GRENADE_ID_F1},
        {"GRENADE_ID_TET_HOLIDAY", StaticValue::GRENADE_ID_TET_HOLIDAY},
        {"MELEE_WEAPON_ID_KNIFE", StaticValue::MELEE_WEAPON_ID_KNIFE},
        {"MELEE_WEAPON_ID_PAN", StaticValue::MELEE_WEAPON_ID_PAN},
        {"MELEE_WEAPON_ID_GUITAR", StaticValue::MELEE_WEAPON_ID_GUITAR},
    };
    // Mixes level offsets, rewards, prices and counts, so the numbers have no common unit and
    // several repeat, such as 5, 10 and 30. A check that suits all of them is one of sign: each
    // value is above zero.
    static constexpr StaticValueEntryInt Limits[] = {
        {"LEVEL_INCREASE_MODE_HARD", StaticValue::LEVEL_INCREASE_MODE_HARD},
        {"LEVEL_INCREASE_MODE_CRAZY", StaticValue::LEVEL_INCREASE_MODE_CRAZY},
        {"MAX_LEVEL_ENEMY", StaticValue::MAX_LEVEL_ENEMY},
        {"SHARE_FACEBOOK_GEM_REWARD", StaticValue::SHARE_FACEBOOK_GEM_REWARD},
        {"SHARE_FACEBOOK_LIMIT_TIMES", StaticValue::SHARE_FACEBOOK_LIMIT_TIMES},
        {"COST_REVIVE_BY_GEM", StaticValue::COST_REVIVE_BY_GEM},
        {"COST_GEM_PER_POINT_RESET", StaticValue::COST_GEM_PER_POINT_RESET},
        {"VIEW_INTERSTITIAL_GEM_REWARD", StaticValue::VIEW_INTERSTITIAL_GEM_REWARD},
        {"VIEW_INTERSTITIAL_LIMIT_REWARD_TIMES", StaticValue::VIEW_INTERSTITIAL_LIMIT_REWARD_TIMES},
        {"TOURNAMENT_FREE_ENTRANCE", StaticValue::TOURNAMENT_FREE_ENTRANCE},
        {"TOURNAMENT_MAX_ENTRANCE", StaticValue::TOURNAMENT_MAX_ENTRANCE},
        {"COST_ENTRANCE_TOURNAMENT_3RD", StaticValue::COST_ENTRANCE_TOURNAMENT_3RD},
        {"COST_ENTRANCE_TOURNAMENT_4TH", StaticValue::COST_ENTRANCE_TOURNAMENT_4TH},
        {"COST_ENTRANCE_TOURNAMENT_5TH", StaticValue::COST_ENTRANCE_TOURNAMENT_5TH},
        {"COST_SUPPORT_ITEM_HP", StaticValue::COST_SUPPORT_ITEM_HP},
        {"COST_SUPPORT_ITEM_BOMB", StaticValue::COST_SUPPORT_ITEM_BOMB},
        {"COST_SUPPORT_ITEM_BOOSTER", StaticValue::COST_SUPPORT_ITEM_BOOSTER},
        {"COST_SUPPORT_ITEM_GRENADE", StaticValue::COST_SUPPORT_ITEM_GRENADE},
        {"SUPPORT_ITEM_GRENADE_INCREASE", StaticValue::SUPPORT_ITEM_GRENADE_INCREASE},
    };
    // Holds both folders and whole paths. A check that opens each value as a file has to treat
    // those ending in a slash differently: 17 of the 55 are folders, and the other 38 name one
    // asset each.
    static constexpr StaticValueEntryText Paths[] = {
        {"PATH_DUDOD_PREFAB", StaticValue::PATH_DUDOD_PREFAB},
        {"PATH_MAP_PREFAB", StaticValue::PATH_MAP_PREFAB},
        {"PATH_GUN_PREFAB", StaticValue::PATH_GUN_PREFAB},
        {"PATH_GRENADE_PREFAB", StaticValue::PATH_GRENADE_PREFAB},
        {"PATH_MELEE_WEAPON_PREFAB", StaticValue::PATH_MELEE_WEAPON_PREFAB},
        {"PATH_GUN_PREVIEW_PREFAB", StaticValue::PATH_GUN_PREVIEW_PREFAB},
        {"PATH_GRENADE_PREVIEW_PREFAB", StaticValue::PATH_GRENADE_PREVIEW_PREFAB},
        {"PATH_MELEE_WEAPON_PREVIEW_PREFAB", StaticValue::PATH_MELEE_WEAPON_PREVIEW_PREFAB},
        {"PATH_JSON_STAGE_QUEST_DESCRIPTION", StaticValue::PATH_JSON_STAGE_QUEST_DESCRIPTION},
        {"PATH_JSON_RANK_NAME", StaticValue::PATH_JSON_RANK_NAME},
        {"PATH_JSON_TIPS", StaticValue::PATH_JSON_TIPS},
        {"PATH_JSON_EXCHANGE_WEAPON_TO_GEM", StaticValue::PATH_JSON_EXCHANGE_WEAPON_TO_GEM},
        {"PATH_JSON_MAP_ENEMY_DATA", StaticValue::PATH_JSON_MAP_ENEMY_DATA},
        {"PATH_JSON_CAMPAIGN_STAGE_LEVEL_DATA", StaticValue::PATH_JSON_CAMPAIGN_STAGE_LEVEL_DATA},
        {"PATH_JSON_STATIC_TOURNAMENT_RANK_DATA", StaticValue::PATH_JSON_STATIC_TOURNAMENT_RANK_DATA},
        {"PATH_JSON_SURVIVAL_UNIT_SCORE_DATA", StaticValue::PATH_JSON_SURVIVAL_UNIT_SCORE_DATA},
        {"PATH_JSON_TOURNAMENT_TOP_RANK_REWARD", StaticValue::PATH_JSON_TOURNAMENT_TOP_RANK_REWARD},
        {"PATH_JSON_STATIC_RECOMMEND_GUN_DATA", StaticValue::PATH_JSON_STATIC_RECOMMEND_GUN_DATA},
        {"PATH_JSON_STATIC_GUN_DATA", StaticValue::PATH_JSON_STATIC_GUN_DATA},
        {"PATH_JSON_STATIC_GRENADE_DATA", StaticValue::PATH_JSON_STATIC_GRENADE_DATA},
        {"PATH_JSON_STATIC_MELEE_WEAPON_DATA", StaticValue::PATH_JSON_STATIC_MELEE_WEAPON_DATA},
        {"PATH_JSON_STATIC_DUDOD_DATA", StaticValue::PATH_JSON_STATIC_DUDOD_DATA},
        {"PATH_JSON_STATIC_DUDOD_SKILL_DATA", StaticValue::PATH_JSON_STATIC_DUDOD_SKILL_DATA},
        {"PATH_JSON_STATIC_CAMPAIGN_STAGE_DATA", StaticValue::PATH_JSON_STATIC_CAMPAIGN_STAGE_DATA},
        {"PATH_JSON_STATIC_CAMPAIGN_BOX_REWARD_DATA", StaticValue::PATH_JSON_STATIC_CAMPAIGN_BOX_REWARD_DATA},
        {"PATH_JSON_STATIC_BOOSTER_DATA", StaticValue::PATH_JSON_STATIC_BOOSTER_DATA},
        {"PATH_JSON_STATIC_DAILY_QUEST_DATA", StaticValue::PATH_JSON_STATIC_DAILY_QUEST_DATA},
        {"PATH_JSON_STATIC_ACHIEVEMENT_DATA", StaticValue::PATH_JSON_STATIC_ACHIEVEMENT_DATA},
        {"PATH_JSON_STATIC_RANK_DATA", StaticValue::PATH_JSON_STATIC_RANK_DATA},
        {"PATH_JSON_STATIC_FREE_GIFT_DATA", StaticValue::PATH_JSON_STATIC_FREE_GIFT_DATA},
        {"PATH_JSON_NEW_PLAYER_PROFILE", StaticValue::PATH_JSON_NEW_PLAYER_PROFILE},
        {"PATH_JSON_NEW_PLAYER_CAMPAIGN_PROGRESS_DATA", StaticValue::PATH_JSON_NEW_PLAYER_CAMPAIGN_PROGRESS_DATA},
        {"PATH_JSON_NEW_PLAYER_CAMPAIGN_STAGE_PROGRESS_DATA",
         StaticValue::PATH_JSON_NEW_PLAYER_CAMPAIGN_STAGE_PROGRESS_DATA},
        {"PATH_JSON_NEW_PLAYER_CAMPAIGN_REWARD_PROGRESS_DATA",
         StaticValue::PATH_JSON_NEW_PLAYER_CAMPAIGN_REWARD_PROGRESS_DATA},
        {"PATH_JSON_NEW_PLAYER_GRENADE_DATA", StaticValue::PATH_JSON_NEW_PLAYER_GRENADE_DATA},
        {"PATH_JSON_NEW_PLAYER_GUN_DATA", StaticValue::PATH_JSON_NEW_PLAYER_GUN_DATA},
        {"PATH_JSON_NEW_PLAYER_DUDOD_DATA", StaticValue::PATH_JSON_NEW_PLAYER_DUDOD_DATA},
        {"PATH_JSON_NEW_PLAYER_DUDOD_SKILL_DATA", StaticValue::PATH_JSON_NEW_PLAYER_DUDOD_SKILL_DATA},
        {"PATH_JSON_NEW_PLAYER_RESOURCES_DATA", StaticValue::PATH_JSON_NEW_PLAYER_RESOURCES_DATA},
        {"PATH_JSON_NEW_PLAYER_MELEE_WEAPON_DATA", StaticValue::PATH_JSON_NEW_PLAYER_MELEE_WEAPON_DATA},
        {"PATH_JSON_NEW_PLAYER_BOOSTER_DATA", StaticValue::PATH_JSON_NEW_PLAYER_BOOSTER_DATA},
        {"PATH_JSON_NEW_PLAYER_SELECTING_BOOSTER", StaticValue::PATH_JSON_NEW_PLAYER_SELECTING_BOOSTER},
        {"PATH_JSON_NEW_PLAYER_DAILY_QUEST_DATA", StaticValue::PATH_JSON_NEW_PLAYER_DAILY_QUEST_DATA},
        {"PATH_JSON_NEW_PLAYER_ACHIEVEMENT_DATA", StaticValue::PATH_JSON_NEW_PLAYER_ACHIEVEMENT_DATA},
        {"PATH_JSON_NEW_PLAYER_TUTORIAL_DATA", StaticValue::PATH_JSON_NEW_PLAYER_TUTORIAL_DATA},
        {"PATH_IMAGE_GUN", StaticValue::PATH_IMAGE_GUN},
        {"PATH_IMAGE_GRENADE", StaticValue::PATH_IMAGE_GRENADE},
        {"PATH_IMAGE_MELEE_WEAPON", StaticValue::PATH_IMAGE_MELEE_WEAPON},
        {"PATH_IMAGE_ENEMY_ICON", StaticValue::PATH_IMAGE_ENEMY_ICON},
        {"PATH_IMAGE_SKILL_LOCK", StaticValue::PATH_IMAGE_SKILL_LOCK},
        {"PATH_IMAGE_SKILL_UNLOCK", StaticValue::PATH_IMAGE_SKILL_UNLOCK},
        {"PATH_IMAGE_RANK_ICON", StaticValue::PATH_IMAGE_RANK_ICON},
        {"PATH_IMAGE_TOURNAMENT_RANK_ICON", StaticValue::PATH_IMAGE_TOURNAMENT_RANK_ICON},
        {"PATH_TRIGGER_POINT_BOMBER_PREFAB", StaticValue::PATH_TRIGGER_POINT_BOMBER_PREFAB},
        {"PATH_TRIGGER_POINT_HELICOPTER_PREFAB", StaticValue::PATH_TRIGGER_POINT_HELICOPTER_PREFAB},
    };
    // Every text has {0}, but in the first entry that stands for the hero id and the level is {1}.
    // A check that each path takes a level must treat that entry by itself, or it would pass the
    // hero's path for the wrong reason. The 18 guns, 2 grenades and 3 melee weapons each have one
    // entry here, matching the number of their ids.
    static constexpr StaticValueEntryText StatPaths[] = {
        {"FORMAT_PATH_BASE_STATS_DUDOD", StaticValue::FORMAT_PATH_BASE_STATS_DUDOD},
        {"FORMAT_PATH_BASE_STATS_ENEMY_RIFLE", StaticValue::FORMAT_PATH_BASE_STATS_ENEMY_RIFLE},
        {"FORMAT_PATH_BASE_STATS_ENEMY_GENERAL", StaticValue::FORMAT_PATH_BASE_STATS_ENEMY_GENERAL},
        {"FORMAT_PATH_BASE_STATS_ENEMY_GRENADE", StaticValue::FORMAT_PATH_BASE_STATS_ENEMY_GRENADE},
        {"FORMAT_PATH_BASE_STATS_ENEMY_KNIFE", StaticValue::FORMAT_PATH_BASE_STATS_ENEMY_KNIFE},
        {"FORMAT_PATH_BASE_STATS_ENEMY_HELICOPTER", StaticValue::FORMAT_PATH_BASE_STATS_ENEMY_HELICOPTER},
        {"FORMAT_PATH_BASE_STATS_ENEMY_BOMBER", StaticValue::FORMAT_PATH_BASE_STATS_ENEMY_BOMBER},
        {"FORMAT_PATH_BASE_STATS_ENEMY_TANK", StaticValue::FORMAT_PATH_BASE_STATS_ENEMY_TANK},
        {"FORMAT_PATH_BASE_STATS_ENEMY_TANK_CANNON", StaticValue::FORMAT_PATH_BASE_STATS_ENEMY_TANK_CANNON},
        {"FORMAT_PATH_BASE_STATS_ENEMY_SNIPER", StaticValue::FORMAT_PATH_BASE_STATS_ENEMY_SNIPER},
        {"FORMAT_PATH_BASE_STATS_ENEMY_FIRE", StaticValue::FORMAT_PATH_BASE_STATS_ENEMY_FIRE},
        {"FORMAT_PATH_BASE_STATS_ENEMY_MARINE", StaticValue::FORMAT_PATH_BASE_STATS_ENEMY_MARINE},
        {"FORMAT_PATH_BASE_STATS_ENEMY_PARACHUTIST", StaticValue::FORMAT_PATH_BASE_STATS_ENEMY_PARACHUTIST},
        {"FORMAT_PATH_BASE_STATS_ENEMY_MONKEY", StaticValue::FORMAT_PATH_BASE_STATS_ENEMY_MONKEY},
        {"FORMAT_PATH_BASE_STATS_ENEMY_SPIDER", StaticValue::FORMAT_PATH_BASE_STATS_ENEMY_SPIDER},
        {"FORMAT_PATH_BASE_STATS_ENEMY_BAZOOKA", StaticValue::FORMAT_PATH_BASE_STATS_ENEMY_BAZOOKA},
        {"FORMAT_PATH_BASE_STATS_BOSS_MEGATRON", StaticValue::FORMAT_PATH_BASE_STATS_BOSS_MEGATRON},
        {"FORMAT_PATH_BASE_STATS_BOSS_MEGATANK", StaticValue::FORMAT_PATH_BASE_STATS_BOSS_MEGATANK},
        {"FORMAT_PATH_BASE_STATS_BOSS_VENOM", StaticValue::FORMAT_PATH_BASE_STATS_BOSS_VENOM},
        {"FORMAT_PATH_BASE_STATS_BOSS_SUBMARINE", StaticValue::FORMAT_PATH_BASE_STATS_BOSS_SUBMARINE},
        {"FORMAT_PATH_BASE_STATS_BOSS_PROFESSOR", StaticValue::FORMAT_PATH_BASE_STATS_BOSS_PROFESSOR},
        {"FORMAT_PATH_BASE_STATS_BOSS_MONKEY", StaticValue::FORMAT_PATH_BASE_STATS_BOSS_MONKEY},
        {"FORMAT_PATH_BASE_STATS_BOSS_MONKEY_MINION", StaticValue::FORMAT_PATH_BASE_STATS_BOSS_MONKEY_MINION},
        {"FORMAT_PATH_BASE_STATS_GUN_UZI", StaticValue::FORMAT_PATH_BASE_STATS_GUN_UZI},
        {"FORMAT_PATH_BASE_STATS_GUN_M4", StaticValue::FORMAT_PATH_BASE_STATS_GUN_M4},
        {"FORMAT_PATH_BASE_STATS_GUN_SCAR_H", StaticValue::FORMAT_PATH_BASE_STATS_GUN_SCAR_H},
        {"FORMAT_PATH_BASE_STATS_GUN_AWP", StaticValue::FORMAT_PATH_BASE_STATS_GUN_AWP},
        {"FORMAT_PATH_BASE_STATS_SHOTGUN", StaticValue::FORMAT_PATH_BASE_STATS_SHOTGUN},
        {"FORMAT_PATH_BASE_STATS_GUN_P100", StaticValue::FORMAT_PATH_BASE_STATS_GUN_P100},
        {"FORMAT_PATH_BASE_STATS_GUN_BULLPUP", StaticValue::FORMAT_PATH_BASE_STATS_GUN_BULLPUP},
        {"FORMAT_PATH_BASE_STATS_GUN_SNIPER_RIFLE", StaticValue::FORMAT_PATH_BASE_STATS_GUN_SNIPER_RIFLE},
        {"FORMAT_PATH_BASE_STATS_GUN_TESLA_MINI", StaticValue::FORMAT_PATH_BASE_STATS_GUN_TESLA_MINI},
        {"FORMAT_PATH_BASE_STATS_GUN_SPREAD", StaticValue::FORMAT_PATH_BASE_STATS_GUN_SPREAD},
        {"FORMAT_PATH_BASE_STATS_GUN_ROCKET_CHASER", StaticValue::FORMAT_PATH_BASE_STATS_GUN_ROCKET_CHASER},
        {"FORMAT_PATH_BASE_STATS_GUN_FAMAS", StaticValue::FORMAT_PATH_BASE_STATS_GUN_FAMAS},
        {"FORMAT_PATH_BASE_STATS_GUN_LASER", StaticValue::FORMAT_PATH_BASE_STATS_GUN_LASER},
        {"FORMAT_PATH_BASE_STATS_GUN_SPLIT", StaticValue::FORMAT_PATH_BASE_STATS_GUN_SPLIT},
        {"FORMAT_PATH_BASE_STATS_GUN_FIRE_BALL", StaticValue::FORMAT_PATH_BASE_STATS_GUN_FIRE_BALL},
        {"FORMAT_PATH_BASE_STATS_GUN_TESLA", StaticValue::FORMAT_PATH_BASE_STATS_GUN_TESLA},
        {"FORMAT_PATH_BASE_STATS_GUN_KAME_POWER", StaticValue::FORMAT_PATH_BASE_STATS_GUN_KAME_POWER},
        {"FORMAT_PATH_BASE_STATS_GUN_FLAME", StaticValue::FORMAT_PATH_BASE_STATS_GUN_FLAME},
        {"FORMAT_PATH_BASE_STATS_GRENADE", StaticValue::FORMAT_PATH_BASE_STATS_GRENADE},
        {"FORMAT_PATH_BASE_STATS_GRENADE_TET", StaticValue::FORMAT_PATH_BASE_STATS_GRENADE_TET},
        {"FORMAT_PATH_BASE_STATS_KNIFE", StaticValue::FORMAT_PATH_BASE_STATS_KNIFE},
        {"FORMAT_PATH_BASE_STATS_PAN", StaticValue::FORMAT_PATH_BASE_STATS_PAN},
        {"FORMAT_PATH_BASE_STATS_GUITAR", StaticValue::FORMAT_PATH_BASE_STATS_GUITAR},
    };
    // The texts must differ as a whole, though several begin alike. Two equal keys would give two
    // quests the same description.
    static constexpr StaticValueEntryText QuestKeys[] = {
        {"KEY_DESCRIPTION_QUEST_FINISH_STAGE", StaticValue::KEY_DESCRIPTION_QUEST_FINISH_STAGE},
        {"KEY_DESCRIPTION_QUEST_FINISH_STAGE_IN_TIME", StaticValue::KEY_DESCRIPTION_QUEST_FINISH_STAGE_IN_TIME},
        {"KEY_DESCRIPTION_QUEST_FINISH_STAGE_WITHOUT_REVIVE",
         StaticValue::KEY_DESCRIPTION_QUEST_FINISH_STAGE_WITHOUT_REVIVE},
        {"KEY_DESCRIPTION_QUEST_COMBO_KILL", StaticValue::KEY_DESCRIPTION_QUEST_COMBO_KILL},
        {"KEY_DESCRIPTION_QUEST_COMBO_KILL_BY_SPECIAL_GUN",
         StaticValue::KEY_DESCRIPTION_QUEST_COMBO_KILL_BY_SPECIAL_GUN},
        {"KEY_DESCRIPTION_QUEST_KILL_ENEMY_BY_GRENADE", StaticValue::KEY_DESCRIPTION_QUEST_KILL_ENEMY_BY_GRENADE},
        {"KEY_DESCRIPTION_QUEST_KILL_ENEMY_BY_KNIFE", StaticValue::KEY_DESCRIPTION_QUEST_KILL_ENEMY_BY_KNIFE},
        {"KEY_DESCRIPTION_QUEST_KILL_ENEMY_BY_SPECIAL_GUN",
         StaticValue::KEY_DESCRIPTION_QUEST_KILL_ENEMY_BY_SPECIAL_GUN},
        {"KEY_DESCRIPTION_QUEST_KILL_FINAL_BOSS", StaticValue::KEY_DESCRIPTION_QUEST_KILL_FINAL_BOSS},
        {"KEY_DESCRIPTION_QUEST_KILL_FINAL_BOSS_IN_TIME", StaticValue::KEY_DESCRIPTION_QUEST_KILL_FINAL_BOSS_IN_TIME},
        {"KEY_DESCRIPTION_QUEST_KILL_TANK_BY_GRENADE", StaticValue::KEY_DESCRIPTION_QUEST_KILL_TANK_BY_GRENADE},
        {"KEY_DESCRIPTION_QUEST_REMAINING_HP", StaticValue::KEY_DESCRIPTION_QUEST_REMAINING_HP},
        {"KEY_DESCRIPTION_QUEST_BOAT_NOT_HIT_OBSTACLE", StaticValue::KEY_DESCRIPTION_QUEST_BOAT_NOT_HIT_OBSTACLE},
        {"KEY_DESCRIPTION_QUEST_USE_BOOSTER_DAMAGE", StaticValue::KEY_DESCRIPTION_QUEST_USE_BOOSTER_DAMAGE},
        {"KEY_DESCRIPTION_QUEST_USE_GRENADES", StaticValue::KEY_DESCRIPTION_QUEST_USE_GRENADES},
        {"KEY_DESCRIPTION_KILL_BOSS_MONKEY_BY_GRENADE", StaticValue::KEY_DESCRIPTION_KILL_BOSS_MONKEY_BY_GRENADE},
    };
    // Eight music names come first, then the effects. The start of each text, "music_" or "sfx_",
    // tells which of SoundManager's two tables should hold the clip, so a check against the clip
    // lists can choose the list by it. Two identifiers with the same text would play the same
    // clip.
    static constexpr StaticValueEntryText Sounds[] = {
        {"SOUND_MUSIC_SURVIVAL", StaticValue::SOUND_MUSIC_SURVIVAL},
        {"SOUND_MUSIC_MAP_1", StaticValue::SOUND_MUSIC_MAP_1},
        {"SOUND_MUSIC_MAP_2", StaticValue::SOUND_MUSIC_MAP_2},
        {"SOUND_MUSIC_MAP_3", StaticValue::SOUND_MUSIC_MAP_3},
        {"SOUND_MUSIC_BOSS", StaticValue::SOUND_MUSIC_BOSS},
        {"SOUND_MUSIC_MENU", StaticValue::SOUND_MUSIC_MENU},
        {"SOUND_MUSIC_WIN", StaticValue::SOUND_MUSIC_WIN},
        {"SOUND_MUSIC_LOSE", StaticValue::SOUND_MUSIC_LOSE},
        {"SOUND_SFX_CARTOUCHE", StaticValue::SOUND_SFX_CARTOUCHE},
        {"SOUND_SFX_EXPLOSIVE", StaticValue::SOUND_SFX_EXPLOSIVE},
        {"SOUND_SFX_THROW_GRENADE", StaticValue::SOUND_SFX_THROW_GRENADE},
        {"SOUND_SFX_MILITARY_ALARM", StaticValue::SOUND_SFX_MILITARY_ALARM},
        {"SOUND_SFX_WARNING", StaticValue::SOUND_SFX_WARNING},
        {"SOUND_SFX_DOOR_OPEN", StaticValue::SOUND_SFX_DOOR_OPEN},
        {"SOUND_SFX_DOOR_CLOSE", StaticValue::SOUND_SFX_DOOR_CLOSE},
        {"SOUND_SFX_TRIGGER_WATER", StaticValue::SOUND_SFX_TRIGGER_WATER},
        {"SOUND_SFX_PLANE_MOVE", StaticValue::SOUND_SFX_PLANE_MOVE},
        {"SOUND_SFX_VOICE_VICTORY", StaticValue::SOUND_SFX_VOICE_VICTORY},
        {"SOUND_SFX_VOICE_GAME_OVER", StaticValue::SOUND_SFX_VOICE_GAME_OVER},
        {"SOUND_SFX_TEXT_TYPING", StaticValue::SOUND_SFX_TEXT_TYPING},
        {"SOUND_SFX_GET_REWARD", StaticValue::SOUND_SFX_GET_REWARD},
        {"SOUND_SFX_PURCHASE_SUCCESS", StaticValue::SOUND_SFX_PURCHASE_SUCCESS},
        {"SOUND_SFX_SHOW_DIALOG", StaticValue::SOUND_SFX_SHOW_DIALOG},
        {"SOUND_SFX_UPGRADE_SUCCESS", StaticValue::SOUND_SFX_UPGRADE_SUCCESS},
        {"SOUND_SFX_SHOW_DAILY_GIFT", StaticValue::SOUND_SFX_SHOW_DAILY_GIFT},
        {"SOUND_SFX_EQUIP_WEAPON", StaticValue::SOUND_SFX_EQUIP_WEAPON},
        {"SOUND_SFX_START_MISSION", StaticValue::SOUND_SFX_START_MISSION},
        {"SOUND_SFX_ONE_STAR", StaticValue::SOUND_SFX_ONE_STAR},
        {"SOUND_SFX_TWO_STAR", StaticValue::SOUND_SFX_TWO_STAR},
        {"SOUND_SFX_THREE_STAR", StaticValue::SOUND_SFX_THREE_STAR},
        {"SOUND_SFX_CRITICAL_HIT", StaticValue::SOUND_SFX_CRITICAL_HIT},
    };
};
