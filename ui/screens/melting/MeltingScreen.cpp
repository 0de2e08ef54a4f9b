/*
 * Plays the melting scene inside a stack screen: the scene is loaded beside the current ones and
 * shown through a render texture. Awake makes the texture and starts the load, and SceneBindings
 * gives the scene its configuration, the texture, the view and a callback for the end. That
 * callback leads to HandleMeltingFinish, which makes the food, pays the coins and shows the Done
 * button; pressing it leads back to the main screen. Leaving and destruction both go through
 * StartUnload. Loading and unloading run apart from the screen and hold copies of what they need,
 * so they can outlive it.
 */
#include "ui/screens/melting/MeltingScreen.h"

#include <exception>
#include <utility>

#include <nlohmann/json.hpp>

#include "contracts/ads/monetization/IAdsMonetizationService.h"
#include "engine/async/Routines.h"
#include "engine/core/Cancellation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/di/Injector.h"
#include "engine/render/RenderTexture.h"
#include "engine/signals/SignalBus.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSprites.h"
#include "engine/ui/UiTweens.h"
#include "foundation/engine/scenes/IScenesService.h"
#include "foundation/navigation/StackNavigator.h"
#include "pet/currency/ICurrencyService.h"
#include "pet/events/SubstanceMeltedEvent.h"
#include "pet/food/IFoodService.h"
#include "contracts/sdk/analytics/IAnalyticsService.h"
#include "contracts/sdk/config/IRemoteConfigService.h"
#include "sdk/config/assets/MiniGameSceneType.h"
#include "sdk/config/assets/MiniGamesScenesConfig.h"
#include "ui/kit/layout/SafeAreaView.h"
#include "ui/kit/style/KitBuilders.h"
#include "ui/kit/style/Metrics.h"
#include "ui/kit/style/Palette.h"
#include "ui/main/MainScreen.h"
#include "ui/screens/melting/Shine.h"

