#pragma once
// An extra stat change carried by a weapon template; only templates fill
// these and nothing reads them yet.
#include <utility>

#include "core/JsonIO.h"
#include "data/StatsType.h"

enum class EquipmentOptionAdjust {
    Percent = 0,
    Point = 1,
};

template <>
struct EnumNames<EquipmentOptionAdjust> {
    static constexpr std::pair<EquipmentOptionAdjust, const char*> values[] = {
        {EquipmentOptionAdjust::Percent, "Percent"},
        {EquipmentOptionAdjust::Point, "Point"},
    };
};

struct EquipmentOption {
    StatsType type = StatsType::Damage;
    EquipmentOptionAdjust adjustType = EquipmentOptionAdjust::Percent;
    float value = 0;
};
JSON_RECORD(EquipmentOption, type, adjustType, value)
