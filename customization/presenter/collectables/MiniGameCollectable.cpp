/*
 * Runs the unboxing of a mini-game card. Initialize keeps the reward, and the first OnShown starts
 * RevealGame, which finds the game's configuration, fills in the name and thumbnail, waits for the
 * tap on the box and then brings in the collect button. When the reward or its configuration is
 * absent, the card marks itself as presented instead.
 */
#include "customization/presenter/collectables/MiniGameCollectable.h"

#include "customization/presenter/collectables/ExplodableButton.h"
#include "engine/async/Delay.h"
#include "engine/async/Routines.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"
#include "minigames/framework/MiniGameConfigsSet.h"

namespace UI::Root::ScreensNavigator::Screens::Presenter::Collectables {

void MiniGameCollectable::Inject(engine::Injector& in) {
    CollectableObject::Inject(in);
    in.TryResolve(_miniGameConfigSet);
}

void MiniGameCollectable::Initialize(
    const std::shared_ptr<const Game::Progression::LevelRewards::LevelReward>& levelReward) {
    _config = std::dynamic_pointer_cast<const Game::Progression::LevelRewards::MiniGameReward>(levelReward);
    if (!_config) MarkAsPresented();
}

void MiniGameCollectable::OnShown() {
    CollectableObject::OnShown();
    // Showing the card again must not start a second reveal over the first.
    if (_wasShown) return;
    _wasShown = true;
    engine::Routines::Start(this, [this] { return RevealGame(); }).Forget();
}

engine::Task<> MiniGameCollectable::RevealGame() {
    const auto id = _config ? _config->MiniGameId() : std::nullopt;
    const auto config = id && _miniGameConfigSet ? _miniGameConfigSet->TryGetConfigById(*id) : nullptr;
    if (!config) {
        // Not while the card is being switched on.
        co_await engine::Yield();
        MarkAsPresented();
        co_return;
    }
    // Hidden until the box is open, so the card can't be collected before its picture is seen.
    SetCollectButtonShown(false);
    SetTitleToken(_gameNameToken, config->LocalizedName());
    if (engine::Image* thumbnail = _gameThumbnail.Get(); thumbnail && config->GameThumbnail)
        thumbnail->SetSprite(config->GameThumbnail);
    engine::Image* picture = _collectableImage.Get();
    if (picture) picture->GetGameObject()->SetActive(false);
    // Without a box there is no tap to wait for, and the picture is back at once.
    if (ExplodableButton* box = _explodableButton.Get()) {
        box->Activate();
        co_await box->ClickAwaiter;
    }
    if (picture) picture->GetGameObject()->SetActive(true);
    co_await engine::DelayMs(CollectDelayMs);
    SetCollectButtonShown(true);
    if (engine::Button* collect = _collect.Get())
        if (auto* image = collect->GetGameObject()->GetComponent<engine::Image>()) {
            // No suspension lies between showing the button and this line, so the fade starts from
            // transparent without a flash.
            image->SetAlpha(0);
            engine::Tweens::Fade(image, 1, CollectFadeSeconds);
        }
}

}  // namespace UI::Root::ScreensNavigator::Screens::Presenter::Collectables
