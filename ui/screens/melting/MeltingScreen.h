/*
 * Declares a screen whose scene work runs in static coroutines apart from the screen object. Load
 * and Unload take the scenes service, the scene name and the bindings or loading task by value, so
 * their frames own what they use and need no live screen. The screen keeps its own copy of the
 * loading task, and a set of flags records how far the run has come: scene loaded, finish handled,
 * done pressed, unload started.
 */
#pragma once
// Melts one substance: the melting scene loads beside the home scene and shows through a screen-sized
// render texture; when the jelly has turned, one substance becomes one food, coins fly from the centre
// to the header and a button leads back to the main screen.
#include <memory>
#include <string>

#include "engine/async/SharedTask.h"
#include "engine/async/Task.h"
#include "engine/core/Callbacks.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "foundation/engine/scenes/IScenesService.h"
#include "foundation/navigation/ContextDecorator.h"
#include "foundation/navigation/ScreenTypeName.h"
#include "foundation/utils/events/InvokableEvent.h"
#include "pet/food/FoodConfig.h"
#include "contracts/sdk/config/data/FoodType.h"
#include "ui/kit/screens/FadingStackScreen.h"

namespace engine {
class Button;
class GameObject;
class Injector;
class RawImage;
class RenderTexture;
class SignalBus;
}  // namespace engine
namespace Configs {
class MiniGamesScenesConfig;
}
namespace Game::Services::Food {
class IFoodService;
}
namespace Game::Services::Currency {
class ICurrencyService;
}
namespace Game::Services::AdsMonetization {
class IAdsMonetizationService;
}
namespace Services::Analytics {
class IAnalyticsService;
}
namespace Services::RemoteConfig {
class IRemoteConfigService;
}

namespace UI::Screens::Melting {

class MeltingScreen final : public UI::Kit::Screens::FadingStackScreen {
public:
    static constexpr Navigation::ScreenTypeName<MeltingScreen> TypeName{"UI.Screens.Melting.MeltingScreen"};
    static constexpr const char* SCENE_VIEW_ID = "SCENE_VIEW_GO";
    static constexpr const char* RC_COINS_BY_MELTING_KEY = "coinsByMelting";
    static constexpr const char* INTERSTITIAL_PLACEMENT = "meltingEnd";
    static constexpr float SceneFadeSeconds = 0.5f;
    using FoodType = Configs::RemoteConfig::Data::Foods::FoodType;

    static engine::Prefab Prefab();
    // Takes the config by value, so a caller may drop or change its own copy after the call.
    static Navigation::ContextDecorator GetContextDecorator(Game::Services::Food::FoodConfig config);

    engine::Ref<engine::RawImage> _sceneView;
    engine::Ref<engine::GameObject> _meltText;
    engine::Ref<engine::GameObject> _goodJobText;
    engine::Ref<engine::Button> _doneButton;
    engine::Ref<engine::GameObject> _shine;

    // Callers get the event through its plain Event type, while the invokable member stays
    // private, so raising it is left to the screen.
    Utils::Events::Event<>& OnFinishMelt() { return _onFinishMelt; }
    void HandleMeltingFinish(FoodType type);
    engine::Task<> HandleDoneBtnPress();

    bool IsSceneLoaded() const { return _sceneLoaded; }
    const std::string& MeltingSceneName() const { return _meltingSceneName; }
    // Returns a reference to the member pointer, which is null until a texture is assigned. Code
    // that needs the texture for longer than the screen lives must copy the shared pointer.
    const std::shared_ptr<engine::RenderTexture>& RenderTexture() const { return _renderTexture; }

    void Inject(engine::Injector& in) override;
    void Awake() override;
    void OnDestroy() override;
    void OnDisappear(std::function<void()> onComplete) override;

private:
    engine::Task<> Create();
    ::Services::Scenes::ExtraBindings SceneBindings();
    // Static with by-value parameters: a coroutine copies these into its frame, so a load
    // suspended halfway holds the service and the name even if the screen is destroyed meanwhile.
    static engine::Task<> Load(std::shared_ptr<::Services::Scenes::IScenesService> scenes, std::string name,
                               ::Services::Scenes::ExtraBindings bindings);
    // After the exit's fade: waits for a load still on its way, then unloads the scene.
    static engine::Task<> Unload(std::shared_ptr<::Services::Scenes::IScenesService> scenes,
                                 engine::SharedTask<> loading, std::string name, std::function<void()> then);
    void StartUnload(std::function<void()> then);
    std::string FoodName() const;

    // A shared pointer to a type that is only forward-declared is enough here, because its deleter
    // is fixed where the object is created. This keeps the service headers out of this one.
    std::shared_ptr<::Services::Scenes::IScenesService> _scenesService;
    std::shared_ptr<engine::SignalBus> _signalBus;
    std::shared_ptr<Configs::MiniGamesScenesConfig> _scenesConfig;
    std::shared_ptr<Game::Services::Food::IFoodService> _foodService;
    // Starts as Apple so that the config names a definite food even before another one is
    // assigned.
    Game::Services::Food::FoodConfig _foodConfig{FoodType::Apple};
    std::shared_ptr<::Services::Analytics::IAnalyticsService> _analytics;
    std::shared_ptr<::Services::RemoteConfig::IRemoteConfigService> _remoteConfigService;
    std::shared_ptr<Game::Services::Currency::ICurrencyService> _currencyService;
    std::shared_ptr<Game::Services::AdsMonetization::IAdsMonetizationService> _adsMonetizationService;
    std::shared_ptr<engine::RenderTexture> _renderTexture;
    std::string _meltingSceneName;
    int _coinsByMelting = 0;
    Utils::Events::InvokableEvent<> _onFinishMelt;
    // Shared rather than single-use, because Unload receives a copy to wait on while this member
    // still refers to the same load.
    engine::SharedTask<> _loading;
    // Id of a registered listener; a callback list needs it to remove that listener again.
    engine::Callbacks<>::Id _doneListener = 0;
    bool _sceneLoaded = false;
    bool _finishHandled = false;
    bool _donePressed = false;
    bool _unloadStarted = false;
};

}  // namespace UI::Screens::Melting
