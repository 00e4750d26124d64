/*
 * Keeps the nodes of the tree in step through events. A touch posts the node's skill id, and each
 * node compares it with its own id to turn its frame on or off, so no node needs to know the
 * others. Load supplies the id and level that the handlers use later.
 */
#include "menus/NodeSkill.h"

#include "core/EventDispatcher.h"
#include "data/GameData.h"
#include "data/GameResourcesUtils.h"
#include "data/PlayerDudodSkillData.h"
#include "data/StaticDudodSkillData.h"
#include "engine/anim/ClipAnimation.h"
#include "engine/storage/PlayerPrefs.h"
#include "services/GameServices.h"

REGISTER_COMPONENT(NodeSkill)

namespace {

void Show(engine::GameObject* go, bool on) {
    if (go) go->SetActive(on);
}

// Gives 0 both for an untrained skill and when there is no saved progress, so callers can treat 0
// as not learned.
int SavedLevel(int dudodId, int skillId) {
    const PlayerDudodSkillData* progress =
        GameData::playerDudodSkills ? GameData::playerDudodSkills->GetDudodSkillProgress(dudodId) : nullptr;
    return progress ? progress->GetSkillLevel(skillId) : 0;
}

}  // namespace

void NodeSkill::Awake() {
    Show(effectUpgrade.get(), false);
    if (button) button->onClick.AddListener([this] { OnClick(); });
    EventDispatcher* bus = EventDispatcher::Instance();
    bus->RegisterListener<int>(
        EventID::UpgradeSkillSuccess,
        [this](engine::Component*, int& skill) {
            // The id is read when the event arrives, not when the listener is added, so Load may
            // still change it after Awake.
            if (skill == id) OnUpgradeSuccess();
        },
        this);
    bus->RegisterListener(
        EventID::ResetUISkillTree, [this](engine::Component*) { ActiveHighlight(false); }, this);
    bus->RegisterListener<int>(
        EventID::ClickNodeSkill, [this](engine::Component*, int& skill) { ActiveHighlight(skill == id); }, this);
}

void NodeSkill::Load(int skillId, int skillLevel) {
    id = skillId;
    level = skillLevel;
    if (icon) {
        icon->sprite = skillLevel <= 0 ? GameResourcesUtils::GetSkillLockImage(skillId)
                                       : GameResourcesUtils::GetSkillUnlockImage(skillId);
        // Comes after the sprite is set, because the native size is taken from the current
        // picture.
        icon->SetNativeSize();
    }
    if (textLevel) {
        textLevel->SetText(std::to_string(skillLevel));
        // The badge is the text's parent, so hiding the parent hides its frame too; a text without
        // a parent is hidden itself.
        engine::Transform* parent = textLevel->transform()->parent();
        Show(parent ? parent->gameObject() : textLevel->gameObject(), skillLevel > 0);
    }
    bool canLearn = false;
    const StaticDudodSkillData* data =
        GameData::staticDudodSkillData ? GameData::staticDudodSkillData->GetData(skillId) : nullptr;
    // The mark needs an unlearned skill, its table row and an unspent point. If the row asks for a
    // previous skill, that one must be at level 1 or more: with one point and the previous skill
    // at 0 there is no mark.
    if (skillLevel <= 0 && data && GameData::playerDudodSkills &&
        GameData::playerDudodSkills->GetUnusedSkillPoints(data->dudodId) > 0)
        canLearn = !data->isRequirePreviousSkill || SavedLevel(data->dudodId, data->requireSkillId) > 0;
    Show(notiCanLearn.get(), canLearn);
}

void NodeSkill::OnClick() {
    // This node hears its own event as well, and that is what turns its frame on.
    EventDispatcher::Instance()->PostEvent(EventID::ClickNodeSkill, this, id);
    if (GameData::isShowingTutorial && id == kSkillPhoenixDown)
        EventDispatcher::Instance()->PostEvent(EventID::SubStepSelectSkillPhoenixDown, this);
}

void NodeSkill::ActiveHighlight(bool on) { Show(highlight.get(), on); }

void NodeSkill::OnUpgradeSuccess() {
    if (effectUpgrade) {
        effectUpgrade->SetActive(true);
        if (auto* anim = effectUpgrade->GetComponent<engine::ClipAnimation>()) anim->Play("animation");
    }
    // level is the value from the last Load, so the node must be loaded with level 5 before the
    // success event for the report to be made. The key is shared by all nodes: only the first
    // skill to get there reports.
    if (level == kMaximumReportLevel && !engine::PlayerPrefs::HasKey(kKeyFirstMaximum)) {
        GameServices::ReportProgress(kAchievementMaximum, 100, [](bool) {});
        engine::PlayerPrefs::SetInt(kKeyFirstMaximum, kMaximumReportLevel);
    }
}
