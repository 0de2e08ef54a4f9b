#pragma once
#include "foundation/app/tutorial/TutorialStep.h"

namespace Services::Tutorial {

class ITutorialService {
public:
    virtual ~ITutorialService() = default;

    virtual void Bootstrap() = 0;
    virtual bool IsStepCompleted(TutorialStep step) = 0;
    virtual void SetStepCompleted(TutorialStep step) = 0;
    // The mood context, the first mini-game and the games screen shown after it.
    virtual bool IsGameFlowTutorialCompleted() = 0;
};

}  // namespace Services::Tutorial
