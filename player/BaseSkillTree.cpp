/*
 * Fills each skill node with the player's learned level and the table value for it, then updates
 * the skill button to match. Init clears activeSkill first, because SetSkillInfo picks one only
 * when none is held.
 */
#include "player/BaseSkillTree.h"

#include "core/DebugCustom.h"
#include "data/GameData.h"
#include "engine/core/World.h"

#include "engine/ui/Image.h"
#include "hud/UIController.h"

REGISTER_COMPONENT(BaseSkillTree)

// The scene's service of that kind, without making one.
template <class T>
T* Live() {
    return T::Exists() ? T::Instance() : engine::World::Get().FindObjectOfType<T>();
}

namespace {
void ShowSkillButton(const BaseSkill* active) {
    UIController* ui = Live<UIController>();
    if (!ui) return;
    if (active) {
        ui->SetSkillIcon(active->id);
        if (engine::Image* bg = ui->imgSkillBackground.get()) bg->gameObject()->SetActive(true);
        ui->EnableSkill(true);
    } else {
        if (engine::Image* bg = ui->imgSkillBackground.get()) bg->gameObject()->SetActive(false);
    }
}
}  // namespace

void BaseSkillTree::Init(int dudodId) {
    activeSkill.reset();
    SetSkillInfo(dudodId);
}

void BaseSkillTree::SetSkillInfo(int dudodId) {
    const PlayerDudodSkillData* progress =
        GameData::playerDudodSkills ? GameData::playerDudodSkills->GetDudodSkillProgress(dudodId) : nullptr;
    // Without progress for this hero the nodes keep what they had, and only the button's
    // background is hidden.
    if (!progress) {
        ShowSkillButton(nullptr);
        return;
    }
    for (const auto& ref : skills) {
        BaseSkill* node = ref.get();
        if (!node) continue;
        const StaticDudodSkillData* data =
            GameData::staticDudodSkillData ? GameData::staticDudodSkillData->GetData(node->id) : nullptr;
        node->level = progress->GetSkillLevel(node->id);
        // Reset first, so an unlearned skill and both fault branches below end with no effect
        // instead of a value from an earlier call.
        node->value = BaseSkill::kNoValue;
        if (node->level > 0) {
            if (!data) {
                // Learned but not in the table: the skill stays without effect.
                DebugCustom::LogError("[SetSkillInfo] No table entry for learned skill id=" + std::to_string(node->id));
            } else if (node->level > static_cast<int>(data->values.size())) {
                // A level the table does not reach is a data fault: no effect.
                DebugCustom::LogError("[SetSkillInfo] Skill id=" + std::to_string(node->id) +
                                      " level=" + std::to_string(node->level) + " beyond its table's " +
                                      std::to_string(data->values.size()) + " values");
            } else {
                // Levels count from 1 and values from 0: level 3 reads values[2], and with only
                // two values it would have been caught above.
                node->value = data->values[static_cast<size_t>(node->level - 1)];
            }
        }
        // The first learned active skill in list order wins; later ones do not replace it.
        if (node->type == SkillType::Active && node->level > 0 && !activeSkill) activeSkill = node;
    }
    ShowSkillButton(activeSkill.get());
}
