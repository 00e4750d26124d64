#pragma once
// One node of a hero's skill tree: its id in the skill table and in the
// player's learned levels, the learned level and that level's value. A value
// of -1 means the skill has no effect (not learned, or a level the table
// does not reach).
#include "data/SkillType.h"
#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"

class BaseSkill : public engine::Component {
public:
    static constexpr float kNoValue = -1;

    SkillType type = SkillType::Passive;
    int id = 0;
    int level = 0;
    float value = kNoValue;

    template <class T>
    static void DeclareFields(engine::Fields<T>& f) {
        // "type" names the component in a template, so the kind is "skillType".
        f.Add("skillType", &BaseSkill::type).Add("id", &BaseSkill::id);
    }
    const char* TypeName() const override { return "BaseSkill"; }

    // Whether the skill acts: learned, with a value from the table.
    bool IsLearned() const { return level > 0 && value != kNoValue; }

    // Fires an active skill; passive ones do nothing.
    virtual void Excute() {}
};
