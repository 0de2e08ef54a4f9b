/*
 * Keeps completed tutorial steps in the persistent store and announces new completions through
 * analytics and signals. Inject comes first, as it builds the step dictionary over the resolved
 * store; Bootstrap then reads the remote skip switch and starts listening for the game's bootstrap
 * signal. With the switch on, a query is also a write: asking about a step stores it as completed.
 */
#include "foundation/app/tutorial/TutorialService.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>
#include <string>

#include "engine/core/Log.h"
#include "foundation/app/RemoteValueReader.h"
#include "foundation/app/tutorial/GameFlowTutorialCompleted.h"
#include "foundation/app/tutorial/TutorialStepCompleted.h"
#include "foundation/app/tutorial/TutorialStepNames.h"
#include "foundation/bootstrap/game/GameBootstrappedSignal.h"

namespace Services::Tutorial {
namespace {

std::string Key(TutorialStep step) {
    const std::string_view name = TutorialStepNames::NameOf(step);
    // Every store access goes through this check, so a step without a name throws instead of being
    // kept under an empty key.
    if (name.empty()) throw std::invalid_argument("unknown tutorial step " + std::to_string(static_cast<int>(step)));
    return std::string(name);
}

std::string ActionOf(TutorialStep step) {
    std::string action = Key(step);
    std::transform(action.begin(), action.end(), action.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return action + "_completed";
}

}  // namespace

void TutorialService::Inject(engine::Injector& in) {
    in.Resolve(_analyticsService);
    in.Resolve(_remoteConfigService);
    in.Resolve(_signalBus);
    in.Resolve(_store);
    _steps = std::make_unique<Utils::Persistent::PersistentBoolDictionary>(_store, TUTORIAL_PREFIX);
}

void TutorialService::Bootstrap() {
    skipTutorial = RemoteValueReader::ReadBool(_remoteConfigService->GetValue("skipTutorial"));
    // Asks the store directly: IsStepCompleted would mark the steps itself under a skipped
    // tutorial, and this would then be true in every such run.
    _gameFlowStoredAtBootstrap = std::all_of(_gameFlowSteps.begin(), _gameFlowSteps.end(),
                                             [this](TutorialStep s) { return IsStoredCompleted(s); });
    _signalBus->Subscribe<Game::Services::Bootstrap::GameBootstrappedSignal>(
        this, &TutorialService::HandleGameBootstrap);
}

bool TutorialService::IsStepCompleted(TutorialStep step) {
    if (skipTutorial) _steps->Set(Key(step), true);
    return IsStoredCompleted(step);
}

void TutorialService::SetStepCompleted(TutorialStep step) {
    // Has to be asked before the step is stored. With the tutorial skipped, the query itself
    // completes the step, so the method returns below without an event or signal.
    const bool wasCompleted = IsStepCompleted(step);
    _steps->Set(Key(step), true);
    if (wasCompleted) return;
    _analyticsService->TrackEvent("tutorial", ActionOf(step));
    _signalBus->Fire(TutorialStepCompleted{step});
    if (IsGameFlowStep(step) && IsGameFlowTutorialCompleted()) _signalBus->Fire<GameFlowTutorialCompleted>();
}

bool TutorialService::IsGameFlowTutorialCompleted() {
    // Every step is asked, as a skipped tutorial marks each one it is asked about.
    bool completed = true;
    // The call stands left of && so that it runs even once completed is false.
    for (TutorialStep step : _gameFlowSteps) completed = IsStepCompleted(step) && completed;
    return completed;
}

void TutorialService::HandleGameBootstrap() {
    // If the opening is stored but the screen step after it is not, that step is completed here,
    // so a run that ended between the two does not hold up the game flow.
    if (IsStepCompleted(TutorialStep::MiniGameOpening) &&
        !IsStepCompleted(TutorialStep::MiniGameScreenShownAfterGameOpening))
        SetStepCompleted(TutorialStep::MiniGameScreenShownAfterGameOpening);

    // A skipped tutorial completes its steps silently, so the game flow's completion would never be
    // announced and whatever waits for it (the first level) would wait for good. Announce it once per
    // install, now that its listeners are subscribed.
    if (!skipTutorial || _gameFlowStoredAtBootstrap || _store->GetInt(SKIPPED_GAME_FLOW_ANNOUNCED, 0) == 1)
        return;
    if (!IsGameFlowTutorialCompleted()) return;
    // Stored before the signal is fired, so a listener that throws cannot cause a second
    // announcement later.
    _store->SetInt(SKIPPED_GAME_FLOW_ANNOUNCED, 1);
    engine::Log::Info("Tutorial skipped: game flow completed");
    _signalBus->Fire<GameFlowTutorialCompleted>();
}

bool TutorialService::IsStoredCompleted(TutorialStep step) const {
    return _steps->Get(Key(step), false);
}

bool TutorialService::IsGameFlowStep(TutorialStep step) const {
    return std::find(_gameFlowSteps.begin(), _gameFlowSteps.end(), step) != _gameFlowSteps.end();
}

}  // namespace Services::Tutorial
