/*
 * Checks how ids and types become resource paths, and how the picture caches use those paths. The
 * caches get a fake loader that records every request, so the tests can tell a cached answer from
 * a fresh load. The kinds differ in how they treat a missing picture: rewards remember it, while
 * guns and enemies look again. The last test uses the real resource lookup with an id that has no
 * files.
 */
#include "data/GameResourcesUtils.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "data/GameImageCaches.h"
#include "engine/core/Log.h"

using engine::LogCapture;
using engine::LogLevel;

TEST(GameResourcesUtils, TemplateAndPicturePaths) {
    using G = GameResourcesUtils;
    // An enemy's key joins its id and the map's number, so enemy 12 on map 2 is "12-2". The
    // fallback path has the id alone.
    const std::pair<std::string, std::string> cases[] = {
        {G::GetDudodPrefabPath(0), "Dudod/dudod_0"},
        {G::GetGunPrefabPath(103), "Gun/gun_103"},
        {G::GetGrenadePrefabPath(501), "Grenade/grenade_501"},
        {G::GetMeleeWeaponPrefabPath(602), "Melee Weapon/melee_weapon_602"},
        {G::GetGunImagePath(3), "Sprites/Gun/3"},
        {G::GetGrenadeImagePath(500), "Sprites/Grenade/500"},
        {G::GetMeleeWeaponImagePath(601), "Sprites/Melee Weapon/601"},
        {G::GetRankImagePath(12), "Sprites/Rank Icon/12"},
        {G::GetTournamentRankImagePath(6), "Sprites/Tournament Rank Icon/6"},
        {G::GetSkillLockImagePath(17), "Sprites/Skill Lock/17"},
        {G::GetSkillUnlockImagePath(0), "Sprites/Skill Unlock/0"},
        {G::GetEnemyImageKey(12, MapType::Map_2_Lab), "12-2"},
        {G::GetEnemyImagePath(12, MapType::Map_2_Lab), "Sprites/Enemy Icon/12-2"},
        {G::GetEnemyImageFallbackPath(12), "Sprites/Enemy Icon/12"},
    };
    for (const auto& [got, want] : cases) EXPECT_EQ(got, want);
}

TEST(GameResourcesUtils, EveryRewardTypeButStaminaHasOnePicture) {
    std::set<std::string> paths;
    // Walking the enum's own name table brings a newly added reward type into this test by itself;
    // the expected count below then has to grow with it.
    for (const auto& [type, name] : EnumNames<RewardType>::values) {
        auto path = GameResourcesUtils::GetRewardImagePath(type);
        if (type == RewardType::Stamina) {
            EXPECT_FALSE(path);
            continue;
        }
        ASSERT_TRUE(path) << name;
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test.
        EXPECT_EQ(path->rfind("Sprites/Reward Icon/reward_", 0), 0u) << *path;
        paths.insert(*path);
    }
    EXPECT_EQ(paths.size(), 23u);  // no two types share a picture
    EXPECT_EQ(*GameResourcesUtils::GetRewardImagePath(RewardType::GunScarH), "Sprites/Reward Icon/reward_gun_scar_H");
    EXPECT_EQ(*GameResourcesUtils::GetRewardImagePath(RewardType::BoosterCoinMagnet),
              "Sprites/Reward Icon/reward_booster_coin_magnet");
    // A number outside the enum gets no path, just as Stamina does.
    EXPECT_FALSE(GameResourcesUtils::GetRewardImagePath(static_cast<RewardType>(999)));
}

namespace {
using Picture = std::shared_ptr<std::string>;

// Loader over a fixed set of existing paths; counts every load.
struct FakeSprites {
    // The loader answers null for a path not listed here, which is how the caches learn that a
    // picture is missing.
    std::set<std::string> existing;
    std::vector<std::string> loads;
    // The loader keeps a pointer to this object, so a FakeSprites must stay where it was created:
    // a copy's caches would go on using the original's lists.
    GameImageCaches<Picture> caches{[this](const std::string& path) -> Picture {
        loads.push_back(path);
        return existing.count(path) ? std::make_shared<std::string>(path) : nullptr;
    }};
};
}  // namespace

