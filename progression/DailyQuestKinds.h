#pragma once
// The table of the 31 daily-quest kinds, read by the one counting machine, and
// the day's set of five.
#include <array>
#include <span>
#include <string_view>

#include "progression/DailyQuestKind.h"

class DailyQuestKinds {
public:
    DailyQuestKinds() = delete;
    static std::span<const DailyQuestKind> All();
    static const DailyQuestKind* Find(std::string_view name);
    static const DailyQuestKind* FindByType(DailyQuestType type);

    // Every new day gets these five, in this order.
    static constexpr std::array<DailyQuestType, 5> kDaySet = {
        DailyQuestType::COMPLETE_ALL_QUEST, DailyQuestType::KILL_ENEMY, DailyQuestType::GET_FREE_COIN,
        DailyQuestType::COMPLETE_STAGE, DailyQuestType::VIEW_ADS_X2_REWARD};
};
