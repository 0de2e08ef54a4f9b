/*
 * Waits for the pet's ready signal, then runs a command built from the bound impact list. Inject
 * subscribes, the signal handler starts a detached task, and that task shares the lifetime token
 * with Dispose, which cancels it during its delay.
 */
#include "home/needs/InitialPropertiesImpactApplier.h"

#include <utility>

#include "engine/async/Delay.h"
#include "care/commands/gameplay/properties/ApplyPropertiesModifications.h"
#include "pet/instance/QuorbelineInstanceReady.h"

namespace Game::Services::Properties {

using Game::Quorbeline::Signals::Generic::QuorbelineInstanceReady;

InitialPropertiesImpactApplier::~InitialPropertiesImpactApplier() {
    Dispose();
}

void InitialPropertiesImpactApplier::Inject(engine::Injector& in) {
    _diContainer = in.GetContainer().weak_from_this();
    in.Resolve(_signalBus);
    // The list is optional: when none is bound the pointer stays null and the handler returns
    // early.
    in.TryResolveId(_initialImpact, INITIAL_IMPACT);
    _signalBus->Subscribe<QuorbelineInstanceReady>(
        this, &InitialPropertiesImpactApplier::HandleQuorbelineInstanceReady);
    _isSubscribed = true;
}

void InitialPropertiesImpactApplier::Dispose() {
    // The destructor calls this again after an explicit Dispose; the flag makes the second call
    // skip the unsubscribing.
    if (_isSubscribed && _signalBus)
        _signalBus->TryUnsubscribe<QuorbelineInstanceReady>(
            this, &InitialPropertiesImpactApplier::HandleQuorbelineInstanceReady);
    _isSubscribed = false;
    _lifetime.Cancel();
}

void InitialPropertiesImpactApplier::HandleQuorbelineInstanceReady() {
    if (!_initialImpact) return;
    Apply(_initialImpact, _lifetime.Token()).Forget();
}

// Holds what it needs by itself: the applier may be gone when the delay ends.
engine::Task<> InitialPropertiesImpactApplier::Apply(
    std::shared_ptr<std::vector<Configs::RemoteConfig::Data::Properties::PropertyModificationData>> impact,
    engine::CancellationToken token) {
    auto container = _diContainer;
    co_await engine::DelayMs(500, engine::DelayType::Scaled, engine::Phase::Update, token);
    const auto alive = container.lock();
    // A container can be disposed while something still holds a reference to it, so a successful
    // lock alone is not enough.
    if (!alive || alive->IsDisposed()) co_return;
    const auto command =
        Utils::Commands::Command::Create<Game::Commands::Gameplay::ApplyPropertiesModifications>(*alive,
                                                                                                 impact);
    // The token guards only the delay; from here the local shared pointer keeps the container
    // alive until the command ends.
    co_await command->Execute();
}

}  // namespace Game::Services::Properties
