/*
 * Runs the presenter against real navigators in a modal test bed and checks when a completion
 * becomes visible, and as what. SetUp binds a fake tutorial, the localization and the task
 * descriptions, then creates the presenter. The tests fire completion signals on the bus, let
 * frames or seconds pass, and look at the current notification and the size of the screen stack.
 * The last test covers the opener, which bypasses the presenter.
 */
#include "progression/gametasks/GameTasksNotificationsPresenter.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "contracts/progression/gametasks/signals/GameTaskCompletedSignal.h"
#include "engine/di/Container.h"
#include "engine/platform/Localization.h"
#include "foundation/app/tutorial/TutorialStep.h"
#include "foundation/navigation/NavigatorsIds.h"
#include "foundation/navigation/Openers.h"
#include "foundation/navigation/QueueNavigator.h"
#include "foundation/navigation/StackNavigator.h"
#include "progression/gametasks/GameTaskNotificationOpener.h"
#include "progression/gametasks/GameTasksServiceInstaller.h"
#include "progression/gametasks/descriptions/GameTasksDescriptionsSetConfig.h"
#include "progression/gametasks/tasks/generic/EarnCoinsTask.h"
#include "progression/gametasks/testing/GameTasksTestRun.h"
#include "ui/main/MainScreenPrefabs.h"
#include "ui/main/testing/StandInOwnedScreens.h"
#include "ui/modals/DefaultModal.h"
#include "ui/modals/ModalLayout.h"
#include "ui/modals/testing/ModalTestBed.h"
#include "ui/notifications/GameNotificationScreen.h"

namespace Game::Services::GameTasks {
namespace {

using UI::Root::GameNotificationsNavigator::Screens::GameNotificationScreen;

// Has no behaviour of its own; it only needs to be the current modal so that IsBlocked returns
// true.
class BlockingModal final : public UI::Modals::DefaultModal {
public:
    static constexpr Navigation::ScreenTypeName<BlockingModal> TypeName{"Game.Tests.BlockingModal"};
};

engine::Prefab BlockingModalPrefab() {
    return {"BlockingModal", [](engine::Transform* parent) {
                UI::Modals::ModalLook look;
                look.title = "Wait";
                look.body = "A modal in front";
                return UI::Modals::ModalLayout::Build<BlockingModal>("BlockingModal", parent, look).Root();
            }};
}

class GameTasksNotificationsPresenterTest : public UI::Modals::Testing::ModalTestBed {
protected:
    // The presenter looks its optional dependencies up once, in Inject, so the bindings must be in
    // place before it is instantiated. Anything bound later would stay null in it, and a missing
    // tutorial service alone would silence every notification.
    void SetUp() override {
        auto& c = *project.GetContainer();
        c.Install<engine::SignalBusInstaller>();
        GameTasksServiceInstaller::DeclareSignals(c);
        c.Bind<::Services::Tutorial::ITutorialService>().FromInstance(
            std::static_pointer_cast<::Services::Tutorial::ITutorialService>(tutorial));
        c.Bind<engine::ILocalization>().FromInstance(
            std::static_pointer_cast<engine::ILocalization>(std::make_shared<engine::Localization>(
                std::filesystem::path(PET_ASSETS_DIR) / "localization", "en")));
        c.Bind<Descriptions::GameTasksDescriptionsSetConfig>().FromInstance(
            std::make_shared<Descriptions::GameTasksDescriptionsSetConfig>(
                Descriptions::GameTasksDescriptionsSetConfig::LoadOrEmpty(PET_ASSETS_DIR)));
        namespace Main = UI::Root::ScreensNavigator::Screens::Main;
        Start({Navigation::ScreenTemplate::Of<BlockingModal>(BlockingModalPrefab())},
              {Main::MainScreenPrefabs::StandIn<Main::Testing::StandInTasksScreen>(
                  "TasksScreen", Main::MainScreenPrefabs::TasksLook)});
        presenter = c.Instantiate<GameTasksNotificationsPresenter>();
        notifications =
            c.Resolve<Navigation::QueueNavigator>(Navigation::NavigatorsIds::RootGameNotifications);
        screens = c.Resolve<Navigation::StackNavigator>(Navigation::NavigatorsIds::RootScreens);
        bus = c.Resolve<engine::SignalBus>();
    }
    void Complete() {
        auto task = std::make_shared<Tasks::Implementations::Generic::EarnCoinsTask>();
        // Target and progress are both 150, so the task is finished; the signal awards 50
        // experience.
        task->_targetCoinsCount = task->lastValue = 150;
        bus->Fire(Game::GameTasks::Signals::GameTaskCompletedSignal{task, 50});
    }
    // Null both when the queue shows nothing and when its current screen is of another type.
    GameNotificationScreen* Banner() const {
        return dynamic_cast<GameNotificationScreen*>(notifications->GetCurrent());
    }

