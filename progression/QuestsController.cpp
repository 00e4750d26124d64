/*
 * Drives the popup's two tabs and their badges. Awake binds the buttons, Start subscribes to the
 * claim notices, and each enabling selects the daily tab and recounts both badges. Afterwards a
 * claim notice recounts only the badge it concerns.
 */
#include "progression/QuestsController.h"

#include "core/EventDispatcher.h"
#include "core/SoundManager.h"
#include "data/GameData.h"
#include "engine/core/GameObject.h"

REGISTER_COMPONENT(QuestsController)

void QuestsController::Awake() {
    engine::Ref<QuestsController> self(this);
    if (buttonDailyQuest)
        buttonDailyQuest->onClick.AddListener([self] {
            if (self) self->SwitchDailyQuest();
        });
    if (buttonAchievement)
        buttonAchievement->onClick.AddListener([self] {
            if (self) self->SwitchAchievement();
        });
}

void QuestsController::Start() {
    // A second call would register the listeners again and recount twice for each claim.
    if (started_) return;
    started_ = true;
    engine::Ref<QuestsController> self(this);
    auto* bus = EventDispatcher::Instance();
    bus->RegisterListener(
        EventID::ClaimDailyQuestReward,
        [self](engine::Component*) {
            // Claims save the record before posting this notice, so the recount already includes
            // it.
            if (self) self->CalculateNotiDailyQuest();
        },
        this);
    bus->RegisterListener(
        EventID::ClaimAchievementReward,
        [self](engine::Component*) {
            if (self) self->CalculateNotiAchievement();
        },
        this);
}

void QuestsController::OnEnable() {
    // Goes through the same path as a click, so opening the popup also plays the click sound.
    SwitchDailyQuest();
    // Both are counted whichever tab is shown, since the hidden tab's badge must be right too.
    CalculateNotiAchievement();
    CalculateNotiDailyQuest();
}

void QuestsController::SwitchDailyQuest() {
    // Every part is checked on its own, so a missing one does not stop the rest of the switch.
    if (tabAchievement) tabAchievement->Highlight(false);
    if (achievement) achievement->gameObject()->SetActive(false);
    if (tabDailyQuest) tabDailyQuest->Highlight(true);
    if (dailyQuest) dailyQuest->gameObject()->SetActive(true);
    if (SoundManager* s = SoundManager::Instance()) s->PlaySfxClick();
}

void QuestsController::SwitchAchievement() {
    if (tabAchievement) tabAchievement->Highlight(true);
    if (achievement) achievement->gameObject()->SetActive(true);
    if (tabDailyQuest) tabDailyQuest->Highlight(false);
    if (dailyQuest) dailyQuest->gameObject()->SetActive(false);
    if (SoundManager* s = SoundManager::Instance()) s->PlaySfxClick();
    // Posted last, so tutorial listeners find the achievement tab already selected.
    if (GameData::isShowingTutorial) EventDispatcher::Instance()->PostEvent(EventID::SubStepClickAchievement, this);
}

void QuestsController::CalculateNotiAchievement() {
    if (achievement) achievement->CalculateNotification();
}

void QuestsController::CalculateNotiDailyQuest() {
    if (dailyQuest) dailyQuest->CalculateNotification();
}
