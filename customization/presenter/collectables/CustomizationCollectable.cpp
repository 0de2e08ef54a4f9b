/*
 * Runs the card of a won customization item from its reveal to its collect or try. Initialize
 * stores the reward and its item, and the first OnShown starts Reveal, which waits for that
 * reward, looks for a chest and hands over to ShowChestAnimation or ShowItem. The chest it finds
 * stays in _chestConfig, which later decides which collect button counts and whether the chest try
 * may run. _isTrying blocks a second navigation while one is under way, and _isTried makes the
 * next OnShown count the card as collected. Pictures load in routines that can outlive the card,
 * so each loaded container is either kept in _pictures until OnDestroy or released on arrival.
 */
#include "customization/presenter/collectables/CustomizationCollectable.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "contracts/customization/service/CustomizationExtensions.h"
#include "contracts/customization/service/ICustomizationPreviewService.h"
#include "contracts/customization/service/ICustomizationService.h"
#include "customization/presenter/collectables/CustomizationCollectableSlider.h"
#include "customization/presenter/collectables/ExplodableButton.h"
#include "customization/screens/CustomizationChests.h"
#include "customization/screens/CustomizationItemsScreen.h"
#include "engine/async/Delay.h"
#include "engine/async/Routines.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Cancellation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "foundation/app/tutorial/ITutorialService.h"
#include "foundation/engine/assets/IAssetsService.h"
#include "foundation/engine/audio/IAudioService.h"
#include "foundation/navigation/NavigatorsIds.h"
#include "foundation/navigation/StackNavigator.h"
#include "ui/kit/style/Metrics.h"
#include "ui/kit/style/Palette.h"
#include "ui/kit/texts/PTextLocalization.h"

