#include "foundation/app/tutorial/TutorialService.h"

namespace Services::Tutorial {

bool TutorialService::IsGameFlowTutorialCompleted() {
    return IsStepCompleted(TutorialStep::MoodContext) && IsStepCompleted(TutorialStep::MiniGameOpening) &&
           IsStepCompleted(TutorialStep::MiniGameScreenShownAfterGameOpening);
}

}  // namespace Services::Tutorial
