/*
 * Walks the skill list in order, so lookup is linear and a repeated id yields its first record.
 */
#include "data/StaticDudodSkillData.h"

#include "core/DebugCustom.h"

const StaticDudodSkillData* _StaticDudodSkillData::GetData(int skillId) const {
    for (const auto& skill : *this)
        if (skill.id == skillId) return &skill;
    DebugCustom::LogError("[GetStaticDudodSkillData] Skill not found id=" + std::to_string(skillId));
    return nullptr;
}
