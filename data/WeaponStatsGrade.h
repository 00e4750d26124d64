#pragma once
// Letter grade of one weapon stat on the upgrade screen; the number indexes
// the screen's grade pictures.
#include <utility>

#include "core/JsonIO.h"

enum class WeaponStatsGrade {
    Grade_C = 0,
    Grade_B = 1,
    Grade_A = 2,
    Grade_S = 3,
    Grade_SS = 4,
};

template <>
struct EnumNames<WeaponStatsGrade> {
    static constexpr std::pair<WeaponStatsGrade, const char*> values[] = {
        {WeaponStatsGrade::Grade_C, "Grade_C"},   {WeaponStatsGrade::Grade_B, "Grade_B"},
        {WeaponStatsGrade::Grade_A, "Grade_A"},   {WeaponStatsGrade::Grade_S, "Grade_S"},
        {WeaponStatsGrade::Grade_SS, "Grade_SS"},
    };
};
