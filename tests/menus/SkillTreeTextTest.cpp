/*
 * Calls the skill tree's text and price helpers directly, with no scene and no saved data: the
 * reset price grows with the count of trained skills, and the text helpers put numbers into
 * captions and wrap the chosen one in a colour tag.
 */
#include "menus/SkillTreeText.h"

#include <gtest/gtest.h>

TEST(SkillTreeText, ResetPriceIsThirtyGemsPerTrainedSkill) {
    EXPECT_EQ(SkillTreeText::ResetPrice(0), 0);
    EXPECT_EQ(SkillTreeText::ResetPrice(2), 60);
    EXPECT_EQ(SkillTreeText::ResetPrice(3), 90);
}

TEST(SkillTreeText, ColouringWrapsTheNumberItselfOnly) {
    struct Case {
        std::string text, number, expected;
    } cases[] = {
        {"Max HP +5%.", "5", "Max HP +<color=green>5</color>%."},
        // digits inside other numbers stay as they are
        {"At 15% HP restore 5% (once in 150 s)", "5", "At 15% HP restore <color=green>5</color>% (once in 150 s)"},
        {"1.5 or 5", "5", "1.5 or <color=green>5</color>"},
        {"5 and 5", "5", "<color=green>5</color> and <color=green>5</color>"},
        {"no value", "5", "no value"},
    };
    for (const auto& c : cases) EXPECT_EQ(SkillTreeText::WrapNumber(c.text, c.number, "green"), c.expected);
    EXPECT_EQ(SkillTreeText::PointText("Skill points: {0}", 2), "Skill points: <color=yellow>2</color>");
    EXPECT_EQ(SkillTreeText::PointText("Skill points: {0} (of 12)", 1),
              "Skill points: <color=yellow>1</color> (of 12)");
}

TEST(SkillTreeText, DescriptionsByLevelAndLanguage) {
    const std::vector<float> values = {5, 7.5f, 10, 12.5f, 15};
    EXPECT_EQ(SkillTreeText::MainDescription("Damage +{0}%.", values, 0), "Damage +<color=green>5</color>%.");
    EXPECT_EQ(SkillTreeText::MainDescription("Damage +{0}%.", values, 2), "Damage +<color=green>7.5</color>%.");
    // Levels start at 1 but the list at 0, so level 2 colours values[1], 7.5. At level 0 no entry
    // is coloured here, while MainDescription above previews values[0].
    EXPECT_EQ(SkillTreeText::SubDescription("Bonus: ", values, 2, "English"),
              "Bonus: 5/<color=green>7.5</color>/10/12.5/15");
    // Persian reverses the list and puts the caption after it, so the highlighted value moves from
    // second to fourth place.
    EXPECT_EQ(SkillTreeText::SubDescription(" :B", values, 2, "Persian"), "15/12.5/10/<color=green>7.5</color>/5 :B");
    EXPECT_EQ(SkillTreeText::SubDescription("Bonus: ", values, 0, "English"), "Bonus: 5/7.5/10/12.5/15");
    EXPECT_EQ(SkillTreeText::SubDescription("Bonus: ", values, 1, "French"), "Bonus: ");
}
