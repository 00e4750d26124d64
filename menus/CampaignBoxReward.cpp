/*
 * Derives a chest's state from the star count and the claimed flags, then sets picture, button and
 * clip from that one state. Claim only posts the index, so the chest stays Ready until LoadState
 * runs again.
 */
#include "menus/CampaignBoxReward.h"

#include "core/EventDispatcher.h"

REGISTER_COMPONENT(CampaignBoxReward)

void CampaignBoxReward::Awake() {
    if (button) button->onClick.AddListener([this] { Claim(); });
}

void CampaignBoxReward::LoadState(int currentStar, const std::vector<bool>& progress) {
    const bool claimed = index >= 0 && index < static_cast<int>(progress.size()) && progress[index];
    // Index 1 needs (1 + 1) * 8 = 16 stars: 15 leave it Normal, 16 make it Ready. A claimed chest
    // is Opened whatever the count.
    requireStar = (index + 1) * kStarsPerBox;
    if (claimed)
        state = State::Opened;
    else
        state = currentStar >= requireStar ? State::Ready : State::Normal;
    if (image) image->sprite = state == State::Opened ? opened : state == State::Ready ? ready : normal;
    if (button) button->SetInteractable(state == State::Ready);
    if (animation)
        animation->Play(state == State::Opened ? kClipOpened : state == State::Ready ? kClipReady : kClipNormal);
}

void CampaignBoxReward::Claim() {
    // Only a ready chest's button is usable.
    if (state != State::Ready) return;
    EventDispatcher::Instance()->PostEvent(EventID::ClaimCampaignBox, this, index);
}
