/*
 * Wraps the dictionary's Find so that a missing booster type leaves an error line before nullptr
 * is returned.
 */
#include "data/StaticBoosterData.h"

#include "core/DebugCustom.h"
#include "data/EnumText.h"

const StaticBoosterData* _StaticBoosterData::GetData(BoosterType type) const {
    if (const auto* data = Find(type)) return data;
    DebugCustom::LogError("[GetStaticBoosterData] NULL: " + EnumText(type));
    return nullptr;
}
