#pragma once
// The row of the skill-tree screen a skill sits in (the name's spelling is
// the one the data and the saves use).
#include <utility>

#include "core/JsonIO.h"

enum class SkillCatergory {
    Offense = 0,
    Defense = 1,
    Utility = 2,
};

template <>
struct EnumNames<SkillCatergory> {
    static constexpr std::pair<SkillCatergory, const char*> values[] = {
        {SkillCatergory::Offense, "Offense"},
        {SkillCatergory::Defense, "Defense"},
        {SkillCatergory::Utility, "Utility"},
    };
};
