/*
 * Turns finger movement over the pet into drag calls on the chosen soap item. PointerDown decides
 * whether the gesture may soap, PointerMove begins the drag once the finger has moved and passes
 * on its positions, and PointerUp ends only a drag begun here. Once a rinse has started, no
 * gesture reaches the item. Initialize and LateDispose add and remove the same listeners, so they
 * must be kept in step.
 */
#include "care/washing/SoapingInputProcessor.h"

#include <nlohmann/json.hpp>

#include "care/washing/ShoweringManager.h"
#include "care/washing/SoapItem.h"
#include "engine/ui/EventSystem.h"
#include "foundation/engine/input/IInputService.h"
#include "contracts/sdk/analytics/IAnalyticsService.h"

namespace Game::Care::Washing {

void SoapingInputProcessor::Inject(engine::Injector& in) {
    in.TryResolve(_inputService);
    in.TryResolve(_analyticsService);
    in.TryResolve(_showeringManager);
}

void SoapingInputProcessor::Initialize() {
    if (_showeringManager) {
        _showeringManager->OnShoweringStart().AddListener({this, &SoapingInputProcessor::HandleRinseStart});
        _showeringManager->OnBubblePop().AddListener({this, &SoapingInputProcessor::HandleRinseStart});
    }
    if (!_inputService) return;
    // Records that the pointer listeners were added, so that LateDispose removes them only then
    // and only once.
    _listening = true;
    _inputService->AddPointerDownListener({this, &SoapingInputProcessor::PointerDown});
    _inputService->AddPointerMoveListener({this, &SoapingInputProcessor::PointerMove});
    _inputService->AddPointerUpListener({this, &SoapingInputProcessor::PointerUp});
}

void SoapingInputProcessor::LateDispose() {
    if (_showeringManager) {
        _showeringManager->OnShoweringStart().RemoveListener({this, &SoapingInputProcessor::HandleRinseStart});
        _showeringManager->OnBubblePop().RemoveListener({this, &SoapingInputProcessor::HandleRinseStart});
        _showeringManager.reset();
    }
    if (!_listening) return;
    _listening = false;
    _inputService->RemovePointerDownListener({this, &SoapingInputProcessor::PointerDown});
    _inputService->RemovePointerMoveListener({this, &SoapingInputProcessor::PointerMove});
    _inputService->RemovePointerUpListener({this, &SoapingInputProcessor::PointerUp});
}

void SoapingInputProcessor::SetSelectedItem(SoapItem* item, Game::Services::Washing::SoapType soapType) {
    _selectedSoapItem = engine::Ref<SoapItem>(item);
    // Clearing the selection with null is not reported as a choice.
    if (item && _analyticsService)
        _analyticsService->TrackEvent("hygiene", "washing_soap_item_chosen",
                                      {{"item_type", std::string(SoapItem::TypeName(soapType))}});
}

SoapItem* SoapingInputProcessor::SelectedSoapItem() const { return _selectedSoapItem.Get(); }

void SoapingInputProcessor::HandleRinseStart(engine::Vector3) { _showeringStarted = true; }

void SoapingInputProcessor::PointerDown(::Services::Input::InputPointer pointer) {
    _movedSinceDown = 0;
    auto* events = engine::EventSystem::Current();
    const bool overUi = events && (events->IsPointerOverGameObject(pointer.Id()) || events->GetCurrentSelectedGameObject());
    // Decided once per press: a finger that comes down on the UI does not start soaping when it
    // later slides onto the body.
    _isValidSoapingAttempt = !overUi && _selectedSoapItem && !_showeringStarted;
}

void SoapingInputProcessor::PointerMove(::Services::Input::InputPointer pointer) {
    _movedSinceDown += pointer.Delta().Magnitude();
    auto* item = _selectedSoapItem.Get();
    if (!item || _showeringStarted || !_isValidSoapingAttempt) return;
    const engine::Vector2 at{pointer.Position().x, pointer.Position().y};
    // The begin call goes out once per gesture, since the flag stays set until PointerUp.
    if (!_soapingWithSelectedSoap && HasMoved()) {
        _soapingWithSelectedSoap = true;
        item->HandleOnBeginDrag(at, false);
    }
    item->HandleOnDrag(at, false);
}

void SoapingInputProcessor::PointerUp(::Services::Input::InputPointer pointer) {
    // Copied before the flags are cleared, because the check below still needs it. It is false for
    // a drag begun in the strip, which the strip ends itself.
    const bool begunOnBody = _soapingWithSelectedSoap;
    _isValidSoapingAttempt = false;
    _soapingWithSelectedSoap = false;
    auto* item = _selectedSoapItem.Get();
    if (!item || _showeringStarted || !begunOnBody) return;
    item->HandleOnEndDrag({pointer.Position().x, pointer.Position().y}, false);
}

}  // namespace Game::Care::Washing
