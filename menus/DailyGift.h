#pragma once
// The daily gift calendar: one gift a day along seven days; the third day's
// gift changes once the first week is done. The new-day check
// (progression/DailyChecker) opens the next day and turns the cycle over.
#include <vector>

#include "data/RewardData.h"
#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

class DailyGift : public engine::Component {
public:
    static constexpr int kDays = 7;
    static constexpr const char* kAchievement = "achievement_obtain_daily_gift_7";

    engine::Ref<engine::GameObject> day1_item, day1_mark, day2_item, day2_mark, day3_item1, day3_item2, day3_mark1,
        day3_mark2, day4_item, day4_mark, day5_item, day5_mark, day6_item, day6_mark, day7_item, day7_mark, btnCollect;

    static void DeclareFields(engine::Fields<DailyGift>& f);
    const char* TypeName() const override { return "DailyGift"; }
    void Awake() override;
    void OnEnable() override { Refresh(); }

    void Refresh();
    void Collected();

    // The gift of `day` (1 to 7), in the order it is granted; none outside,
    // and none for the first week's day 3, whose gun FirstWeekGun() gives.
    static std::vector<RewardData> Rewards(int day, bool laterWeeks);
    static void FirstWeekGun();

private:
    engine::Ref<engine::GameObject> Item(int day) const;
    engine::Ref<engine::GameObject> Mark(int day) const;
    bool LaterWeeks() const;
};
