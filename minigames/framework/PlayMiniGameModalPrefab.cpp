#include "minigames/framework/PlayMiniGameModalPrefab.h"

#include "engine/core/GameObject.h"
#include "foundation/navigation/NavigatorsIds.h"
#include "foundation/navigation/Openers.h"
#include "minigames/framework/HelpModalCard.h"
#include "minigames/framework/PlayMiniGameModal.h"

namespace Game::MiniGames {
namespace {

engine::Task<> OpenPlayMiniGameModal(engine::Container& project) {
    project.Resolve<Navigation::QueueNavigator>(Navigation::NavigatorsIds::RootModals)
        ->Enqueue<PlayMiniGameModal>(PlayMiniGameModal::GetContextDecorator(30));
    co_return;
}
const Navigation::Openers::Registration playMiniGameModalOpener{
    "play-minigame-modal", "the modal that sends the player to the mini-games when 30 coins are short",
    &OpenPlayMiniGameModal};

}  // namespace

engine::Prefab PlayMiniGameModalPrefab() {
    return {"PlayMiniGameModal", [](engine::Transform* parent) {
                const auto parts = HelpModalCard::Build(
                    "PlayMiniGameModal", parent,
                    {U'\U0001F3AE', "Not enough coins", "Play a mini-game to earn the coins you are missing.",
                     "Play"});
                auto* modal = parts.root->GetGameObject()->AddComponent<PlayMiniGameModal>();
                modal->amountText = parts.amount;
                modal->playButton = parts.button;
                modal->closeButton = parts.close;
                return parts.root->GetGameObject();
            }};
}

}  // namespace Game::MiniGames
