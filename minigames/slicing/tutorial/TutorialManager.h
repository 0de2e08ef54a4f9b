#pragma once
// The slow-motion hint for the first objects of every game: a second after each hinted throw the game's
// time scale eases to 0.01 in 0.3 s and the hand swipes across the object; once it is cut or lost the hand
// goes and, a frame and a physics step later, the speed comes back. One hint is live at a time: a cut or a
// loss also ends a later hint still waiting for its slow-down.
#include <memory>
#include <optional>

#include "engine/async/Task.h"
#include "engine/core/Cancellation.h"
#include "engine/core/Object.h"
#include "engine/di/IDisposable.h"
#include "engine/di/IInitializable.h"
#include "engine/tween/TweenHandle.h"

namespace Utils::TimeScale {
class TimeScaleManager;
}

namespace Game::MiniGames::ZuvurOvezu {

class SpawningManager;
class StuffItem;
class TutorialPointerWrapper;
struct StuffItemDeactivationEvent;

class TutorialManager final : public engine::IInitializable, public engine::IDisposable {
public:
    static constexpr int kHintAfterMilliseconds = 1000;
    static constexpr float kHintTimeScale = 0.01f;

    TutorialManager(std::shared_ptr<Utils::TimeScale::TimeScaleManager> timeScaleManager,
                    std::shared_ptr<SpawningManager> spawningManager, TutorialPointerWrapper* pointer, int itemsToSlice);
    ~TutorialManager() override;

    void Initialize() override;
    void Dispose() override;
    void HandleSpawn(StuffItem* item);
    void HandleSlice(StuffItem* item);
    void HandleDeactivate(StuffItemDeactivationEvent e);
    int ItemsToSlice() const { return _itemsToSlice; }

private:
    engine::Task<> Hint(engine::Ref<StuffItem> item, engine::CancellationToken token);
    engine::Task<> HandleItemInteraction(engine::Ref<StuffItem> item);
    void Forget(StuffItem* item);

    std::shared_ptr<Utils::TimeScale::TimeScaleManager> _timeScaleManager;
    std::shared_ptr<SpawningManager> _spawningManager;
    engine::Ref<TutorialPointerWrapper> _pointer;
    int _itemsToSlice;
    bool _listening = false;
    engine::TweenHandle _timeScaleTween;
    std::optional<engine::CancellationSource> _timescaleCTS;
    engine::CancellationSource _lifetime;
};

}  // namespace Game::MiniGames::ZuvurOvezu
