#pragma once
// The other way to rinse: a tap that neither grabs the shower nor slides pops every lathered bubble
// within reach of its ray, each with a burst from the first idle system of the pool, a soft haptic and
// the shared removal progress; the last bubble's vanishing ends the rinse. It also measures how far the
// pointer has moved since its down, which soaping reads to tell a rub from a tap. An up whose down
// never reached it (one filtered over the UI) pops nothing.
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Vector3.h"
#include "engine/di/IInitializable.h"
#include "engine/di/Injector.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "contracts/foundation/utils/events/Event.h"
#include "foundation/utils/events/InvokableEvent.h"

namespace Services::Analytics {
class IAnalyticsService;
}
namespace Services::Vibration {
class IVibrationService;
}

namespace Game::Care::Washing {

class BubbleView;
class ShoweringInputProcessor;
class SoapingManager;

class BubblesPopInputProcessor final {
public:
    static constexpr float kBubblePopInRadius = 1;
    static constexpr float kTapSlop = 0.05f;
    // The pool of bursts is bound under this id, for this class only.
    static constexpr std::string_view kParticlesId = "bubblePopParticles";

    // Everything is optional: without a camera or foam nothing pops.
    void Inject(engine::Injector& in);

    void PointerDown(int pointerId, engine::Vector3 screenPos);
    void PointerMove(int pointerId, engine::Vector3 screenPos, engine::Vector3 delta);
    // True when at least one bubble popped.
    bool PointerUp(int pointerId, engine::Vector3 screenPos);
    bool PointerIsMoved() const { return _moveDistance > kTapSlop; }

    // A popped bubble's world position, before its pop animation starts.
    Utils::Events::Event<engine::Vector3>& OnBubblePop() { return _onBubblePop; }

private:
    void PopBubble(BubbleView& bubble);
    void Burst(engine::Vector3 at, engine::Color color);
    bool SoapingFinished() const;

    std::shared_ptr<SoapingManager> _soapingManager;
    std::shared_ptr<ShoweringInputProcessor> _showeringInputProcessor;
    std::shared_ptr<::Services::Vibration::IVibrationService> _vibrationService;
    std::shared_ptr<::Services::Analytics::IAnalyticsService> _analyticsService;
    engine::Ref<engine::Camera> _camera;
    std::vector<engine::Ref<engine::ParticleSystem>> _bubblePopParticles;
    float _moveDistance = 0;
    std::optional<int> _pressedPointer;
    Utils::Events::InvokableEvent<engine::Vector3> _onBubblePop;
};

}  // namespace Game::Care::Washing
