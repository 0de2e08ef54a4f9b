/*
 * Checks the order, the once-per-run rule and the failure handling of the start-screen chain,
 * using a real container and signal bus with a fake tutorial and fake presenters. Start binds one
 * presenter for each place, runs the installer and calls Bootstrap; HomeShown then fires the
 * signal that sets the chain off. The fakes write their names into a shared journal and close
 * within Present, so the whole chain is over when HomeShown returns and the journal can be
 * compared at once.
 */
#include "foundation/app/startscreens/StartScreensOrderingService.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/signals/SignalBusInstaller.h"
#include "engine/signals/Signals.h"
#include "foundation/app/startscreens/DailyRewardClosedSignal.h"
#include "foundation/app/startscreens/MainGameStateAppliedSignal.h"
#include "foundation/app/startscreens/OfflineXPClosedSignal.h"
#include "foundation/app/startscreens/PresenterClosedSignal.h"
#include "foundation/app/startscreens/StartScreensOrderingServiceInstaller.h"

namespace Services::StartScreens {
namespace {

// Answers both queries from one flag, which a test can flip between two home signals.
class FakeTutorial final : public Tutorial::ITutorialService {
public:
    void Bootstrap() override {}
    bool IsStepCompleted(Tutorial::TutorialStep) override { return gameFlowCompleted; }
    void SetStepCompleted(Tutorial::TutorialStep) override {}
    bool IsGameFlowTutorialCompleted() override { return gameFlowCompleted; }
    bool gameFlowCompleted = false;
};

// What the presenters were asked, in order; the one named in `throwing` fails before it closes.
struct Journal {
    std::vector<std::string> presented;
    std::string throwing;
    // Set only once the container has started, as the bus is resolved from it; the presenters hold
    // the journal by reference and read the bus when they present.
    std::shared_ptr<engine::SignalBus> bus;
};

// Like the presenters with nothing to show: each reports itself closed at once.
template <class TInterface, class TClosed>
class ClosingPresenter final : public TInterface {
public:
    ClosingPresenter(Journal& journal, std::string name) : journal_(journal), name_(std::move(name)) {}
    void Present() override {
        journal_.presented.push_back(name_);
        // Thrown after the name is recorded and before the signal is fired, so a broken presenter
        // still shows in the journal and only the service's own fallback can carry the chain on.
        if (journal_.throwing == name_) throw std::out_of_range("reward index past the list");
        journal_.bus->template Fire<TClosed>();
    }

private:
    Journal& journal_;
    std::string name_;
};

class StartScreensTest : public ::testing::Test {
protected:
    // The presenter named `throwing` fails.
    void Start(std::string throwing = {}) {
        journal.throwing = std::move(throwing);
        engine::SignalBusInstaller::Install(*container);
        container->Bind<Tutorial::ITutorialService>().FromInstance(
            std::static_pointer_cast<Tutorial::ITutorialService>(tutorial));
        using Game::Services::Customization::IPresenterScreenPresenter;
        using Game::Services::DailyReward::IDailyRewardPresenter;
        using Game::Services::OfflineExperience::IOfflineXPPresenter;
        container->Bind<IPresenterScreenPresenter>().FromInstance(std::static_pointer_cast<IPresenterScreenPresenter>(
            std::make_shared<ClosingPresenter<IPresenterScreenPresenter, PresenterClosedSignal>>(journal, "rewards")));
        container->Bind<IDailyRewardPresenter>().FromInstance(std::static_pointer_cast<IDailyRewardPresenter>(
            std::make_shared<ClosingPresenter<IDailyRewardPresenter, DailyRewardClosedSignal>>(journal, "daily")));
        container->Bind<IOfflineXPPresenter>().FromInstance(std::static_pointer_cast<IOfflineXPPresenter>(
            std::make_shared<ClosingPresenter<IOfflineXPPresenter, OfflineXPClosedSignal>>(journal, "offline")));
        container->Install<StartScreensOrderingServiceInstaller>();
        // Start creates the NonLazy service, so the tutorial and the three presenters have to be
        // bound by now.
        container->Start();
        journal.bus = container->Resolve<engine::SignalBus>();
        container->Resolve<IStartScreensOrderingService>()->Bootstrap();
    }
    // In the test that disposes the container itself this is the second call, so Dispose has to
    // tolerate being repeated.
    void TearDown() override { container->Dispose(); }

    void HomeShown() { journal.bus->Fire<MainGameStateAppliedSignal>(); }

    std::shared_ptr<engine::Container> container = std::make_shared<engine::Container>();
    std::shared_ptr<FakeTutorial> tutorial = std::make_shared<FakeTutorial>();
    Journal journal;
};

using Presented = std::vector<std::string>;

TEST_F(StartScreensTest, AFreshInstallShowsNothingForTheWholeRun) {
    Start();
    // This signal comes while the tutorial is unfinished and still counts as the run's first, so
    // completing the tutorial before the second one changes nothing.
    HomeShown();
    tutorial->gameFlowCompleted = true;
    HomeShown();
    EXPECT_EQ(journal.presented, Presented{});
}

TEST_F(StartScreensTest, TheThreePresentersRunInOrderOnlyAtTheFirstReturnHome) {
    Start();
    tutorial->gameFlowCompleted = true;
    HomeShown();
    EXPECT_EQ(journal.presented, (Presented{"rewards", "daily", "offline"}));
    HomeShown();
    EXPECT_EQ(journal.presented.size(), 3u) << "a later return to the home scene presents nothing";
}

// The game quits with the reward presenter still up: the project is disposed first, and the presenter closes
// as the world tears down afterwards, firing on the bus it still holds.
TEST_F(StartScreensTest, APresenterThatClosesAfterTheProjectIsDisposedReachesNoService) {
    Start();
    tutorial->gameFlowCompleted = true;
    const std::shared_ptr<engine::SignalBus> bus = journal.bus;
    container->Dispose();
    // A handler left on the bus would show in the journal: this signal would add "daily" and the
    // next one "offline".
    bus->Fire<PresenterClosedSignal>();
    bus->Fire<DailyRewardClosedSignal>();
    EXPECT_EQ(journal.presented, Presented{});
}

// The parameter is the name of the one presenter that throws.
class BrokenPresenterTest : public StartScreensTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(BrokenPresenterTest, IsLoggedAndTheChainGoesOnAsIfItHadClosed) {
    // The capture has to exist before the chain runs, or the error would not be counted.
    engine::Log::Capture log;
    Start(GetParam());
    tutorial->gameFlowCompleted = true;
    HomeShown();
    EXPECT_EQ(journal.presented, (Presented{"rewards", "daily", "offline"}));
    // Exactly one error shows that the failure was handled once and the other two presenters ran
    // normally.
    EXPECT_EQ(log.Count("error"), 1) << log.All();
    EXPECT_TRUE(log.Contains("reward index past the list")) << log.All();
}

// Covers the first, middle and last place; after the last there is no presenter left to start, so
// that case checks that the exception is logged and goes no further.
INSTANTIATE_TEST_SUITE_P(EachPlace, BrokenPresenterTest, ::testing::Values("rewards", "daily", "offline"));

}  // namespace
}  // namespace Services::StartScreens
