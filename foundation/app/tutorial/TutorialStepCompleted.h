#pragma once
#include "foundation/app/tutorial/TutorialStep.h"

namespace Services::Tutorial {

// Fired once per step, when it is first completed.
struct TutorialStepCompleted {
    TutorialStep step = TutorialStep::MoodContext;
};

}  // namespace Services::Tutorial
