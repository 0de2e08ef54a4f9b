/*
 * Offers every pointer event to the shower first and hands it to bubble popping only when the
 * shower declines it, then republishes what was accepted. The listening flag spans the time from
 * Initialize to LateDispose and gates the pointer handlers.
 */
#include "care/washing/ShoweringManager.h"

#include "care/washing/BubblesPopInputProcessor.h"
#include "care/washing/ShowerView.h"
#include "care/washing/ShoweringInputProcessor.h"
#include "care/washing/SoapingManager.h"
#include "engine/ui/EventSystem.h"

namespace Game::Care::Washing {

using ::Services::Input::InputPointer;

void ShoweringManager::Inject(engine::Injector& in) {
    in.Resolve(_showeringInputProcessor);
    in.Resolve(_bubblesPopInputProcessor);
    in.Resolve(_soapingManager);
    in.Resolve(_inputService);
    std::shared_ptr<ShowerView> shower;
    // The shower is optional and is asked for again at each use, so soaping can finish without
    // one.
    if (in.TryResolve(shower)) _showerView = engine::Ref<ShowerView>(shower);
}

void ShoweringManager::Initialize() {
    // Set before the listeners are added, since the pointer handlers drop everything while it is
    // false.
    _listening = true;
    _inputService->AddPointerDownListener({this, &ShoweringManager::HandlePointerDown});
    _inputService->AddPointerMoveListener({this, &ShoweringManager::HandlePointerMove});
    _inputService->AddPointerUpListener({this, &ShoweringManager::HandlePointerUp});
    _soapingManager->OnSoapingFinished().AddListener({this, &ShoweringManager::HandleSoapingFinished});
}

void ShoweringManager::LateDispose() {
    // Makes a second call, or one without a prior Initialize, do nothing.
    if (!_listening) return;
    _listening = false;
    _inputService->RemovePointerDownListener({this, &ShoweringManager::HandlePointerDown});
    _inputService->RemovePointerMoveListener({this, &ShoweringManager::HandlePointerMove});
    _inputService->RemovePointerUpListener({this, &ShoweringManager::HandlePointerUp});
    _soapingManager->OnSoapingFinished().RemoveListener({this, &ShoweringManager::HandleSoapingFinished});
}

void ShoweringManager::HandleSoapingFinished() {
    if (auto* shower = _showerView.Get()) shower->Show();
}

void ShoweringManager::HandlePointerDown(const InputPointer& pointer) {
    if (!_listening) return;
    // Only the down is checked against the UI. Moves and ups go through, so a head grabbed in the
    // open keeps following, and is let go, even when the finger ends over a button. With no
    // current event system nothing counts as UI.
    if (const auto* events = engine::EventSystem::Current();
        events && (events->IsPointerOverGameObject(pointer.Id()) || events->GetCurrentSelectedGameObject()))
        return;
    if (_showeringInputProcessor->PointerDown(pointer.Id(), pointer.Position()))
        _onShoweringStart.Invoke(pointer.Position());
    else
        _bubblesPopInputProcessor->PointerDown(pointer.Id(), pointer.Position());
}

void ShoweringManager::HandlePointerMove(const InputPointer& pointer) {
    if (!_listening) return;
    if (_showeringInputProcessor->PointerMove(pointer.Id(), pointer.Position()))
        _onShowering.Invoke(pointer.Position());
    else
        _bubblesPopInputProcessor->PointerMove(pointer.Id(), pointer.Position(), pointer.Delta());
}

void ShoweringManager::HandlePointerUp(const InputPointer& pointer) {
    if (!_listening) return;
    // A release that belongs to the shower never reaches popping. Otherwise the pop is published
    // only if popping reports that the tap really popped something.
    if (_showeringInputProcessor->PointerUp(pointer.Id()))
        _onShoweringEnd.Invoke(pointer.Position());
    else if (_bubblesPopInputProcessor->PointerUp(pointer.Id(), pointer.Position()))
        _onBubblePop.Invoke(pointer.Position());
}

}  // namespace Game::Care::Washing
