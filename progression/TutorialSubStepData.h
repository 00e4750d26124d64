#pragma once
// The payload of CompleteSubStep: which step's hint ended, and its place.
#include "data/TutorialType.h"

struct TutorialSubStepData {
    TutorialType type = TutorialType::WorldMap;
    int stepIndex = 0;

    TutorialSubStepData() = default;
    TutorialSubStepData(TutorialType stepType, int index) : type(stepType), stepIndex(index) {}
};
