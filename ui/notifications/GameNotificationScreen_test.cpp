/*
 * Follows a notification panel through its entrance, wait and exit, and checks what it reports to
 * the tasks service and how it gives way to the next in the queue. The fixture binds a recording
 * service, starts the app and enqueues screens on the resolved notifications navigator. The tests
 * then step the app's time and read the panel and the navigator, so their waits depend on the
 * durations in GameNotificationScreen.
 */
#include "ui/notifications/GameNotificationScreen.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSprites.h"
#include "foundation/navigation/NavigatorsIds.h"
#include "foundation/navigation/QueueNavigator.h"
#include "foundation/navigation/StackNavigator.h"
#include "contracts/progression/gametasks/IGameTasksService.h"
#include "contracts/progression/gametasks/testing/InertGameTask.h"
#include "ui/main/testing/StandInOwnedScreens.h"
#include "ui/main/MainScreen.h"
#include "ui/modals/testing/ModalTestBed.h"

namespace UI::Root::GameNotificationsNavigator::Screens {
namespace {

using Game::GameTasks::GameTask;
using Navigation::NavigatorsIds;
using Navigation::QueueNavigator;
using Navigation::StackNavigator;
using ScreensNavigator::Screens::Main::MainScreen;

// Stores an action and its task at the same index of two vectors, so order, count and target can
// be checked together. `tracked` owns nothing: its pointers serve for comparing addresses while
// the test keeps the task alive.
class TaskEvents final : public Game::Services::GameTasks::IGameTasksService {
public:
    void Bootstrap() override {}
    bool IsInitialized() const override { return true; }
    const std::vector<std::shared_ptr<GameTask>>& Tasks() const override { return tasks; }
    bool IsTaskRewardClaimed(const GameTask&) const override { return false; }
    std::shared_ptr<GameTask> DailyTask() const override { return nullptr; }
    bool IsDailyTaskRewarded() const override { return false; }
    void TrackTaskEvent(const std::string& action, const GameTask* task) override {
        actions.push_back(action);
        tracked.push_back(task);
    }
    std::vector<std::shared_ptr<GameTask>> tasks;
    std::vector<std::string> actions;
    std::vector<const GameTask*> tracked;
};

class GameNotificationScreenTest : public Modals::Testing::ModalTestBed {
protected:
    void SetUp() override {
        // Bound before Start, so the recorder is already in the project container while the app
        // comes up.
        project.GetContainer()->Bind<Game::Services::GameTasks::IGameTasksService>().FromInstance(
            std::static_pointer_cast<Game::Services::GameTasks::IGameTasksService>(events));
        Start();
        notifications = project.GetContainer()->Resolve<QueueNavigator>(NavigatorsIds::RootGameNotifications);
        screens = project.GetContainer()->Resolve<StackNavigator>(NavigatorsIds::RootScreens);
    }
    GameNotificationScreen* Show(std::shared_ptr<GameTask> task) {
        return notifications->Enqueue<GameNotificationScreen>(
            GameNotificationScreen::GetContextDecorator(sprite, "Use soap 3 times", "25", std::move(task)));
    }
    static float PanelY(GameNotificationScreen* s) {
        return s->_notificationRectTransform.Get()->GetAnchoredPosition().y;
    }
    // Taps the midpoint of two opposite corners, read afresh for each tap because the panel may be
    // moving: (0, 0) and (200, 100) give (100, 50).
    void TapPanel(GameNotificationScreen* s) {
        const auto c = s->_notificationRectTransform.Get()->GetWorldCorners();
        Tap((engine::Vector2(c[0].x, c[0].y) + engine::Vector2(c[2].x, c[2].y)) * 0.5f);
    }

