#pragma once
// A hero's skill tree: the nodes of one hero kind, each reading the level the
// player learned and the table's value for it; the first learned active node
// is the one the HUD's skill button fires.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Object.h"
#include "player/BaseSkill.h"

class BaseSkillTree : public engine::Component {
public:
    engine::Ref<BaseSkill> activeSkill;
    std::vector<engine::Ref<BaseSkill>> skills;

    template <class T>
    static void DeclareFields(engine::Fields<T>& f) {
        f.Add("skills", &BaseSkillTree::skills);
    }
    const char* TypeName() const override { return "BaseSkillTree"; }

    void Init(int dudodId);
    void SetSkillInfo(int dudodId);
};
