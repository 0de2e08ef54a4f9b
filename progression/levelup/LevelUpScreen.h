#pragma once
// The level-up screen of the root stack: it pops in with a sound, grows its own experience bar to the
// size of the header's, and its one button leads to the rewards: the level map when "showLevelMap" is
// on, else the reward presenter over every level reached since the last queueing. The rate-us prompt
// and the task notifications wait while one (or a screen derived from it) is current.
#include <functional>
#include <memory>

#include "engine/async/Task.h"
#include "engine/core/Object.h"
#include "engine/core/Rect.h"
#include "engine/di/Container.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/navigation/ContextDecorator.h"
#include "foundation/navigation/ScreenTypeName.h"
#include "progression/levelup/PresenterReplacement.h"
#include "ui/header/IHeaderSetupProvider.h"
#include "ui/kit/screens/FadingStackScreen.h"

namespace engine {
class AudioSource;
}
namespace Services::Audio {
class IAudioService;
}
namespace Services::Analytics {
class IAnalyticsService;
}
namespace Services::RemoteConfig {
class IRemoteConfigService;
}
namespace Game::Services::Experience {
class IExperienceService;
}
namespace Game::Services::LevelsRewards {
class ILevelsRewardsService;
}

namespace UI::Root::ScreensNavigator::Screens::LevelUp {

// The rectangle of the header's experience bar, as the screen's context passes it.
struct ExperienceBarRect {
    engine::Rect rect;
};

class LevelUpScreen : public Kit::Screens::FadingStackScreen, public Components::Header::IHeaderSetupProvider {
public:
    static constexpr Navigation::ScreenTypeName<LevelUpScreen> TypeName{
        "UI.Root.ScreensNavigator.Screens.LevelUp.LevelUpScreen"};
    static constexpr const char* SHOW_LEVEL_MAP_KEY = "showLevelMap";
    static constexpr const char* AUDIO_SOURCE = "levelUp";
    static constexpr int APPEAR_DELAY_MS = 500;

    static Navigation::ContextDecorator GetContextDecorator(engine::Rect barRect) {
        return [barRect](engine::Container& container) {
            container.BindValue<ExperienceBarRect>(ExperienceBarRect{barRect});
        };
    }

    // levelText, when given, shows the level reached.
    void SetParts(engine::Button* goToMapButton, engine::RectTransform* experienceBar, engine::Text* levelText = nullptr);
    engine::Button* GoToMapButton() const { return _goToMapButton.Get(); }
    engine::RectTransform* ExperienceBarView() const { return _experienceBar.Get(); }
    std::shared_ptr<const Components::Header::HeaderSetup> GetHeaderSetup() const override;
    // Running from the first press until the screen is replaced; later presses do nothing.
    bool IsLeaving() const { return _isLeaving; }

    void Inject(engine::Injector& in) override;
    void Start() override;
    void OnAppear(std::function<void()> onComplete) override;
    void OnDisappear(std::function<void()> onComplete) override;
    void OnDestroy() override;

    void HandleRewardsPress();

private:
    engine::Task<> Appear(std::function<void()> onComplete);
    engine::Task<> Disappear(std::function<void()> onComplete);
    engine::Task<> ShowRewards();
    void ReleaseAudio();
    int CurrentLevel() const;

    engine::Ref<engine::Button> _goToMapButton;
    engine::Ref<engine::RectTransform> _experienceBar;
    engine::Ref<engine::Text> _levelText;

    std::shared_ptr<::Services::RemoteConfig::IRemoteConfigService> _remoteConfigService;
    std::shared_ptr<::Services::Audio::IAudioService> _audioService;
    std::shared_ptr<ExperienceBarRect> _experienceBarRect;
    std::shared_ptr<Game::Services::Experience::IExperienceService> _experienceService;
    std::shared_ptr<Game::Services::LevelsRewards::ILevelsRewardsService> _levelsRewardsService;
    std::shared_ptr<::Services::Analytics::IAnalyticsService> _analyticsService;
    std::shared_ptr<PresenterReplacement> _presenterReplacement;
    engine::Ref<engine::AudioSource> _levelUpAudioSource;
    bool _isLeaving = false;
};

}  // namespace UI::Root::ScreensNavigator::Screens::LevelUp
