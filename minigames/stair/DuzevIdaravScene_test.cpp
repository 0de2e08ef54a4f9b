#include "minigames/stair/DuzevIdaravScene.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/assets/AssetCatalog.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputSimulator.h"
#include "foundation/engine/input/InputServiceInstaller.h"
#include "minigames/framework/testing/MiniGameContract.h"
#include "home/commands/navigation/MiniGameLoadCommand.h"
#include "minigames/stair/BallController.h"
#include "minigames/stair/DuzevIdaravProgressManager.h"
#include "minigames/stair/StairsMover.h"

namespace Game::MiniGames::DuzevIdarav {
namespace {

class StairSceneTest : public Testing::MiniGameContract {
protected:
    void SetUp() override {
        gameSceneName = std::string(kSceneName);
        RegisterDuzevIdaravScene();
        app.app().Extension<engine::AssetCatalog>().SetRoot(PET_ASSETS_DIR);
        project.GetContainer()->Install<::Services::Input::InputServiceInstaller>();
        Begin();
    }
    void Open(std::optional<std::vector<Commands::Navigation::MiniGameLoadingParams::ExtraArg>> extras = std::nullopt) {
        Commands::Navigation::MiniGameLoadingParams params;
        params.type = Services::MiniGames::MiniGameType::DuzevIdarav;
        params.multiplyer = 1;
        params.ignoreEnergy = true;
        params.extraArgs = std::move(extras);
        auto command = Utils::Commands::Command::Create<Commands::Navigation::MiniGameLoadCommand>(*project.GetContainer());
        command->WithParams(params);
        command->Execute().Forget();
        for (int i = 0; i < 120 && !Ball(); ++i) app.Frame();
        app.Frames(3);
    }
    static BallController* Ball() {
        engine::GameObject* go = engine::GameObject::Find("Ball");
        return go ? go->GetComponent<BallController>() : nullptr;
    }
    template <class T>
    std::shared_ptr<T> Get() {
        auto scene = GameScene();
        return scene ? scene->Resolve<T>() : nullptr;
    }
};

TEST_F(StairSceneTest, TheSceneLoadsWithItsFlightAndBall) {
    Open();
    ASSERT_NE(Ball(), nullptr);
    ASSERT_NE(GameScene(), nullptr);
    EXPECT_EQ(Get<StairsMover>()->Stairs().size(), 10u);
}

}  // namespace
}  // namespace Game::MiniGames::DuzevIdarav
