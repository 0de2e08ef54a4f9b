#include "home/scenes/QuorbelinePlaceholder.h"

#include "engine/di/Injector.h"
#include "pet/instance/QuorbelineInstanceReady.h"

namespace Game::Home {

void QuorbelinePlaceholder::Inject(engine::Injector& in) { in.Resolve(_signalBus); }

// Start runs once the scene's container has initialised, so the initial-impact applier already listens.
void QuorbelinePlaceholder::Start() { _signalBus->Fire<Quorbeline::Signals::Generic::QuorbelineInstanceReady>(); }

}  // namespace Game::Home
