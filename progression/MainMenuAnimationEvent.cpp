/*
 * Waits for the intro clip to end, then picks the first unfinished menu lesson. Without tutorial
 * data or a TutorialMenuController it does nothing.
 */
#include "progression/MainMenuAnimationEvent.h"

#include "data/GameData.h"
#include "engine/anim/ClipAnimation.h"
#include "engine/core/GameObject.h"
#include "progression/TutorialMenuController.h"

REGISTER_COMPONENT(MainMenuAnimationEvent)

void MainMenuAnimationEvent::Awake() {
    if (auto* clip = GetComponent<engine::ClipAnimation>())
        clip->onClipEnd.Add([this](const std::string&) { OnAnimationComplete(); }, this);
}

void MainMenuAnimationEvent::OnAnimationComplete() {
    auto& steps = GameData::playerTutorials;
    if (!steps || !TutorialMenuController::Exists()) return;
    for (const auto& panel : heldBackBy)
        if (panel && panel->activeInHierarchy()) return;
    TutorialMenuController* holder = TutorialMenuController::Instance();
    // At most one lesson is shown per call, in this fixed order. With WorldMap done and Mission
    // not, Mission is shown and FreeGift waits for a later call.
    if (!steps->IsCompletedStep(TutorialType::WorldMap))
        holder->ShowTutorial(TutorialType::WorldMap);
    else if (!steps->IsCompletedStep(TutorialType::Mission))
        holder->ShowTutorial(TutorialType::Mission);
    else if (!steps->IsCompletedStep(TutorialType::FreeGift))
        holder->ShowTutorial(TutorialType::FreeGift);
}
