/*
 * Enqueues a RewardModal with the caller's placement and returns the shared task that the pop-up
 * completes with its answer. Inject must run before Open, which uses the navigator unchecked.
 */
#pragma once
// Queues the RewardModal on the root modals and hands out its answer.
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "contracts/progression/rewardmodal/IRewardModalOpener.h"
#include "engine/di/Injector.h"
#include "foundation/navigation/NavigatorsIds.h"
#include "foundation/navigation/QueueNavigator.h"
#include "progression/rewardmodal/RewardModal.h"

namespace Game::Progression::RewardModal {

class RewardModalOpener final : public IRewardModalOpener {
public:
    void Inject(engine::Injector& in) { in.ResolveId(_modalsNavigator, Navigation::NavigatorsIds::RootModals); }
    std::optional<engine::SharedTask<bool>> Open(std::string placement) override {
        RewardModal* modal = _modalsNavigator->Enqueue<RewardModal>(RewardModal::GetContextDecorator(std::move(placement)));
        // An empty optional means that no pop-up was made, which a caller can tell apart from a
        // pop-up answered with false.
        if (!modal) return std::nullopt;
        return modal->GetUserInputResult();
    }

private:
    std::shared_ptr<Navigation::QueueNavigator> _modalsNavigator;
};

}  // namespace Game::Progression::RewardModal