TEST(GameImageCaches, NumberKeyedPicturesCacheHitsOnly) {
    FakeSprites s;
    s.existing = {"Sprites/Gun/3", "Sprites/Rank Icon/2"};

    Picture first = s.caches.GetGunImage(3);
    Picture second = s.caches.GetGunImage(3);
    ASSERT_TRUE(first);
    // Comparing shared pointers compares addresses, so this demands the same picture object and
    // not merely an equal path.
    EXPECT_EQ(first, second);
    EXPECT_EQ(s.loads, std::vector<std::string>{"Sprites/Gun/3"});

    // A missing picture is looked for again on every request.
    EXPECT_FALSE(s.caches.GetGunImage(4));
    EXPECT_FALSE(s.caches.GetGunImage(4));
    // One load for gun 3 and two for gun 4.
    EXPECT_EQ(s.loads.size(), 3u);

    // Each kind has its own cache: rank 2 is not gun 2.
    EXPECT_TRUE(s.caches.GetRankImage(2));
    EXPECT_FALSE(s.caches.GetGunImage(2));
    EXPECT_EQ(s.loads.back(), "Sprites/Gun/2");
}

TEST(GameImageCaches, RewardPicturesAreLookedForOncePerRun) {
    FakeSprites s;
    s.existing = {"Sprites/Reward Icon/reward_gem"};
    EXPECT_TRUE(s.caches.GetRewardImage(RewardType::Gem));
    EXPECT_TRUE(s.caches.GetRewardImage(RewardType::Gem));
    // Missing: remembered as missing.
    EXPECT_FALSE(s.caches.GetRewardImage(RewardType::Medal));
    EXPECT_FALSE(s.caches.GetRewardImage(RewardType::Medal));
    // Stamina has no picture at all: nothing is loaded.
    EXPECT_FALSE(s.caches.GetRewardImage(RewardType::Stamina));
    // Five requests lead to two loads: one for the picture found and one for the picture found
    // missing.
    EXPECT_EQ(s.loads,
              (std::vector<std::string>{"Sprites/Reward Icon/reward_gem", "Sprites/Reward Icon/reward_medal"}));
}

TEST(GameImageCaches, EnemyPicturesFallBackToTheIdAlone) {
    FakeSprites s;
    s.existing = {"Sprites/Enemy Icon/12", "Sprites/Enemy Icon/3-1"};

    Picture plain = s.caches.GetEnemyImage(12, MapType::Map_2_Lab);
    ASSERT_TRUE(plain);
    EXPECT_EQ(*plain, "Sprites/Enemy Icon/12");
    EXPECT_EQ(s.caches.GetEnemyImage(12, MapType::Map_2_Lab), plain);  // cached under "12-2"
    // The path with the map is tried first, then the one without. The second request adds no load,
    // because the fallback picture was stored under the more specific key.
    EXPECT_EQ(s.loads, (std::vector<std::string>{"Sprites/Enemy Icon/12-2", "Sprites/Enemy Icon/12"}));

    EXPECT_EQ(*s.caches.GetEnemyImage(3, MapType::Map_1_Desert), "Sprites/Enemy Icon/3-1");

    LogCapture log;
    // Emptied so that the count below covers enemy 40 alone: two requests, each trying two paths,
    // make 4.
    s.loads.clear();
    EXPECT_FALSE(s.caches.GetEnemyImage(40, MapType::Map_3_Jungle));
    EXPECT_TRUE(log.Has(LogLevel::Info, "Enemy 40 has no icon in path Sprites/Enemy Icon/"));
    EXPECT_FALSE(s.caches.GetEnemyImage(40, MapType::Map_3_Jungle));  // not remembered
    EXPECT_EQ(s.loads.size(), 4u);
}

TEST(GameResourcesUtilsSprites, MissingPicturesAndTemplatesAnswerNoneAndTemplatesAreLogged) {
    engine::LogCapture cap;
    EXPECT_EQ(GameResourcesUtils::GetGunImage(987654), nullptr);
    auto t = GameResourcesUtils::GetGunPrefab(987654);
    // The returned reference still carries the path that was tried, even though no template was
    // found there.
    EXPECT_EQ(t.path, "Gun/gun_987654");
    EXPECT_TRUE(cap.Has(engine::LogLevel::Error, "[GameResourcesUtils] Template not found=Gun/gun_987654"));
}