    // The same object is bound in the container, so a test can change the tutorial state after
    // SetUp and the presenter sees it at the next signal.
    std::shared_ptr<Testing::FakeTutorial> tutorial = std::make_shared<Testing::FakeTutorial>();
    std::shared_ptr<GameTasksNotificationsPresenter> presenter;
    std::shared_ptr<Navigation::QueueNavigator> notifications;
    std::shared_ptr<Navigation::StackNavigator> screens;
    std::shared_ptr<engine::SignalBus> bus;
};

TEST_F(GameTasksNotificationsPresenterTest, ABannerWaitsBehindAModalAndNamesTheTaskAndItsExperience) {
    modals->Enqueue<BlockingModal>();
    // Gives the modal time to become current before the completion is fired.
    app.Frames(2);
    Complete();
    app.Frames(30);
    EXPECT_EQ(Banner(), nullptr) << "not while the modal is in front";
    // Removing the modal ends the wait in Notify, and the held-back banner is queued without a
    // second signal.
    modals->Dequeue();
    app.Frames(60);
    GameNotificationScreen* banner = Banner();
    ASSERT_NE(banner, nullptr);
    // The text shows that the description was localized and filled with the task's target of 150,
    // not just taken from a template.
    EXPECT_EQ(banner->_descriptionText.Get()->GetText(), "Earn 150 coins");
    EXPECT_NE(banner->_expText.Get()->GetText().find("50"), std::string::npos);
}

TEST_F(GameTasksNotificationsPresenterTest, CompletionsDuringAMiniGameOpenTheTasksScreenOnceAfterIt) {
    const int before = screens->GetStackSize();
    presenter->PauseNotifications();
    Complete();
    // The second completion finds the tasks screen already pending and ends at once, so only the
    // first keeps waiting.
    Complete();
    // Twice the deferred delay passes during the pause, which shows that the 1.5 s are counted
    // from the resume and not from the completion.
    app.Seconds(3);
    EXPECT_EQ(screens->GetStackSize(), before) << "nothing while the game runs";
    presenter->ResumeNotifications();
    app.Seconds(1.4);
    EXPECT_EQ(screens->GetStackSize(), before) << "not before 1.5 s";
    // Brings the time since the resume to 1.7 s, just past the delay.
    app.Seconds(0.3);
    EXPECT_EQ(screens->GetStackSize(), before + 1) << "the tasks screen, once for both";
    EXPECT_NE(dynamic_cast<UI::Root::ScreensNavigator::Screens::Main::Testing::StandInTasksScreen*>(
                  screens->GetCurrent()),
              nullptr);
    // Leaves room for a late second screen or a stray banner to show up before the final checks.
    app.Seconds(2);
    EXPECT_EQ(screens->GetStackSize(), before + 1);
    EXPECT_EQ(Banner(), nullptr) << "and no banner";
}

TEST_F(GameTasksNotificationsPresenterTest, NothingIsToldBeforeTheEnergyContextStep) {
    tutorial->allDone = false;
    // With the game-flow tutorial done, the energy context step is the only condition still
    // holding the banner back.
    tutorial->gameFlowDone = true;
    Complete();
    app.Seconds(2);
    EXPECT_EQ(Banner(), nullptr);
    tutorial->SetStepCompleted(::Services::Tutorial::TutorialStep::EnergyContext);
    // A new completion is needed: the earlier one was dropped by the handler, not kept until the
    // step was done.
    Complete();
    app.Seconds(1);
    EXPECT_NE(Banner(), nullptr);
}

TEST_F(GameTasksNotificationsPresenterTest, TheTaskNotificationOpenerShowsARealTask) {
    // Open is called directly, while the lookup below checks separately that the registration
    // exists under its name.
    GameTaskNotificationOpener::Open(*project.GetContainer()).Forget();
    EXPECT_NE(Navigation::Openers::Find("task-notification"), nullptr);
    app.Frames(30);
    GameNotificationScreen* banner = Banner();
    ASSERT_NE(banner, nullptr);
    // Text and icon come from the descriptions config bound in SetUp; without it the banner would
    // appear with an empty title and no sprite.
    EXPECT_NE(banner->_descriptionText.Get()->GetText(), "");
    EXPECT_NE(banner->_iconImage.Get()->GetSprite(), nullptr);
}

}  // namespace
}  // namespace Game::Services::GameTasks
