#pragma once
// Runs a home scene's context commands one at a time, in the order they were asked for, whoever asks: a
// switch during another's interstitial or scene load would otherwise mix two contexts' screen and scenes.
// The work runs under the home scene's lifetime, not its caller's, so a context scene may start a
// command that unloads that very scene.
#include <functional>

#include "engine/async/SharedTask.h"
#include "engine/async/Task.h"
#include "engine/core/Cancellation.h"
#include "engine/di/IDisposable.h"

namespace Game::Commands::Gameplay::Contexts {

class ContextCommandsQueue final : public engine::IDisposable {
public:
    // Completes, or fails, with the work; the work starts once every earlier one has ended.
    engine::Task<> Run(std::function<engine::Task<>()> work);
    void Dispose() override { _lifetime.Cancel(); }

private:
    engine::SharedTask<> _tail;
    engine::CancellationSource _lifetime;
};

}  // namespace Game::Commands::Gameplay::Contexts
