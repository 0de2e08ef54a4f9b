#pragma once
// The player's way to the next level on the tasks screen. Every experience gain and every level-up
// becomes an action in a queue; the actions play strictly one after another, in the order of their
// signals, each leaving the queue only once it has played.
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/di/Injector.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine {
class SignalBus;
}
namespace Game::Services::Experience {
class IExperienceService;
struct LevelUpSignal;
struct XPGainedSignal;
}  // namespace Game::Services::Experience

namespace UI::Root::ScreensNavigator::Screens::Tasks {

class LevelProgressBar final : public engine::Component {
public:
    using Action = std::function<engine::Task<>()>;
    static constexpr float XP_ACTION_DURATION = 1;

    struct Parts {
        engine::Image* fillImage = nullptr;
        engine::Text* targetLevelToken = nullptr;
        engine::Text* currentLevelLabel = nullptr;
        engine::Text* xpAmountLabel = nullptr;
        float minVisibleBound = 0;
        float maxVisibleBound = 1;
    };
    void SetParts(const Parts& parts);

    // Completes as soon as the queue holds an action: at once when it already does.
    engine::Task<> GetActionsAwaiter() const;
    std::size_t QueuedActions() const { return _actionsQueue->size(); }
    // The fill standing for a share of the level; a level without a target counts as full.
    float FillFor(float current, float target) const;
    static std::string AmountText(int current, int target);

    void Inject(engine::Injector& in) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void HandleXPGained(const Game::Services::Experience::XPGainedSignal& signal);
    void HandleLevelUp(const Game::Services::Experience::LevelUpSignal& signal);
    engine::Task<> RunActions();
    engine::Task<> PlayExperience(float fromFill, float toFill, int shownStart, int shownEnd, int shownTarget);
    engine::Task<> PlayLevel(int level);

    engine::Ref<engine::Image> _fillImage;
    engine::Ref<engine::Text> _targetLevelToken;
    engine::Ref<engine::Text> _currentLevelLabel;
    engine::Ref<engine::Text> _xpAmountLabel;
    float _minVisibleBound = 0;
    float _maxVisibleBound = 1;
    std::shared_ptr<engine::SignalBus> _signalBus;
    std::shared_ptr<Game::Services::Experience::IExperienceService> _experienceService;
    bool _isDestroyed = false;
    bool _isSubscribed = false;
    std::shared_ptr<std::deque<Action>> _actionsQueue = std::make_shared<std::deque<Action>>();
};

}  // namespace UI::Root::ScreensNavigator::Screens::Tasks
