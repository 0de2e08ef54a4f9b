#pragma once
// The stair game's two tutorial pieces: the hand that slides left and right until the first finger
// movement, on every start, and the first-run game that ends on the reward screen after its stairs.
#include <cstdint>
#include <memory>

#include "contracts/minigames/framework/MiniGameType.h"
#include "engine/core/Object.h"
#include "engine/di/IInitializable.h"
#include "engine/di/ILateDisposable.h"
#include "engine/tween/SequenceHandle.h"
#include "foundation/engine/input/InputPointer.h"
#include "minigames/framework/tutorial/TutorialManagerBase.h"

namespace engine {
class Injector;
class RectTransform;
}  // namespace engine
namespace Services::Input {
class IInputService;
}

namespace Game::MiniGames::DuzevIdarav {

class StairSpawner;

// The hint's hand, bound for the tutorial.
struct TutorialHand {
    engine::Ref<engine::RectTransform> hand;
};

class DuzevIdaravTutorial final : public engine::IInitializable, public engine::ILateDisposable {
public:
    static constexpr float kLeftPos = -250;
    static constexpr float kRightPos = 450;
    static constexpr float kTime = 1.5f;

    void Inject(engine::Injector& in);
    void Initialize() override;
    void LateDispose() override;
    void StopAimation(const ::Services::Input::InputPointer& pointer);

private:
    void ShowAnimation();
    void LoopMoving();

    std::shared_ptr<::Services::Input::IInputService> _input;
    std::shared_ptr<TutorialHand> _hand;
    engine::SequenceHandle _tutorialTween;
    bool _stopped = false;
};

class TutorialStairsManager final : public TutorialManagerBase {
public:
    static constexpr Services::MiniGames::MiniGameType GameType =
        Services::MiniGames::MiniGameType::DuzevIdarav;
    static constexpr int kRewardDelayMs = 500;

    void Inject(engine::Injector& in);
    void Initialize() override;
    void Dispose() override;

    int Goal() const { return _tutorialStairsCount; }
    int Count() const { return _currentStairsCount; }

private:
    void HandleStairSpawn();

    std::shared_ptr<StairSpawner> _spawner;
    std::int32_t _tutorialStairsCount = 0;
    int _currentStairsCount = 0;
    std::shared_ptr<const int> _alive = std::make_shared<const int>(0);
};

}  // namespace Game::MiniGames::DuzevIdarav
