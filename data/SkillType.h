#pragma once
// Whether a skill works by itself or is fired from the HUD's skill button.
#include <utility>

#include "core/JsonIO.h"

enum class SkillType {
    Passive = 0,
    Active = 1,
};

template <>
struct EnumNames<SkillType> {
    static constexpr std::pair<SkillType, const char*> values[] = {
        {SkillType::Passive, "Passive"},
        {SkillType::Active, "Active"},
    };
};
