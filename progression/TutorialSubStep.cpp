#include "progression/TutorialSubStep.h"

#include "core/DebugCustom.h"
#include "core/EventDispatcher.h"
#include "core/SoundManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UI.h"
#include "progression/TutorialSubStepData.h"

REGISTER_COMPONENT(TutorialSubStep)

void TutorialSubStep::Init() {
    if (btnNext && !boundNext_) {
        boundNext_ = true;
        btnNext->onClick.AddListener([this] { Next(); });
    }
}

void TutorialSubStep::StartSubStep() {
    gameObject()->SetActive(true);
    BindRealButton();
}

void TutorialSubStep::BindRealButton() {
    if (boundReal_ || nextButtonPath.empty()) return;
    auto* button = engine::UI::Find<engine::Button>(nextButtonPath);
    if (button == nullptr) {
        DebugCustom::LogWarning("[Tutorial] No button at " + nextButtonPath);
        return;
    }
    boundReal_ = true;
    engine::Ref<TutorialSubStep> self(this);
    // The real button works as always; it ends this hint only while it shows.
    button->onClick.AddListener([self] {
        if (self && self->IsShown()) self->Next();
    });
}

bool TutorialSubStep::IsShown() const { return gameObject()->activeInHierarchy(); }

void TutorialSubStep::Next() {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySfxClick();
    // Hidden before the notice: the step may show this very hint again (a
    // hint ended out of turn), and that must stay on screen.
    gameObject()->SetActive(false);
    EventDispatcher::Instance()->PostEvent(EventID::CompleteSubStep, this, TutorialSubStepData(type, stepIndex));
}
