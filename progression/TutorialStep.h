#pragma once
// One lesson of the tutorial (one TutorialType): an object of its scene that
// holds its hints in order and the skip button. It shows one hint at a time,
// moves on as each ends, and when the last ends (or the game announces the
// lesson's goal with CompleteStep) it is saved as done and never shows again.
//
// GameData::isShowingTutorial is true while a lesson is on screen. It is
// cleared as soon as the lesson on screen ends, is hidden or goes with its
// scene, so the menus' Back and the hints' notices never stay blocked by a
// lesson nobody sees.
#include <vector>

#include "data/TutorialType.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "progression/TutorialSubStep.h"
#include "progression/TutorialSubStepData.h"

class TutorialStep : public engine::Component {
public:
    static constexpr const char* kTermExitTutorial = "Game.Notice.ExitTutorial";
    static constexpr const char* kTermTutorialTitle = "Game.Notice.TutorialTitle";

    TutorialType type = TutorialType::WorldMap;  // "stepType" in a template
    std::vector<engine::Ref<TutorialSubStep>> subSteps;
    engine::Ref<engine::Button> btnSkip;
    int curSubStepIndex = 0;

    static void DeclareFields(engine::Fields<TutorialStep>& f) {
        f.Add("stepType", &TutorialStep::type)
            .Add("subSteps", &TutorialStep::subSteps)
            .Add("btnSkip", &TutorialStep::btnSkip);
    }
    const char* TypeName() const override { return "TutorialStep"; }
    void OnDestroy() override;

    virtual void Init();
    virtual void Active(bool isActive);
    virtual void Skip();
    virtual void Complete();
    virtual void OnSubStepComplete(const TutorialSubStepData& data);

    void StartCurrentSubStep();
    // Whether this lesson is the one on screen.
    bool IsShowing() const;
    // The lesson on screen, if any.
    static TutorialStep* Showing();

    // What a holder does: Init every step in order, and show the one of `type`
    // (hiding every other; none of `type` hides them all).
    static void InitAll(const std::vector<engine::Ref<TutorialStep>>& steps);
    static void ShowOnly(const std::vector<engine::Ref<TutorialStep>>& steps, TutorialType type);

private:
    void LeaveScreen();
    bool initialised_ = false;
    bool onScreen_ = false;
    static inline engine::Ref<TutorialStep> showing_;
};
