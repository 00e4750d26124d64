/*
 * Runs a tutorial lesson as a sequence of hints. Init must come first: it numbers the hints and
 * subscribes to the events that move the lesson on. Active(true) puts the lesson on screen, each
 * finished hint advances the index, and Complete saves the lesson and hides it. All lessons share
 * one static reference to the lesson on screen and one global flag, which Active sets and
 * LeaveScreen clears together.
 */
#include "progression/TutorialStep.h"

#include "core/EventDispatcher.h"
#include "data/GameData.h"
#include "engine/core/GameObject.h"
#include "engine/text/Localization.h"
#include "ui/Popup.h"

REGISTER_COMPONENT(TutorialStep)

void TutorialStep::Init() {
    curSubStepIndex = 0;
    for (size_t k = 0; k < subSteps.size(); ++k) {
        TutorialSubStep* sub = subSteps[k].get();
        if (sub == nullptr) continue;
        sub->type = type;
        sub->stepIndex = static_cast<int>(k);
        sub->Init();
    }
    // A repeated Init starts the hints over from the first one but must not subscribe again, or
    // one finished hint would advance the lesson twice.
    if (initialised_) return;
    initialised_ = true;
    auto* bus = EventDispatcher::Instance();
    bus->RegisterListener<TutorialSubStepData>(
        EventID::CompleteSubStep, [this](engine::Component*, TutorialSubStepData& d) { OnSubStepComplete(d); }, this);
    bus->RegisterListener<TutorialType>(
        EventID::CompleteStep,
        [this](engine::Component*, TutorialType& t) {
            if (t == type) Complete();
        },
        this);
    if (btnSkip) btnSkip->onClick.AddListener([this] { Skip(); });
}

void TutorialStep::Active(bool isActive) {
    if (!isActive) {
        if (IsShowing()) LeaveScreen();
        gameObject()->SetActive(false);
        return;
    }
    // This has to precede the assignments below, because LeaveScreen clears the same flag and
    // reference. It releases only that state; hiding the other lesson's object is ShowOnly's work.
    if (TutorialStep* other = Showing(); other && other != this) other->LeaveScreen();
    GameData::isShowingTutorial = true;
    showing_ = this;
    onScreen_ = true;
    gameObject()->SetActive(true);
    StartCurrentSubStep();
}

void TutorialStep::StartCurrentSubStep() {
    for (size_t k = 0; k < subSteps.size(); ++k) {
        TutorialSubStep* sub = subSteps[k].get();
        if (sub == nullptr) continue;
        if (static_cast<int>(k) == curSubStepIndex)
            sub->StartSubStep();
        else
            sub->gameObject()->SetActive(false);
    }
}

void TutorialStep::OnSubStepComplete(const TutorialSubStepData& data) {
    if (data.type != type) return;
    // The hint's own index is not compared, so a hint ended out of turn also moves the lesson by
    // one. With three hints the index goes 0, 1, 2, and the third end completes the lesson.
    if (curSubStepIndex + 1 >= static_cast<int>(subSteps.size())) {
        Complete();
        return;
    }
    ++curSubStepIndex;
    StartCurrentSubStep();
}

void TutorialStep::Complete() {
    // A lesson done out of sight must not unblock the one on screen.
    if (IsShowing() || Showing() == nullptr) LeaveScreen();
    if (GameData::playerTutorials) GameData::playerTutorials->SetComplete(type);
    Active(false);
}

void TutorialStep::Skip() {
    // The answer may come after the lesson's object is gone, so the callback holds a Ref and tests
    // it instead of capturing the bare pointer.
    engine::Ref<TutorialStep> self(this);
    Popup::Instance()->Show(engine::Localization::GetTranslation(kTermExitTutorial),
                            engine::Localization::GetTranslation(kTermTutorialTitle), PopupType::YesNo, [self] {
                                if (self) self->Complete();
                            });
}

bool TutorialStep::IsShowing() const { return onScreen_; }

TutorialStep* TutorialStep::Showing() { return showing_.get(); }

void TutorialStep::LeaveScreen() {
    GameData::isShowingTutorial = false;
    showing_.reset();
    onScreen_ = false;
}

void TutorialStep::OnDestroy() {
    if (IsShowing()) LeaveScreen();
}

void TutorialStep::InitAll(const std::vector<engine::Ref<TutorialStep>>& steps) {
    for (const auto& step : steps)
        if (step) step->Init();
}

void TutorialStep::ShowOnly(const std::vector<engine::Ref<TutorialStep>>& steps, TutorialType type) {
    // Hide first, then show: hiding the lesson on screen clears the flag,
    // which the lesson shown next must set again.
    TutorialStep* shown = nullptr;
    for (const auto& step : steps) {
        if (!step) continue;
        // If two lessons share the type, the first in the list is shown and the later one is
        // hidden.
        if (step->type == type && shown == nullptr)
            shown = step.get();
        else
            step->Active(false);
    }
    if (shown) shown->Active(true);
}
