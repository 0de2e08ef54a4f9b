/*
 * Drives the modal with simulated taps and checks which event it raises, and when. The scripted
 * rewarded service keeps a request pending until a test calls `Finish`, so a test can tap again or
 * close the modal while the advertisement is still running.
 */
#include "ui/modals/NotEnoughEnergyModal.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ui/modals/testing/ModalTestBed.h"

namespace UI::Modals {
namespace {

using engine::Vector2;

class NotEnoughEnergyModalTest : public Testing::ModalTestBed {
protected:
    void SetUp() override {
        // Has to come first, because it is what resolves `modals`.
        Start();
        modal = modals->Enqueue<NotEnoughEnergyModal>();
        // The check inside the listener pins the order: by the time the event arrives, the modal
        // must no longer be the current one.
        modal->OnContinue().AddListener(Utils::Events::Listener<>([this] {
            EXPECT_NE(modals->GetCurrent(), modal) << "the modal is closed before the game carries on";
            ++continues;
        }));
        modal->OnClose().AddListener(Utils::Events::Listener<>([this] {
            EXPECT_NE(modals->GetCurrent(), modal) << "dequeued before the event";
            ++closes;
        }));
        app.Seconds(0.7);
        watch = CentreOf(modal, "Popup/Card/WatchAdsButton");
    }

    NotEnoughEnergyModal* modal = nullptr;
    Vector2 watch;
    int continues = 0, closes = 0;
};

TEST_F(NotEnoughEnergyModalTest, AWatchedAdvertClosesTheModalThenCarriesOnOnce) {
    EXPECT_EQ(Actions("no_energy_modal"), std::vector<std::string>{"shown"});
    Tap(watch);
    app.Frames(2);
    Tap(watch);
    app.Frames(2);
    EXPECT_EQ(rewarded->placements, std::vector<std::string>{"notEnoughtEnergyModal"})
        << "a double tap asks for one advertisement";
    rewarded->Finish(true);
    app.Seconds(0.7);
    EXPECT_EQ(continues, 1);
    EXPECT_EQ(closes, 0);
    EXPECT_EQ(modals->GetQueueSize(), 0);
}

TEST_F(NotEnoughEnergyModalTest, AnAdvertWithoutRewardLeavesTheModalOpenToTryAgain) {
    Tap(watch);
    app.Frames(2);
    rewarded->Finish(false);
    app.Seconds(0.7);
    EXPECT_EQ(modals->GetCurrent(), modal);
    // The counters only grow, so a sum of zero proves that neither event was raised.
    EXPECT_EQ(continues + closes, 0);
    Tap(watch);
    app.Frames(2);
    EXPECT_EQ(rewarded->placements.size(), 2u);
}

TEST_F(NotEnoughEnergyModalTest, ClosingRaisesOnCloseAndNeverContinues) {
    for (const char* button : {"Popup/Card/CloseButton", "Popup/Card/RestButton"}) {
        SCOPED_TRACE(button);
        closes = 0;
        // The first pass uses the modal from `SetUp`. That pass empties the queue, so the second
        // one enqueues a new modal, which needs listeners of its own.
        if (modals->GetQueueSize() == 0) {
            modal = modals->Enqueue<NotEnoughEnergyModal>();
            modal->OnContinue().AddListener(Utils::Events::Listener<>([this] { ++continues; }));
            modal->OnClose().AddListener(Utils::Events::Listener<>([this] { ++closes; }));
            app.Seconds(0.7);
        }
        const Vector2 at = CentreOf(modal, button);
        Tap(at);
        app.Frames(1);
        // The second tap hits the same point one frame later, while `closes` must still end at 1.
        Tap(at);
        app.Seconds(0.7);
        EXPECT_EQ(closes, 1);
        EXPECT_EQ(continues, 0);
        EXPECT_EQ(modals->GetQueueSize(), 0);
    }
}

TEST_F(NotEnoughEnergyModalTest, ARewardAfterTheModalWasClosedClosesNothingElse) {
    Tap(watch);
    app.Frames(2);
    // The advertisement is still pending here, so its answer arrives when another modal is in
    // front.
    modal->HandleCloseButtonClick();
    auto* next = modals->Enqueue<NotEnoughEnergyModal>();
    app.Seconds(0.7);
    ASSERT_EQ(modals->GetCurrent(), next);
    rewarded->Finish(true);
    app.Frames(3);
    EXPECT_EQ(continues, 0);
    EXPECT_EQ(modals->GetCurrent(), next) << "the modal shown later stays";
}

}  // namespace
}  // namespace UI::Modals
