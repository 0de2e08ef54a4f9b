/*
 * Shows the queued rewards as cards and pays them out as the cards are collected. Awake takes a
 * snapshot of the reward queue, has the builder turn it into hidden cards and starts
 * StartPresentation, which runs Present for one card after another, applies what is left in the
 * live queue and then calls Leave. HandleCloseClick only marks the current card as presented;
 * Present waits for that and does the paying. OnAppear sets the flag that Leave waits for, and
 * OnDestroy completes the presentation when the screen is taken away early. Inject must have run
 * before Awake.
 */
#include "customization/presenter/CardPresenterScreen.h"

#include <exception>
#include <functional>
#include <utility>

#include "contracts/progression/levelrewards/ILevelsRewardsService.h"
#include "contracts/progression/levelrewards/LevelRewardConversions.h"
#include "contracts/progression/levelrewards/LevelRewards.h"
#include "customization/presenter/PresentsBuilder.h"
#include "customization/presenter/collectables/CollectableObject.h"
#include "engine/async/Delay.h"
#include "engine/async/Routines.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Cancellation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/di/Injector.h"
#include "engine/render/Material.h"
#include "engine/ui/Ui.h"
#include "foundation/engine/audio/IAudioService.h"
#include "foundation/navigation/StackNavigator.h"
#include "ui/kit/screens/BlurredBackground.h"
#include "ui/kit/style/Palette.h"

