#pragma once
// One side effect riding on a hit. `damage` means what its type says (a
// percent for TakeMoreDamageWhenHighHP).
#include "battle/DebuffType.h"

struct DebuffData {
    DebuffType type = DebuffType::None;
    float duration = 0;  // seconds
    float damage = 0;

    DebuffData() = default;
    DebuffData(DebuffType type_, float duration_, float damage_) : type(type_), duration(duration_), damage(damage_) {}
    bool operator==(const DebuffData&) const = default;
};
