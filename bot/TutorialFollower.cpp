/*
 * Finds the lesson hint on screen and clicks for it, paced by two counters: cooldown_ spaces all
 * clicks, and sinceTarget_ tells whether, and how long ago, the current hint's target was pressed.
 * Both count calls of Update, so it has to run once a frame.
 */
#include "bot/TutorialFollower.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/UI.h"
#include "progression/TutorialPointer.h"
#include "progression/TutorialStep.h"
#include "progression/TutorialSubStep.h"

namespace {

// Null covers each way of having no usable hint, so callers need only one check.
TutorialSubStep* CurrentHint(TutorialStep* step) {
    if (step == nullptr || !step->gameObject()->activeInHierarchy()) return nullptr;
    const int i = step->curSubStepIndex;
    if (i < 0 || i >= static_cast<int>(step->subSteps.size())) return nullptr;
    TutorialSubStep* hint = step->subSteps[static_cast<size_t>(i)].get();
    return hint && hint->IsShown() ? hint : nullptr;
}

}  // namespace

bool TutorialFollower::HintShowing() { return CurrentHint(TutorialStep::Showing()) != nullptr; }

bool TutorialFollower::Click(const std::string& path) {
    cooldown_ = kClickInterval;
    ++clicks_;
    engine::Input::Click(path);
    return true;
}

bool TutorialFollower::Update() {
    if (cooldown_ > 0) --cooldown_;
    if (sinceTarget_ >= 0) ++sinceTarget_;
    // Nothing under the loading screen takes a press.
    if (engine::UI::IsShown("Popup/Loading")) return false;
    TutorialStep* step = TutorialStep::Showing();
    TutorialSubStep* hint = CurrentHint(step);
    if (hint == nullptr) return false;
    if (step != step_ || step->curSubStepIndex != index_) {
        step_ = step;
        index_ = step->curSubStepIndex;
        // A new hint has had no press yet, whatever the last one got, so its target may be clicked
        // as soon as the cooldown ends.
        sinceTarget_ = -1;
        const Followed f{step->type, index_};
        if (followed_.empty() || !(followed_.back() == f)) followed_.push_back(f);
    }
    if (cooldown_ > 0) return false;

    auto* pointer = hint->gameObject()->GetComponentInChildren<TutorialPointer>();
    engine::Rect rect;
    const bool hasTarget = pointer && pointer->gameObject()->activeSelf() && pointer->TargetRect(rect);
    // A hint with its own button gets its target pressed once, then that button; without one, the
    // target is pressed again after 120 frames.
    if (hasTarget && (sinceTarget_ < 0 || (!hint->btnNext && sinceTarget_ >= kRetryInterval))) {
        sinceTarget_ = 0;
        return Click(pointer->targetPath);
    }
    if (hint->btnNext && hint->btnNext->gameObject()->activeInHierarchy())
        return Click(engine::UI::PathOf(hint->btnNext->gameObject()));
    return false;
}