namespace UI::Screens::Melting {
namespace {

using Kit::Style::KitBuilders;
using Kit::Style::Metrics;
using Kit::Style::Palette;
using MainScreen = UI::Root::ScreensNavigator::Screens::Main::MainScreen;

// What the scene calls back with; spelt out here so that the screen need not know the scene's code.
using MeltingFinishListener = std::function<void(Configs::RemoteConfig::Data::Foods::FoodType)>;

// The card hangs from the bottom centre of its parent, so y is the distance from the bottom edge
// to the card's lower side, and the card covers y to y + 150.
engine::GameObject* Banner(const char* name, engine::Transform* parent, const std::string& text, float y,
                           engine::Color color) {
    engine::Image* card = KitBuilders::Card(name, parent, {860, 150}, Palette::Surface);
    KitBuilders::Place(card->GetRectTransform(), {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, y}, {860, 150});
    // The player drags over the scene view; with raycasts on, the card and its label would catch
    // presses meant for the view behind them.
    card->SetRaycastTarget(false);
    engine::Text* label = KitBuilders::Label("Text", card->GetTransform(), text, Metrics::HeadingSize, color);
    label->GetRectTransform()->Stretch(Metrics::Gap, 0, Metrics::Gap, 0);
    label->SetRaycastTarget(false);
    return card->GetGameObject();
}

}  // namespace

engine::Prefab MeltingScreen::Prefab() {
    return {"MeltingScreen", [](engine::Transform* parent) {
                engine::RectTransform* root = engine::RectTransform::Create("MeltingScreen", parent);
                root->Stretch();
                auto* screen = root->GetGameObject()->AddComponent<MeltingScreen>();

                // The view is a child of the root, not of the safe area, so the picture fills the
                // whole screen. It is made first so that the texts and the button lie over it.
                engine::RectTransform* viewRect = engine::RectTransform::Create("SceneView", root->GetTransform());
                viewRect->Stretch();
                auto* view = viewRect->GetGameObject()->AddComponent<engine::RawImage>();
                // Selectable, so that a press on the view makes it the event system's selection.
                auto* press = viewRect->GetGameObject()->AddComponent<engine::Button>();
                // The button is there for selection only; with a transition, a press would change
                // the look of the scene's picture.
                press->SetTransition(engine::SelectableTransition::None);
                screen->_sceneView = view;

                engine::RectTransform* safe = engine::RectTransform::Create("SafeArea", root->GetTransform());
                safe->Stretch();
                safe->GetGameObject()->AddComponent<Kit::Layout::SafeAreaView>()->Setup({});
                engine::Transform* content = safe->GetTransform();

                screen->_meltText = Banner("MeltText", content, "Drag the flame over the jelly to melt it",
                                           Metrics::Margin * 2, Palette::Ink);
                engine::RectTransform* goodJob = engine::RectTransform::Create("GoodJob", content);
                // The block is centred 430 below the top edge and is 300 high, so it covers 280 to
                // 580 below the top.
                KitBuilders::Place(goodJob, {0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {0, -430}, {700, 300});
                Shine* shine = Shine::Create(goodJob->GetTransform(), 620);
                screen->_shine = shine->GetGameObject();
                engine::Text* title = KitBuilders::Title("Title", goodJob->GetTransform(), "Yummy! Good job", Palette::AccentDeep);
                title->GetRectTransform()->Stretch();
                title->SetRaycastTarget(false);
                // The shine and the title are children of this object, so they stay hidden with it
                // until HandleMeltingFinish turns it on.
                goodJob->GetGameObject()->SetActive(false);
                screen->_goodJobText = goodJob->GetGameObject();

                engine::Button* done = KitBuilders::PrimaryButton("DoneButton", content, "Done");
                KitBuilders::Place(done->GetComponent<engine::RectTransform>(), {0.5f, 0}, {0.5f, 0}, {0.5f, 0},
                                   {0, Metrics::Margin * 2}, {560, Metrics::ButtonHeight});
                done->GetGameObject()->SetActive(false);
                screen->_doneButton = done;
                return root->GetGameObject();
            }};
}

Navigation::ContextDecorator MeltingScreen::GetContextDecorator(Game::Services::Food::FoodConfig config) {
    return [config = std::move(config)](engine::Container& container) { container.BindValue(config); };
}

void MeltingScreen::Inject(engine::Injector& in) {
    FadingStackScreen::Inject(in);
    in.Resolve(_scenesService);
    in.Resolve(_signalBus);
    in.Resolve(_scenesConfig);
    in.Resolve(_foodService);
    in.Resolve(_foodConfig);
    // Analytics is the only optional service here, which is why its uses are guarded by a null
    // test and those of the others are not.
    in.TryResolve(_analytics);
    in.Resolve(_remoteConfigService);
    in.Resolve(_currencyService);
    in.Resolve(_adsMonetizationService);
}

std::string MeltingScreen::FoodName() const {
    return std::string(Configs::RemoteConfig::Data::Foods::ToString(_foodConfig.Type()));
}

// The order matters: the texture must exist before SceneBindings copies its pointer, and the load
// must be stored in _loading before Create waits for it.
void MeltingScreen::Awake() {
    FadingStackScreen::Awake();
    _meltingSceneName = _scenesConfig->GetSceneNameOf(Configs::MiniGameSceneType::Melting);
    // The reward is read once at the start, so a configuration change during the melting does not
    // alter what is paid at the end.
    _coinsByMelting = static_cast<int>(_remoteConfigService->GetValue(RC_COINS_BY_MELTING_KEY).LongValue());
    if (_analytics) _analytics->TrackEvent("satiety", "melting_started", {{"substance_type", FoodName()}});
    _renderTexture = std::make_shared<engine::RenderTexture>(engine::Screen::Width(), engine::Screen::Height(), 24);
    if (engine::RawImage* view = _sceneView.Get()) {
        view->SetTexture(_renderTexture);
        // The view stays hidden while the scene loads, since the texture has no picture of it yet;
        // Create shows it.
        view->GetGameObject()->SetActive(false);
    }
    if (engine::GameObject* melt = _meltText.Get()) melt->SetActive(true);
    if (engine::GameObject* good = _goodJobText.Get()) good->SetActive(false);
    if (engine::Button* done = _doneButton.Get()) {
        done->GetGameObject()->SetActive(false);
        _doneListener = done->OnClick().Add([this] { engine::Routines::Start(this, [this] { return HandleDoneBtnPress(); }).Forget(); });
    }
    // Not bound to the screen: a load on its way when the player leaves still completes, then unloads.
    _loading = engine::Routines::Run([scenes = _scenesService, name = _meltingSceneName, bindings = SceneBindings()] {
                   // The task is shared because two coroutines may wait for the same load: Create,
                   // to show the scene, and Unload, to know when it may be removed.
                   return Load(scenes, name, bindings);
               }).Share();
    engine::Routines::Start(this, [this] { return Create(); }).Forget();
}

// The parameters are taken by value, so the coroutine's frame owns them and the load can finish
// after the screen is destroyed.
engine::Task<> MeltingScreen::Load(std::shared_ptr<::Services::Scenes::IScenesService> scenes, std::string name,
                                   ::Services::Scenes::ExtraBindings bindings) {
    // The scene's container hangs under the home scene's, as every context scene's does.
    co_await scenes->LoadScene(std::move(name), engine::LoadSceneMode::Additive, std::move(bindings),
                               ::Services::Scenes::ContainerMode::Child);
}

::Services::Scenes::ExtraBindings MeltingScreen::SceneBindings() {
    // The scene may report its end after the screen is gone; through this reference the callback
    // then does nothing.
    engine::Ref<MeltingScreen> self(this);
    engine::Ref<engine::GameObject> viewObject(_sceneView ? _sceneView->GetGameObject() : nullptr);
    MeltingFinishListener onFinish = [self](FoodType type) {
        if (MeltingScreen* screen = self.Get()) screen->HandleMeltingFinish(type);
    };
    // The texture is captured as a shared pointer, so it lives as long as the bindings hold it,
    // even after OnDestroy has reset the screen's own. The view is bound weakly and is not kept
    // alive by the scene.
    return [config = _foodConfig, texture = _renderTexture, viewObject, onFinish](engine::Container& container) {
        container.BindValue(config);
        container.BindValue(onFinish);
        container.Bind<engine::GameObject>().FromWeak(viewObject.Weak()).WithId(SCENE_VIEW_ID);
        container.Bind<engine::RenderTexture>().FromInstance(texture);
    };
}

engine::Task<> MeltingScreen::Create() {
    engine::Ref<MeltingScreen> self(this);
    // The copy keeps the shared task in this coroutine's frame, so the wait does not depend on a
    // member of a screen that may be destroyed meanwhile. If the load fails, the wait throws and
    // the view stays hidden.
    const engine::SharedTask<> loading = _loading;
    co_await loading;
    if (!self) co_return;
    _sceneLoaded = true;
    if (engine::RawImage* view = _sceneView.Get()) {
        view->GetGameObject()->SetActive(true);
        engine::Color c = view->GetColor();
        // The alpha is set to 0 in the same step that activates the view, with no suspension
        // between, so the picture does not flash at full strength before the fade.
        c.a = 0;
        view->SetColor(c);
        auto fade = engine::Tweens::Fade(view, 1, SceneFadeSeconds);
        co_await fade.AwaitCompletion();
    }
}

void MeltingScreen::HandleMeltingFinish(FoodType type) {
    // Once per screen: the coins are paid once however often the end is reported.
    if (_finishHandled) return;
    // Set before any other work, so that a second report arriving from within the calls below is
    // turned away as well.
    _finishHandled = true;
    if (_analytics) _analytics->TrackEvent("satiety", "melting_completed", {{"substance_type", FoodName()}});
    // The praise, the coins and the Done button depend on the food having been made; the event and
    // the signal at the end are sent either way.
    if (_foodService->CreateFoodFromSubstance(type)) {
        if (engine::GameObject* melt = _meltText.Get()) melt->SetActive(false);
        if (engine::GameObject* good = _goodJobText.Get()) good->SetActive(true);
        if (engine::Button* done = _doneButton.Get()) done->GetGameObject()->SetActive(true);
        // The middle of the screen: 1080 by 1920 gives (540, 960).
        const engine::Vector2 centre{engine::Screen::Width() * 0.5f, engine::Screen::Height() * 0.5f};
        _currencyService->AddAnimated(_coinsByMelting, centre);
        if (engine::GameObject* shine = _shine.Get()) shine->SetActive(true);
    }
    _onFinishMelt.Invoke();
    _signalBus->Fire(Game::InGameEvents::SubstanceMeltedEvent{type});
}

engine::Task<> MeltingScreen::HandleDoneBtnPress() {
    // A second tap while the advertisement is showing ends here, so neither the advertisement nor
    // the navigation runs twice.
    if (_donePressed) co_return;
    _donePressed = true;
    // Both pointers are copied before the wait, so the code after it need not read the screen's
    // members.
    auto navigator = GetNavigator();
    auto ads = _adsMonetizationService;
    try {
        co_await ads->TryShowInterstitial(INTERSTITIAL_PLACEMENT);
    } catch (const engine::OperationCanceledException&) {
        throw;
    } catch (const std::exception& e) {
        // A failed advertisement does not hold the player here: after the warning the navigation
        // goes on. Cancellation is rethrown above and ends the routine without navigating.
        engine::Log::Warning("the melting's interstitial failed: {}", e.what());
    }
    if (!navigator) co_return;
    // With no main screen under this one, popping would empty the stack: start a new one instead.
    engine::GameObject* main = engine::GameObject::Find("MainScreen");
    // The name alone does not prove that the object is the main screen, so the component is
    // checked too. When it is found, the loop below pops until the main screen is current: with
    // the main screen, one other screen and this one on the stack, it pops twice.
    if (!main || !main->GetComponent<MainScreen>()) {
        navigator->ResetTo<MainScreen>(MainScreen::GetContextDecorator(nullptr));
        co_return;
    }
    while (navigator->GetCurrent() && !dynamic_cast<MainScreen*>(navigator->GetCurrent())) navigator->Pop();
}

void MeltingScreen::OnDisappear(std::function<void()> onComplete) {
    engine::Ref<MeltingScreen> self(this);
    // The unload starts only after the base class has finished its exit, so the scene is still
    // there while the screen goes. The caller's callback is passed on to run after the unload; if
    // the screen was destroyed meanwhile, it is called directly.
    FadingStackScreen::OnDisappear([self, onComplete = std::move(onComplete)]() mutable {
        if (MeltingScreen* screen = self.Get())
            screen->StartUnload(std::move(onComplete));
        else if (onComplete)
            onComplete();
    });
}

void MeltingScreen::StartUnload(std::function<void()> then) {
    // The unload starts at most once. After a normal exit, OnDisappear has started it and the
    // later call from OnDestroy stops here. The name is empty when Awake has not set it, and then
    // no load was begun. A callback is still called, so that its caller is not left waiting.
    if (_unloadStarted || _meltingSceneName.empty()) {
        if (then) then();
        return;
    }
    _unloadStarted = true;
    engine::Routines::Run([scenes = _scenesService, loading = _loading, name = _meltingSceneName,
                           then = std::move(then)]() mutable {
        return Unload(std::move(scenes), std::move(loading), std::move(name), std::move(then));
    }).Forget();
}

engine::Task<> MeltingScreen::Unload(std::shared_ptr<::Services::Scenes::IScenesService> scenes,
                                     engine::SharedTask<> loading, std::string name, std::function<void()> then) {
    try {
        // The load is awaited first, because a scene still on its way could be missed by the
        // IsLoaded test and then stay behind. The task is not valid when no load was started.
        if (loading.IsValid()) co_await loading;
    } catch (const std::exception&) {
        // A load that failed or was cancelled may still have left the scene loaded.
    }
    try {
        if (scenes->IsLoaded(name)) co_await scenes->UnloadScene(name);
    } catch (const std::exception& e) {
        // The error is logged and not rethrown, so the callback below still runs and the screen's
        // exit can complete.
        engine::Log::Error("the melting scene could not be unloaded: {}", e.what());
    }
    if (then) then();
}

void MeltingScreen::OnDestroy() {
    if (engine::Button* done = _doneButton.Get(); done && _doneListener) done->OnClick().Remove(_doneListener);
    // A reset of the stack releases screens without an exit: the scene still goes.
    StartUnload(nullptr);
    // The view lets go of the texture before the screen drops its own reference.
    if (engine::RawImage* view = _sceneView.Get()) view->SetTexture(nullptr);
    _renderTexture.reset();
}

}  // namespace UI::Screens::Melting