namespace UI::Root::ScreensNavigator::Screens::Presenter::Collectables {

using Game::Services::Customization::CustomizationExtensions;

namespace {
// A null part is skipped, so callers can pass parts that a card's template leaves unset.
void SetShown(engine::Component* part, bool shown) {
    if (part) part->GetGameObject()->SetActive(shown);
}
}  // namespace

void CustomizationCollectable::Inject(engine::Injector& in) {
    CollectableObject::Inject(in);
    in.TryResolve(_tutorialService);
    in.TryResolve(_customizationService);
    in.TryResolve(_customizationPreviewService);
    in.TryResolveId(_screenNavigator, Navigation::NavigatorsIds::RootScreens);
    in.TryResolve(_assetsService);
    in.TryResolve(_audioService);
}

void CustomizationCollectable::Awake() {
    CollectableObject::Awake();
    // One listener id per button, in the order OnDestroy removes them.
    const auto listen = [this](const engine::Ref<engine::Button>& button, auto handler) {
        engine::Button* b = button.Get();
        // A missing button still takes a slot, with 0 as its id, so ids and buttons stay paired by
        // index. Without _tryButton the list is {0, id, id}, and OnDestroy still finds the id of
        // _collectNonChest at index 1.
        _listeners.push_back(b ? b->OnClick().Add(std::move(handler)) : 0);
    };
    listen(_tryButton, [this] { HandleTryButton(); });
    // This press marks the card as presented directly, without going through PlayCollectAnimation.
    listen(_collectNonChest, [this] { MarkAsPresented(); });
    listen(_tryButtonNonChest, [this] { HandleTryButtonNonChest(); });
    if (_audioService && !_starAudioSource) _starAudioSource = _audioService->GetSource(STAR_SOURCE_TYPE);
    if (engine::Transform* trail = _trailParticle.Get()) trail->GetGameObject()->SetActive(false);
    // No button can be pressed during the reveal; ShowButtons turns one on when the look has
    // finished.
    for (engine::Button* button : {_collect.Get(), _collectNonChest.Get(), _tryButtonNonChest.Get(), _tryButton.Get()})
        SetShown(button, false);
}

void CustomizationCollectable::OnDestroy() {
    // The order must match the listen calls in Awake, since ids are matched to buttons by index
    // alone. A new button has to be added in both places.
    const engine::Ref<engine::Button>* buttons[] = {&_tryButton, &_collectNonChest, &_tryButtonNonChest};
    // The size check also covers a card destroyed before Awake has filled the list.
    for (std::size_t i = 0; i < _listeners.size() && i < std::size(buttons); ++i)
        if (engine::Button* b = buttons[i]->Get()) b->OnClick().Remove(_listeners[i]);
    _listeners.clear();
    if (_assetsService)
        for (const auto& picture : _pictures) _assetsService->ReleaseContainer(picture);
    _pictures.clear();
    if (_audioService && _starAudioSource) _audioService->ReleaseSource(_starAudioSource);
    CollectableObject::OnDestroy();
}

void CustomizationCollectable::Initialize(
    const std::shared_ptr<const Game::Progression::LevelRewards::LevelReward>& config, int) {
    // A null config or another kind of reward gives null here and leaves the card untouched, with
    // _config still empty.
    auto reward = std::dynamic_pointer_cast<const Game::Progression::LevelRewards::CustomizationLevelReward>(config);
    if (!reward) return;
    // Set before the item lookup, so a card skipped for an unknown item still reports its one
    // reward to be taken off the queue.
    SetRewardsToDequeueCount(1);
    _config = reward;
    _customizationItem = _customizationService ? _customizationService->FindActualItem(reward->itemId) : nullptr;
    if (!_customizationItem) {
        MarkAsPresented();
        return;
    }
    SetTitle(_customizationItem->FullNameLocalizationKey());
    if (engine::Image* picture = _collectableImage.Get()) picture->GetTransform()->SetLocalScale({1, 1, 1});
    ShowPicture(_customizationItem->PreviewSpriteReference(), _collectableImage);
}

void CustomizationCollectable::OnShown() {
    if (_isTried) {
        MarkAsPresented();
        return;
    }
    _isTrying = false;
    if (!_revealStarted) {
        // The look starts when the card is first on show, not while it waits hidden behind the others.
        _revealStarted = true;
        engine::Routines::Start(this, [this] { return Reveal(); }).Forget();
    } else if (_appeared) {
        // While the look is still on its way, for example with the box waiting for its tap, a
        // repeated show plays nothing: the running reveal will make the card appear itself.
        PlayAppearAnimation();
    }
}

engine::Task<> CustomizationCollectable::Reveal() {
    const auto initialized = [this] { return _config != nullptr; };
    // Present and Initialize may come in either order, because the look is not chosen until a
    // reward has been stored.
    co_await engine::WaitUntil(initialized);
    const auto item = _customizationService ? _customizationService->FindActualItem(_config->itemId) : nullptr;
    // Entries that are not a ChestConfig fail the cast and are passed over. The loop stops at the
    // first match, so when the second and fourth chests both wear the item, the second is used.
    _chestConfig = nullptr;
    if (_customizationService && item)
        for (const auto& candidate : _customizationService->ChestsSetConfig())
            if (auto chest = std::dynamic_pointer_cast<const ChestConfig>(candidate);
                chest && chest->ChestProfile().IsSelected(item.get())) {
                _chestConfig = chest;
                break;
            }
    // The chest must be settled before either look starts, since CollectButton and HandleTryButton
    // read it as well.
    if (_chestConfig)
        engine::Routines::Start(this, [this, item] { return ShowChestAnimation(item); }).Forget();
    else
        ShowItem();
}

void CustomizationCollectable::ShowItem() {
    SetShown(_collectableLocalizedText.Get(), true);
    SetShown(_chestButtonExpl.Get(), false);
    if (engine::GameObject* caption = _newItemText.Get()) caption->SetActive(false);
    PlayAppearAnimation();
    // From here on a repeated OnShown may replay the appear animation.
    _appeared = true;
    ShowButtons(_collectNonChest.Get(), _tryButtonNonChest.Get());
}

// Plays the chest look as one sequence: box and tap, title and picture, row of tiles, trail to the
// won tile, lift, buttons. Parts that are not set are skipped, so the sequence still reaches
// ShowButtons; without that last step the card would offer no way to collect it.
engine::Task<> CustomizationCollectable::ShowChestAnimation(std::shared_ptr<const ItemConfig> item) {
    // The local copy keeps the chest alive across the waits below.
    const auto chest = _chestConfig;
    if (!chest) co_return;
    ExplodableButton* box = _chestButtonExpl.Get();
    SetShown(_collectableLocalizedText.Get(), false);
    if (engine::GameObject* caption = _newItemText.Get()) caption->SetActive(true);
    // Keeps the card's own picture invisible while the box is waiting, so the item is not given
    // away before the tap.
    if (engine::CanvasGroup* group = _containerCanvasGroup.Get()) group->SetAlpha(0);
    if (box) {
        box->Activate();
        ShowPicture(chest->PreviewSpriteReference(), box->ButtonVisual);
        co_await box->ClickAwaiter;
    }

    SetShown(_collectableLocalizedText.Get(), true);
    if (engine::GameObject* caption = _newItemText.Get()) caption->SetActive(false);
    co_await engine::DelayMs(kBurstPauseMs);
    PlayAppearAnimation();
    _appeared = true;

    std::vector<std::shared_ptr<const ItemConfig>> row = chest->ChestProfile().CreateCurrentItemsList();
    // Moves the won item to the front: {a, b, won, c} becomes {won, a, b, c}. Erasing first avoids
    // a second tile for it, and the insert adds it even if the chest's list lacks it. The code
    // below relies on this order to find the won tile.
    std::erase(row, item);
    row.insert(row.begin(), item);
    if (CustomizationCollectableSlider* slider = _slider.Get()) co_await slider->CreateItems(chest, row);
    co_await engine::DelayMs(kRowPauseMs);

    CustomizationCollectableSlider* slider = _slider.Get();
    // The front tile belongs to the won item because the row was reordered above; the slider keeps
    // the tile of the whole set outside ItemsList. With no slider or an empty row, the trail and
    // unlock are skipped and the card goes on to the lift.
    CustomizationCollectableSliderItem* won =
        slider && !slider->ItemsList().empty() ? slider->ItemsList().front().Get() : nullptr;
    if (won) {
        engine::Transform* trail = _trailParticle.Get();
        if (trail) {
            // Placed before it is switched on, so the trail starts at the card's picture and not
            // where it was left.
            if (engine::Image* picture = _collectableImage.Get()) trail->SetPosition(picture->GetTransform()->GetPosition());
            trail->GetGameObject()->SetActive(true);
        }
        if (engine::AudioSource* star = _starAudioSource.Get()) star->Play();
        // Started before the trail's move and equally long, so the tile grows to 1.1 while the
        // trail flies. Waiting for it afterwards adds next to nothing, but keeps the 0.8 second
        // pause when there is no trail.
        engine::TweenHandle grow = engine::Tweens::Scale(won->GetTransform(), kTileGrowScale, kTrailSeconds);
        if (trail) co_await engine::Tweens::Move(trail, won->GetTransform()->GetPosition(), kTrailSeconds).AwaitCompletion();
        co_await grow.AwaitCompletion();
        // The row is looked up afresh, since the slider or its tile may have gone during the
        // waits.
        slider = _slider.Get();
        if (CustomizationCollectableSliderItem* tile =
                slider && !slider->ItemsList().empty() ? slider->ItemsList().front().Get() : nullptr)
            engine::Routines::Start(tile, [tile] { return tile->Unlock(); }).Forget();
        // Unlock runs on its own and is not awaited, so this fixed half second sets the pace of
        // what follows.
        co_await engine::DelayMs(kUnlockPauseMs);
        // Its work done, the trail would otherwise sparkle on the tile for good.
        if (engine::Transform* t = _trailParticle.Get()) t->GetGameObject()->SetActive(false);
    }

    // The card and its glow rise by this same distance, so they keep their places relative to each
    // other.
    const float lift = kLiftUnits * Kit::Style::Metrics::WorldUnit;
    std::vector<engine::TweenHandle> rising;
    if (auto* title = _collectableLocalizedText.Get())
        if (auto* text = title->GetGameObject()->GetComponent<engine::Text>())
            rising.push_back(engine::Tweens::Fade(text, 0, kLiftSeconds));
    // World units of the scene's camera: on this canvas, reference units of the card's own parent.
    if (engine::CanvasGroup* group = _containerCanvasGroup.Get()) {
        engine::Transform* card = group->GetTransform();
        rising.push_back(engine::Tweens::LocalMoveY(card, card->GetLocalPosition().y + lift, kLiftSeconds));
    }
    if (engine::GameObject* glow = _magicCircle.Get()) {
        engine::Transform* t = glow->GetTransform();
        rising.push_back(engine::Tweens::LocalMoveY(t, t->GetLocalPosition().y + lift, kLiftSeconds));
    }
    // The tweens all started when they were created and run side by side, so awaiting them one by
    // one takes about 0.5 seconds in total, not 0.5 for each.
    for (const engine::TweenHandle& tween : rising) co_await tween.AwaitCompletion();
    ShowButtons(_collect.Get(), _tryButton.Get());
}

// Until Reveal has found a chest, and for good when there is none, this is the button of the
// single look.
engine::Button* CustomizationCollectable::CollectButton() const {
    return (_chestConfig ? _collect : _collectNonChest).Get();
}

// Without a tutorial service the answer is no, which leaves the player the collect button instead
// of none.
bool CustomizationCollectable::CanTry() const {
    return _tutorialService && _tutorialService->IsStepCompleted(::Services::Tutorial::TutorialStep::CustomizationScreen);
}

// Shows one button of the pair and hides the other: with the tutorial step completed the try is on
// and the collect off, otherwise the reverse.
void CustomizationCollectable::ShowButtons(engine::Button* collect, engine::Button* tryButton) {
    const bool canTry = CanTry();
    SetShown(tryButton, canTry);
    SetShown(collect, !canTry);
}

void CustomizationCollectable::HandleTryButton() {
    // A second press while the scene loads or the screen opens is dropped here. The flag is
    // cleared by OnShown, or by TryChest when no screen was opened.
    if (_isTrying || !_chestConfig) return;
    _isTrying = true;
    engine::Routines::Start(this, [this] { return TryChest(); }).Forget();
}

engine::Task<> CustomizationCollectable::TryChest() {
    // Without a preview service the load is skipped and the chest's screen is pushed straight
    // away.
    if (auto preview = _customizationPreviewService) {
        try {
            co_await preview->RequestPreviewSceneLoading();
        } catch (const engine::OperationCanceledException&) {
            // A cancelled load is passed on and not logged as a failure, so the routine ends
            // without pushing a screen.
            throw;
        } catch (const std::exception& e) {
            // The chest's screen loads the scene again under its loader.
            engine::Log::Error("The customization scene for a reward's chest could not be loaded: {}", e.what());
        }
    }
    // Collected meanwhile by the header's close: nothing is left to try from.
    if (!_screenNavigator || IsPresented() || IsCollecting()) {
        _isTrying = false;
        co_return;
    }
    // The screen may close after the card has been destroyed, so the callback holds a Ref and does
    // nothing when the card is gone. Setting _isTried is what lets the next OnShown mark the card
    // as presented.
    const auto onClose = [self = engine::Ref<CustomizationCollectable>(this)] {
        if (CustomizationCollectable* card = self.Get()) card->_isTried = true;
    };
    using Customization::CustomizationChestScreen;
    // If the navigator does not take the screen, the flag is cleared so the button can be pressed
    // again.
    if (!_screenNavigator->Push<CustomizationChestScreen>(
            CustomizationChestScreen::GetContextDecorator(_chestConfig, onClose, _customizationItem)))
        _isTrying = false;
}

void CustomizationCollectable::HandleTryButtonNonChest() {
    if (_isTrying || !_config || !_customizationService || !_screenNavigator) return;
    const auto item = _customizationService->FindActualItem(_config->itemId);
    if (!item) return;
    using Customization::CustomizationItemsScreen;
    // Set before the push so that a press arriving during it is ignored; a failed push takes it
    // back.
    _isTrying = true;
    if (!_screenNavigator->Push<CustomizationItemsScreen>(CustomizationItemsScreen::GetContextDecorator(
            CustomizationExtensions::GetCustomizationTypeByType(item.get()), true, std::const_pointer_cast<ItemConfig>(item),
            {}, false))) {
        _isTrying = false;
        return;
    }
    // Unlike the chest try, which waits for its screen to close, this counts as tried once the
    // push succeeds. Setting it earlier would let a failed push collect the card on its next show.
    _isTried = true;
}

void CustomizationCollectable::ShowPicture(std::shared_ptr<ItemConfig::SpriteReference> reference,
                                           engine::Ref<engine::Image> image) {
    // An item without a preview picture leaves the image as it is.
    if (!_assetsService || !reference) return;
    // Not bound to the card: a picture that arrives after it must still be let go.
    engine::Routines::Run([assets = _assetsService, reference = std::move(reference), image = std::move(image),
                           self = engine::Ref<CustomizationCollectable>(this)] {
        return LoadPicture(assets, reference, image, self);
    }).Forget();
}

// Static, with its arguments held by value, so it can finish after the card is destroyed; the card
// is reached only through self, and only after the load.
engine::Task<> CustomizationCollectable::LoadPicture(std::shared_ptr<::Services::Assets::IAssetsService> assets,
                                                     std::shared_ptr<ItemConfig::SpriteReference> reference,
                                                     engine::Ref<engine::Image> image,
                                                     engine::Ref<CustomizationCollectable> self) {
    std::shared_ptr<PictureContainer> loaded;
    try {
        loaded = co_await assets->GetContainer<ItemConfig::SpriteReference, engine::Sprite>(reference);
    } catch (const std::exception& e) {
        engine::Log::Error("A picture of a reward item could not be loaded: {}", e.what());
        // A failed load costs only the picture; the reveal does not wait for it and carries on.
        co_return;
    }
    if (!loaded) co_return;
    CustomizationCollectable* card = self.Get();
    // OnDestroy has already emptied _pictures by now, so the late container has to be released
    // here or nobody would do it.
    if (!card) {
        assets->ReleaseContainer(loaded);
        co_return;
    }
    // Stored even when the image itself has gone, so that OnDestroy releases it.
    card->_pictures.push_back(loaded);
    if (engine::Image* target = image.Get()) {
        target->SetSprite(loaded->Asset());
        target->SetColor(Kit::Style::Palette::EmojiShown);
    }
}

}  // namespace UI::Root::ScreensNavigator::Screens::Presenter::Collectables
