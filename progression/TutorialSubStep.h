#pragma once
// One hint of a tutorial step: its object holds the picture, the pointer and
// the text. A plain hint ends when the player presses its button (`btnNext`)
// or the real button of the screen it points at (`nextButtonPath`, found by
// path once the hint first shows, since it may live in another template).
// A hint with neither ends only when its step does.
#include <string>

#include "data/TutorialType.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"

class TutorialSubStep : public engine::Component {
public:
    // Written by the step.
    TutorialType type = TutorialType::WorldMap;
    int stepIndex = 0;

    engine::Ref<engine::Button> btnNext;
    std::string nextButtonPath;

    template <class T>
    static void DeclareFields(engine::Fields<T>& f) {
        f.Add("btnNext", &TutorialSubStep::btnNext).Add("nextButtonPath", &TutorialSubStep::nextButtonPath);
    }
    const char* TypeName() const override { return "TutorialSubStep"; }

    virtual void Init();
    virtual void StartSubStep();
    virtual void Next();

    bool IsShown() const;

private:
    void BindRealButton();
    bool boundNext_ = false;
    bool boundReal_ = false;
};
