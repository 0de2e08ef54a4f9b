#include "ui/modals/DefaultModal.h"

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/data/KeyValueStore.h"
#include "engine/di/ProjectContext.h"
#include "engine/input/InputSimulator.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Graphics.h"
#include "engine/render/Shader.h"
#include "engine/signals/SignalBusInstaller.h"
#include "engine/testing/TestApp.h"
#include "engine/ui/Ui.h"
#include "foundation/navigation/NavigatorsIds.h"
#include "foundation/navigation/QueueNavigator.h"
#include "foundation/navigation/RootNavigatorsInstaller.h"
#include "ui/kit/screens/BlurredBackground.h"
#include "ui/kit/style/Palette.h"
#include "ui/modals/ModalLayout.h"
#include "ads/service/IAdsService.h"
#include "foundation/app/settings/ISettingsService.h"
#include "ui/kit/buttons/ToggleButton.h"
#include "ui/modals/QuitModal.h"
#include "ui/modals/SettingsModal.h"
#include "ui/root/RootNavigatorsLayout.h"

namespace UI::Modals {
namespace {

using namespace engine;
using UI::Kit::Style::Palette;

class PlainModal final : public DefaultModal {
public:
    static constexpr Navigation::ScreenTypeName<PlainModal> TypeName{"UI.Modals.Tests.PlainModal"};
};
class LowerModal final : public DefaultModal {
public:
    static constexpr Navigation::ScreenTypeName<LowerModal> TypeName{"UI.Modals.Tests.LowerModal"};
};

class FakeSettings final : public Services::Settings::ISettingsService {
public:
    void Bootstrap() override {}
    bool GetVibrationStatus() const override { return true; }
    void SetVibrationStatus(bool) override {}
    bool GetMusicStatus() const override { return music; }
    void SetMusicStatus(bool on) override { music = on; }
    bool GetSFXStatus() const override { return sfx; }
    void SetSFXStatus(bool on) override { sfx = on; }
    bool IsTruGetMicroPermission() const override { return false; }
    void SetIsTruGetMicroPermission(bool) override {}
    bool music = true;
    bool sfx = false;
};

class CountingAds final : public Services::Ads::IAdsService {
public:
    engine::Task<> PreBootstrap() override { co_return; }
    void Bootstrap() override {}
    bool IsRewardedAvailable() const override { return false; }
    engine::Task<bool> TryShowRewarded() override { co_return false; }
    void ShowDebugMenu() override { ++debugMenus; }
    int debugMenus = 0;
};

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

// Modals on the game's root modals queue, drawn offscreen on a phone-sized screen.
class DefaultModalTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        Shader::SetSourceDirectory(PET_ASSETS_DIR "/shaders");
        std::string error;
        ASSERT_TRUE(app.app().Extension<Graphics>().UseOffscreen(540, 960, &error)) << error;
        app.app().Extension<InputSystem>().SetScreenSize(540, 960);
        auto& c = *project.GetContainer();
        c.Install<SignalBusInstaller>();
        c.Bind<KeyValueStore>().FromInstance(store);
        c.Bind<Services::Settings::ISettingsService>().FromInstance(
            std::static_pointer_cast<Services::Settings::ISettingsService>(settings));
        c.Bind<Services::Ads::IAdsService>().FromInstance(std::static_pointer_cast<Services::Ads::IAdsService>(ads));
        Navigation::RootNavigatorsSettings templates = UI::Root::RootNavigatorsTemplates();
        templates.modals.templates.push_back(
            Navigation::ScreenTemplate::Of<PlainModal>(TestPrefab<PlainModal>("PlainModal", false, true)));
        templates.modals.templates.push_back(
            Navigation::ScreenTemplate::Of<LowerModal>(TestPrefab<LowerModal>("LowerModal", true, false)));
        c.Install<Navigation::RootNavigatorsInstaller>(std::move(templates));
        UiFactory::CreateEventSystem();
        project.Start();
        modals = c.Resolve<Navigation::QueueNavigator>(Navigation::NavigatorsIds::RootModals);
    }
    void TearDown() override { project.GetContainer()->Dispose(); }

    static Vector2 CentreOf(DefaultModal* modal, const std::string& path) {
        Transform* t = modal->GetGameObject()->GetTransform()->Find(path);
        if (!t) return {};
        const auto c = t->GetGameObject()->GetComponent<RectTransform>()->GetWorldCorners();
        return (Vector2(c[0].x, c[0].y) + Vector2(c[2].x, c[2].y)) * 0.5f;
    }
    static float PopupY(DefaultModal* m) { return m->_popup.Get()->GetAnchoredPosition().y; }
    static float PopupAlpha(DefaultModal* m) { return m->_popupCanvasGroup.Get()->GetAlpha(); }
    void Tap(Vector2 at) { app.app().Extension<InputSimulator>().Tap(at); }

    engine::testing::TestApp app;
    ProjectContext project;
    std::shared_ptr<KeyValueStore> store = std::make_shared<KeyValueStore>(KeyValueStore::OpenInMemory());
    std::shared_ptr<Navigation::QueueNavigator> modals;
    std::shared_ptr<FakeSettings> settings = std::make_shared<FakeSettings>();
    std::shared_ptr<CountingAds> ads = std::make_shared<CountingAds>();
};

