/*
 * Numbers the unit stats and pairs each number with its text name for lookup. The enum and the
 * name table are tied together only by hand, so a new stat needs an entry in both.
 */
#pragma once
// The unit stats that weapons, boosters and modifiers change.
#include <utility>

#include "core/JsonIO.h"

enum class StatsType {
    Damage = 0,
    Hp = 1,
    MaxHp = 2,
    MoveSpeed = 3,
    AttackTimePerSecond = 4,
    CriticalRate = 5,
    CriticalDamageBonus = 6,
};

template <>
struct EnumNames<StatsType> {
    static constexpr std::pair<StatsType, const char*> values[] = {
        {StatsType::Damage, "Damage"},
        {StatsType::Hp, "Hp"},
        {StatsType::MaxHp, "MaxHp"},
        {StatsType::MoveSpeed, "MoveSpeed"},
        {StatsType::AttackTimePerSecond, "AttackTimePerSecond"},
        {StatsType::CriticalRate, "CriticalRate"},
        {StatsType::CriticalDamageBonus, "CriticalDamageBonus"},
    };
};
