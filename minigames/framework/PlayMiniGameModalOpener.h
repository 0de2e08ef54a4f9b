/*
 * Passes an amount of missing coins to the modals' queue; the modal receives it through a binding
 * in its container, not as an argument.
 */
#pragma once
// Queues the PlayMiniGameModal on the root modals.
#include <memory>

#include "contracts/minigames/framework/IPlayMiniGameModalOpener.h"
#include "engine/di/Injector.h"
#include "foundation/navigation/NavigatorsIds.h"
#include "foundation/navigation/QueueNavigator.h"
#include "minigames/framework/PlayMiniGameModal.h"

namespace Game::MiniGames {

class PlayMiniGameModalOpener final : public IPlayMiniGameModalOpener {
public:
    // Has to run before Open, which relies on the navigator resolved here.
    void Inject(engine::Injector& in) { in.ResolveId(_modalsNavigator, Navigation::NavigatorsIds::RootModals); }
    void Open(int missingCoins) override {
        _modalsNavigator->Enqueue<PlayMiniGameModal>(PlayMiniGameModal::GetContextDecorator(missingCoins));
    }

private:
    std::shared_ptr<Navigation::QueueNavigator> _modalsNavigator;
};

}  // namespace Game::MiniGames
