#pragma once
// A hint that ends by itself when its notice arrives (TutorialSubStepKind):
// the player did what it points at. It listens from Init for the life of the
// scene's bus, whether it is the hint on screen or not.
#include "progression/TutorialSubStep.h"
#include "progression/TutorialSubStepKind.h"

class TutorialEventSubStep : public TutorialSubStep {
public:
    TutorialSubStepKind kind = TutorialSubStepKind::SubStepSelectStage;

    static void DeclareFields(engine::Fields<TutorialEventSubStep>& f) {
        TutorialSubStep::DeclareFields(f);
        f.Add("kind", &TutorialEventSubStep::kind);
    }
    const char* TypeName() const override { return "TutorialEventSubStep"; }

    void Init() override;

private:
    void OnNotice();
    bool listening_ = false;
};
