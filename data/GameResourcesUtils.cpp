/*
 * Turns ids, levels and reward types into resource paths, and those paths into template references
 * or pictures. The path builders are pure text and touch no resources. Template requests check
 * that the path exists and hand back a reference, keeping nothing. Picture requests all go through
 * one GameImageCaches object, which calls the same path builders and asks the renderer for a
 * sprite only when its maps have no answer.
 */
#include "data/GameResourcesUtils.h"

#include "core/DebugCustom.h"
#include "data/GameImageCaches.h"
#include "engine/core/Template.h"

#include "core/StaticValue.h"

namespace {
// Not among the shared constants: only reward pictures live here.
constexpr const char* kPathRewardIcon = "Sprites/Reward Icon/";

// The folder must end in "/" because nothing is put between the parts: "Sprites/Gun/" and 7 give
// "Sprites/Gun/7".
std::string Join(const char* folder, int number) { return folder + std::to_string(number); }
}  // namespace

// Starting from a std::string makes each + a string join; two C strings cannot be added. The three
// builders below work the same way.
std::string GameResourcesUtils::GetDudodPrefabPath(int id) {
    return std::string(StaticValue::PATH_DUDOD_PREFAB) + "dudod_" + std::to_string(id);
}
std::string GameResourcesUtils::GetGunPrefabPath(int id) {
    return std::string(StaticValue::PATH_GUN_PREFAB) + "gun_" + std::to_string(id);
}
std::string GameResourcesUtils::GetGrenadePrefabPath(int id) {
    return std::string(StaticValue::PATH_GRENADE_PREFAB) + "grenade_" + std::to_string(id);
}
std::string GameResourcesUtils::GetMeleeWeaponPrefabPath(int id) {
    return std::string(StaticValue::PATH_MELEE_WEAPON_PREFAB) + "melee_weapon_" + std::to_string(id);
}

std::string GameResourcesUtils::GetGunImagePath(int id) { return Join(StaticValue::PATH_IMAGE_GUN, id); }
std::string GameResourcesUtils::GetGrenadeImagePath(int id) { return Join(StaticValue::PATH_IMAGE_GRENADE, id); }
std::string GameResourcesUtils::GetMeleeWeaponImagePath(int id) {
    return Join(StaticValue::PATH_IMAGE_MELEE_WEAPON, id);
}
std::string GameResourcesUtils::GetRankImagePath(int level) { return Join(StaticValue::PATH_IMAGE_RANK_ICON, level); }
std::string GameResourcesUtils::GetTournamentRankImagePath(int index) {
    return Join(StaticValue::PATH_IMAGE_TOURNAMENT_RANK_ICON, index);
}
std::string GameResourcesUtils::GetSkillLockImagePath(int id) { return Join(StaticValue::PATH_IMAGE_SKILL_LOCK, id); }
std::string GameResourcesUtils::GetSkillUnlockImagePath(int id) {
    return Join(StaticValue::PATH_IMAGE_SKILL_UNLOCK, id);
}

const char* GameResourcesUtils::EnemyImageFolder() { return StaticValue::PATH_IMAGE_ENEMY_ICON; }
// The map goes in as its number, so enemy 12 on Map_3_Jungle gives "12-3". The same text is the
// cache key and the file name, so a change of format here also changes which files are looked for.
// The hyphen keeps the numbers apart: 1 with 12 and 11 with 2 would otherwise both read "112".
std::string GameResourcesUtils::GetEnemyImageKey(int id, MapType map) {
    return std::to_string(id) + "-" + std::to_string(static_cast<int>(map));
}
std::string GameResourcesUtils::GetEnemyImagePath(int id, MapType map) {
    return StaticValue::PATH_IMAGE_ENEMY_ICON + GetEnemyImageKey(id, map);
}
std::string GameResourcesUtils::GetEnemyImageFallbackPath(int id) {
    return Join(StaticValue::PATH_IMAGE_ENEMY_ICON, id);
}

