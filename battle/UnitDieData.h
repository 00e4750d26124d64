#pragma once
// Payload of UnitDie: who died and from which hit (none for a death from a
// plain amount of damage such as a poison tick).
#include <optional>

#include "battle/AttackData.h"

class BaseUnit;

struct UnitDieData {
    BaseUnit* unit = nullptr;
    std::optional<AttackData> attackData;

    UnitDieData() = default;
    UnitDieData(BaseUnit* unit_, std::optional<AttackData> attackData_)
        : unit(unit_), attackData(std::move(attackData_)) {}
};
