/*
 * Turns the progress of the rinse into the level of the Washing need. The first event of a cycle
 * stores a start point, each report of rinsed foam computes an absolute target from it, and the
 * end of the rinse runs the impact command. The end of soaping clears the started flag, so the
 * next event samples afresh.
 */
#include "care/washing/ShoweringPropertiesImpactManager.h"

#include "care/washing/BubblesPopInputProcessor.h"
#include "care/washing/ShoweringInputProcessor.h"
#include "care/washing/ShoweringManager.h"
#include "care/washing/SoapingManager.h"
#include "engine/core/Mathf.h"
#include "contracts/home/commands/Command.h"
#include "care/commands/gameplay/properties/ApplyPropertiesModifications.h"
#include "pet/needs/IPropertiesService.h"
#include "pet/needs/WashingProperty.h"
#include "contracts/sdk/config/IRemoteConfigService.h"
#include "sdk/config/RemoteConfigJson.h"

namespace Game::Care::Washing {

void ShoweringPropertiesImpactManager::Inject(engine::Injector& in) {
    _diContainer = in.GetContainer().weak_from_this();
    in.Resolve(_remoteConfigService);
    in.Resolve(_propertiesService);
    in.Resolve(_showeringInputProcessor);
    in.Resolve(_bubblesPopInputProcessor);
    in.Resolve(_manager);
    in.Resolve(_soapingManager);
}

// The list is read into the existing shared object instead of replacing it, and before the command
// is created, so the command and Impact() refer to the same modifications.
void ShoweringPropertiesImpactManager::Initialize() {
    *_showeringByActionImpact =
        Configs::RemoteConfig::ReadJsonOr<Modifications>(*_remoteConfigService, kImpactKey, Modifications{});
    // If the container is already gone no command is made, and the end of a rinse then applies
    // nothing.
    if (auto container = _diContainer.lock())
        _applyCommand = Utils::Commands::Command::Create<Game::Commands::Gameplay::ApplyPropertiesModifications>(
            *container, _showeringByActionImpact);
    _listening = true;
    _manager->OnShoweringStart().AddListener({this, &ShoweringPropertiesImpactManager::HandleShoweringStart});
    _bubblesPopInputProcessor->OnBubblePop().AddListener({this, &ShoweringPropertiesImpactManager::HandleBubblePop});
    _showeringInputProcessor->OnShowering().AddListener({this, &ShoweringPropertiesImpactManager::HandleShowering});
    _showeringInputProcessor->OnShoweringFinished().AddListener(
        {this, &ShoweringPropertiesImpactManager::HandleShoweringFinished});
    _soapingManager->OnSoapingFinished().AddListener({this, &ShoweringPropertiesImpactManager::HandleSoapingFinished});
}

void ShoweringPropertiesImpactManager::LateDispose() {
    if (!_listening) return;
    _listening = false;
    _manager->OnShoweringStart().RemoveListener({this, &ShoweringPropertiesImpactManager::HandleShoweringStart});
    _bubblesPopInputProcessor->OnBubblePop().RemoveListener({this, &ShoweringPropertiesImpactManager::HandleBubblePop});
    _showeringInputProcessor->OnShowering().RemoveListener({this, &ShoweringPropertiesImpactManager::HandleShowering});
    _showeringInputProcessor->OnShoweringFinished().RemoveListener(
        {this, &ShoweringPropertiesImpactManager::HandleShoweringFinished});
    _soapingManager->OnSoapingFinished().RemoveListener(
        {this, &ShoweringPropertiesImpactManager::HandleSoapingFinished});
}

void ShoweringPropertiesImpactManager::TakeStartPoint() {
    // Once per soaping cycle: a start point kept from an earlier wash would pull the need down.
    if (_showeringStarted) return;
    auto washing = _propertiesService->PropertiesSet().Get<Game::Properties::WashingProperty>();
    // The started flag is still unset here, so the next event tries again.
    if (!washing) return;
    _showeringStarted = true;
    _showeringProgress = washing->Progress();
}

void ShoweringPropertiesImpactManager::HandleShoweringStart(engine::Vector3) { TakeStartPoint(); }

void ShoweringPropertiesImpactManager::HandleBubblePop(engine::Vector3) { TakeStartPoint(); }

void ShoweringPropertiesImpactManager::HandleShowering(float progress) {
    // A foam report may be the first event handled in a cycle; the start point has to be taken
    // before the level is changed below.
    TakeStartPoint();
    auto washing = _propertiesService->PropertiesSet().Get<Game::Properties::WashingProperty>();
    if (!washing) return;
    // Progress is a share of the range, so it is turned back into a level. With a range of 0 to 1,
    // a start of 0.3 and half the foam gone, the target is 0.3 + 0.7 * 0.5 = 0.65. Working from
    // the stored start, not the current level, keeps repeated reports from compounding.
    const float start = washing->Min() + _showeringProgress * (washing->Max() - washing->Min());
    const float target = engine::Mathf::Lerp(start, washing->Max(), progress);
    // The call takes a change, not a level: going from 0.3 to 0.65 passes 0.35. Any drift of the
    // need between two reports is made up by the same difference.
    washing->UpdateLevelValue(target - washing->Level().Value());
}

void ShoweringPropertiesImpactManager::HandleShoweringFinished() {
    // The command is started and not waited for.
    if (_applyCommand) _applyCommand->Execute().Forget();
}

}  // namespace Game::Care::Washing
