#include "progression/CellViewAchievement.h"

#include "core/DisplayText.h"
#include "core/SoundManager.h"
#include "progression/QuestClaims.h"
#include "progression/QuestRows.h"

REGISTER_COMPONENT(CellViewAchievement)

void CellViewAchievement::DeclareFields(engine::Fields<CellViewAchievement>& f) {
    f.Add("textTitle", &CellViewAchievement::textTitle)
        .Add("textDescription", &CellViewAchievement::textDescription)
        .Add("textProgress", &CellViewAchievement::textProgress)
        .Add("textTarget", &CellViewAchievement::textTarget)
        .Add("imageProgress", &CellViewAchievement::imageProgress)
        .Add("btnClaim", &CellViewAchievement::btnClaim)
        .Add("labelAchieved", &CellViewAchievement::labelAchieved)
        .Add("rewardCells", &CellViewAchievement::rewardCells)
        .Add("R1", &CellViewAchievement::R1)
        .Add("R2", &CellViewAchievement::R2)
        .Add("R3", &CellViewAchievement::R3)
        .Add("English", &CellViewAchievement::English)
        .Add("Persian", &CellViewAchievement::Persian);
}

void CellViewAchievement::Awake() {
    // A template cannot name the image's kind ("type" is the component's).
    if (imageProgress) imageProgress->type = engine::Image::Type::Filled;
    if (!btnClaim) return;
    engine::Ref<CellViewAchievement> self(this);
    btnClaim->onClick.AddListener([self] {
        if (self) self->ClaimReward();
    });
}

void CellViewAchievement::SetData(const CellViewAchievementData& row) {
    _data = row;
    UpdateInformation();
}

void CellViewAchievement::UpdateInformation() {
    Apply(QuestRows::Display(_data, static_cast<int>(rewardCells.size())));
    for (size_t i = 0; i < rewardCells.size(); ++i) {
        if (!rewardCells[i]) continue;
        const bool shown = i < _data.rewards.size();
        rewardCells[i]->gameObject()->SetActive(shown);
        if (shown) rewardCells[i]->SetInformation(_data.rewards[i], false);
    }
}

void CellViewAchievement::Apply(const QuestRowDisplay& d) {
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

void CellViewAchievement::OnLanguageChanges() {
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

void CellViewAchievement::ClaimReward() {
    if (SoundManager* s = SoundManager::Instance()) s->PlaySfxClick();
    QuestClaims::ClaimAchievement(_data, this);
}
