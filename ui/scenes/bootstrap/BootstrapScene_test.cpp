/*
 * Builds the splash against a real signal bus, fires the start-up signals on it, advances the test
 * app's clock and reads the outcome off objects found by their path in the scene. The tests depend
 * on those paths, so renaming an object in the scene breaks the fixture before any test body runs.
 */
#include "ui/scenes/bootstrap/BootstrapScene.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/di/Container.h"
#include "engine/signals/Signals.h"
#include "engine/testing/TestApp.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/bootstrap/AppLoadingProgressSignal.h"
#include "foundation/bootstrap/BootstrapFailedSignal.h"
#include "ui/scenes/bootstrap/BootstrapErrorView.h"

namespace UI::Scenes::Bootstrap {
namespace {

using ::Services::Bootstrap::AppLoadingProgressSignal;
using ::Services::Bootstrap::BootstrapFailedSignal;

class BootstrapSceneTest : public ::testing::Test {
protected:
    BootstrapSceneTest() {
        engine::SignalBusInstaller::Install(*container);
        // Both signals are declared before the scene is built, because the progress bar subscribes
        // as it wakes, and it wakes during the build.
        container->DeclareSignal<AppLoadingProgressSignal>().OptionalSubscriber();
        container->DeclareSignal<BootstrapFailedSignal>().OptionalSubscriber();
        bus = container->Resolve<engine::SignalBus>();
        root = BuildBootstrapScene(*container);
        engine::Transform* progress = root->GetTransform()->Find("Progress");
        fill = progress->Find("Track/TrackFill")->GetGameObject()->GetComponent<engine::Image>();
        percent = progress->Find("Percent")->GetGameObject()->GetComponent<engine::Text>();
        message = root->GetTransform()->Find("Error")->GetGameObject()->GetComponent<engine::Text>();
    }

    // Declared first, so the app exists before the container and is destroyed after it and the
    // bus.
    engine::testing::TestApp app;
    std::shared_ptr<engine::Container> container = std::make_shared<engine::Container>();
    std::shared_ptr<engine::SignalBus> bus;
    engine::GameObject* root = nullptr;
    engine::Image* fill = nullptr;
    engine::Text* percent = nullptr;
    engine::Text* message = nullptr;
};

TEST_F(BootstrapSceneTest, TheBarStartsAtTenPercentAndAnimatesToEachProgress) {
    EXPECT_FLOAT_EQ(fill->GetFillAmount(), 0.1f);
    EXPECT_EQ(percent->GetText(), "10%");
    EXPECT_FALSE(message->GetGameObject()->ActiveSelf());

    bus->Fire(AppLoadingProgressSignal{0.3f});
    // 0.1 s is half of the bar's 0.2 s animation, so the fill must lie strictly between 0.1 and
    // 0.3; the further 0.15 s carries it past the end.
    app.Seconds(0.1);
    EXPECT_GT(fill->GetFillAmount(), 0.1f);
    EXPECT_LT(fill->GetFillAmount(), 0.3f) << "animated, not set";
    app.Seconds(0.15);
    EXPECT_FLOAT_EQ(fill->GetFillAmount(), 0.3f);
    EXPECT_EQ(percent->GetText(), "30%");

    struct Step {
        float progress;
        std::string text;
    };
    // Each step waits 0.25 s, longer than the animation, so the values are read at rest.
    for (const Step& step : std::vector<Step>{{0.5f, "50%"}, {0.7f, "70%"}, {0.9f, "90%"}, {0.99f, "99%"}}) {
        bus->Fire(AppLoadingProgressSignal{step.progress});
        app.Seconds(0.25);
        EXPECT_FLOAT_EQ(fill->GetFillAmount(), step.progress);
        EXPECT_EQ(percent->GetText(), step.text);
    }
}

TEST_F(BootstrapSceneTest, AFailedStepReplacesTheProgressWithAMessageNamingIt) {
    // Progress fires first, so the failure arrives while the bar is still animating.
    bus->Fire(AppLoadingProgressSignal{0.3f});
    bus->Fire(BootstrapFailedSignal{"ISavingService.Bootstrap", "disk full"});
    app.Seconds(0.25);
    EXPECT_FALSE(root->GetTransform()->Find("Progress")->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(message->GetGameObject()->ActiveInHierarchy());
    EXPECT_EQ(message->GetText(), BootstrapErrorView::MessageFor("ISavingService.Bootstrap"));
    EXPECT_NE(message->GetText().find("could not start"), std::string::npos);
    EXPECT_NE(message->GetText().find("ISavingService.Bootstrap"), std::string::npos);
}

TEST_F(BootstrapSceneTest, TheHandBobsOnASineOfTheTimeSinceStartKeepingItsX) {
    auto* hand = root->GetTransform()->Find("HandHolder/Hand")->GetGameObject()->GetComponent<engine::RectTransform>();
    // An x other than zero shows that the bobbing writes only the height.
    hand->SetAnchoredPosition({12, 0});
    float lowest = 0, highest = 0;
    // 28 steps of 0.25 s make 7 s, more than one period of the sine (about 6.28 s), so both
    // extremes are passed whatever the phase at the start.
    for (int i = 0; i < 28; ++i) {
        app.Seconds(0.25);
        const float expected = 30.0f * static_cast<float>(std::sin(engine::Time::TimeSinceStart()));
        EXPECT_NEAR(hand->GetAnchoredPosition().y, expected, 0.01f);
        EXPECT_FLOAT_EQ(hand->GetAnchoredPosition().x, 12);
        lowest = std::min(lowest, hand->GetAnchoredPosition().y);
        highest = std::max(highest, hand->GetAnchoredPosition().y);
    }
    EXPECT_GT(highest, 25) << "a full swing over seven seconds";
    EXPECT_LT(lowest, -25);
}

}  // namespace
}  // namespace UI::Scenes::Bootstrap
