#pragma once
// One node of the skill tree: the skill's picture (locked or learned), its
// level badge, the can-be-trained mark and the selection frame. Touching it
// selects the skill; the node whose skill was just trained or upgraded plays
// its effect and makes the one-time maximum-level report.
#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class NodeSkill : public engine::Component {
public:
    static constexpr const char* kAchievementMaximum = "achievement_upgrade_one_of_the_zuve_duzura_skill_to_maximum";
    static constexpr const char* kKeyFirstMaximum = "FirstTimeSkillMaximumUpgrade";
    // The level the report is made at; every skill's top level in the table.
    static constexpr int kMaximumReportLevel = 5;
    static constexpr int kSkillPhoenixDown = 6;

    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Text> textLevel;
    engine::Ref<engine::GameObject> notiCanLearn, highlight, effectUpgrade;
    engine::Ref<engine::Button> button;
    int id = 0;
    int level = 0;

    static void DeclareFields(engine::Fields<NodeSkill>& f) {
        f.Add("icon", &NodeSkill::icon)
            .Add("textLevel", &NodeSkill::textLevel)
            .Add("notiCanLearn", &NodeSkill::notiCanLearn)
            .Add("highlight", &NodeSkill::highlight)
            .Add("effectUpgrade", &NodeSkill::effectUpgrade)
            .Add("button", &NodeSkill::button)
            .Add("id", &NodeSkill::id);
    }
    const char* TypeName() const override { return "NodeSkill"; }
    void Awake() override;
    void OnEnable() override { ActiveHighlight(false); }

    void Load(int skillId, int skillLevel);
    void OnClick();
    void ActiveHighlight(bool on);

private:
    void OnUpgradeSuccess();
};
