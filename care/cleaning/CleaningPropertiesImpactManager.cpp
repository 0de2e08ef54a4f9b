/*
 * Raises the Cleaning need and applies a configured list of modifications whenever a pull detaches
 * a piece. The list and its command are prepared once in Initialize; the handler then only
 * computes the share and runs the command.
 */
#include "care/cleaning/CleaningPropertiesImpactManager.h"

#include "care/cleaning/CleaningStateMachine.h"
#include "contracts/home/commands/Command.h"
#include "care/commands/gameplay/properties/ApplyPropertiesModifications.h"
#include "pet/needs/CleaningProperty.h"
#include "pet/needs/IPropertiesService.h"
#include "pet/visualizers/DirtSpotPicker.h"
#include "contracts/sdk/config/IRemoteConfigService.h"
#include "sdk/config/RemoteConfigJson.h"

namespace Game::Care::Cleaning {

void CleaningPropertiesImpactManager::Inject(engine::Injector& in) {
    // Held weakly because the container owns this single instance, and a strong pointer back would
    // form a cycle.
    _diContainer = in.GetContainer().weak_from_this();
    in.Resolve(_remoteConfigService);
    in.Resolve(_propertiesService);
    in.Resolve(_cleaningStateMachine);
    in.Resolve(_dirtSpotPicker);
}

void CleaningPropertiesImpactManager::Initialize() {
    *_squishingByActionImpact =
        Configs::RemoteConfig::ReadJsonOr<Modifications>(*_remoteConfigService, kImpactKey, Modifications{});
    // Created after the list is read, over the same shared vector. If the container is gone the
    // command stays null and the handler skips it.
    if (auto container = _diContainer.lock())
        _applyCommand = Utils::Commands::Command::Create<Game::Commands::Gameplay::ApplyPropertiesModifications>(
            *container, _squishingByActionImpact);
    _cleaningStateMachine->OnCleaningEnd().AddListener({this, &CleaningPropertiesImpactManager::HandleCleaningEnd});
    _listening = true;
}

void CleaningPropertiesImpactManager::LateDispose() {
    if (!_listening) return;
    _listening = false;
    _cleaningStateMachine->OnCleaningEnd().RemoveListener({this, &CleaningPropertiesImpactManager::HandleCleaningEnd});
}

void CleaningPropertiesImpactManager::HandleCleaningEnd(CleaningEventData data) {
    const auto* dirt = data.dirt.Get();
    if (!dirt || dirt->IsAttached()) return;
    if (auto cleaning = _propertiesService->PropertiesSet().Get<Game::Properties::CleaningProperty>()) {
        // The dictionary no longer counts the removed piece, hence left + 1, which also rules out
        // a division by zero. At progress 0.4 with two pieces left, the step is 0.6 / 3 = 0.2.
        const float missing = 1 - cleaning->Progress();
        const auto left = static_cast<float>(_dirtSpotPicker->DirtDictionary().size());
        cleaning->UpdateLevelValue(missing / (left + 1));
    }
    if (_applyCommand) _applyCommand->Execute().Forget();
}

}  // namespace Game::Care::Cleaning
