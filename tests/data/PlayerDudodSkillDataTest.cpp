/*
 * Checks the heroes' levels and the skills learned with them, two collections that share the hero
 * id as their key. Skill points tie them together: the level in one gives the points, and the
 * learned skills in the other use them up. The tests place hero 0 in both, then follow a change
 * made on the hero's own skill object up to the text saved for the whole collection. Unknown ids
 * must log an error, give a neutral answer and save nothing.
 */
#include "PlayerDataFixture.h"
#include "data/PlayerDudodData.h"
#include "data/PlayerDudodSkillData.h"

namespace {
class PlayerDudodSkillDataTest : public PlayerDataFixture {
protected:
    void SetUp() override {
        PlayerDataFixture::SetUp();
        GameData::playerDudods = std::make_unique<_PlayerDudodData>();
        GameData::playerDudodSkills = std::make_unique<_PlayerDudodSkillData>();
    }
    // Gives hero 0 this level and exactly these skills, as pairs of id and level. A fresh skill
    // object is built on each call, so skills from an earlier case do not leak into the next one.
    void Hero(int level, std::vector<std::pair<int, int>> skills) {
        GameData::playerDudods->Set(0, {0, level});
        PlayerDudodSkillData s;
        for (auto [id, l] : skills) s.Set(id, l);
        GameData::playerDudodSkills->Set(0, s);
    }
};
}  // namespace

// Unused points are level - 1 - used, held at 0. Level 5 with two learned skills gives 4 - 2 = 2,
// while level 2 with three learned gives 1 - 3, answered as 0. A skill at level 0 counts as not
// learned.
TEST_F(PlayerDudodSkillDataTest, SkillPointsCountLearnedSkillsAgainstLevelsAboveOne) {
    struct Case {
        int level;
        std::vector<std::pair<int, int>> skills;
        int used, unused;
    } cases[] = {
        {5, {{0, 3}, {1, 1}, {2, 0}}, 2, 2},  // a count of skills, not a sum of levels
        {1, {{0, 2}, {1, 1}}, 2, 0},
        {3, {{0, 0}}, 0, 2},
        {2, {{0, 1}, {1, 1}, {2, 1}}, 3, 0},
    };
    for (const auto& c : cases) {
        Hero(c.level, c.skills);
        EXPECT_EQ(GameData::playerDudodSkills->GetUsedSkillPoints(0), c.used) << "level " << c.level;
        EXPECT_EQ(GameData::playerDudodSkills->GetUnusedSkillPoints(0), c.unused) << "level " << c.level;
    }
}

TEST_F(PlayerDudodSkillDataTest, ChangesSaveTheHubsCollectionAndResetKeepsTheSkillIds) {
    Hero(4, {{0, 1}, {7, 2}});
    PlayerDudodSkillData* skills = GameData::playerDudodSkills->GetDudodSkillProgress(0);
    ASSERT_NE(skills, nullptr);
    // The change is made on the inner object, yet the slot must hold the whole collection with
    // skill 7 raised from 2 to 3.
    skills->IncreaseLevel(7);
    EXPECT_EQ(Held(_PlayerDudodSkillData::kSlot), std::optional<std::string>(R"({"0":{"0":1,"7":3}})"));
    // The levels go to 0 but the keys stay, because IncreaseLevel refuses an id that has no entry.
    skills->Reset();
    EXPECT_EQ(Held(_PlayerDudodSkillData::kSlot), std::optional<std::string>(R"({"0":{"0":0,"7":0}})"));

    GameData::playerDudods->IncreaseDudodLevel(0);
    EXPECT_EQ(GameData::playerDudods->GetDudodLevel(0), 5);
    EXPECT_EQ(Held(_PlayerDudodData::kSlot), std::optional<std::string>(R"({"0":{"id":0,"level":5}})"));
}

TEST_F(PlayerDudodSkillDataTest, MissingHeroesAndSkillsAreLoggedAndNothingIsSaved) {
    Hero(2, {{0, 1}});
    engine::LogCapture cap;
    // A missing hero reads as level 1, the lowest level, and not as 0.
    EXPECT_EQ(GameData::playerDudods->GetDudodLevel(3), 1);
    EXPECT_TRUE(cap.Has(engine::LogLevel::Error, "[GetDudodLevel] Key not found=3"));
    GameData::playerDudods->IncreaseDudodLevel(3);
    EXPECT_TRUE(cap.Has(engine::LogLevel::Error, "[IncreaseDudodLevel] Key not found=3"));
    EXPECT_EQ(GameData::playerDudodSkills->GetDudodSkillProgress(3), nullptr);
    EXPECT_TRUE(cap.Has(engine::LogLevel::Error, "[GetDudodSkillProgress] Dudod id not found=3"));
    EXPECT_EQ(GameData::playerDudodSkills->GetUsedSkillPoints(3), 0);

    PlayerDudodSkillData* skills = GameData::playerDudodSkills->GetDudodSkillProgress(0);
    EXPECT_EQ(skills->GetSkillLevel(9), 0);
    EXPECT_TRUE(cap.Has(engine::LogLevel::Error, "[GetSkillLevel] Skill id not found=9"));
    skills->IncreaseLevel(9);
    EXPECT_TRUE(cap.Has(engine::LogLevel::Error, "[IncreaseLevel] Skill id not found=9"));
    EXPECT_FALSE(skills->ContainsKey(9));
    // The capture was opened after Hero, so this covers the failed reads and increases above.
    EXPECT_EQ(LinesStartingWith(cap, "PlayerDudod"), 0) << "no save";
}
