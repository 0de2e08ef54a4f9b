/*
 * Drives real modals through the queue on simulated time, with taps at screen positions or direct
 * handler calls. Two small modal types cover the shared animation and closing rules; the quit and
 * settings modals are then tested for their own events and switches. Most waits are 0.7 s, which
 * outlasts the 0.5 s fade, while shorter ones stop inside an animation on purpose.
 */
#include "ui/modals/DefaultModal.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/async/Routines.h"
#include "engine/core/Cancellation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Graphics.h"
#include "engine/ui/Ui.h"
#include "ui/kit/buttons/ToggleButton.h"
#include "ui/kit/screens/BlurredBackground.h"
#include "ui/kit/style/Palette.h"
#include "ui/modals/ModalLayout.h"
#include "ui/modals/QuitModal.h"
#include "ui/modals/SettingsModal.h"
#include "ui/modals/testing/ModalTestBed.h"

namespace UI::Modals {
namespace {

using namespace engine;
using UI::Kit::Style::Palette;

// Records when the navigator activates it, which lets a test tell the end of the slide from the
// end of the whole appearance.
class PlainModal final : public DefaultModal {
public:
    static constexpr Navigation::ScreenTypeName<PlainModal> TypeName{"UI.Modals.Tests.PlainModal"};
    // The navigator makes a screen active when its appearance completes.
    void OnBecameActive() override {
        active = true;
        DefaultModal::OnBecameActive();
    }
    bool active = false;
};
// A type of its own, so that both kinds can be registered side by side and wait in one queue.
class LowerModal final : public DefaultModal {
public:
    static constexpr Navigation::ScreenTypeName<LowerModal> TypeName{"UI.Modals.Tests.LowerModal"};
};

// Builds the standard layout for a test modal and sets the resting height on the result. The
// factory keeps `name` as a bare pointer, so it must outlive the prefab; the string literals
// passed in do.
template <class TModal>
Prefab TestPrefab(const char* name, bool lower, bool blurred) {
    return {name, [name, lower, blurred](Transform* parent) {
                ModalLook look;
                look.title = "Title";
                look.body = "Body";
                look.hero = U'\U0001F436';
                look.blurred = blurred;
                ModalLayout layout = ModalLayout::Build<TModal>(name, parent, look);
                layout.Root()->GetComponent<TModal>()->_lowerModal = lower;
                return layout.Root();
            }};
}

class DefaultModalTest : public Testing::ModalTestBed {
protected:
    void SetUp() override {
        // The plain modal is blurred and rests at 0; the lower one has no background and rests at
        // -40.
        Start({Navigation::ScreenTemplate::Of<PlainModal>(TestPrefab<PlainModal>("PlainModal", false, true)),
               Navigation::ScreenTemplate::Of<LowerModal>(TestPrefab<LowerModal>("LowerModal", true, false))});
    }
};

// Samples both directions at times chosen around the 0.4 s slide and the 0.5 s fade.
TEST_F(DefaultModalTest, ThePopupRisesAndFadesInThenFallsAwayFadingOut) {
    auto* modal = modals->Enqueue<PlainModal>();
    EXPECT_FLOAT_EQ(PopupAlpha(modal), 0) << "the card starts transparent";
    // No frame has passed since Enqueue, so the card already has to be at its start offset of
    // -136, or it would flash at its rest position.
    EXPECT_LT(PopupY(modal), -100) << "and below its rest line";
    app.Seconds(0.2);
    EXPECT_GT(PopupY(modal), DefaultModal::POPUP_OFFSET);
    EXPECT_LT(PopupY(modal), 0);
    EXPECT_GT(PopupAlpha(modal), 0.1f);
    EXPECT_LT(PopupAlpha(modal), 0.9f);
    // 0.45 s in total: the slide ended at 0.4 s and the fade has 0.05 s left.
    app.Seconds(0.25);
    EXPECT_NEAR(PopupY(modal), 0, 0.01f) << "the slide ends before the fade";
    EXPECT_LT(PopupAlpha(modal), 1);
    EXPECT_FALSE(modal->active) << "the appearance completes with the fade, not the slide";
    // 0.55 s in total, past the end of the fade, so the modal must be active by now.
    app.Seconds(0.1);
    EXPECT_FLOAT_EQ(PopupAlpha(modal), 1);
    EXPECT_TRUE(modal->active);
    auto* blur = modal->_background.Get();
    ASSERT_NE(blur, nullptr);
    EXPECT_GT(blur->CurrentSize(), 0) << "the background is blurred once shown";

    modal->HandleCloseButtonClick();
    app.Seconds(0.2);
    EXPECT_LT(PopupY(modal), 0);
    EXPECT_GT(PopupAlpha(modal), 0.1f);
    // 0.45 s after the close, the same gap as on the way in: the card is down but not yet fully
    // transparent.
    app.Seconds(0.25);
    EXPECT_NEAR(PopupY(modal), DefaultModal::POPUP_OFFSET, 0.01f);
    EXPECT_GT(PopupAlpha(modal), 0) << "the fade outlasts the fall";
    app.Seconds(0.2);
    EXPECT_EQ(modals->GetQueueSize(), 0);
}

// Covers the path where the fade is cancelled instead of finishing: Animate must swallow the
// cancellation and still complete the disappearance.
TEST_F(DefaultModalTest, AModalClosedByARoutineThatEndsMidFadeStillLeavesAndLogsNoError) {
    auto* modal = modals->Enqueue<PlainModal>();
    app.Seconds(0.7);
    ASSERT_TRUE(modal->active);
    Log::Capture log;
    // The fade inherits the closing routine's lifetime (a screen that closes the modal and goes).
    CancellationSource closer;
    // Closing from inside a routine ties the fade to that routine's token.
    Routines::Start(closer.Token(), [modal]() -> Task<> {
        modal->HandleCloseButtonClick();
        co_return;
    }).Forget();
    // 0.2 s into the 0.5 s fade, so the cancel below hits it while it is still running.
    app.Seconds(0.2);
    closer.Cancel();
    // Three frames are far less than the 0.3 s of fade left at an ordinary frame rate, so an empty
    // queue comes from the cancellation path.
    app.Frames(3);
    EXPECT_EQ(modals->GetQueueSize(), 0) << "the disappearance completes";
    EXPECT_EQ(log.Count("error"), 0) << log.All();
}

TEST_F(DefaultModalTest, ALowerModalWithoutBackgroundRestsLowerAndMovesOnlyItsPopup) {
    auto* modal = modals->Enqueue<LowerModal>();
    EXPECT_EQ(modal->_background.Get(), nullptr);
    // Measured before the slide has run and compared after it, to prove that the backdrop stays
    // put while the card moves up to -40.
    const Vector2 backdrop = CentreOf(modal, "Backdrop");
    app.Seconds(0.7);
    EXPECT_NEAR(PopupY(modal), DefaultModal::LOWER_MODAL_OFFSET, 0.01f);
    EXPECT_FLOAT_EQ(PopupAlpha(modal), 1);
    EXPECT_EQ(CentreOf(modal, "Backdrop"), backdrop);
}

// Runs the double close once with taps and once with direct calls, since both must end in a single
// dequeue.
TEST_F(DefaultModalTest, TheNextModalWaitsHiddenAndDoubleClosesDequeueOnce) {
    struct Case {
        const char* name;
        int framesBetween;
    };
    // The modals are enqueued anew for each case, and the queue is empty again at the end of each.
    for (const Case& c : {Case{"same frame", 0}, Case{"two frames apart", 2}}) {
        SCOPED_TRACE(c.name);
        auto* first = modals->Enqueue<PlainModal>();
        auto* second = modals->Enqueue<LowerModal>();
        app.Seconds(0.7);
        EXPECT_EQ(modals->GetCurrent(), first);
        EXPECT_FALSE(second->GetGameObject()->ActiveInHierarchy()) << "the second waits hidden";
        // Taken once, before the first tap, so the second tap lands on the same screen point even
        // though the card is already moving away.
        const Vector2 close = CentreOf(first, "Popup/Card/CloseButton");
        Tap(close);
        app.Frames(c.framesBetween);
        Tap(close);
        app.Frames(3);
        EXPECT_EQ(modals->GetQueueSize(), 1) << "only the first modal was closed";
        app.Seconds(0.7);
        EXPECT_EQ(modals->GetCurrent(), second);
        second->HandleCloseButtonClick();
        // Called back to back with no frame between, so only the closing mark can stop the second
        // call.
        second->HandleCloseButtonClick();
        app.Seconds(0.7);
        EXPECT_EQ(modals->GetQueueSize(), 0);
    }
}

// Each button is tapped twice, and the counts must match a single press: yes gives 1 quit and 0
// closes, close and stay both give 0 and 1.
TEST_F(DefaultModalTest, TheQuitModalRaisesOneEventForItsFirstPress) {
    struct Case {
        const char* name;
        const char* button;
        int quits, closes;
    };
    for (const Case& c : {Case{"yes", "Popup/Card/YesButton", 1, 0}, Case{"close", "Popup/Card/CloseButton", 0, 1},
                          Case{"stay", "Popup/Card/StayButton", 0, 1}}) {
        SCOPED_TRACE(c.name);
        auto* modal = modals->Enqueue<QuitModal>();
        int quits = 0, closes = 0;
        modal->OnQuit().AddListener(Utils::Events::Listener<>([&] { ++quits; }));
        modal->OnClose().AddListener(Utils::Events::Listener<>([&] {
            // Pins the order: the modal has already stopped being current when its listeners run,
            // so a listener may work with the queue.
            EXPECT_NE(modals->GetCurrent(), modal) << "closed before the event";
            ++closes;
        }));
        app.Seconds(0.7);
        const Vector2 at = CentreOf(modal, c.button);
        ASSERT_GT(at.x, 0);
        Tap(at);
        app.Frames(1);
        Tap(at);
        app.Seconds(0.7);
        EXPECT_EQ(quits, c.quits);
        EXPECT_EQ(closes, c.closes);
        EXPECT_EQ(modals->GetQueueSize(), 0);
    }
}

// A button stretched over the whole screen lies behind the modal, so a tap that got through the
// backdrop anywhere would be counted.
TEST_F(DefaultModalTest, TheBackdropCatchesTouchesAndDimsTheScreen) {
    int homeTaps = 0;
    Button* home = UiFactory::CreateButton("Home", UiFactory::CreateCanvas("HomeCanvas")->GetTransform(), "home",
                                           Palette::SurfaceTint, Palette::Ink, 40);
    home->GetGameObject()->GetComponent<RectTransform>()->Stretch();
    home->OnClick().Add([&] { ++homeTaps; });
    app.Frames(2);
    auto before = app.app().Extension<Graphics>().Screenshot();
    auto* modal = modals->Enqueue<QuitModal>();
    app.Seconds(0.7);
    // A corner point off the card: it must neither reach the button behind nor close the modal.
    Tap({20, 20});
    app.Frames(3);
    EXPECT_EQ(homeTaps, 0);
    EXPECT_EQ(modals->GetCurrent(), modal);
    auto after = app.app().Extension<Graphics>().Screenshot();
    ASSERT_TRUE(before && after);
    // Compares the red channel of the same pixel before and after; the backdrop has to darken it
    // by more than 0.2.
    EXPECT_LT(after->GetPixel(20, 20).r, before->GetPixel(20, 20).r - 0.2f);
    const Vector2 card = CentreOf(modal, "Popup/Card/Title");
    // Samples 180 pixels left of the title's centre, where the card's plain surface is expected,
    // to show that the card itself is not dimmed.
    const Color surface = after->GetPixel(static_cast<int>(card.x) - 180, static_cast<int>(card.y));
    EXPECT_NEAR(surface.r, Palette::Surface.r, 0.03f);
    EXPECT_NEAR(surface.b, Palette::Surface.b, 0.03f);
}

// Begins with music on and sounds off, so the two switches can be told apart, and flips each one
// once.
TEST_F(DefaultModalTest, SettingsSwitchesShowAndStoreTheSettings) {
    auto* modal = modals->Enqueue<SettingsModal>();
    app.Seconds(0.7);
    EXPECT_TRUE(modal->_toggleMusicButton.Get()->IsOn());
    EXPECT_FALSE(modal->_toggleFXButton.Get()->IsOn());
    Tap(CentreOf(modal, "Popup/Card/MusicToggleRow/MusicToggle"));
    app.Frames(3);
    EXPECT_FALSE(settings->music);
    EXPECT_FALSE(settings->sfx) << "the other switch is untouched";
    modal->HandleCloseButtonClick();
    app.Seconds(0.7);
    ASSERT_EQ(modals->GetQueueSize(), 0);

    // A newly enqueued modal has to take its switches from the stored settings, so music now shows
    // as off.
    auto* reopened = modals->Enqueue<SettingsModal>();
    app.Seconds(0.7);
    EXPECT_FALSE(reopened->_toggleMusicButton.Get()->IsOn());
    const float knobX =
        reopened->GetGameObject()->GetTransform()->Find("Popup/Card/MusicToggleRow/MusicToggle/Knob")
            ->GetGameObject()->GetComponent<RectTransform>()->GetAnchoredPosition().x;
    // Checks the drawn knob as well as the state: left of its centre means off.
    EXPECT_LT(knobX, 0) << "the knob sits on the off side";
    Tap(CentreOf(reopened, "Popup/Card/SoundsToggleRow/SoundsToggle"));
    app.Frames(3);
    EXPECT_TRUE(settings->sfx);
}

// With a counter of 2, clicks 1 and 2 are only counted and click 3 opens the menu; counting then
// starts over, so the next is click 6. A counter of 0 opens it on every click.
TEST_F(DefaultModalTest, HeaderClicksOpenTheDebugMenuEveryCounterPlusOneClicks) {
    struct Case {
        int counter;
        std::vector<int> opensAtClick;
    };
    for (const Case& c : {Case{0, {1, 2, 3, 4}}, Case{2, {3, 6}}}) {
        SCOPED_TRACE(c.counter);
        // The ads fake is shared by both cases, so its count is cleared first.
        ads->debugMenus = 0;
        auto* modal = modals->Enqueue<SettingsModal>();
        modal->_activateAdsDebugAfterHeaderClicks = c.counter;
        app.Seconds(0.7);
        const Vector2 title = CentreOf(modal, "Popup/Card/Title");
        std::vector<int> opened;
        // Stops at 6 clicks or as soon as the expected number of openings is reached, so the
        // counter 0 case ends after click 4 at the latest if each click opens the menu.
        for (int click = 1; click <= 6 && opened.size() < c.opensAtClick.size(); ++click) {
            const int before = ads->debugMenus;
            Tap(title);
            app.Frames(2);
            // Stores the number of the click rather than a total, so an opening at the wrong click
            // fails even when the total is right.
            if (ads->debugMenus > before) opened.push_back(click);
        }
        EXPECT_EQ(opened, c.opensAtClick);
        EXPECT_EQ(modals->GetCurrent(), modal) << "header clicks never close the modal";
        modal->HandleCloseButtonClick();
        app.Seconds(0.7);
    }
}

}  // namespace
}  // namespace UI::Modals
