#pragma once
// Soaping straight on the pet's body with the soap last chosen from the strip: a finger that goes down
// off the interface and moves drives that soap's drag without the cell's safe zone. Only before the
// scene's first rinse; the strip keeps working after it. The body's pointer up ends only a drag begun
// on the body: a drag out of the strip is ended by the strip.
#include <memory>

#include "engine/core/Object.h"
#include "engine/core/Vector3.h"
#include "engine/di/IInitializable.h"
#include "engine/di/ILateDisposable.h"
#include "engine/di/Injector.h"
#include "foundation/engine/input/InputPointer.h"
#include "pet/washing/SoapRecord.h"

namespace Services::Analytics {
class IAnalyticsService;
}
namespace Services::Input {
class IInputService;
}

namespace Game::Care::Washing {

class ShoweringManager;
class SoapItem;

class SoapingInputProcessor final : public engine::IInitializable, public engine::ILateDisposable {
public:
    // Screen pixels a finger must travel since its down before it counts as a drag.
    static constexpr float kMoveThreshold = 0.05f;

    void Inject(engine::Injector& in);
    void Initialize() override;
    void LateDispose() override;

    // Null clears the selection.
    void SetSelectedItem(SoapItem* item, Game::Services::Washing::SoapType soapType);
    SoapItem* SelectedSoapItem() const;
    // The start of a rinse, by the shower or a tap that popped bubbles: soaping on the body is over
    // for the scene's life.
    void HandleRinseStart(engine::Vector3 pointerPos);
    bool IsShoweringStarted() const { return _showeringStarted; }
    bool IsSoapingWithSelectedSoap() const { return _soapingWithSelectedSoap; }

private:
    void PointerDown(::Services::Input::InputPointer pointer);
    void PointerMove(::Services::Input::InputPointer pointer);
    void PointerUp(::Services::Input::InputPointer pointer);
    bool HasMoved() const { return _movedSinceDown > kMoveThreshold; }

    std::shared_ptr<::Services::Input::IInputService> _inputService;
    std::shared_ptr<::Services::Analytics::IAnalyticsService> _analyticsService;
    std::shared_ptr<ShoweringManager> _showeringManager;
    engine::Ref<SoapItem> _selectedSoapItem;
    bool _showeringStarted = false;
    bool _isValidSoapingAttempt = false;
    bool _soapingWithSelectedSoap = false;
    float _movedSinceDown = 0;
    bool _listening = false;
};

}  // namespace Game::Care::Washing
