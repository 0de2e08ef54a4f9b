/*
 * Drives a stock card from injection to picture. Inject keeps the container, Awake makes a child
 * container with the picture loader, and Initialize sets the texts and the reward count before
 * starting the picture load. That order matters: without the child container the card gets its
 * texts but no kind picture.
 */
#include "customization/presenter/collectables/StockCollectable.h"

#include <utility>

#include "engine/async/Routines.h"
#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/ui/Image.h"

namespace UI::Root::ScreensNavigator::Screens::Presenter::Collectables {

void StockCollectable::Inject(engine::Injector& in) {
    CollectableObjectFlyToProperty::Inject(in);
    // Shares ownership, so the parent container is still there when Awake makes a child of it.
    _diContainer = in.GetContainer().shared_from_this();
}

void StockCollectable::Awake() {
    CollectableObjectFlyToProperty::Awake();
    if (!_diContainer) return;
    _spritesContainer = _diContainer->CreateSubContainer();
    InstallPictureLoader(*_spritesContainer);
    _spritesContainer->Start();
}

void StockCollectable::OnDestroy() {
    // The child container may already be disposed by the time the card goes.
    if (_spritesContainer && !_spritesContainer->IsDisposed()) _spritesContainer->Dispose();
    CollectableObjectFlyToProperty::OnDestroy();
}

void StockCollectable::Initialize(const std::shared_ptr<const Game::Progression::LevelRewards::LevelReward>& config,
                                  int amount) {
    if (!config || !Accept(config)) return;
    // Set before the name lookup, so a kind without configuration still dequeues its full amount.
    SetRewardsToDequeueCount(amount);
    const std::optional<std::string> name = FindKindName();
    if (!name) {
        // The card keeps its template's look but still stands for the quantity.
        engine::Log::Error("A reward card has no configuration for its kind; it keeps its plain look");
        return;
    }
    SetTitle(_singleLocalizationKey);
    // A single item shows no number: amount 3 gives "3", amount 1 an empty token.
    SetTitleToken(_amountToken, amount > 1 ? std::to_string(amount) : std::string());
    SetTitleToken(_nameToken, *name);
    engine::Routines::Start(this, [this] { return ShowKindPicture(); }).Forget();
}

void StockCollectable::Initialize(int amount) {
    // Amount 1 takes the "one" text if there is one; 0, 5 or a card without that text take the
    // multiple form.
    SetTitle(amount == 1 && !_oneLocalizationKey.empty() ? _oneLocalizationKey : _multipleLocalizationKey);
    SetTitleToken(_amountToken, std::to_string(amount));
    if (engine::Image* picture = _collectableImage.Get(); picture && _packImage) picture->SetSprite(_packImage);
    SetRewardsToDequeueCount(amount);
}

engine::Task<> StockCollectable::ShowKindPicture() {
    if (!_spritesContainer) co_return;
    // Bound to the card: a picture arriving after it is gone is let go by its loader, never set.
    std::shared_ptr<engine::Sprite> sprite = co_await LoadKindPicture(*_spritesContainer);
    if (engine::Image* picture = _collectableImage.Get(); picture && sprite) picture->SetSprite(std::move(sprite));
}

}  // namespace UI::Root::ScreensNavigator::Screens::Presenter::Collectables
