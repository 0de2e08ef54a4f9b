#include "ads/rateus/RateUsModal.h"

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "ads/rateus/RateUsModalPrefab.h"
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
#include "foundation/navigation/RootNavigatorsInstaller.h"
#include "ui/kit/style/Palette.h"
#include "ui/root/RootNavigatorsLayout.h"

namespace Ads::RateUs {
namespace {

using namespace engine;
using UI::Kit::Style::Palette;

class CountingRateUs final : public ::Services::RateUs::IRateUsService {
public:
    void RequestReview() override { ++requests; }
    int requests = 0;
};

// The rate-us modal queued on the game's root modals queue, drawn offscreen on a phone-sized screen.
class RateUsModalTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        Shader::SetSourceDirectory(PET_ASSETS_DIR "/shaders");
        std::string error;
        ASSERT_TRUE(graphics().UseOffscreen(540, 960, &error)) << error;
        app.app().Extension<InputSystem>().SetScreenSize(540, 960);
        auto& c = *project.GetContainer();
        c.Install<SignalBusInstaller>();
        c.Bind<KeyValueStore>().FromInstance(store);
        c.Bind<::Services::RateUs::IRateUsService>().FromInstance(
            std::static_pointer_cast<::Services::RateUs::IRateUsService>(rateUs));
        Navigation::RootNavigatorsSettings templates = UI::Root::RootNavigatorsTemplates();
        templates.modals.templates.push_back(Navigation::ScreenTemplate::Of<RateUsModal>(RateUsModalPrefab()));
        c.Install<Navigation::RootNavigatorsInstaller>(std::move(templates));
        UiFactory::CreateEventSystem();
        // What the modal covers: a pale home screen.
        UiFactory::CreateImage("Home", UiFactory::CreateCanvas("HomeCanvas")->GetTransform(), Palette::SurfaceTint)
            ->GetRectTransform()
            ->Stretch();
        project.Start();
        modals = c.Resolve<Navigation::QueueNavigator>(Navigation::NavigatorsIds::RootModals);
        modals->Enqueue<RateUsModal>();
        app.Frames(20);
    }
    void TearDown() override { project.GetContainer()->Dispose(); }

    Graphics& graphics() { return app.app().Extension<Graphics>(); }
    static Vector2 CentreOf(const std::string& name) {
        GameObject* go = GameObject::Find("RateUsModal");
        Transform* t = go ? go->GetTransform()->Find(name) : nullptr;
        if (!t) return {};
        const auto c = t->GetGameObject()->GetComponent<RectTransform>()->GetWorldCorners();
        return (Vector2(c[0].x, c[0].y) + Vector2(c[2].x, c[2].y)) * 0.5f;
    }

    engine::testing::TestApp app;
    ProjectContext project;
    std::shared_ptr<KeyValueStore> store = std::make_shared<KeyValueStore>(KeyValueStore::OpenInMemory());
    std::shared_ptr<CountingRateUs> rateUs = std::make_shared<CountingRateUs>();
    std::shared_ptr<Navigation::QueueNavigator> modals;
};

TEST_F(RateUsModalTest, LooksLikeACardOverADimmedScreen) {
    Log::Capture log;
    app.Frames(2);
    EXPECT_EQ(log.Count("error"), 0) << log.All();
    auto shot = graphics().Screenshot();
    ASSERT_TRUE(shot);
    const auto path = std::filesystem::path(::testing::TempDir()) / "rate_us_modal.png";
    EXPECT_TRUE(shot->SavePNG(path.string()));

    const Color corner = shot->GetPixel(20, 20);
    EXPECT_LT(corner.r, Palette::SurfaceTint.r - 0.25f) << "the home screen is dimmed";
    const Color card = shot->GetPixel(270, 380);
    EXPECT_GT(card.r, 0.97f);
    EXPECT_GT(card.g, 0.97f) << "the card's white surface";
    const Vector2 rate = CentreOf("Popup/Card/RateButton");
    ASSERT_GT(rate.x, 0);
    const Color button = shot->GetPixel(static_cast<int>(rate.x) - 120, static_cast<int>(rate.y));
    EXPECT_NEAR(button.r, Palette::Accent.r, 0.05f);
    EXPECT_NEAR(button.g, Palette::Accent.g, 0.05f) << "the rate button in the accent colour";
    const Vector2 hero = CentreOf("Popup/Card/Hero");
    EXPECT_GT(hero.y, CentreOf("Popup/Card/Title").y) << "the heart sits above the title";
}

TEST_F(RateUsModalTest, TheRateButtonAsksForAReviewRemembersItAndCloses) {
    auto& sim = app.app().Extension<InputSimulator>();
    sim.Tap(CentreOf("Popup/Card/RateButton"));
    app.Frames(3);
    sim.Tap(CentreOf("Popup/Card/RateButton"));
    app.Frames(3);
    EXPECT_EQ(rateUs->requests, 1);
    EXPECT_EQ(store->GetInt("rateUs"), 1);
    EXPECT_EQ(modals->GetQueueSize(), 0);
}

TEST_F(RateUsModalTest, TheCloseButtonOnlyCloses) {
    auto& sim = app.app().Extension<InputSimulator>();
    sim.Tap(CentreOf("Popup/Card/CloseButton"));
    app.Frames(3);
    EXPECT_EQ(rateUs->requests, 0);
    EXPECT_FALSE(store->HasKey("rateUs"));
    EXPECT_EQ(modals->GetQueueSize(), 0);
}

}  // namespace
}  // namespace Ads::RateUs
