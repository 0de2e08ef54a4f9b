/*
 * Builds the modal's object tree on the shared help-modal card and registers an opener that queues
 * the same modal with 30 coins missing. The tree is made when the prefab's function runs with a
 * parent: it puts the component on the card's root, then fills the component's public fields with
 * the card's parts, the anchors and the tile template. No tile is made here; the modal gets only
 * the places and the template for them.
 */
#include "minigames/framework/PlayMiniGameModalPrefab.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "foundation/navigation/NavigatorsIds.h"
#include "foundation/navigation/Openers.h"
#include "minigames/framework/HelpModalCard.h"
#include "minigames/framework/PlayMiniGameModal.h"
#include "minigames/gamestab/MiniGamesScreenPrefab.h"
#include "ui/kit/style/KitBuilders.h"
#include "ui/kit/style/Palette.h"

namespace Game::MiniGames {
namespace {

constexpr float kCardHeight = 1400;
constexpr float kTileScale = 0.78f;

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
                     "All games", kCardHeight});
                auto* modal = parts.root->GetGameObject()->AddComponent<PlayMiniGameModal>();
                modal->amountText = parts.amount;
                modal->playButton = parts.button;
                modal->closeButton = parts.close;
                // Two offered games under the amount, as the games tab draws them, a little smaller.
                for (int i = 0; i < 2; ++i) {
                    // The anchors hang from the card's top centre and are held by their own
                    // centre, so game 0 sits 760 below the top edge and game 1 at 760 + 230 = 990.
                    // Their size is zero: they give a tile its position and, through the scale set
                    // on them, its size. The order in which they are added is the order of the
                    // offered games.
                    engine::RectTransform* anchor =
                        engine::RectTransform::Create("Game" + std::to_string(i), parts.card);
                    UI::Kit::Style::KitBuilders::Place(anchor, {0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f},
                                                       {0, -760.0f - 230.0f * static_cast<float>(i)}, {0, 0});
                    anchor->GetTransform()->SetLocalScale({kTileScale, kTileScale, 1});
                    modal->placement.emplace_back(anchor);
                }
                modal->itemTemplate = UI::Root::ScreensNavigator::Screens::MiniGames::MiniGamesScreenPrefab::Tile();
                modal->itemBackground = UI::Kit::Style::Palette::Well;
                return parts.root->GetGameObject();
            }};
}

}  // namespace Game::MiniGames
