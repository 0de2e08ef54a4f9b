#pragma once
// The pet watches the spot of its body being pulled: the first held group's lead vertex becomes its user
// target until that group is let go; later fingers do not draw its eyes meanwhile.
#include <memory>

#include "care/squishing/SquishingEvent.h"
#include "pet/updateablemesh/UpdateableMesh.h"
#include "engine/core/Object.h"
#include "engine/core/Vector3.h"
#include "engine/di/IDisposable.h"
#include "engine/di/IInitializable.h"
#include "engine/di/Injector.h"
#include "engine/signals/SignalBus.h"
#include "pet/usertarget/UserTargetManager.h"
#include "pet/usertarget/providers/PositionTargetProvider.h"

namespace Game::Quorbeline {
class QuorbelineInstance;
}

namespace Game::Care {

class SquishingController;

class SquishingUserTargetManager final : public engine::IInitializable, public engine::IDisposable {
public:
    // The container (to make the provider), the bus, the pet instance, the controller and the pet's
    // UserTargetManager.
    void Inject(engine::Injector& in);
    // Before the pet has its view, waits for QuorbelineInstanceReady.
    void Initialize() override;
    void Dispose() override;

    void SetTargetGroup(int groupId);
    // -1 while no group is watched.
    int TargetGroup() const { return _isTargetGroupSet ? _targetGroupId : -1; }

private:
    bool Setup();
    void OnQuorbelineInstanceReady();
    void OnSquishingStart(const SquishingEvent& e);
    void OnSquishing(const SquishingEvent& e);
    void OnSquishingEnd(const SquishingEvent& e);
    engine::Vector3 TargetPoint(int groupId) const;

    std::weak_ptr<engine::Container> _container;
    std::shared_ptr<engine::SignalBus> _signalBus;
    std::shared_ptr<Game::Quorbeline::QuorbelineInstance> _instance;
    std::shared_ptr<SquishingController> _controller;
    std::shared_ptr<Game::UserTarget::UserTargetManager> _userTargetManager;
    engine::Ref<UpdateableMesh> _updateableMesh;
    std::shared_ptr<Game::UserTarget::Providers::PositionTargetProvider> _targetProvider;
    bool _isTargetGroupSet = false;
    int _targetGroupId = -1;
    bool _waitingForInstance = false;
};

}  // namespace Game::Care
