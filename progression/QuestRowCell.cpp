/*
 * Puts a row's computed display on its widgets, each of which may be absent. UpdateInformation
 * fills the whole cell, while OnLanguageChanges refreshes only what depends on the language; both
 * ask the derived cell for a fresh Display.
 */
#include "progression/QuestRowCell.h"

#include "core/DisplayText.h"

void QuestRowCell::Awake() {
    // A template cannot name the image's kind ("type" is the component's).
    if (imageProgress) imageProgress->type = engine::Image::Type::Filled;
    if (!btnClaim) return;
    // The listener holds a handle and tests it, so a click after the cell is gone does nothing.
    engine::Ref<QuestRowCell> self(this);
    btnClaim->onClick.AddListener([self] {
        if (self) self->ClaimReward();
    });
}

void QuestRowCell::UpdateInformation() {
    Apply(Display());
    const std::vector<RewardData>& rewards = Rewards();
    // Walks the cells, not the rewards: with four cells and two rewards the last two are hidden,
    // so a reused row shows no leftovers. Rewards beyond the cells are not shown.
    for (size_t i = 0; i < rewardCells.size(); ++i) {
        if (!rewardCells[i]) continue;
        const bool shown = i < rewards.size();
        rewardCells[i]->gameObject()->SetActive(shown);
        if (shown) rewardCells[i]->SetInformation(rewards[i], false);
    }
}

void QuestRowCell::Apply(const QuestRowDisplay& d) {
    if (textTitle) DisplayText::Set(textTitle.get(), d.title);
    if (textDescription) DisplayText::Set(textDescription.get(), d.description);
    if (labelAchieved) labelAchieved->SetActive(d.done);
    if (btnClaim) btnClaim->gameObject()->SetActive(d.showClaim);
    if (imageProgress) {
        // The parent is switched so that the bar goes as a whole, not just its fill.
        if (engine::Transform* bar = imageProgress->transform()->parent()) bar->gameObject()->SetActive(d.showBar);
        imageProgress->fillAmount = d.fill;
    }
    if (d.showBar) {
        if (textProgress) textProgress->SetText(d.progressText);
        if (textTarget) textTarget->SetText(d.targetText);
    }
}

void QuestRowCell::OnLanguageChanges() {
    const QuestRowDisplay d = Display();
    if (textTitle) DisplayText::Set(textTitle.get(), d.title);
    if (textDescription) {
        DisplayText::Set(textDescription.get(), d.description);
        // Alignment is set only here, not in Apply.
        textDescription->alignment = d.rightAligned ? engine::TextAnchor::MiddleRight : engine::TextAnchor::MiddleLeft;
    }
    // A font that is not set leaves the texts with the one they have.
    const engine::FontPtr& font = d.rightAligned ? Persian : English;
    if (font)
        for (auto* t : {R1.get(), R2.get(), R3.get()})
            if (t) t->font = font;
}
