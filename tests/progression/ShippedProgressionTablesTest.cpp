// The shipped tables against the kinds the trackers make.
#include <gtest/gtest.h>

#include "core/JsonIO.h"
#include "data/EnumText.h"
#include "data/StaticAchievementData.h"
#include "data/StaticDailyQuestData.h"
#include "engine/core/Resources.h"
#include "progression/AchievementKinds.h"
#include "progression/AchievementTracker.h"
#include "progression/DailyQuestKinds.h"

namespace {

// Loads the shipped achievement and daily-quest tables and compares them with the kinds in code.
// The check runs from kinds to rows, so a kind added in code without its table row fails here
// under its name.
TEST(ShippedProgressionTables, EveryTrackedKindHasARowWithAMilestone) {
    engine::Resources::SetRoot(GAME_RESOURCES_DIR);
    auto achievements =
        jsonio::Parse<_StaticAchievementData>(*engine::Resources::LoadText("JSON/Static Data/static_achievement_data"));
    auto daily =
        jsonio::Parse<_StaticDailyQuestData>(*engine::Resources::LoadText("JSON/Static Data/static_daily_quest_data"));
    ASSERT_TRUE(achievements && daily);
    for (const std::string& name : AchievementTracker::DefaultKinds()) {
        const AchievementKind* k = AchievementKinds::Find(name);
        ASSERT_NE(k, nullptr) << name;
        const StaticAchievementData* row = achievements->GetData(k->type);
        ASSERT_NE(row, nullptr) << name;
        // A row without milestones would give the achievement nothing to reach or claim.
        EXPECT_FALSE(row->milestones.empty()) << name;
    }
    for (const DailyQuestKind& k : DailyQuestKinds::All()) EXPECT_NE(daily->GetData(k.type), nullptr) << k.name;
    // The map-completion types have no kind that counts them, so no row.
    for (int t = static_cast<int>(AchievementType::COMPLETE_MAP_1_NORMAL);
         t <= static_cast<int>(AchievementType::COMPLETE_MAP_2_CRAZY_PERFECT); ++t) {
        bool found = false;
        for (const auto& row : *achievements) found = found || static_cast<int>(row.type) == t;
        EXPECT_FALSE(found) << EnumText(static_cast<AchievementType>(t));
    }
}

}  // namespace
