/*
 * Builds the reward pop-up from the shared help modal card and registers a named opener that
 * enqueues it on the root modals.
 */
#include "progression/rewardmodal/RewardModalPrefab.h"

#include "engine/core/GameObject.h"
#include "foundation/navigation/NavigatorsIds.h"
#include "foundation/navigation/Openers.h"
#include "minigames/framework/HelpModalCard.h"
#include "progression/rewardmodal/RewardModal.h"

namespace Game::Progression::RewardModal {
namespace {

// Completes as soon as the pop-up is queued and does not wait for the player's answer.
engine::Task<> OpenRewardModal(engine::Container& project) {
    project.Resolve<Navigation::QueueNavigator>(Navigation::NavigatorsIds::RootModals)
        ->Enqueue<RewardModal>(RewardModal::GetContextDecorator("soap"));
    co_return;
}
// Constructed during static initialisation; nothing else here refers to it.
const Navigation::Openers::Registration rewardModalOpener{
    "reward-modal", "the pop-up that gives coins for an advertisement when a price is short", &OpenRewardModal};

}  // namespace

engine::Prefab RewardModalPrefab() {
    return {"RewardModal", [](engine::Transform* parent) {
                const auto parts = MiniGames::HelpModalCard::Build(
                    "RewardModal", parent,
                    {U'\U0001F4B0', "Need more coins?", "Watch a short video and these coins are yours.",
                     "\xE2\x96\xB6 Watch"});
                // RewardModal::Start writes the amount and adds the click handlers through these
                // three references, and it skips an empty one without a message, so they are
                // filled in as the prefab is built.
                auto* modal = parts.root->GetGameObject()->AddComponent<RewardModal>();
                modal->amountText = parts.amount;
                modal->watchButton = parts.button;
                modal->closeButton = parts.close;
                return parts.root->GetGameObject();
            }};
}

}  // namespace Game::Progression::RewardModal
