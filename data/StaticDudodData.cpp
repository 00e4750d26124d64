/*
 * Adds an error log to the dictionary's lookup by id when the key is missing.
 */
#include "data/StaticDudodData.h"

#include "core/DebugCustom.h"

const StaticDudodData* _StaticDudodData::GetData(int id) const {
    if (const auto* data = Find(id)) return data;
    DebugCustom::LogError("[GetStaticDudodData] Key not found=" + std::to_string(id));
    return nullptr;
}
