#pragma once
// The "Menu" scene's holder of the tutorial's lessons: the menus ask it to
// show one; the lessons end themselves.
#include <vector>

#include "core/Singleton.h"
#include "engine/core/ComponentRegistry.h"
#include "progression/TutorialStep.h"

class TutorialMenuController : public Singleton<TutorialMenuController> {
public:
    std::vector<engine::Ref<TutorialStep>> mainSteps;

    static void DeclareFields(engine::Fields<TutorialMenuController>& f) {
        f.Add("mainSteps", &TutorialMenuController::mainSteps);
    }
    const char* TypeName() const override { return "TutorialMenuController"; }
    void Awake() override;

    // Shows the lesson of `type` and hides every other; a type with no
    // lesson here hides them all.
    void ShowTutorial(TutorialType type);
};
