/*
 * Checks which daily quests count as ready and how a claimed one is recognised. Targets come from
 * a static table placed in the hub, and progress from a list that may hold duplicates or types the
 * table lacks.
 */
#include "PlayerDataFixture.h"
#include "data/PlayerDailyQuestData.h"

namespace {
class PlayerDailyQuestDataTest : public PlayerDataFixture {};
}  // namespace

TEST_F(PlayerDailyQuestDataTest, DailyQuestsAreReadyAtTheirTargetUntilClaimed) {
    auto table = std::make_unique<_StaticDailyQuestData>();
    table->push_back({DailyQuestType::KILL_ENEMY, 20, "", "", 0, {}});
    table->push_back({DailyQuestType::COMPLETE_STAGE, 3, "", "", 0, {}});
    GameData::staticDailyQuestData = std::move(table);
    _PlayerDailyQuestData quests;
    quests.push_back({DailyQuestType::KILL_ENEMY, 25, false});
    quests.push_back({DailyQuestType::COMPLETE_STAGE, 3, true});
    quests.push_back({DailyQuestType::COMPLETE_STAGE, 3, false});  // a duplicate entry
    quests.push_back({DailyQuestType::BUY_AMMO, 100, false});      // no static record
    // The two are KILL_ENEMY, with 25 against a target of 20, and the unclaimed COMPLETE_STAGE
    // with 3 of 3. The claimed entry and BUY_AMMO are left out.
    EXPECT_EQ(quests.GetNumberReadyQuest(), 2);
    EXPECT_TRUE(quests.IsAlreadyClaimed(DailyQuestType::COMPLETE_STAGE)) << "the first entry decides";
    EXPECT_FALSE(quests.IsAlreadyClaimed(DailyQuestType::GET_FREE_COIN));
}
