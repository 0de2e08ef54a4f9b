/*
 * Feeds a position target provider with the world position of the first vertex of one squished
 * group. Initialize tries Setup at once and, if the view or its mesh is not there yet, leaves it
 * to the ready signal; the provider is registered and the controller's events are heard only after
 * Setup succeeds. A start or a move claims the target while none is held, moves of that group
 * refresh the point, and its end switches the provider off but keeps it registered. Dispose undoes
 * whichever stage was reached.
 */
#include "care/squishing/SquishingUserTargetManager.h"

#include "care/squishing/SquishingController.h"
#include "engine/core/Transform.h"
#include "engine/di/Container.h"
#include "pet/instance/QuorbelineInstance.h"
#include "pet/instance/QuorbelineInstanceReady.h"

namespace Game::Care {

using Game::Quorbeline::Signals::Generic::QuorbelineInstanceReady;
using Game::UserTarget::Providers::PositionTargetProvider;
using Listener = Utils::Events::Listener<SquishingEvent>;

void SquishingUserTargetManager::Inject(engine::Injector& in) {
    // Held weakly, so this object does not keep the container alive; Setup locks it for the moment
    // it needs it.
    _container = in.GetContainer().weak_from_this();
    // The bus is optional: without one, Initialize makes a single attempt and does not wait.
    in.TryResolve(_signalBus);
    in.Resolve(_instance);
    in.Resolve(_controller);
    in.Resolve(_userTargetManager);
}

void SquishingUserTargetManager::Initialize() {
    if (Setup() || !_signalBus) return;
    _signalBus->Subscribe<QuorbelineInstanceReady>(this, &SquishingUserTargetManager::OnQuorbelineInstanceReady);
    _waitingForInstance = true;
}

void SquishingUserTargetManager::OnQuorbelineInstanceReady() {
    // A signal that comes while the mesh is still absent keeps the subscription, so the next one
    // tries again.
    if (!Setup()) return;
    _signalBus->TryUnsubscribe<QuorbelineInstanceReady>(this, &SquishingUserTargetManager::OnQuorbelineInstanceReady);
    _waitingForInstance = false;
}

bool SquishingUserTargetManager::Setup() {
    auto* view = _instance->View();
    const auto container = _container.lock();
    // The check stands before the first side effect, so a failed Setup leaves nothing to undo and
    // can be repeated.
    if (!view || !view->UpdateableMesh() || !container) return false;
    _updateableMesh = engine::Ref<UpdateableMesh>(view->UpdateableMesh());
    _targetProvider = container->Instantiate<PositionTargetProvider>();
    _targetProvider->SetActive(false);
    _userTargetManager->AddProvider(_targetProvider);
    _controller->OnSquishingStart().AddListener(Listener(this, &SquishingUserTargetManager::OnSquishingStart));
    _controller->OnSquishing().AddListener(Listener(this, &SquishingUserTargetManager::OnSquishing));
    _controller->OnSquishingEnd().AddListener(Listener(this, &SquishingUserTargetManager::OnSquishingEnd));
    return true;
}

void SquishingUserTargetManager::Dispose() {
    if (_waitingForInstance && _signalBus)
        _signalBus->TryUnsubscribe<QuorbelineInstanceReady>(this, &SquishingUserTargetManager::OnQuorbelineInstanceReady);
    _waitingForInstance = false;
    // The provider doubles as the mark that Setup succeeded; while it is null no listener was
    // added.
    if (!_targetProvider) return;
    _userTargetManager->RemoveProvider(_targetProvider);
    _targetProvider.reset();
    _controller->OnSquishingStart().RemoveListener(Listener(this, &SquishingUserTargetManager::OnSquishingStart));
    _controller->OnSquishing().RemoveListener(Listener(this, &SquishingUserTargetManager::OnSquishing));
    _controller->OnSquishingEnd().RemoveListener(Listener(this, &SquishingUserTargetManager::OnSquishingEnd));
}

engine::Vector3 SquishingUserTargetManager::TargetPoint(int groupId) const {
    const auto& vertices = _controller->GetVerticesGroup(groupId);
    auto* mesh = _updateableMesh.Get();
    if (vertices.empty() || !mesh) return {};
    const auto& current = mesh->CurrentVertices();
    // The cast turns a negative index into a huge one, so the single bound check below catches
    // both ends.
    const auto v = static_cast<std::size_t>(vertices.front());
    if (v >= current.size()) return {};
    return mesh->GetTransform()->TransformPoint(current[v]);
}

void SquishingUserTargetManager::SetTargetGroup(int groupId) {
    _isTargetGroupSet = true;
    _targetGroupId = groupId;
    if (_targetProvider) _targetProvider->SetActive(true);
}

void SquishingUserTargetManager::OnSquishingStart(const SquishingEvent& e) {
    if (_isTargetGroupSet) return;
    SetTargetGroup(e.verticesGroupId);
    _targetProvider->SetTargetPos(TargetPoint(e.verticesGroupId), false);
}

void SquishingUserTargetManager::OnSquishing(const SquishingEvent& e) {
    // Lets a group that is already held take over: if 3 is watched while 5 is held and 3 ends, the
    // next move of 5 makes 5 the target.
    if (!_isTargetGroupSet) SetTargetGroup(e.verticesGroupId);
    if (e.verticesGroupId == _targetGroupId) _targetProvider->SetTargetPos(TargetPoint(e.verticesGroupId), false);
}

void SquishingUserTargetManager::OnSquishingEnd(const SquishingEvent& e) {
    if (!_isTargetGroupSet || e.verticesGroupId != _targetGroupId) return;
    _isTargetGroupSet = false;
    _targetProvider->SetActive(false);
}

}  // namespace Game::Care