namespace UI::Root::ScreensNavigator::Screens::Presenter {
namespace {

using engine::RectTransform;
using Game::Progression::LevelRewards::LevelReward;
using Kit::Style::Palette;
namespace HeaderNs = Components::Header;

constexpr float kBlurSize = 10;

}  // namespace

engine::Prefab CardPresenterScreen::Prefab() {
    return {"PresenterScreen", [](engine::Transform* parent) {
                RectTransform* root = RectTransform::Create("PresenterScreen", parent);
                root->Stretch();
                auto* screen = root->GetGameObject()->AddComponent<CardPresenterScreen>();

                engine::Image* blur =
                    engine::UiFactory::CreateImage("Background", root->GetTransform(), Palette::Surface);
                blur->GetRectTransform()->Stretch();
                blur->SetRaycastTarget(false);
                auto material = std::make_shared<engine::Material>(engine::Canvas::BlurShaderName);
                material->SetColor("_Color", Palette::BlurTint);
                material->SetFloat("_Size", kBlurSize);
                blur->SetMaterial(material);
                screen->SetBlurredBackground(
                    blur->GetGameObject()->AddComponent<Kit::Screens::BlurredBackground>());
                // Catches every touch: nothing under the rewards can be tapped while they are shown.
                engine::Image* backdrop =
                    engine::UiFactory::CreateImage("Backdrop", root->GetTransform(), Palette::Backdrop);
                backdrop->GetRectTransform()->Stretch();

                RectTransform* cards = RectTransform::Create("Cards", root->GetTransform());
                cards->Stretch();
                screen->_cardsRoot = cards->GetTransform();
                return root->GetGameObject();
            }};
}

void CardPresenterScreen::Inject(engine::Injector& in) {
    PresenterScreen::Inject(in);
    in.Resolve(_levelsRewardsService);
    // Audio is optional: without the service no sound is played, and later uses check for null.
    // The rewards service is required, as Awake reads its queue at once.
    in.TryResolve(_audioService);
    _diContainer = in.GetContainer().shared_from_this();
}

void CardPresenterScreen::Awake() {
    PresenterScreen::Awake();
    // Made before the early return, so that GetHeaderSetup has a setup even when the queue is
    // empty.
    _headerSetup = std::make_shared<const HeaderNs::HeaderSetup>(
        true, false, true, true, false, HeaderNs::CoinPanelPosition::Center, [this] { HandleCloseClick(); });
    if (_levelsRewardsService->RewardConfigsQueue().empty()) {
        // Nothing to show: it goes as soon as it has come.
        CompletePresentation();
        // CompletePresentation is called again at the end of Leave and in OnDestroy, so it has to
        // bear repeated calls.
        engine::Routines::Start(this, [this] { return Leave(); }).Forget();
        return;
    }
    // A snapshot: collecting the cards pays configs off the live queue, which this never changes.
    Game::Progression::LevelRewards::LevelRewards rewards;
    for (const auto& config : _levelsRewardsService->RewardConfigsQueue()) {
        std::shared_ptr<LevelReward> reward = Game::Progression::LevelRewards::ToLevelReward(config);
        // A config without a reward gets no card, yet it stays in the live queue and is applied
        // with the others.
        if (!reward) continue;
        (config.isPremium ? rewards.premiumRewards : rewards.freeRewards).push_back(std::move(reward));
    }
    engine::Ref<engine::Transform> parent = _cardsRoot ? _cardsRoot : engine::Ref<engine::Transform>(GetTransform());
    _presentationContainer = _diContainer->CreateSubContainer();
    _presentationContainer->Install(PresentationInstaller(PresentationInstaller::Templates{}, parent));
    _presentationContainer->Start();
    _builder = _presentationContainer->Resolve<PresentsBuilder>();
    _cards = _builder->GetOrderedCollectables(std::move(rewards));
    // _queue is drained during the show, while _cards keeps the full list so that indices stay
    // valid for CurrentCard and Card.
    for (const auto& card : _cards) {
        if (Collectables::CollectableObject* collectable = card.Get()) collectable->Hide();
        _queue.push_back(card);
    }
    if (_audioService) _audioSource = _audioService->GetSource(SOURCE_TYPE);
    engine::Routines::Start(this, [this] { return StartPresentation(); }).Forget();
}

std::optional<std::size_t> CardPresenterScreen::CurrentCard() const {
    if (!_currentPresentation) return std::nullopt;
    for (std::size_t i = 0; i < _cards.size(); ++i)
        if (_cards[i] == _currentPresentation) return i;
    return std::nullopt;
}

Collectables::CollectableObject* CardPresenterScreen::Card(std::size_t index) const {
    return index < _cards.size() ? _cards[index].Get() : nullptr;
}

engine::GameObject* CardPresenterScreen::CardObject(std::size_t index) const {
    Collectables::CollectableObject* card = Card(index);
    return card ? card->GetGameObject() : nullptr;
}

engine::Button* CardPresenterScreen::TakeButton(std::size_t index) const {
    Collectables::CollectableObject* card = Card(index);
    return card ? card->CollectButton() : nullptr;
}

void CardPresenterScreen::HandleCloseClick() {
    // With no card on show there is nothing to collect.
    if (Collectables::CollectableObject* card = _currentPresentation.Get()) card->MarkAsPresented();
}

void CardPresenterScreen::OnAppear(std::function<void()> onComplete) {
    // The callback may run after the screen is gone, so it holds a Ref and checks it; onComplete
    // is called either way.
    engine::Ref<CardPresenterScreen> self(this);
    PresenterScreen::OnAppear([self, onComplete = std::move(onComplete)] {
        if (CardPresenterScreen* screen = self.Get()) screen->_appeared = true;
        if (onComplete) onComplete();
    });
}

engine::Task<> CardPresenterScreen::StartPresentation() {
    while (!_queue.empty()) {
        engine::Ref<Collectables::CollectableObject> next = _queue.front();
        _queue.pop_front();
        // A card destroyed before its turn is skipped; its rewards stay queued for the call below.
        if (next) co_await Present(next);
    }
    co_await Applied(_levelsRewardsService->ApplyRewardConfigQueue(), "The rewards left after the cards");
    co_await Leave();
}

// Expects a live card, which the caller has checked; the plain reference taken here is used only
// before the first wait. Afterwards the card may be destroyed, so later code goes through the Ref.
engine::Task<> CardPresenterScreen::Present(engine::Ref<Collectables::CollectableObject> collectable) {
    _currentPresentation = collectable;
    ICanBePresented& card = *collectable.Get();
    card.Present();
    if (engine::AudioSource* source = _audioSource.Get()) {
        source->Stop();
        source->Play();
    }
    // A destroyed card counts as collected, otherwise the wait would never end.
    const auto collected = [collectable] { return !collectable || collectable->IsPresented(); };
    co_await engine::WaitUntil(collected);
    // Cleared before paying, so a close tap during the payments finds no card.
    _currentPresentation = {};
    // Read again before each payment: a card may still change what it stands for.
    int count = collectable ? collectable->RewardsToDequeueCount() : 0;
    // With a count of 3 that drops to 2 after the first payment, the loop stops after two
    // payments. If the card is gone before the first one, the count is 0 and its rewards are left
    // to ApplyRewardConfigQueue; if it goes later, the last count stands.
    for (int i = 0; i < count; ++i) {
        co_await Applied(_levelsRewardsService->DequeueRewardConfigAndApply(), "The reward of a card");
        if (collectable) count = collectable->RewardsToDequeueCount();
    }
}

engine::Task<> CardPresenterScreen::Applied(engine::Task<> applying, const char* what) {
    // A failing reward is lost (it has left the queue), not the presentation: the screen must still go.
    try {
        co_await std::move(applying);
    } catch (const engine::OperationCanceledException&) {
        // Cancellation must pass on, so that a cancelled presentation stops instead of going on to
        // the next card.
        throw;
    } catch (const std::exception& e) {
        engine::Log::Error("{} could not be applied: {}", what, e.what());
    }
}

// Waits twice before popping: for the entry to finish, then for this screen to be on top. The flag
// lets a second call return at once.
engine::Task<> CardPresenterScreen::Leave() {
    if (_leaving) co_return;
    _leaving = true;
    const auto appeared = [this] { return _appeared; };
    co_await engine::WaitUntil(appeared);
    // Only this screen goes: one pushed above it (a tapped notification) is left alone, and this one
    // goes once it is back on top.
    const std::weak_ptr<Navigation::StackNavigator> navigator = GetNavigator();
    // The navigator is held weakly, so this wait does not keep it alive; once it is gone the wait
    // ends, the pop is skipped and the presentation still completes.
    const auto onTop = [this, navigator] {
        const auto stack = navigator.lock();
        return !stack || stack->GetCurrent() == this;
    };
    co_await engine::WaitUntil(onTop);
    if (const auto stack = navigator.lock()) stack->Pop();
    CompletePresentation();
}

// Clearing the reference makes a second call do nothing, as when OnDestroy follows OnDisappear.
void CardPresenterScreen::ReleaseAudioSource() {
    if (_audioService && _audioSource.Get()) _audioService->ReleaseSource(_audioSource);
    _audioSource = {};
}

void CardPresenterScreen::OnDisappear(std::function<void()> onComplete) {
    ReleaseAudioSource();
    PresenterScreen::OnDisappear(std::move(onComplete));
}

void CardPresenterScreen::OnDestroy() {
    ReleaseAudioSource();
    // The builder came out of the sub-container, so it is let go before the container is disposed.
    // With an empty queue neither was made.
    _builder.reset();
    if (_presentationContainer && !_presentationContainer->IsDisposed()) _presentationContainer->Dispose();
    // A stack reset takes the screen without its exit: whoever waits goes on, and what was not applied
    // stays queued for the next presentation.
    CompletePresentation();
    PresenterScreen::OnDestroy();
}

}  // namespace UI::Root::ScreensNavigator::Screens::Presenter
