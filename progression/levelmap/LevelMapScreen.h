#pragma once
// The level map of the root stack, opened on a target level: transparent over the "LevelMap" scene, which
// it loads as the single scene under the loader (a load already running, from any map screen, is joined).
// Its header keeps only the close button. Popping it leaves the scene; the pet tab reloads the home scene
// when the main screen comes back.
#include <functional>
#include <memory>
#include <string_view>

#include "engine/async/Task.h"
#include "engine/di/Container.h"
#include "engine/di/Injector.h"
#include "foundation/navigation/ContextDecorator.h"
#include "foundation/navigation/ScreenTypeName.h"
#include "ui/header/HeaderSetup.h"
#include "ui/header/IHeaderSetupProvider.h"
#include "ui/kit/screens/FadingStackScreen.h"

namespace Navigation {
class QueueNavigator;
class StackNavigator;
}  // namespace Navigation
namespace Services::Scenes {
class IScenesService;
}
namespace Services::Analytics {
class IAnalyticsService;
}
namespace Game::Services::AdsMonetization {
class IAdsMonetizationService;
}

namespace UI::Root::ScreensNavigator::Screens::LevelMap {

class LevelMapScreen : public UI::Kit::Screens::FadingStackScreen, public Components::Header::IHeaderSetupProvider {
public:
    static constexpr Navigation::ScreenTypeName<LevelMapScreen> TypeName{
        "UI.Root.ScreensNavigator.Screens.LevelMap.LevelMapScreen"};
    static constexpr std::string_view SCENE_NAME = "LevelMap";
    static constexpr const char* InterstitialPlacement = "levelMapScreenShown";

    static Navigation::ContextDecorator GetContextDecorator(int targetLevelNumber) {
        return [targetLevelNumber](engine::Container& container) { container.BindValue<int>(targetLevelNumber); };
    }

    void Inject(engine::Injector& in) override;
    std::shared_ptr<const Components::Header::HeaderSetup> GetHeaderSetup() const override;

    int TargetLevelNumber() const { return _targetLevelNumber; }
    bool IsSceneLoaded() const;
    bool IsLoadPending() const;
    // Loads the map unless it is loaded, or joins the load running.
    engine::Task<> TryLoadScene();

    void OnEnable() override;
    void OnAppear(std::function<void()> onComplete) override;
    void OnBecameActive() override;

private:
    static engine::Task<> Entrance(engine::Ref<LevelMapScreen> self, std::function<void()> onComplete);

    int _targetLevelNumber = 0;
    std::shared_ptr<::Services::Scenes::IScenesService> _scenesService;
    std::shared_ptr<Game::Services::AdsMonetization::IAdsMonetizationService> _adsMonetizationService;
    std::shared_ptr<::Services::Analytics::IAnalyticsService> _analyticsService;
    std::shared_ptr<Navigation::QueueNavigator> _alertsNavigator;
    std::shared_ptr<Navigation::StackNavigator> _mainStackNavigator;
};

}  // namespace UI::Root::ScreensNavigator::Screens::LevelMap
