#pragma once
// Where the templates of heroes and weapons and the pictures of weapons, ranks,
// skills, enemies and rewards lie among the shipped resources. The loading and
// caching of pictures is GameImageCaches, over the renderer's picture type.
#include <optional>
#include <string>

#include "data/MapType.h"
#include "data/RewardData.h"
#include "engine/core/TemplateRef.h"
#include "engine/render/Sprite.h"

class GameResourcesUtils {
public:
    // Templates; each request loads its template anew.
    static std::string GetDudodPrefabPath(int id);        // "Dudod/dudod_{id}"
    static std::string GetGunPrefabPath(int id);          // "Gun/gun_{id}"
    static std::string GetGrenadePrefabPath(int id);      // "Grenade/grenade_{id}"
    static std::string GetMeleeWeaponPrefabPath(int id);  // "Melee Weapon/melee_weapon_{id}"

    // Pictures by number.
    static std::string GetGunImagePath(int id);                // "Sprites/Gun/{id}"
    static std::string GetGrenadeImagePath(int id);            // "Sprites/Grenade/{id}"
    static std::string GetMeleeWeaponImagePath(int id);        // "Sprites/Melee Weapon/{id}"
    static std::string GetRankImagePath(int level);            // "Sprites/Rank Icon/{level}"
    static std::string GetTournamentRankImagePath(int index);  // "Sprites/Tournament Rank Icon/{index}"
    static std::string GetSkillLockImagePath(int id);          // "Sprites/Skill Lock/{id}"
    static std::string GetSkillUnlockImagePath(int id);        // "Sprites/Skill Unlock/{id}"

    // Enemy pictures: cache key "{id}-{map}", looked for at
    // "Sprites/Enemy Icon/{key}", then "Sprites/Enemy Icon/{id}".
    static const char* EnemyImageFolder();  // "Sprites/Enemy Icon/"
    static std::string GetEnemyImageKey(int id, MapType map);
    static std::string GetEnemyImagePath(int id, MapType map);
    static std::string GetEnemyImageFallbackPath(int id);

    // Reward picture path; none for Stamina and any type without a picture.
    static std::optional<std::string> GetRewardImagePath(RewardType type);

    // Templates by id; instantiate them to get the hero or the weapon.
    static engine::TemplateRef GetDudodPrefab(int id);
    static engine::TemplateRef GetGunPrefab(int id);
    static engine::TemplateRef GetGrenadePrefab(int id);
    static engine::TemplateRef GetMeleeWeaponPrefab(int id);

    // Pictures, cached for the run (none when the picture is missing).
    static engine::SpritePtr GetGunImage(int id);
    static engine::SpritePtr GetGrenadeImage(int id);
    static engine::SpritePtr GetMeleeWeaponImage(int id);
    static engine::SpritePtr GetRankImage(int level);
    static engine::SpritePtr GetTournamentRankImage(int index);
    static engine::SpritePtr GetSkillLockImage(int id);
    static engine::SpritePtr GetSkillUnlockImage(int id);
    static engine::SpritePtr GetEnemyImage(int id, MapType map);
    static engine::SpritePtr GetRewardImage(RewardType type);
};
