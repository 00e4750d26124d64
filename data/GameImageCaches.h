#pragma once
// The picture caches behind GameResourcesUtils, kept for the run. `Picture` is
// the renderer's picture handle (anything nullable and copyable, such as a
// shared_ptr); `Loader` loads one by resource path and answers an empty
// handle when there is none.
//
// Number-keyed pictures that are missing are not remembered, so they are looked
// for again on the next request. Reward pictures are looked for once per run,
// found or not. Enemy pictures fall back from the map's own picture to the
// enemy's plain one, and log when neither exists.
#include <functional>
#include <string>
#include <unordered_map>
#include <utility>

#include "core/DebugCustom.h"
#include "data/GameResourcesUtils.h"

template <class Picture>
class GameImageCaches {
public:
    using Loader = std::function<Picture(const std::string& path)>;

    explicit GameImageCaches(Loader loader) : load(std::move(loader)) {}

    Picture GetGunImage(int id) { return ByNumber(gunImages, id, GameResourcesUtils::GetGunImagePath(id)); }
    Picture GetGrenadeImage(int id) { return ByNumber(grenadeImages, id, GameResourcesUtils::GetGrenadeImagePath(id)); }
    Picture GetMeleeWeaponImage(int id) {
        return ByNumber(meleeWeaponImages, id, GameResourcesUtils::GetMeleeWeaponImagePath(id));
    }
    Picture GetRankImage(int level) { return ByNumber(rankImages, level, GameResourcesUtils::GetRankImagePath(level)); }
    Picture GetTournamentRankImage(int index) {
        return ByNumber(tournamentRankImages, index, GameResourcesUtils::GetTournamentRankImagePath(index));
    }
    Picture GetSkillLockImage(int id) {
        return ByNumber(skillLockImages, id, GameResourcesUtils::GetSkillLockImagePath(id));
    }
    Picture GetSkillUnlockImage(int id) {
        return ByNumber(skillUnlockImages, id, GameResourcesUtils::GetSkillUnlockImagePath(id));
    }

    Picture GetRewardImage(RewardType type) {
        if (auto it = rewardImages.find(type); it != rewardImages.end()) return it->second;
        Picture picture{};
        if (auto path = GameResourcesUtils::GetRewardImagePath(type)) picture = load(*path);
        rewardImages.emplace(type, picture);
        return picture;
    }

    Picture GetEnemyImage(int id, MapType map) {
        const std::string key = GameResourcesUtils::GetEnemyImageKey(id, map);
        if (auto it = enemyImages.find(key); it != enemyImages.end()) return it->second;
        Picture picture = load(GameResourcesUtils::GetEnemyImagePath(id, map));
        if (!picture) picture = load(GameResourcesUtils::GetEnemyImageFallbackPath(id));
        if (!picture) {
            DebugCustom::Log("Enemy " + std::to_string(id) + " has no icon in path " +
                             GameResourcesUtils::EnemyImageFolder());
            return picture;
        }
        enemyImages.emplace(key, picture);
        return picture;
    }

private:
    Picture ByNumber(std::unordered_map<int, Picture>& cache, int key, const std::string& path) {
        if (auto it = cache.find(key); it != cache.end()) return it->second;
        Picture picture = load(path);
        if (picture) cache.emplace(key, picture);
        return picture;
    }

    Loader load;
    std::unordered_map<int, Picture> gunImages;
    std::unordered_map<int, Picture> grenadeImages;
    std::unordered_map<int, Picture> meleeWeaponImages;
    std::unordered_map<int, Picture> rankImages;
    std::unordered_map<int, Picture> tournamentRankImages;
    std::unordered_map<std::string, Picture> enemyImages;
    std::unordered_map<int, Picture> skillLockImages;
    std::unordered_map<int, Picture> skillUnlockImages;
    std::unordered_map<RewardType, Picture> rewardImages;
};
