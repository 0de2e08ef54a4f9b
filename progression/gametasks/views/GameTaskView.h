#pragma once
// One task card: description, progress, reward and the preview picture, with a play button while the
// task is open, a claim button once it is completed and a checkmark once claimed. A new task fades the
// card out to the right and in from the left.
#include <memory>

#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Vector2.h"
#include "engine/di/Injector.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {
class Container;
}
namespace Game::GameTasks {
class GameTask;
}
namespace Game::GameTasks::Preview {
class GameTaskPreviewTable;
}
namespace Game::Services::GameTasks {
class IGameTasksService;
}

namespace UI::Root::ScreensNavigator::Screens::Tasks::Views {

class ProgressBar;

class GameTaskView final : public engine::Component {
public:
    static constexpr float CLAIM_DURATION = 0.7f;
    static constexpr float CLAIM_SCALE = 1.05f;
    static constexpr float SCALE_BACK_DURATION = 0.15f;
    static constexpr float CHECK_DURATION = 0.25f;
    static constexpr float FADE_DURATION = 0.25f;

    struct Parts {
        engine::Image* image = nullptr;
        engine::Text* progressText = nullptr;
        engine::GameObject* checkmark = nullptr;
        engine::Text* rewardExpAmount = nullptr;
        engine::Text* descriptionText = nullptr;
        engine::Button* playButton = nullptr;
        engine::Button* claimButton = nullptr;
        engine::Image* completationProgress = nullptr;
        ProgressBar* progressBar = nullptr;
    };
    void SetParts(const Parts& parts);

    const std::shared_ptr<Game::GameTasks::GameTask>& AssignedTask() const { return _task; }
    engine::Button* PlayButton() const { return _playButton.Get(); }
    engine::Button* ClaimButton() const { return _claimButton.Get(); }
    engine::GameObject* Checkmark() const { return _checkmark.Get(); }
    engine::Image* CompletionImage() const { return _completationProgress.Get(); }
    void SetDailyTaskXP(int xp) { _dailyTaskXP = xp; }

    void SetTask(std::shared_ptr<Game::GameTasks::GameTask> task, bool animated);
    engine::Task<> UpdateState(bool isCompleted, bool isClaimed, bool isInitialization);
    engine::Task<> FadeOut();
    engine::Task<> FadeIn();

    void Inject(engine::Injector& in) override;
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Task<> Fade(float fromShift, float fromAlpha, float toAlpha, float toShift);
    engine::Task<> SetTaskRoutine(std::shared_ptr<Game::GameTasks::GameTask> task, bool animated);
    void FillViewData();
    void HandlePlay();
    void HandleClaim();
    engine::Task<> Claim();
    void TakeRest();

    engine::Ref<engine::Image> _image;
    engine::Ref<engine::Text> _progressText;
    engine::Ref<engine::GameObject> _checkmark;
    engine::Ref<engine::Text> _rewardExpAmount;
    engine::Ref<engine::Text> _descriptionText;
    int _descriptionFontSize = 0;  // as built: the fit shrinks from it
    engine::Ref<engine::Button> _playButton;
    engine::Ref<engine::Button> _claimButton;
    engine::Ref<engine::Image> _completationProgress;
    engine::Ref<ProgressBar> _progressBar;

    std::shared_ptr<engine::Container> _diContainer;
    std::shared_ptr<Game::Services::GameTasks::IGameTasksService> _gameTasksService;
    std::shared_ptr<Game::GameTasks::Preview::GameTaskPreviewTable> _gameTasksPreviewsTemplatesConfig;

    engine::Ref<engine::RectTransform> _rectTransform;
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    engine::Ref<engine::GameObject> _preview;
    std::shared_ptr<Game::GameTasks::GameTask> _task;
    int _dailyTaskXP = 0;
    // Where the card rests; every fade starts from here, so a fade cut short leaves no offset behind.
    engine::Vector2 _restPosition;
    bool _hasRest = false;
    bool _isClaiming = false;
    bool _isPlaying = false;
};

}  // namespace UI::Root::ScreensNavigator::Screens::Tasks::Views
