/*
 * Follows one map's three reward boxes from being added, through claims, to claims that must be
 * refused. Saves are counted by their log lines, so a refused call has to leave both the boxes and
 * the save count alone.
 */
#include "PlayerDataFixture.h"
#include "data/PlayerCampaignRewardProgressData.h"

namespace {
class PlayerCampaignRewardProgressDataTest : public PlayerDataFixture {};
}  // namespace

TEST_F(PlayerCampaignRewardProgressDataTest, RewardBoxesAreAddedOnceAndClaimedByIndex) {
    _PlayerCampaignRewardProgressData boxes;
    engine::LogCapture cap;
    boxes.AddNewProgress(MapType::Map_1_Desert);
    boxes.AddNewProgress(MapType::Map_1_Desert);
    // Two calls but one save: the second finds the map already there.
    EXPECT_EQ(LinesStartingWith(cap, "PlayerCampaignRewardProgressData="), 1);

    boxes.ClaimReward(MapType::Map_1_Desert, 0);
    boxes.ClaimReward(MapType::Map_1_Desert, 2);
    EXPECT_EQ(Held(_PlayerCampaignRewardProgressData::kSlot),
              std::optional<std::string>(R"({"Map_1_Desert":[true,false,true]})"));

    // Clearing drops the earlier save lines, so the zero expected below covers only the refused
    // claims.
    cap.Clear();
    boxes.ClaimReward(MapType::Map_2_Lab, 0);
    EXPECT_TRUE(cap.Has(engine::LogLevel::Error, "[ClaimReward] Map not found=Map_2_Lab"));
    // These lie just outside the valid indexes 0 to 2.
    for (int bad : {-1, 3}) boxes.ClaimReward(MapType::Map_1_Desert, bad);
    EXPECT_TRUE(cap.Has(engine::LogLevel::Error, "[ClaimReward] Box index invalid=3"));
    EXPECT_EQ(LinesStartingWith(cap, "PlayerCampaignRewardProgressData="), 0);
    EXPECT_EQ(*boxes.Find(MapType::Map_1_Desert), (std::vector<bool>{true, false, true}));
}
