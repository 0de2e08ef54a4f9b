#pragma once
// The onboarding game's goal: after "tutorialSlicesCount" cuts of ordinary items (the player's or a melon
// sweep's; a bomb's burst raises none) the run ends on the reward screen a second later.
#include <cstdint>
#include <memory>

#include "contracts/minigames/framework/MiniGameType.h"
#include "engine/async/Task.h"
#include "engine/core/Cancellation.h"
#include "minigames/framework/tutorial/TutorialManagerBase.h"

namespace engine {
class SignalBus;
}

namespace Game::MiniGames::ZuvurOvezu {

struct CommonItemSlicingSignal;

class TutorialSlicingManager final : public TutorialManagerBase {
public:
    static constexpr Services::MiniGames::MiniGameType GameType = Services::MiniGames::MiniGameType::ZuvurOvezu;
    static constexpr const char* TUTORIAL_SLICING_COUNT = "TUTORIAL_SLICING_COUNT";

    ~TutorialSlicingManager() override;
    void Inject(engine::Injector& in);
    void Initialize() override;
    void Dispose() override;
    void HandleSlicing(const CommonItemSlicingSignal& signal);
    int CurrentSlicesCount() const { return _currentSlicesCount; }

private:
    engine::Task<> EndAfterASecond();

    std::shared_ptr<engine::SignalBus> _signalBus;
    std::int32_t _tutorialSlicesCount = 0;
    int _currentSlicesCount = 0;
    engine::CancellationSource _lifetime;
};

}  // namespace Game::MiniGames::ZuvurOvezu
