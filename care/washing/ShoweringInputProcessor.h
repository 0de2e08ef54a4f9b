#pragma once
// The rinsing step of a wash: the player grabs the shower head by its collider, the head trails the
// finger (never below the floor at height 0, less the grab offset) and tilts away from the hose, and the
// water washes away the lathered bubble nearest along its ray, one per pointer move, also while the finger
// holds still. The share of foam gone is reported as it changes, and once soaping has finished and no
// lathered bubble is left the end of the rinse is reported, once per soaping cycle (a later grab or a
// last tap's other bubbles would otherwise finish the same wash again).
#include <memory>

#include "engine/core/Object.h"
#include "engine/core/Vector3.h"
#include "engine/di/Container.h"
#include "engine/di/IInitializable.h"
#include "engine/di/ILateDisposable.h"
#include "engine/di/Injector.h"
#include "contracts/care/washing/IShoweringEvents.h"
#include "engine/render/Camera.h"
#include "engine/tween/TweenHandle.h"
#include "contracts/foundation/utils/events/Event.h"
#include "foundation/utils/events/InvokableEvent.h"

namespace Services::Analytics {
class IAnalyticsService;
}
namespace Game::UserTarget {
class UserTargetManager;
}
namespace Game::UserTarget::Providers {
class TransformTargetProvider;
}

namespace Game::Care::Washing {

class BubbleView;
class ShowerView;
class SoapingManager;

class ShoweringInputProcessor final : public engine::IInitializable,
                                      public engine::ILateDisposable,
                                      public IShoweringEvents {
public:
    static constexpr float kWaterRadius = 0.8f;
    static constexpr float kFollow = 0.2f;
    static constexpr float kFloorY = 0;
    static constexpr float kReturnSeconds = 1;
    // The camera that shows the pet while washing is bound under this id.
    static constexpr std::string_view kCameraId = "WashingCamera";
    // That camera, or the home scene's while the washing scene brings none.
    static engine::Ref<engine::Camera> ResolveCamera(engine::Injector& in);

    // Everything is optional: without a soaping manager there is no foam, without a shower or camera
    // nothing is grabbed, and only the Notify calls report.
    void Inject(engine::Injector& in);
    void Initialize() override;
    void LateDispose() override;

    // The pointer id is not used: one shower, one hand.
    bool PointerDown(int pointerId, engine::Vector3 screenPos);
    bool PointerMove(int pointerId, engine::Vector3 screenPos);
    bool PointerUp(int pointerId);

    // Washes away at most one lathered bubble: of those within the water's reach of the ray (each taken at
    // the origin's depth), the one nearest along it; the first in the foam's order wins a tie.
    BubbleView* CheckBubblesRemoving(engine::Vector3 origin, engine::Vector3 lookVector);
    // The share of the foam's bubbles not lathered, reported as OnShowering.
    float UpdateBubblesRemovingProgress();
    // Reports the end of the rinse if this cycle's soaping has finished, no lathered bubble is left and
    // the end has not been reported since.
    void FinishShowering();
    bool AllBubblesRemoved() const { return _allBubblesRemoved; }
    float BubblesRemoveProgress() const { return _bubblesRemoveProgress; }
    bool IsDragging() const { return _isDragging; }
    bool IsShowerAnimating() const { return _isShowerAnimating; }

    Utils::Events::Event<float>& OnShowering() override { return _onShowering; }
    Utils::Events::Event<>& OnShoweringFinished() override { return _onShoweringFinished; }

    void NotifyShowering(float rinsedShare) const { _onShowering.Invoke(rinsedShare); }
    void NotifyShoweringFinished() const { _onShoweringFinished.Invoke(); }

private:
    void HandleSoapingFinished() { _finishedReported = false; }
    bool AnyLathered() const;
    bool SoapingFinished() const;
    void EndReturn();

    std::weak_ptr<engine::Container> _diContainer;
    std::shared_ptr<SoapingManager> _soapingManager;
    engine::Ref<ShowerView> _shower;
    engine::Ref<engine::Camera> _camera;
    std::shared_ptr<Game::UserTarget::UserTargetManager> _userTargetManager;
    std::shared_ptr<::Services::Analytics::IAnalyticsService> _analyticsService;
    std::shared_ptr<Game::UserTarget::Providers::TransformTargetProvider> _transformTargetProvider;
    bool _isDragging = false;
    bool _isShowerAnimating = false;
    engine::Vector3 _showerOffset;
    engine::Vector3 _showerHeadOffset;
    bool _allBubblesRemoved = false;
    float _bubblesRemoveProgress = 0;
    bool _finishedReported = false;
    bool _listening = false;
    engine::TweenHandle _bodyReturn;
    engine::TweenHandle _headReturn;
    engine::TweenHandle _headTurn;
    Utils::Events::InvokableEvent<float> _onShowering;
    Utils::Events::InvokableEvent<> _onShoweringFinished;
};

}  // namespace Game::Care::Washing
