/*
 * Drives the modal with simulated taps, stepped time and a permission stub that answers on demand,
 * then checks the result, the tracked actions and the modal queue. SetUp opens one modal with a
 * 1.5 second close delay and lets 0.7 seconds pass, so each test begins with the close buttons
 * still hidden. Capture turns the modal's result into a string that the tests compare.
 */
#include "ui/screens/microphone/MicrophoneRequestModal.h"

#include <exception>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "ui/modals/testing/ModalTestBed.h"
#include "ui/screens/microphone/MicrophoneTutorialModal.h"

namespace UI::Screens::Microphone {
namespace {

using engine::PermissionStatus;
using engine::Vector2;

// "granted", "refused", or the failure's message.
engine::Task<> Capture(engine::SharedTask<bool> task, std::string& out) {
    try {
        // The await binds tighter than the conditional, so the task finishes first and its bool
        // picks the word. The string is held by reference and must outlive this coroutine, which
        // is why the tests pass a fixture member.
        out = co_await task ? "granted" : "refused";
    } catch (const std::exception& e) {
        out = e.what();
    }
}

class MicrophoneRequestModalTest : public UI::Modals::Testing::ModalTestBed {
protected:
    void SetUp() override {
        // Must be in place before the modal is enqueued, since the modal reads its delay once,
        // when it wakes.
        remoteConfig->values["recordAndSpeechPermissionCloseButtonDelay"] = 1.5;
        Start();
        modal = modals->Enqueue<MicrophoneRequestModal>();
        Capture(modal->GetPermissionStatus(), answer).Forget();
        app.Seconds(0.7);
        allow = CentreOf(modal, "Popup/Card/AllowButton");
        close = CentreOf(modal, "Popup/Card/CloseButton");
    }

    MicrophoneRequestModal* modal = nullptr;
    std::string answer;
    Vector2 allow, close;
};

TEST_F(MicrophoneRequestModalTest, TheModalCannotBeClosedUntilItsDelayHasPassed) {
    // Only 0.7 of the 1.5 seconds have passed, so the button is inactive and the tap has no
    // effect.
    Tap(close);
    app.Frames(3);
    EXPECT_EQ(modals->GetCurrent(), modal);
    app.Seconds(0.9);  // 1.6 s shown
    Tap(close);
    app.Seconds(0.7);
    EXPECT_EQ(modals->GetQueueSize(), 0);
    EXPECT_EQ(answer, "Popup closed");
    // A single close_pressed shows that the early tap was not tracked either.
    EXPECT_EQ(Actions("mic_popup"), (std::vector<std::string>{"shown", "close_pressed"}));
    EXPECT_TRUE(permissions->requests.empty());
}

TEST_F(MicrophoneRequestModalTest, TheSystemAnswerIsHandedBackOnceAndClosesTheModal) {
    struct Case {
        PermissionStatus status;
        const char* answer;
        const char* action;
    };
    for (const Case& c : {Case{PermissionStatus::Granted, "granted", "native_accept"},
                          Case{PermissionStatus::Denied, "refused", "native_decline"},
                          Case{PermissionStatus::DeniedNeverAskAgain, "refused", "native_decline"}}) {
        SCOPED_TRACE(c.answer);
        // The first pass uses the modal from SetUp; later passes open their own, because the
        // pointer is cleared at the end of each.
        if (!modal) {
            modal = modals->Enqueue<MicrophoneRequestModal>();
            Capture(modal->GetPermissionStatus(), answer).Forget();
            app.Seconds(0.7);
        }
        // Actions pile up over the loop, so only those after this point are compared. In the first
        // pass "shown" is already there, making this 1; the two new entries bring the total to 3.
        const auto before = Actions("mic_popup").size();
        Tap(allow);
        app.Frames(2);
        Tap(allow);
        app.Frames(2);
        EXPECT_EQ(permissions->requests, std::vector<std::string>{"android.permission.RECORD_AUDIO"})
            << "a double tap asks once";
        permissions->Answer(c.status);
        app.Frames(2);
        EXPECT_EQ(answer, c.answer);
        // The result is complete by now, so the handler returns before tracking, and the list
        // below holds no close_pressed.
        modal->HandleCloseButtonClick();
        app.Seconds(0.7);
        EXPECT_EQ(answer, c.answer) << "a later close changes nothing";
        EXPECT_EQ(modals->GetQueueSize(), 0);
        const auto actions = Actions("mic_popup");
        EXPECT_EQ(std::vector<std::string>(actions.begin() + static_cast<long>(before), actions.end()),
                  (std::vector<std::string>{"allow_pressed", c.action}));
        modal = nullptr;
        // Without this the next pass would find two requests and fail the check for exactly one.
        permissions->requests.clear();
    }
}

TEST_F(MicrophoneRequestModalTest, ClosingWhileTheSystemAsksIgnoresItsLaterAnswer) {
    Tap(allow);
    app.Frames(2);
    // Called directly, because the close button is still hidden this early and a tap could not
    // reach it.
    modal->HandleCloseButtonClick();
    app.Frames(2);
    EXPECT_EQ(answer, "Popup closed");
    // The result has already failed, so this grant cannot replace it.
    permissions->Answer(PermissionStatus::Granted);
    app.Seconds(0.7);
    EXPECT_EQ(answer, "Popup closed");
    EXPECT_EQ(modals->GetQueueSize(), 0);
}

TEST_F(MicrophoneRequestModalTest, AModalGoneUnansweredFailsItsResult) {
    // Destroying the object bypasses the close handler, leaving OnDestroy to fail the result.
    engine::GameObject::Destroy(modal->GetGameObject());
    app.Frames(2);
    EXPECT_EQ(answer, "Popup closed");
}

TEST_F(MicrophoneRequestModalTest, TheTutorialHintClosesWithItsCloseButton) {
    // Clears away the modal from SetUp first, so the hint is the only one left in the queue.
    modal->HandleCloseButtonClick();
    app.Seconds(0.7);
    auto* hint = modals->Enqueue<MicrophoneTutorialModal>();
    app.Seconds(0.7);
    ASSERT_NE(hint->CloseButton(), nullptr);
    EXPECT_EQ(hint->CloseButton(), hint->_closeButtons.front().Get());
    hint->CloseButton()->Press();
    app.Seconds(0.7);
    EXPECT_EQ(modals->GetQueueSize(), 0);
}

}  // namespace
}  // namespace UI::Screens::Microphone
