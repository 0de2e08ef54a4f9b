#pragma once
// The rinsing step of a wash: the water washes away the lathered bubble nearest along its ray, the share
// of foam gone is reported as it changes, and once soaping has finished and no lathered bubble is left
// the end of the rinse is reported, once per soaping cycle (a later grab or a last tap's other bubbles
// would otherwise finish the same wash again). The shower head that drives it comes with the shower.
#include <memory>

#include "engine/core/Vector3.h"
#include "engine/di/IInitializable.h"
#include "engine/di/ILateDisposable.h"
#include "engine/di/Injector.h"
#include "foundation/utils/events/Event.h"
#include "foundation/utils/events/InvokableEvent.h"

namespace Game::Care::Washing {

class BubbleView;
class SoapingManager;

class ShoweringInputProcessor final : public engine::IInitializable, public engine::ILateDisposable {
public:
    static constexpr float kWaterRadius = 0.8f;

    // Without a soaping manager there is no foam: nothing rinses and only the Notify calls report.
    void Inject(engine::Injector& in);
    void Initialize() override;
    void LateDispose() override;

    // Washes away at most one lathered bubble: of those within the water's reach of the ray (each taken at
    // the origin's depth), the one nearest along it; the first in the foam's order wins a tie.
    BubbleView* CheckBubblesRemoving(engine::Vector3 origin, engine::Vector3 lookVector);
    // The share of the foam's bubbles not lathered, reported as OnShowering.
    float UpdateBubblesRemovingProgress();
    // Reports the end of the rinse if this cycle's soaping has finished, no lathered bubble is left and
    // the end has not been reported since.
    void FinishShowering();
    bool AllBubblesRemoved() const { return _allBubblesRemoved; }

    Utils::Events::Event<float>& OnShowering() { return _onShowering; }
    Utils::Events::Event<>& OnShoweringFinished() { return _onShoweringFinished; }

    void NotifyShowering(float rinsedShare) const { _onShowering.Invoke(rinsedShare); }
    void NotifyShoweringFinished() const { _onShoweringFinished.Invoke(); }

private:
    void HandleSoapingFinished() { _finishedReported = false; }
    bool AnyLathered() const;

    std::shared_ptr<SoapingManager> _soapingManager;
    bool _allBubblesRemoved = false;
    bool _finishedReported = false;
    bool _listening = false;
    Utils::Events::InvokableEvent<float> _onShowering;
    Utils::Events::InvokableEvent<> _onShoweringFinished;
};

}  // namespace Game::Care::Washing
