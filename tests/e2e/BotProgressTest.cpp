// The profile of a player who reached a stage, as the bot's runs get it.
#include <string>

#include "bot/BotProgress.h"
#include "data/UserProfile.h"
#include "e2e/BotFixture.h"

namespace {

class BotProgressTest : public BotFixture {
protected:
    struct Owned {
        int gunNormalId = -1, gunLevel = 0, heroLevel = 0, grenades = 0, coin = 0, gem = 0, skills = 0;
    };
    static Owned Read() {
        Owned o;
        ::UserProfile* profile = ProfileManager::UserProfile();
        if (!profile) return o;
        o.gunNormalId = profile->gunNormalId;
        if (GameData::playerGuns && GameData::playerGuns->ContainsKey(o.gunNormalId))
            o.gunLevel = GameData::playerGuns->GetGunLevel(o.gunNormalId);
        const int hero = profile->dudodId;
        o.heroLevel = GameData::playerDudods->GetDudodLevel(hero);
        const int grenade = profile->grenadeId;
        if (GameData::playerGrenades->ContainsKey(grenade))
            o.grenades = GameData::playerGrenades->GetQuantityHave(grenade);
        o.coin = GameData::playerResources->coin;
        o.gem = GameData::playerResources->gem;
        if (const PlayerDudodSkillData* s = GameData::playerDudodSkills->GetDudodSkillProgress(hero))
            for (const auto& [id, level] : *s) o.skills += level;
        return o;
    }
};

// Each stage's profile holds its recommended gun at its level, equipped, and
// what the earlier stages paid for; the store keeps it for the next run.
TEST_F(BotProgressTest, AStagesProfileHasItsRecommendedGunAndKeepsIt) {
    int lastHeroLevel = 0, lastSkills = 0;
    for (const char* stage : {"1.1", "1.6", "2.5", "3.7"}) {
        TempDataDir fresh;
        StartProcess(1);
        Boot();
        ASSERT_TRUE(GameData::staticRecommendGunData);
        const SimpleGunData* rec = GameData::staticRecommendGunData->Find(Difficulty::Normal)->Find(stage);
        ASSERT_TRUE(rec) << stage;
        const Owned before = Read();
        ASSERT_TRUE(BotProgress::Apply(stage, "Normal")) << stage;
        const Owned after = Read();
        EXPECT_EQ(after.gunNormalId, rec->id) << stage;
        EXPECT_EQ(after.gunLevel, rec->level) << stage;
        EXPECT_GE(after.heroLevel, lastHeroLevel) << stage << ": a later stage, no weaker a hero";
        EXPECT_GE(after.skills, lastSkills) << stage;
        EXPECT_GE(after.grenades, before.grenades) << stage;
        EXPECT_LE(after.grenades, BotProgress::kGrenadeStock) << stage;
        EXPECT_GE(after.coin, 0) << stage;
        EXPECT_GE(after.gem, 0) << stage;
        lastHeroLevel = after.heroLevel;
        lastSkills = after.skills;

        StartProcess(1);
        Boot();
        const Owned reloaded = Read();
        EXPECT_EQ(reloaded.gunNormalId, after.gunNormalId) << stage;
        EXPECT_EQ(reloaded.gunLevel, after.gunLevel) << stage;
        EXPECT_EQ(reloaded.heroLevel, after.heroLevel) << stage;
        EXPECT_EQ(reloaded.grenades, after.grenades) << stage;
        EXPECT_EQ(reloaded.coin, after.coin) << stage;
        EXPECT_EQ(reloaded.skills, after.skills) << stage;
    }
    EXPECT_GT(lastHeroLevel, 1) << "the last map's player has bought hero levels";
    EXPECT_GT(lastSkills, 0);
}

// Earnings are those of the stages before: none for the first, more for each
// later one, and the same for a stage however it is named in the hub.
TEST_F(BotProgressTest, EarningsGrowWithTheStagesBefore) {
    StartProcess(1);
    Boot();
    BotProgress::Plan first, second, last;
    ASSERT_TRUE(BotProgress::Compute("1.1", Difficulty::Normal, &first));
    ASSERT_TRUE(BotProgress::Compute("1.2", "Normal", &second));
    ASSERT_TRUE(BotProgress::Compute("3.8", Difficulty::Normal, &last));
    EXPECT_EQ(first.coinsEarned, 0);
    EXPECT_EQ(first.gemsEarned, 0);
    EXPECT_GT(second.coinsEarned, 0);
    EXPECT_GT(last.coinsEarned, second.coinsEarned);
    EXPECT_GT(last.gemsEarned, 0);
    BotProgress::Plan hard;
    ASSERT_TRUE(BotProgress::Compute("1.2", Difficulty::Hard, &hard));
    EXPECT_GT(hard.coinsEarned, second.coinsEarned) << "a harder difficulty pays more";
}

// A stage or difficulty the tables do not know, or a battle that is not a
// campaign stage: false and the profile as it was.
TEST_F(BotProgressTest, NothingChangesForAnUnknownStageOrAnotherMode) {
    StartProcess(1);
    Boot();
    const Owned before = Read();
    struct Case {
        const char* stage;
        const char* difficulty;
    };
    for (const Case c : {Case{"9.9", "Normal"}, Case{"1.1x", "Normal"}, Case{"", "Normal"}, Case{"2.3", "Easy"}}) {
        EXPECT_FALSE(BotProgress::Apply(c.stage, c.difficulty)) << c.stage << " " << c.difficulty;
        BotProgress::Plan plan;
        EXPECT_FALSE(BotProgress::Compute(c.stage, c.difficulty, &plan)) << c.stage << " " << c.difficulty;
    }
    ASSERT_TRUE(BattleStartOptions::Apply("2.3", "Normal", "survival"));
    EXPECT_FALSE(BotProgress::ApplyToCurrentStage());
    const Owned after = Read();
    EXPECT_EQ(after.gunNormalId, before.gunNormalId);
    EXPECT_EQ(after.gunLevel, before.gunLevel);
    EXPECT_EQ(after.heroLevel, before.heroLevel);
    EXPECT_EQ(after.grenades, before.grenades);
    EXPECT_EQ(after.coin, before.coin);
    EXPECT_EQ(after.skills, before.skills);
    GameData::mode = GameMode::Campaign;
}

}  // namespace
