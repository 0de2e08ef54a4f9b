#pragma once
// Which first-run tutorial steps the player has finished, kept across runs in the "TUTORIAL" dictionary
// (one entry per step name). Each first completion is reported once: the "tutorial" analytics event, then
// TutorialStepCompleted, then GameFlowTutorialCompleted when it finishes the game flow. With the remote
// "skipTutorial" switch on, every step asked about becomes completed at once, silently.
#include <array>
#include <memory>

#include "engine/data/KeyValueStore.h"
#include "engine/di/Injector.h"
#include "engine/signals/SignalBus.h"
#include "foundation/app/tutorial/ITutorialService.h"
#include "foundation/utils/persistent/PersistentBoolDictionary.h"
#include "contracts/sdk/analytics/IAnalyticsService.h"
#include "contracts/sdk/config/IRemoteConfigService.h"

namespace Services::Tutorial {

class TutorialService final : public ITutorialService {
public:
    static constexpr const char* TUTORIAL_PREFIX = "TUTORIAL";
    // Set once a skipped tutorial has announced the game flow as completed; kept apart from the steps.
    static constexpr const char* SKIPPED_GAME_FLOW_ANNOUNCED = "TUTORIAL_SKIP/GAME_FLOW_ANNOUNCED";

    void Inject(engine::Injector& in);

    void Bootstrap() override;
    bool IsStepCompleted(TutorialStep step) override;
    void SetStepCompleted(TutorialStep step) override;
    bool IsGameFlowTutorialCompleted() override;

private:
    void HandleGameBootstrap();
    bool IsStoredCompleted(TutorialStep step) const;
    bool IsGameFlowStep(TutorialStep step) const;

    std::shared_ptr<Analytics::IAnalyticsService> _analyticsService;
    std::shared_ptr<RemoteConfig::IRemoteConfigService> _remoteConfigService;
    std::shared_ptr<engine::SignalBus> _signalBus;
    std::shared_ptr<engine::KeyValueStore> _store;
    std::unique_ptr<Utils::Persistent::PersistentBoolDictionary> _steps;
    const std::array<TutorialStep, 3> _gameFlowSteps{TutorialStep::MoodContext, TutorialStep::MiniGameOpening,
                                                     TutorialStep::MiniGameScreenShownAfterGameOpening};
    bool skipTutorial = false;
    // Whether the game flow was stored as completed before this run could mark anything through the skip.
    bool _gameFlowStoredAtBootstrap = false;
};

}  // namespace Services::Tutorial
