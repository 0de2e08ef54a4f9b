#pragma once
// A finished game task, announced from the top edge: the panel slides down past its rest and settles,
// its bar fills, a check mark fades in, and three seconds later it slides back up and leaves its queue.
// A tap opens the tasks tab and starts the exit at once; only the first leave counts, so neither a
// second tap nor the timer dequeues the notification shown after this one.
#include <memory>
#include <string>

#include "engine/async/Task.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/render/Sprite.h"
#include "foundation/navigation/ContextDecorator.h"
#include "foundation/navigation/QueueScreen.h"
#include "foundation/navigation/ScreenTypeName.h"
#include "contracts/progression/gametasks/tasks/GameTask.h"

namespace engine {
class Button;
class CanvasGroup;
class Container;
class Image;
class Injector;
class RectTransform;
class Text;
}  // namespace engine

namespace Game::Services::GameTasks {
class IGameTasksService;
}
namespace Game::GameTasks::Preview {
class GameTaskPreview;
class GameTaskPreviewTable;
}  // namespace Game::GameTasks::Preview
namespace Navigation {
class StackNavigator;
}

namespace UI::Root::GameNotificationsNavigator::Screens {

class GameNotificationScreen : public Navigation::QueueScreen {
public:
    static constexpr Navigation::ScreenTypeName<GameNotificationScreen> TypeName{
        "UI.Root.GameNotificationsNavigator.Screens.GameNotificationScreen"};
    static constexpr const char* ICON_ID = "iconSprite";
    static constexpr const char* TITLE_TEXT = "titleTextString";
    static constexpr const char* DESCRIPTION_ID = "descriptionTextString";
    static constexpr const char* GAME_TASK_ID = "gameTask";

    static constexpr float FADE_IN_DURATION = 0.3f;
    static constexpr float OVERSHOOT = 18;
    static constexpr float SLIDE_DURATION = 0.5f;
    static constexpr float SETTLE_DURATION = 0.3f;
    static constexpr float FILL_DURATION = 1;
    static constexpr float CHECKMARK_DURATION = 0.2f;
    static constexpr int SHOW_MS = 3000;
    static constexpr float EXIT_DURATION = 0.5f;

    // `titleText` is the task's text, `descriptionTextString` the experience it earned as a plain number.
    static Navigation::ContextDecorator GetContextDecorator(std::shared_ptr<engine::Sprite> iconSprite,
                                                            std::string titleText, std::string descriptionTextString,
                                                            std::shared_ptr<Game::GameTasks::GameTask> gameTask);

    // The panel hangs from the top edge, hidden above it; the rest of the screen lets touches through.
    static engine::Prefab Prefab();

    // Set by the prefab.
    engine::Ref<engine::RectTransform> _notificationRectTransform;
    engine::Ref<engine::CanvasGroup> _notificationCanvasGroup;
    engine::Ref<engine::Image> _notificationFillImage;
    engine::Ref<engine::Image> _checkmarkImage;
    engine::Ref<engine::Image> _iconImage;
    engine::Ref<engine::Button> _button;
    engine::Ref<engine::Text> _expText;
    engine::Ref<engine::Text> _descriptionText;

    void Inject(engine::Injector& in) override;
    void Start() override;
    void OnDestroy() override;

    void HandleClick();
    bool IsDequeued() const { return _dequeued; }
    Game::GameTasks::Preview::GameTaskPreview* GetPreview() const;

private:
    engine::Task<> Show();
    engine::Task<> Dequeue();
    void Track(const char* action);
    void OpenTasks();

    std::shared_ptr<engine::Container> _diContainer;
    std::shared_ptr<Game::Services::GameTasks::IGameTasksService> _gameTasksService;
    std::shared_ptr<Game::GameTasks::Preview::GameTaskPreviewTable> _gameTasksPreviewsTemplatesConfig;
    std::shared_ptr<engine::Sprite> _iconSprite;
    std::string _titleText;
    std::string _descriptionTextString;
    std::shared_ptr<Game::GameTasks::GameTask> _gameTask;
    std::shared_ptr<Navigation::StackNavigator> _screensNavigator;
    float _initialPosY = 0;
    bool _dequeued = false;
    engine::Ref<Game::GameTasks::Preview::GameTaskPreview> _preview;
};

}  // namespace UI::Root::GameNotificationsNavigator::Screens