TEST_F(DefaultModalTest, ThePopupRisesAndFadesInThenFallsAwayFadingOut) {
    auto* modal = modals->Enqueue<PlainModal>();
    EXPECT_FLOAT_EQ(PopupAlpha(modal), 0) << "the card starts transparent";
    EXPECT_LT(PopupY(modal), -100) << "and below its rest line";
    app.Seconds(0.2);
    EXPECT_GT(PopupY(modal), DefaultModal::POPUP_OFFSET);
    EXPECT_LT(PopupY(modal), 0);
    EXPECT_GT(PopupAlpha(modal), 0.1f);
    EXPECT_LT(PopupAlpha(modal), 0.9f);
    app.Seconds(0.25);
    EXPECT_NEAR(PopupY(modal), 0, 0.01f) << "the slide ends before the fade";
    EXPECT_LT(PopupAlpha(modal), 1);
    app.Seconds(0.1);
    EXPECT_FLOAT_EQ(PopupAlpha(modal), 1);
    auto* blur = modal->_background.Get();
    ASSERT_NE(blur, nullptr);
    EXPECT_GT(blur->CurrentSize(), 0) << "the background is blurred once shown";

    modal->HandleCloseButtonClick();
    app.Seconds(0.2);
    EXPECT_LT(PopupY(modal), 0);
    EXPECT_GT(PopupAlpha(modal), 0.1f);
    app.Seconds(0.25);
    EXPECT_NEAR(PopupY(modal), DefaultModal::POPUP_OFFSET, 0.01f);
    EXPECT_GT(PopupAlpha(modal), 0) << "the fade outlasts the fall";
    app.Seconds(0.2);
    EXPECT_EQ(modals->GetQueueSize(), 0);
}

TEST_F(DefaultModalTest, ALowerModalWithoutBackgroundRestsLowerAndMovesOnlyItsPopup) {
    auto* modal = modals->Enqueue<LowerModal>();
    EXPECT_EQ(modal->_background.Get(), nullptr);
    const Vector2 backdrop = CentreOf(modal, "Backdrop");
    app.Seconds(0.7);
    EXPECT_NEAR(PopupY(modal), DefaultModal::LOWER_MODAL_OFFSET, 0.01f);
    EXPECT_FLOAT_EQ(PopupAlpha(modal), 1);
    EXPECT_EQ(CentreOf(modal, "Backdrop"), backdrop);
}

TEST_F(DefaultModalTest, TheNextModalWaitsHiddenAndDoubleClosesDequeueOnce) {
    struct Case {
        const char* name;
        int framesBetween;
    };
    for (const Case& c : {Case{"same frame", 0}, Case{"two frames apart", 2}}) {
        SCOPED_TRACE(c.name);
        auto* first = modals->Enqueue<PlainModal>();
        auto* second = modals->Enqueue<LowerModal>();
        app.Seconds(0.7);
        EXPECT_EQ(modals->GetCurrent(), first);
        EXPECT_FALSE(second->GetGameObject()->ActiveInHierarchy()) << "the second waits hidden";
        const Vector2 close = CentreOf(first, "Popup/Card/CloseButton");
        Tap(close);
        app.Frames(c.framesBetween);
        Tap(close);
        app.Frames(3);
        EXPECT_EQ(modals->GetQueueSize(), 1) << "only the first modal was closed";
        app.Seconds(0.7);
        EXPECT_EQ(modals->GetCurrent(), second);
        second->HandleCloseButtonClick();
        second->HandleCloseButtonClick();
        app.Seconds(0.7);
        EXPECT_EQ(modals->GetQueueSize(), 0);
    }
}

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
    Tap({20, 20});
    app.Frames(3);
    EXPECT_EQ(homeTaps, 0);
    EXPECT_EQ(modals->GetCurrent(), modal);
    auto after = app.app().Extension<Graphics>().Screenshot();
    ASSERT_TRUE(before && after);
    EXPECT_LT(after->GetPixel(20, 20).r, before->GetPixel(20, 20).r - 0.2f);
    const Vector2 card = CentreOf(modal, "Popup/Card/Title");
    const Color surface = after->GetPixel(static_cast<int>(card.x) - 180, static_cast<int>(card.y));
    EXPECT_NEAR(surface.r, Palette::Surface.r, 0.03f);
    EXPECT_NEAR(surface.b, Palette::Surface.b, 0.03f);
}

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

    auto* reopened = modals->Enqueue<SettingsModal>();
    app.Seconds(0.7);
    EXPECT_FALSE(reopened->_toggleMusicButton.Get()->IsOn());
    const float knobX =
        reopened->GetGameObject()->GetTransform()->Find("Popup/Card/MusicToggleRow/MusicToggle/Knob")
            ->GetGameObject()->GetComponent<RectTransform>()->GetAnchoredPosition().x;
    EXPECT_LT(knobX, 0) << "the knob sits on the off side";
    Tap(CentreOf(reopened, "Popup/Card/SoundsToggleRow/SoundsToggle"));
    app.Frames(3);
    EXPECT_TRUE(settings->sfx);
}

TEST_F(DefaultModalTest, HeaderClicksOpenTheDebugMenuEveryCounterPlusOneClicks) {
    struct Case {
        int counter;
        std::vector<int> opensAtClick;
    };
    for (const Case& c : {Case{0, {1, 2, 3, 4}}, Case{2, {3, 6}}}) {
        SCOPED_TRACE(c.counter);
        ads->debugMenus = 0;
        auto* modal = modals->Enqueue<SettingsModal>();
        modal->_activateAdsDebugAfterHeaderClicks = c.counter;
        app.Seconds(0.7);
        const Vector2 title = CentreOf(modal, "Popup/Card/Title");
        std::vector<int> opened;
        for (int click = 1; click <= 6 && opened.size() < c.opensAtClick.size(); ++click) {
            const int before = ads->debugMenus;
            Tap(title);
            app.Frames(2);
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
