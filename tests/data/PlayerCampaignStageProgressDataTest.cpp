/*
 * Checks that reading a stage's progress gives three flags whatever is stored, and that such a
 * read neither adds a stage nor changes a stored list.
 */
#include "PlayerDataFixture.h"
#include "data/PlayerCampaignStageProgressData.h"

namespace {
class PlayerCampaignStageProgressDataTest : public PlayerDataFixture {};
}  // namespace

TEST_F(PlayerCampaignStageProgressDataTest, StageProgressOfAStageNeverPassedIsNotStored) {
    _PlayerCampaignStageProgressData stages;
    stages.Set("1.1", {true, false, true});
    stages.Set("1.2", {true});  // a short list from an older or damaged save
    EXPECT_EQ(stages.GetProgress("1.1"), (std::vector<bool>{true, false, true}));
    EXPECT_EQ(stages.GetProgress("1.2"), (std::vector<bool>{true, false, false}));
    // An unknown stage reads as three false flags; the size of 2 checked next shows that asking
    // did not insert it.
    EXPECT_EQ(stages.GetProgress("3.7"), (std::vector<bool>(3, false)));
    EXPECT_EQ(stages.size(), 2u);
    EXPECT_EQ(stages.Find("1.2")->size(), 1u) << "reading repairs only the copy";
}
