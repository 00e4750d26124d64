#pragma once
// The heroes' skill table: a list of skill records, loaded once per run from
// "JSON/Static Data/static_dudod_skill_data". Skill ids are the hero's skill
// tree ids (0..17 for hero 0), shared with the player's learned levels.
#include <string>
#include <vector>

#include "core/JsonIO.h"
#include "data/SkillCatergory.h"
#include "data/SkillType.h"

struct StaticDudodSkillData {
    int id = 0;
    SkillType type = SkillType::Passive;
    SkillCatergory catergory = SkillCatergory::Offense;
    int dudodId = 0;  // the hero it belongs to
    std::string skillName;
    std::string descriptionMain;
    std::string descriptionSub;
    int maxLevel = 0;
    bool isRequirePreviousSkill = false;
    int requireSkillId = 0;         // learned first when isRequirePreviousSkill
    std::vector<int> upgradePrice;  // entry L: gems to rise from level L (level 1 costs a skill point)
    std::vector<float> values;      // the skill's value at each level, level 1 first
};
JSON_RECORD(StaticDudodSkillData, id, type, catergory, dudodId, skillName, descriptionMain, descriptionSub, maxLevel,
            isRequirePreviousSkill, requireSkillId, upgradePrice, values)

class _StaticDudodSkillData : public std::vector<StaticDudodSkillData> {
public:
    using std::vector<StaticDudodSkillData>::vector;

    // The first record with that id, or nullptr with the error
    // "[GetStaticDudodSkillData] Skill not found id=<id>".
    const StaticDudodSkillData* GetData(int skillId) const;
};

inline void to_json(Json& j, const _StaticDudodSkillData& t) {
    j = static_cast<const std::vector<StaticDudodSkillData>&>(t);
}
inline void from_json(const Json& j, _StaticDudodSkillData& t) {
    j.get_to(static_cast<std::vector<StaticDudodSkillData>&>(t));
}
