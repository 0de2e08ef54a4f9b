/*
 * Adds up the path of each finger between the start and end of its squeeze, then runs one shared
 * command that applies the impact list scaled by that length. Initialize needs the injected
 * manager; it reads the list, builds the command around it and then subscribes to the three
 * squeeze events, which LateDispose undoes. The list is chosen once, while the lesson's completion
 * is asked again when a squeeze ends.
 */
#include "care/squishing/ManualSquishingPropertiesImpactManager.h"

#include <algorithm>
#include <exception>
#include <string>

#include "care/squishing/ManualSquishingManager.h"
#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/ui/Screen.h"
#include "foundation/app/tutorial/ITutorialService.h"
#include "foundation/app/tutorial/TutorialStep.h"
#include "care/commands/gameplay/properties/ApplyPropertiesModifications.h"
#include "contracts/sdk/config/IRemoteConfigService.h"
#include "sdk/config/RemoteConfigJson.h"

namespace Game::Care {

using Configs::RemoteConfig::Data::Properties::PropertyModificationData;
using Listener = Utils::Events::Listener<ManualSquishingEvent>;

void ManualSquishingPropertiesImpactManager::Inject(engine::Injector& in) {
    _container = in.GetContainer().weak_from_this();
    // Required, as Initialize uses it unchecked; the two services below may stay null.
    in.Resolve(_manager);
    in.TryResolve(_tutorialService);
    in.TryResolve(_remoteConfigService);
}

bool ManualSquishingPropertiesImpactManager::TutorialDone() const {
    return _tutorialService && _tutorialService->IsStepCompleted(::Services::Tutorial::TutorialStep::Squishing);
}

void ManualSquishingPropertiesImpactManager::Initialize() {
    _squishingByActionImpact = std::make_shared<std::vector<PropertyModificationData>>();
    // A lesson finished later switches the scaling at once but not this list, which stays until
    // the next Initialize.
    const char* key = TutorialDone() ? kImpactKey : kTutorialImpactKey;
    if (_remoteConfigService) {
        std::string error;
        try {
            auto parsed = Configs::RemoteConfig::TryParseJson<std::vector<PropertyModificationData>>(
                _remoteConfigService->GetValue(key).StringValue(), &error);
            if (parsed) *_squishingByActionImpact = std::move(*parsed);
        } catch (const std::exception& e) {
            error = e.what();
        }
        if (!error.empty()) engine::Log::Error("squishing: \"{}\" is not an impact list ({}); squeezes change no need", key, error);
    }
    // Without a container there is no command, and OnSquishingEnd then does nothing.
    if (auto container = Container())
        _applyCommand = Utils::Commands::Command::Create<Game::Commands::Gameplay::ApplyPropertiesModifications>(
            *container, _squishingByActionImpact);
    _manager->OnSquishingStart().AddListener(Listener(this, &ManualSquishingPropertiesImpactManager::OnSquishingStart));
    _manager->OnSquishing().AddListener(Listener(this, &ManualSquishingPropertiesImpactManager::OnSquishing));
    _manager->OnSquishingEnd().AddListener(Listener(this, &ManualSquishingPropertiesImpactManager::OnSquishingEnd));
    _subscribed = true;
}

void ManualSquishingPropertiesImpactManager::LateDispose() {
    if (!_subscribed) return;
    _subscribed = false;
    _manager->OnSquishingStart().RemoveListener(Listener(this, &ManualSquishingPropertiesImpactManager::OnSquishingStart));
    _manager->OnSquishing().RemoveListener(Listener(this, &ManualSquishingPropertiesImpactManager::OnSquishing));
    _manager->OnSquishingEnd().RemoveListener(Listener(this, &ManualSquishingPropertiesImpactManager::OnSquishingEnd));
}

void ManualSquishingPropertiesImpactManager::OnSquishingStart(const ManualSquishingEvent& e) {
    // Starts from zero because a squeeze interrupted by Stop raises no end and leaves its sum
    // behind under this id.
    _pointersDeltasMap[e.pointerId] = 0;
}

void ManualSquishingPropertiesImpactManager::OnSquishing(const ManualSquishingEvent& e) {
    _pointersDeltasMap[e.pointerId] += e.delta.Magnitude();
}

void ManualSquishingPropertiesImpactManager::OnSquishingEnd(const ManualSquishingEvent& e) {
    if (!_applyCommand) return;
    const float dragged = _pointersDeltasMap[e.pointerId];
    _pointersDeltasMap.erase(e.pointerId);
    // At least 1, so a screen without width cannot cause a division by zero.
    const float width = static_cast<float>(std::max(1, engine::Screen::Width()));
    // 270 pixels on a 540 wide screen give 0.5, and 810 give 1.5, cut to 1. The clamp comes before
    // _impactMultiplier, so a multiplier of 2 can still double the whole impact.
    _applyCommand->impactMultiplier =
        TutorialDone() ? std::clamp(dragged / width, 0.0f, 1.0f) * _impactMultiplier : _impactMultiplier;
    _applyCommand->Execute().Forget();
}

}  // namespace Game::Care
