#pragma once
#include <set>

#include "foundation/app/tutorial/ITutorialService.h"

namespace Services::Tutorial {

// Remembers completed steps for this run only; nothing is stored, reported or signalled yet.
class TutorialService final : public ITutorialService {
public:
    void Bootstrap() override {}
    bool IsStepCompleted(TutorialStep step) override { return _completed.contains(step); }
    void SetStepCompleted(TutorialStep step) override { _completed.insert(step); }
    bool IsGameFlowTutorialCompleted() override;

private:
    std::set<TutorialStep> _completed;
};

}  // namespace Services::Tutorial
