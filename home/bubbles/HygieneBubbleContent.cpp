/*
 * Supplies the stock bubble base with soaps: their pictures, which are available and which the
 * player owns. Inject creates the soap provider that LoadPictures and LateDispose use without a
 * null check, so it has to run before both.
 */
#include "home/bubbles/HygieneBubbleContent.h"

#include "engine/di/Container.h"
#include "pet/washing/IWashingService.h"
#include "pet/washing/SoapConfigSet.h"
#include "pet/washing/SoapProvider.h"

namespace UI::Scenes::Quorbeline::Components::ReqirementsBubbles::Contents {

using Game::Services::Washing::SoapType;

void HygieneBubbleContent::Inject(engine::Injector& in) {
    in.TryResolve(_contextControlSystem);
    in.TryResolve(_washingService);
    in.TryResolve(_soapConfigSet);
    // Its own: the washing scene's soaps are let go with that scene.
    _soapProvider = in.GetContainer().Instantiate<Game::Services::Washing::SoapProvider>();
}

void HygieneBubbleContent::LateDispose() {
    _soapProvider->LateDispose();
}

engine::Task<> HygieneBubbleContent::LoadPictures(LackingItemsPictures<SoapType>& pictures) {
    if (!_soapConfigSet) co_return;
    // Each sprite is awaited before the next load starts, and null entries are skipped.
    for (const auto& config : _soapConfigSet->SoapConfigs())
        if (config) pictures.Store(config->Type(), co_await _soapProvider->GetSoapSprite(*config));
    // Comes after the loop, so the pictures are stored before the available soaps are announced.
    pictures.SetAvailable(_soapConfigSet->GetAllAvailableSoaps());
}

std::vector<SoapType> HygieneBubbleContent::Owned() const {
    // Without a washing service the player counts as owning no soap.
    return _washingService ? _washingService->GetAllSoapThatUserHave() : std::vector<SoapType>{};
}

}  // namespace UI::Scenes::Quorbeline::Components::ReqirementsBubbles::Contents
