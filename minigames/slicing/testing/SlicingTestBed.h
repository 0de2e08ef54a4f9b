#pragma once
// A visit to the slicing game in a test: the framework's test bed with the input service, the real assets
// and the game loaded through the load command, as its tile starts it.
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetCatalog.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/InputSimulator.h"
#include "engine/render/Camera.h"
#include "foundation/engine/input/InputServiceInstaller.h"
#include "minigames/framework/testing/MiniGameContract.h"
#include "minigames/slicing/GameDirector.h"
#include "minigames/slicing/HitPointsManager.h"
#include "minigames/slicing/SpawningManager.h"
#include "minigames/slicing/StagesManager.h"
#include "minigames/slicing/StuffItem.h"
#include "minigames/slicing/WholeStuffItemView.h"
#include "minigames/slicing/ZuvurOvezuScene.h"
#include "minigames/slicing/ui/Intro.h"

namespace Game::MiniGames::ZuvurOvezu::Testing {

class SlicingTestBed : public Game::MiniGames::Testing::MiniGameContract {
protected:
    void SetUp() override {
        gameScene = std::string(kSceneName);
        gameType = Services::MiniGames::MiniGameType::ZuvurOvezu;
        app.app().Extension<engine::AssetCatalog>().SetRoot(PET_ASSETS_DIR);
        project.GetContainer()->Install<::Services::Input::InputServiceInstaller>();
    }

    void BeginVisit() {
        Begin();
        RegisterZuvurOvezuScene();
    }
    void StartSlicing(int multiplier = 1) {
        Game::Commands::Navigation::MiniGameLoadingParams params;
        params.type = Services::MiniGames::MiniGameType::ZuvurOvezu;
        params.multiplyer = multiplier;
        params.ignoreEnergy = true;
        auto command = Utils::Commands::Command::Create<Game::Commands::Navigation::MiniGameLoadCommand>(*project.GetContainer());
        command->WithParams(params);
        command->Execute().Forget();
        for (int i = 0; i < 180 && !Intro(); ++i) app.Frame();
        app.Frames(3);
    }
    static UI::Scenes::ZuvurOvezu::Intro* Intro() {
        engine::GameObject* go = engine::GameObject::Find("Intro");
        return go ? go->GetComponent<UI::Scenes::ZuvurOvezu::Intro>() : nullptr;
    }
    template <class T>
    std::shared_ptr<T> Scene() const {
        auto scene = GameScene();
        return scene ? scene->Resolve<T>() : nullptr;
    }
    // Taps the intro once it listens, and waits until the throwing has begun.
    void DismissIntro() {
        for (int i = 0; i < 120 && !Intro()->IsWaitingForTap(); ++i) app.Frame();
        Input().Tap({270, 480});  // the card's middle
        app.Frames(4);
        EXPECT_FALSE(Intro()->IsWaitingForTap()) << "the tap on the card starts the game";
        app.Seconds(3.2);
    }
    engine::Camera* Camera() const {
        engine::GameObject* go = engine::GameObject::Find("SlicingCamera");
        return go ? go->GetComponent<engine::Camera>() : nullptr;
    }
    engine::Vector2 ScreenPointOf(StuffItem* item) const {
        const engine::Vector3 p = Camera()->WorldToScreenPoint(item->WholeView()->GetTransform()->GetPosition());
        return {p.x, p.y};
    }
    engine::InputSimulator& Input() { return app.app().Extension<engine::InputSimulator>(); }
    // A finger across the point, left to right, one step a frame (touch positions are from the bottom-left).
    void SwipeAcross(engine::Vector2 at, int finger = 0) {
        Input().TouchDown(finger, {at.x - 120, at.y + 6});
        app.Frame();
        for (int i = 1; i <= 8; ++i) {
            Input().TouchMove(finger, {at.x - 120 + 30.0f * static_cast<float>(i), at.y + 6 - 1.5f * static_cast<float>(i)});
            app.Frame();
        }
        Input().TouchUp(finger);
        app.Frame();
    }
};

}  // namespace Game::MiniGames::ZuvurOvezu::Testing
