/*
 * Checks that tutorial steps are tracked by type, with reads staying in memory and changes being
 * saved.
 */
#include "PlayerDataFixture.h"
#include "data/PlayerTutorialData.h"

namespace {
class PlayerTutorialDataTest : public PlayerDataFixture {};
}  // namespace

TEST_F(PlayerTutorialDataTest, TutorialStepsReadInMemoryAndSaveWhenSet) {
    _PlayerTutorialData tutorial;
    engine::LogCapture cap;
    EXPECT_FALSE(tutorial.IsCompletedStep(TutorialType::Weapon));
    // Asking about an unknown step has added it as not completed. That is why Weapon appears as
    // false in the text saved later.
    EXPECT_TRUE(tutorial.ContainsKey(TutorialType::Weapon));
    EXPECT_EQ(LinesStartingWith(cap, "PlayerTutorial="), 0);
    tutorial.SetComplete(TutorialType::WorldMap);
    EXPECT_TRUE(tutorial.IsCompletedStep(TutorialType::WorldMap));
    EXPECT_EQ(Held(_PlayerTutorialData::kSlot), std::optional<std::string>(R"({"Weapon":false,"WorldMap":true})"));
    tutorial.SkipTutorial(TutorialType::Mission);
    // Counts both SetComplete and SkipTutorial.
    EXPECT_EQ(LinesStartingWith(cap, "PlayerTutorial="), 3);
}
