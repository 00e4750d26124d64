/*
 * Finds a quest record by linear scan, so the first match wins if a type is listed twice.
 */
#include "data/StaticDailyQuestData.h"

#include <utility>

#include "core/DebugCustom.h"
#include "data/EnumText.h"

const StaticDailyQuestData* _StaticDailyQuestData::GetData(DailyQuestType type) const {
    for (const auto& record : *this)
        if (record.type == type) return &record;
    DebugCustom::Log("[GetStaticQuestData] Type not found=" + EnumText(type));
    return nullptr;
}

StaticDailyQuestData* _StaticDailyQuestData::GetData(DailyQuestType type) {
    // Casting const away is legal because this overload runs only on a non-const table.
    return const_cast<StaticDailyQuestData*>(std::as_const(*this).GetData(type));
}
