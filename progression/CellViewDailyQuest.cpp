#include "progression/CellViewDailyQuest.h"

#include "core/DisplayText.h"
#include "core/SoundManager.h"
#include "engine/ui/ScrollList.h"
#include "progression/QuestClaims.h"
#include "progression/QuestRows.h"

REGISTER_COMPONENT(CellViewDailyQuest)

void CellViewDailyQuest::DeclareFields(engine::Fields<CellViewDailyQuest>& f) {
    f.Add("textTitle", &CellViewDailyQuest::textTitle)
        .Add("textDescription", &CellViewDailyQuest::textDescription)
        .Add("textProgress", &CellViewDailyQuest::textProgress)
        .Add("textTarget", &CellViewDailyQuest::textTarget)
        .Add("imageProgress", &CellViewDailyQuest::imageProgress)
        .Add("btnClaim", &CellViewDailyQuest::btnClaim)
        .Add("labelAchieved", &CellViewDailyQuest::labelAchieved)
        .Add("rewardCells", &CellViewDailyQuest::rewardCells)
        .Add("R1", &CellViewDailyQuest::R1)
        .Add("R2", &CellViewDailyQuest::R2)
        .Add("R3", &CellViewDailyQuest::R3)
        .Add("English", &CellViewDailyQuest::English)
        .Add("Persian", &CellViewDailyQuest::Persian);
}

void CellViewDailyQuest::Awake() {
    // A template cannot name the image's kind ("type" is the component's).
    if (imageProgress) imageProgress->type = engine::Image::Type::Filled;
    if (!btnClaim) return;
    engine::Ref<CellViewDailyQuest> self(this);
    btnClaim->onClick.AddListener([self] {
        if (self) self->ClaimReward();
    });
}

void CellViewDailyQuest::RefreshCellView() {
    if (rows)
        for (const CellViewDailyQuestData& r : *rows)
            if (r.type == _data.type) {
                _data = r;
                break;
            }
    UpdateInformation();
}

void CellViewDailyQuest::SetData(const CellViewDailyQuestData& row) {
    _data = row;
    UpdateInformation();
}

void CellViewDailyQuest::UpdateInformation() {
    Apply(QuestRows::Display(_data, static_cast<int>(rewardCells.size())));
    for (size_t i = 0; i < rewardCells.size(); ++i) {
        if (!rewardCells[i]) continue;
        const bool shown = i < _data.rewards.size();
        rewardCells[i]->gameObject()->SetActive(shown);
        if (shown) rewardCells[i]->SetInformation(_data.rewards[i], false);
    }
}

void CellViewDailyQuest::Apply(const QuestRowDisplay& d) {
    if (textTitle) DisplayText::Set(textTitle.get(), d.title);
    if (textDescription) DisplayText::Set(textDescription.get(), d.description);
    if (labelAchieved) labelAchieved->SetActive(d.done);
    if (btnClaim) btnClaim->gameObject()->SetActive(d.showClaim);
    if (imageProgress) {
        if (engine::Transform* bar = imageProgress->transform()->parent()) bar->gameObject()->SetActive(d.showBar);
        imageProgress->fillAmount = d.fill;
    }
    if (d.showBar) {
        if (textProgress) textProgress->SetText(d.progressText);
        if (textTarget) textTarget->SetText(d.targetText);
    }
}

void CellViewDailyQuest::OnLanguageChanges() {
    const QuestRowDisplay d = QuestRows::Display(_data, static_cast<int>(rewardCells.size()));
    if (textTitle) DisplayText::Set(textTitle.get(), d.title);
    if (textDescription) {
        DisplayText::Set(textDescription.get(), d.description);
        textDescription->alignment = d.rightAligned ? engine::TextAnchor::MiddleRight : engine::TextAnchor::MiddleLeft;
    }
    const engine::FontPtr& font = d.rightAligned ? Persian : English;
    if (font)
        for (auto* t : {R1.get(), R2.get(), R3.get()})
            if (t) t->font = font;
}

void CellViewDailyQuest::ClaimReward() {
    if (SoundManager* s = SoundManager::Instance()) s->PlaySfxClick();
    QuestClaims::ClaimDailyQuest(_data, this, rows);
    if (engine::ScrollList* l = list()) l->RefreshActiveCellViews();
}
