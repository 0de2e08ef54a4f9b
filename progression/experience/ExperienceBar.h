#pragma once
// The player's level and the experience towards the next one: ⭐ with the level and a bar that animates
// every change. A tap opens the level map once the game-flow tutorial is done; a level-up pushes the
// level-up screen as soon as no modal is up. The copy inside the level-up screen reacts to neither.
#include <memory>

#include "engine/async/Task.h"
#include "engine/core/Object.h"
#include "engine/core/Vector2.h"
#include "engine/di/Injector.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/kit/screens/DataBindingView.h"
#include "ui/kit/values/ProgressBar.h"

namespace engine {
class SignalBus;
}
namespace Navigation {
class QueueNavigator;
class StackNavigator;
}  // namespace Navigation
namespace Services::Tutorial {
class ITutorialService;
}
namespace Game::Services::Experience {
class IExperienceService;
struct LevelUpSignal;
}  // namespace Game::Services::Experience
namespace UI::Kit::Layout {
class UILocker;
}

namespace UI::Root::ScreensNavigator::Components::Experience {

class ExperienceBar final : public Kit::Screens::DataBindingView {
public:
    struct Parts {
        engine::RectTransform* contentContainer = nullptr;
        Kit::Values::ProgressBar* experienceProgressBar = nullptr;
        engine::Text* levelText = nullptr;
        engine::CanvasGroup* canvasGroup = nullptr;
        engine::Button* levelMapButton = nullptr;
        bool needLevelUpSubscription = true;
    };
    static constexpr float FADE_DURATION = 0.2f;

    void SetUp(const Parts& parts);
    bool NeedsLevelUpSubscription() const { return _needLevelUpSubscription; }
    engine::Text* LevelText() const { return _levelText.Get(); }
    Kit::Values::ProgressBar* ProgressBar() const { return _experienceProgressBar.Get(); }

    engine::Task<> Show();
    engine::Task<> Hide();
    void ShowRoadMap();
    // Punches, then flies to `position` (world space) and settles for a moment.
    engine::Task<> MoveExperienceBarTo(engine::Vector2 position);

    void Inject(engine::Injector& in) override;
    void Start() override;
    void LateUpdate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void HandleLevelUp(const Game::Services::Experience::LevelUpSignal& signal);
    engine::Task<> LevelUpReaction();
    void SetLevelText();
    bool IsLevelUpScreenOnTop() const;

    engine::Ref<engine::RectTransform> _contentContainer;
    engine::Ref<Kit::Values::ProgressBar> _experienceProgressBar;
    engine::Ref<engine::Text> _levelText;
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    engine::Ref<engine::Button> _levelMapButton;
    bool _needLevelUpSubscription = true;

    std::shared_ptr<engine::SignalBus> _signalBus;
    std::shared_ptr<::Services::Tutorial::ITutorialService> _tutorialService;
    std::shared_ptr<Game::Services::Experience::IExperienceService> _experienceService;
    std::shared_ptr<Navigation::StackNavigator> _screensNavigator;
    std::shared_ptr<Navigation::QueueNavigator> _modalsNavigator;
    engine::Ref<Kit::Layout::UILocker> _uiLocker;

    bool _isBound = false;
    bool _isSubscribed = false;
    // A level-up that waits for the modals; later level-ups join it (its screen queues every level).
    bool _isLevelUpPending = false;
};

}  // namespace UI::Root::ScreensNavigator::Components::Experience
