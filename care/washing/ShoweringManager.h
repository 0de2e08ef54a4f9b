#pragma once
// Routes the scene's pointers while washing: a down over the UI (or with a UI element selected) is
// ignored; otherwise the shower takes it when the head is under the finger, and bubble popping gets
// what the shower does not. The outcome is republished with the pointer's screen position. The shower
// comes down when soaping finishes.
#include <memory>

#include "engine/core/Object.h"
#include "engine/core/Vector3.h"
#include "engine/di/IInitializable.h"
#include "engine/di/ILateDisposable.h"
#include "engine/di/Injector.h"
#include "foundation/engine/input/IInputService.h"
#include "foundation/engine/input/InputPointer.h"
#include "contracts/foundation/utils/events/Event.h"
#include "foundation/utils/events/InvokableEvent.h"

namespace Game::Care::Washing {

class BubblesPopInputProcessor;
class ShowerView;
class ShoweringInputProcessor;
class SoapingManager;

class ShoweringManager final : public engine::IInitializable, public engine::ILateDisposable {
public:
    void Inject(engine::Injector& in);
    void Initialize() override;
    void LateDispose() override;

    Utils::Events::Event<engine::Vector3>& OnShoweringStart() { return _onShoweringStart; }
    Utils::Events::Event<engine::Vector3>& OnShowering() { return _onShowering; }
    Utils::Events::Event<engine::Vector3>& OnShoweringEnd() { return _onShoweringEnd; }
    Utils::Events::Event<engine::Vector3>& OnBubblePop() { return _onBubblePop; }

private:
    void HandleSoapingFinished();
    void HandlePointerDown(const ::Services::Input::InputPointer& pointer);
    void HandlePointerMove(const ::Services::Input::InputPointer& pointer);
    void HandlePointerUp(const ::Services::Input::InputPointer& pointer);

    std::shared_ptr<ShoweringInputProcessor> _showeringInputProcessor;
    std::shared_ptr<BubblesPopInputProcessor> _bubblesPopInputProcessor;
    std::shared_ptr<SoapingManager> _soapingManager;
    std::shared_ptr<::Services::Input::IInputService> _inputService;
    engine::Ref<ShowerView> _showerView;
    bool _listening = false;
    Utils::Events::InvokableEvent<engine::Vector3> _onShoweringStart;
    Utils::Events::InvokableEvent<engine::Vector3> _onShowering;
    Utils::Events::InvokableEvent<engine::Vector3> _onShoweringEnd;
    Utils::Events::InvokableEvent<engine::Vector3> _onBubblePop;
};

}  // namespace Game::Care::Washing
