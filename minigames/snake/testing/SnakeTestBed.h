#pragma once
// A visit to the snake scene in a test: the framework's test bed with the snake as its game, real touches
// through the input service, and the scene's parts at hand.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/assets/AssetCatalog.h"
#include "engine/async/Routines.h"
#include "engine/input/InputSimulator.h"
#include "foundation/engine/input/InputServiceInstaller.h"
#include "minigames/framework/progress/IMiniGameProgressManager.h"
#include "minigames/framework/testing/MiniGameContract.h"
#include "minigames/snake/Box.h"
#include "minigames/snake/BoxSpawner.h"
#include "minigames/snake/Cell.h"
#include "minigames/snake/DirectionHelper.h"
#include "minigames/snake/Field.h"
#include "minigames/snake/FieldStateUpdater.h"
#include "minigames/snake/GrowUpdateHandler.h"
#include "minigames/snake/MoveUpdateHandler.h"
#include "minigames/snake/SelfCollisionUpdateHandler.h"
#include "minigames/snake/SnakeAudioManager.h"
#include "minigames/snake/SnakeRespawnManager.h"
#include "minigames/snake/SnakeScene.h"
#include "minigames/snake/SnakeSegment.h"
#include "minigames/snake/SnakeSegmentsManager.h"
#include "minigames/snake/SnakeStartupManager.h"
#include "minigames/snake/SnakeTutorialManager.h"
#include "minigames/snake/TutorialUpdateHandler.h"

namespace Game::MiniGames::Snake::Testing {

class SnakeTestBed : public Game::MiniGames::Testing::MiniGameContract {
protected:
    // Loads the scene as a tile would; `firstRun` keeps the app's tutorial step open, so the score goal
    // exists. Returns once the field is revealed and the first companion has landed.
    void Open(bool firstRun = false, nlohmann::ordered_json snakeParams = nullptr) {
        if (!snakeParams.is_null()) remoteConfig->values["snakeParams"] = snakeParams.dump();
        BeginSnake();
        if (firstRun) tutorial->completed.clear();
        LoadGame(1);
        for (int i = 0; i < 240 && !Scene(); ++i) app.Frame();
        ASSERT_NE(Scene(), nullptr) << "the snake scene loads";
        app.Seconds(1.6);
        ASSERT_EQ(Body().size(), 1u);
    }
    // The bed as far as the tile: the snake as its game, the assets and the input service.
    void BeginSnake() {
        gameType = Services::MiniGames::MiniGameType::Snake;
        gameScene = std::string(kSnakeSceneName);
        RegisterSnakeScene();
        app.app().Extension<engine::AssetCatalog>().SetRoot(PET_ASSETS_DIR);
        project.GetContainer()->Install<::Services::Input::InputServiceInstaller>();
        Begin();
    }

    std::shared_ptr<engine::Container> Scene() const { return GameScene(); }
    template <class T>
    std::shared_ptr<T> Get() const {
        return Scene()->Resolve<T>();
    }
    Field& TheField() const { return *Get<Field>(); }
    Cell* CellAt(int x, int y) const { return TheField().GetCell(x, y); }
    std::vector<engine::Ref<SnakeSegment>>& Body() const { return Get<SnakeSegmentsManager>()->Segments(); }
    SnakeSegment* Head() const { return Get<SnakeSegmentsManager>()->Head(); }
    GridPosition HeadAt() const { return Head()->GetCell()->GetGridPosition(); }
    std::size_t Recorded() const { return Get<SnakeSegmentsManager>()->History().size(); }
    int Score() const { return Get<Services::MiniGames::IMiniGameProgressManager>()->GetScore(); }
    Box* TheBox() const { return Get<BoxSpawner>()->GetBox(); }
    GridPosition BoxAt() const { return TheBox()->GetCell()->GetGridPosition(); }

    engine::InputSimulator& Fingers() { return app.app().Extension<engine::InputSimulator>(); }
    void TapToStart() {
        Tap({270, 480});
        app.Frames(3);
    }
    // One finger drawn 120 pixels across the middle of the screen (the threshold is 45 on its 540).
    void Swipe(Direction direction) {
        const GridPosition step = DirectionHelper::ToVector(direction);
        const engine::Vector2 from{270, 480};
        Fingers().TouchDown(0, from);
        app.Frame();
        Fingers().TouchMove(0, {from.x + 120.0f * static_cast<float>(step.x), from.y + 120.0f * static_cast<float>(step.y)});
        app.Frame();
        Fingers().TouchUp(0);
        app.Frame();
    }
    // Frames until the history has grown by `actions` (a step that moved or grew), at most `seconds`.
    bool WaitForActions(std::size_t actions, double seconds = 5) {
        const std::size_t target = Recorded() + actions;
        for (int i = 0; i < static_cast<int>(seconds * 60) && Recorded() < target; ++i) app.Frame();
        return Recorded() >= target;
    }
    // Runs the opening to its end: the tap, the walk into the first box and the right swipe during the
    // growth's wait, so the snake walks on to the right.
    void PlayTheOpening() {
        TapToStart();
        for (int i = 0; i < 600 && Body().size() < 2; ++i) app.Frame();
        ASSERT_EQ(Body().size(), 2u);
        Swipe(Direction::Right);
        ASSERT_TRUE(Get<SnakeTutorialManager>()->IsCompleted());
    }
    template <class T>
    static T Sync(engine::Task<T> task) {
        T result{};
        engine::Routines::Run([&result, t = std::move(task)]() mutable -> engine::Task<> { result = co_await t; }).Forget();
        return result;
    }
};

}  // namespace Game::MiniGames::Snake::Testing
