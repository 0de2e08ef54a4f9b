#include "ui/minigames/garden/GardenLoader.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/async/Delay.h"
#include "engine/core/Log.h"
#include "foundation/engine/scenes/IScenesService.h"
#include "foundation/navigation/NavigatorsIds.h"
#include "foundation/navigation/testing/NavigatorTestBed.h"
#include "foundation/navigation/testing/TestScreenTemplate.h"
#include "contracts/sdk/analytics/InMemoryAnalyticsService.h"
#include "ui/loader/LoaderAlert.h"

namespace Game::MiniGames::Garden {
namespace {

// No scene of that name is registered yet.
class NoScenes final : public ::Services::Scenes::IScenesService {
public:
    bool IsLoaded(const std::string&) const override { return false; }
    engine::Task<> LoadScene(std::string name, engine::LoadSceneMode mode, ::Services::Scenes::ExtraBindings,
                             ::Services::Scenes::ContainerMode, ::Services::Scenes::ExtraBindings) override {
        asked.push_back(name + (mode == engine::LoadSceneMode::Single ? " single" : " additive"));
        co_await engine::NextFrame();
        throw std::runtime_error("no scene \"" + name + "\"");
    }
    engine::Task<> UnloadScene(std::string) override { co_return; }
    std::vector<std::string> asked;
};

TEST(GardenLoaderTest, AMissingGardenSceneIsLoggedAndTheLoaderGoes) {
    Navigation::Testing::NavigatorTestBed bed;
    bed.AddQueue(Navigation::NavigatorsIds::RootAlerts,
                 {Navigation::Testing::TestScreenTemplate<UI::Loader::LoaderAlert>("LoaderAlert")});
    auto analytics = std::make_shared<::Services::Analytics::InMemoryAnalyticsService>();
    auto scenes = std::make_shared<NoScenes>();
    bed.Container().Bind<::Services::Analytics::IAnalyticsService>().FromInstance(
        std::static_pointer_cast<::Services::Analytics::IAnalyticsService>(analytics));
    bed.Container().Bind<::Services::Scenes::IScenesService>().FromInstance(
        std::static_pointer_cast<::Services::Scenes::IScenesService>(scenes));
    bed.Start();
    auto loader = bed.Container().Instantiate<GardenLoader>();
    engine::Log::Capture log;
    engine::Task<> load = loader->Load();
    ASSERT_EQ(analytics->Events().size(), 1u);
    EXPECT_EQ(analytics->Events()[0].category + "/" + analytics->Events()[0].action, "garden/open");
    EXPECT_EQ(bed.Queue(Navigation::NavigatorsIds::RootAlerts)->GetQueueSize(), 1) << "the loader is up";
    bed.app.Frames(5);
    EXPECT_TRUE(load.IsCompleted());
    EXPECT_EQ(scenes->asked, std::vector<std::string>{"Garden single"});
    EXPECT_TRUE(log.Contains("the garden could not be loaded"));
    EXPECT_EQ(bed.Queue(Navigation::NavigatorsIds::RootAlerts)->GetQueueSize(), 0) << "and down again";
}

}  // namespace
}  // namespace Game::MiniGames::Garden