    std::shared_ptr<TaskEvents> events = std::make_shared<TaskEvents>();
    std::shared_ptr<engine::Sprite> sprite = engine::UiSprites::Emoji(U'\U0001F9FC', 64);
    std::shared_ptr<QueueNavigator> notifications;
    std::shared_ptr<StackNavigator> screens;
};

// The animations run in sequence: 0.5 s slide, 0.3 s settle, 1 s fill and 0.2 s check mark make 2
// s, and the 3 s wait ends at 5 s. The checks at 4.9 s and 5.3 s stand on either side of that
// moment, and 5.8 s is past the 0.5 s exit.
TEST_F(GameNotificationScreenTest, AnUntappedNotificationStaysAboutFiveSecondsThenLeavesInHalfASecond) {
    auto task = std::make_shared<Game::GameTasks::Testing::InertGameTask<>>();
    GameNotificationScreen* shown = Show(task);
    ASSERT_NE(shown, nullptr);
    app.Frames(1);
    // Measured, not fixed: the rest is expected at the mirrored height, so a panel hidden at 100
    // settles at -100 and overshoots below that.
    const float hidden = PanelY(shown);
    EXPECT_GT(hidden, 0) << "it starts above the top edge";
    EXPECT_EQ(shown->_descriptionText.Get()->GetText(), "Use soap 3 times");
    EXPECT_NE(shown->_expText.Get()->GetText().find("25"), std::string::npos);
    EXPECT_EQ(shown->_iconImage.Get()->GetSprite(), sprite);
    EXPECT_EQ(shown->GetPreview(), nullptr) << "no preview template: the icon alone";
    EXPECT_EQ(events->actions, std::vector<std::string>{"notification_shown"});
    EXPECT_EQ(events->tracked.front(), task.get());

    app.Seconds(0.5);
    EXPECT_LT(PanelY(shown), -hidden) << "it overshoots its rest";
    app.Seconds(0.35);
    EXPECT_NEAR(PanelY(shown), -hidden, 0.5f);
    app.Seconds(1.25);
    EXPECT_NEAR(shown->_notificationFillImage.Get()->GetFillAmount(), 1, 1e-3f);
    EXPECT_NEAR(shown->_checkmarkImage.Get()->GetColor().a, 1, 1e-3f);
    app.Seconds(2.8);  // 4.9 s in
    EXPECT_FALSE(shown->IsDequeued());
    EXPECT_EQ(notifications->GetCurrent(), shown);
    app.Seconds(0.4);  // 5.3 s: leaving
    EXPECT_TRUE(shown->IsDequeued());
    EXPECT_EQ(notifications->GetCurrent(), shown) << "the exit runs before the dequeue";
    app.Seconds(0.5);
    EXPECT_EQ(notifications->GetCurrent(), nullptr);
}

TEST_F(GameNotificationScreenTest, TapsDuringTheEntranceOpenTheTasksTabAndDequeueOnce) {
    auto* main = screens->Push<MainScreen>();
    ASSERT_NE(main, nullptr);
    app.Seconds(0.5);
    GameNotificationScreen* first = Show(std::make_shared<Game::GameTasks::Testing::InertGameTask<>>());
    // Enqueued while the first is still up, so it waits its turn and adds no notification_shown of
    // its own to the actions checked below.
    GameNotificationScreen* second = Show(std::make_shared<Game::GameTasks::Testing::InertGameTask<>>());
    ASSERT_NE(first, nullptr);
    // Between the end of the slide at 0.5 s and the end of the settling at 0.8 s, so the tap meets
    // a moving panel.
    app.Seconds(0.6);
    TapPanel(first);
    app.Frames(1);
    TapPanel(first);
    app.Frames(1);
    first->HandleClick();  // a tap that lands while the panel is already leaving
    EXPECT_NE(dynamic_cast<ScreensNavigator::Screens::Main::Testing::StandInTasksScreen*>(main->Current()), nullptr);
    EXPECT_EQ(events->actions, (std::vector<std::string>{"notification_shown", "notification_pressed"}));
    app.Seconds(0.6);
    EXPECT_NE(notifications->GetCurrent(), first);
    GameNotificationScreen* next = dynamic_cast<GameNotificationScreen*>(notifications->GetCurrent());
    ASSERT_EQ(next, second);
    EXPECT_FALSE(next->IsDequeued());
    // Now about 5.2 s after the first was shown, beyond its 5 s, while the second has been up for
    // only about 4.1 s and is not yet due to leave by itself.
    app.Seconds(4.0);  // past the first one's own timer
    EXPECT_EQ(notifications->GetCurrent(), next) << "the tapped one's timer dequeues nothing more";
}

// The task is null and the test pushes no MainScreen. The click comes 1 s in, well before the
// timer, so the queue being empty 0.6 s later is due to the click's 0.5 s exit.
TEST_F(GameNotificationScreenTest, WithoutATaskNothingIsReportedAndATapOverAnotherScreenOnlyDismisses) {
    GameNotificationScreen* shown = Show(nullptr);
    ASSERT_NE(shown, nullptr);
    app.Seconds(1);
    shown->HandleClick();
    shown->HandleClick();
    app.Seconds(0.6);
    EXPECT_TRUE(events->actions.empty());
    EXPECT_EQ(notifications->GetCurrent(), nullptr);
}

}  // namespace
}  // namespace UI::Root::GameNotificationsNavigator::Screens
