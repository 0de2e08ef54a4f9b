/*
 * Builds one tile from a template and turns presses on it into a game load or a visit to the tasks
 * screen. CreateFromTemplate binds the tile's values in a child container and instantiates the
 * template from it; Inject reads the values back, and Awake puts them on the parts. Press then
 * goes by the lock to HandleItemPlayPress or HandleLockedPress. Both check a gate that tiles may
 * share, so one tile's press can shut out the others. OnDestroy drops the click listener and the
 * child container.
 */
#include "minigames/gamestab/MiniGameItem.h"

#include <exception>
#include <utility>

#include "contracts/home/commands/Command.h"
#include "contracts/progression/gametasks/TasksScreenKey.h"
#include "contracts/sdk/analytics/IAnalyticsService.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/di/ObjectInjection.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/navigation/ScreenRequest.h"
#include "foundation/navigation/StackNavigator.h"
#include "foundation/navigation/StackScreen.h"
#include "home/commands/navigation/MiniGameLoadCommand.h"
#include "ui/kit/texts/PTextLocalization.h"

namespace UI::Root::ScreensNavigator::Screens::MiniGames {

using Game::Services::MiniGames::MiniGameType;

MiniGameItem* MiniGameItem::CreateFromTemplate(const engine::Prefab& itemTemplate, engine::Transform* parent,
                                               engine::Container& container,
                                               std::shared_ptr<engine::Sprite> thumbnail, MiniGameType game,
                                               std::string nameKey, std::int32_t bestScore, bool locked,
                                               std::int32_t lockLevel, std::int32_t multiplier) {
    // The bindings have to be in place before InstantiatePrefab, as they are how the values reach
    // Inject. A child container keeps one tile's values apart from the next tile's.
    std::shared_ptr<engine::Container> child = container.CreateSubContainer();
    if (thumbnail) child->Bind<engine::Sprite>().FromInstance(std::move(thumbnail));
    child->BindValue<std::string>(std::move(nameKey));
    child->BindValue<MiniGameType>(game);
    // Three of the values are std::int32_t, so the type alone cannot tell them apart; each carries
    // an id, and Inject must ask with the same one.
    child->BindValue<std::int32_t>(bestScore).WithId(std::string(SCORES_ID));
    child->BindValue<bool>(locked);
    child->BindValue<std::int32_t>(lockLevel).WithId(std::string(LOCKED_LEVEL_ID));
    child->BindValue<std::int32_t>(multiplier).WithId(std::string(MULTIPLIER_ID));
    engine::InstantiateOptions options;
    options.parent = parent;
    engine::GameObject* root = engine::InstantiatePrefab(*child, itemTemplate, options);
    auto* item = root ? root->GetComponent<MiniGameItem>() : nullptr;
    // Covers both a template that made nothing and one without a MiniGameItem on its root. What
    // was made is destroyed and the container disposed here, so a null return leaves the caller
    // nothing to release.
    if (!item) {
        engine::Log::Error("MiniGameItem: the template \"{}\" made no tile", itemTemplate.name);
        if (root) engine::GameObject::Destroy(root);
        child->Dispose();
        return nullptr;
    }
    // The tile owns its container from here; the pointer Inject took is weak and would not keep it
    // alive.
    item->_ownContainer = std::move(child);
    return item;
}

void MiniGameItem::Inject(engine::Injector& in) {
    in.TryResolve(_thumbnail);
    in.TryResolve(_nameKey);
    in.TryResolve(_game);
    in.TryResolveId(_bestScore, SCORES_ID);
    in.TryResolve(_locked);
    in.TryResolveId(_lockLevel, LOCKED_LEVEL_ID);
    in.TryResolveId(_multiplier, MULTIPLIER_ID);
    in.TryResolve(_navigator);
    in.TryResolveId(_tasksScreen, UI::Root::ScreensNavigator::Screens::Tasks::TasksScreenKey::Id);
    in.TryResolve(_analyticsService);
    _container = in.GetContainer().weak_from_this();
}

void MiniGameItem::Awake() {
    if (engine::Image* background = backgroundImage.Get()) {
        const auto& sprite = _locked ? inactiveBackground : activeBackground;
        if (sprite) background->SetSprite(sprite);
    }
    if (engine::Image* picture = thumbnailImage.Get()) {
        picture->SetSprite(_thumbnail);
        picture->GetGameObject()->SetActive(_thumbnail != nullptr);
    }
    if (engine::GameObject* card = standInCard.Get()) card->SetActive(_thumbnail == nullptr);
    // A name the tables do not know yet shows as the game's own name.
    for (auto* name : {nameText.Get(), standInName.Get()})
        if (name) {
            name->FallbackText = MiniGameId();
            name->SetKey(_nameKey);
        }
    if (engine::Text* score = scoreText.Get()) score->SetText(std::to_string(_bestScore));
    if (engine::Button* b = button.Get()) _click = b->OnClick().Add([this] { Press(); });
    if (engine::Image* chains = chainsImage.Get()) chains->GetGameObject()->SetActive(_locked);
    if (engine::GameObject* marker = lockedMarker.Get()) marker->SetActive(_locked);
    if (engine::GameObject* cover = overlay.Get()) cover->SetActive(_locked);
    if (engine::Text* level = lockedLevelText.Get()) level->SetText(std::to_string(_lockLevel));
    // A multiplier of 1 or less hides the badge and its text; 3 shows "x3".
    const bool multiplied = _multiplier > 1;
    if (engine::GameObject* badge = multiplierBackground.Get()) badge->SetActive(multiplied);
    if (engine::Text* text = multiplierText.Get()) {
        text->GetGameObject()->SetActive(multiplied);
        text->SetText("x" + std::to_string(_multiplier));
    }
}

void MiniGameItem::OnDestroy() {
    if (engine::Button* b = button.Get()) b->OnClick().Remove(_click);
    _click = 0;
    if (_ownContainer) _ownContainer->Dispose();
    _ownContainer.reset();
}

void MiniGameItem::Press() {
    if (_locked) {
        HandleLockedPress();
        return;
    }
    HandleItemPlayPress().Forget();
}

engine::Task<> MiniGameItem::HandleItemPlayPress() {
    if (_gate->started) co_return;
    auto container = _container.lock();
    if (!container) co_return;
    using Game::Commands::Navigation::MiniGameLoadCommand;
    Game::Commands::Navigation::MiniGameLoadingParams parameters;
    parameters.type = _game;
    parameters.multiplyer = _multiplier;
    // Runs when the load really begins, after a no-energy offer's continue, so the gate closes only then.
    parameters.onBeforeLoad = [gate = _gate, self = engine::Ref<MiniGameItem>(this)] {
        // The gate is held by a shared pointer and the tile by a Ref, since the tile may be gone
        // by the time this runs: the gate still closes, and only the event is skipped.
        gate->started = true;
        if (MiniGameItem* item = self.Get()) item->_onPlayPressed.Invoke();
    };
    parameters.ignoreEnergy = false;
    auto command = Utils::Commands::Command::Create<MiniGameLoadCommand>(*container);
    command->WithParams(parameters);
    // The command stays in the coroutine's frame until Execute ends. No member of the tile is
    // touched after this point, so the tile may go during the wait.
    co_await command->Execute();
}

void MiniGameItem::HandleLockedPress() {
    if (_gate->started) return;
    // Listeners hear each locked press made before a load begins, even while the tasks screen is
    // up; the analytics event further down is sent only when the next check lets the press
    // through.
    _onLockedPressed.Invoke();
    // A remembered screen counts only while it is still on this tile's navigator. One that has
    // been destroyed, or that reports another navigator, does not stop a new push.
    if (Navigation::StackScreen* tasks = _gate->tasks.Get(); tasks && tasks->GetNavigator() == _navigator) return;
    if (_navigator && _tasksScreen)
        _gate->tasks = engine::Ref<Navigation::StackScreen>(_navigator->Push(*_tasksScreen, {}));
    else
        engine::Log::Error("MiniGameItem: no navigator or tasks screen to open for a locked game");
    if (_analyticsService)
        _analyticsService->TrackEvent("mini_games_screen", "locked_game_click", {{"name", MiniGameId()}});
}

}  // namespace UI::Root::ScreensNavigator::Screens::MiniGames