// A type without a name ends as nullopt, and GameImageCaches then remembers an empty picture for
// it without calling the loader. A new reward type needs its case here before its picture can
// show.
std::optional<std::string> GameResourcesUtils::GetRewardImagePath(RewardType type) {
    const char* name = nullptr;
    switch (type) {
        case RewardType::Coin: name = "reward_coin"; break;
        case RewardType::Gem: name = "reward_gem"; break;
        case RewardType::Exp: name = "reward_exp"; break;
        case RewardType::Medal: name = "reward_medal"; break;
        case RewardType::TournamentTicket: name = "reward_tournament_ticket"; break;
        case RewardType::BoosterHp: name = "reward_booster_hp"; break;
        case RewardType::BoosterDamage: name = "reward_booster_damage"; break;
        case RewardType::BoosterCoinMagnet: name = "reward_booster_coin_magnet"; break;
        case RewardType::BoosterSpeed: name = "reward_booster_speed"; break;
        case RewardType::BoosterCritical: name = "reward_booster_critical"; break;
        case RewardType::GunM4: name = "reward_gun_m4"; break;
        case RewardType::GunSpread: name = "reward_gun_spread"; break;
        case RewardType::GunScarH: name = "reward_gun_scar_H"; break;  // capital H in the shipped name
        case RewardType::GunBullpup: name = "reward_gun_bullpup"; break;
        case RewardType::GunKamePower: name = "reward_gun_kame_power"; break;
        case RewardType::GunSniperRifle: name = "reward_gun_sniper_rifle"; break;
        case RewardType::GunTeslaMini: name = "reward_gun_tesla_mini"; break;
        case RewardType::GunLaser: name = "reward_gun_laser"; break;
        case RewardType::GunFlame: name = "reward_gun_flame"; break;
        case RewardType::GrenadeF1: name = "reward_grenade_f1"; break;
        case RewardType::GrenadeTet: name = "reward_grenade_tet"; break;
        case RewardType::MeleeWeaponPan: name = "reward_melee_weapon_pan"; break;
        case RewardType::MeleeWeaponGuitar: name = "reward_melee_weapon_guitar"; break;
        case RewardType::Stamina: break;
    }
    // Has to come before the join, since appending a null C string is undefined behaviour. It also
    // catches a number cast to RewardType that matches no case.
    if (name == nullptr) return std::nullopt;
    return std::string(kPathRewardIcon) + name;
}

// ---- templates and cached pictures -----------------------------------------

namespace {
// Built on the first picture request and kept until the program ends. It is handed out by
// reference so that all getters fill and read the same maps; a copy would forget what it loaded.
GameImageCaches<engine::SpritePtr>& Images() {
    static GameImageCaches<engine::SpritePtr> caches(
        [](const std::string& path) { return engine::Sprite::Find(path); });
    return caches;
}
// A missing template is only logged: the reference still comes back with the path in it, so a
// caller cannot tell the failure from an empty reference. The check has to run before the path is
// moved out.
engine::TemplateRef Prefab(std::string path) {
    if (!engine::Template::Exists(path)) DebugCustom::LogError("[GameResourcesUtils] Template not found=" + path);
    return engine::TemplateRef{std::move(path)};
}
}  // namespace

// Nothing is cached for templates, so the existence check, and its error line when it fails, is
// repeated on each request.
engine::TemplateRef GameResourcesUtils::GetDudodPrefab(int id) { return Prefab(GetDudodPrefabPath(id)); }
engine::TemplateRef GameResourcesUtils::GetGunPrefab(int id) { return Prefab(GetGunPrefabPath(id)); }
engine::TemplateRef GameResourcesUtils::GetGrenadePrefab(int id) { return Prefab(GetGrenadePrefabPath(id)); }
engine::TemplateRef GameResourcesUtils::GetMeleeWeaponPrefab(int id) { return Prefab(GetMeleeWeaponPrefabPath(id)); }

engine::SpritePtr GameResourcesUtils::GetGunImage(int id) { return Images().GetGunImage(id); }
engine::SpritePtr GameResourcesUtils::GetGrenadeImage(int id) { return Images().GetGrenadeImage(id); }
engine::SpritePtr GameResourcesUtils::GetMeleeWeaponImage(int id) { return Images().GetMeleeWeaponImage(id); }
engine::SpritePtr GameResourcesUtils::GetRankImage(int level) { return Images().GetRankImage(level); }
engine::SpritePtr GameResourcesUtils::GetTournamentRankImage(int index) {
    return Images().GetTournamentRankImage(index);
}
engine::SpritePtr GameResourcesUtils::GetSkillLockImage(int id) { return Images().GetSkillLockImage(id); }
engine::SpritePtr GameResourcesUtils::GetSkillUnlockImage(int id) { return Images().GetSkillUnlockImage(id); }
// With id 12 on map 3 this tries "12-3", then "12". A picture found by the second try is stored
// under "12-3" as well, so later requests for that pair skip both lookups.
engine::SpritePtr GameResourcesUtils::GetEnemyImage(int id, MapType map) { return Images().GetEnemyImage(id, map); }
// Unlike the pictures above, a miss is remembered too, so a reward picture that was not there at
// the first request stays empty for the run.
engine::SpritePtr GameResourcesUtils::GetRewardImage(RewardType type) { return Images().GetRewardImage(type); }
