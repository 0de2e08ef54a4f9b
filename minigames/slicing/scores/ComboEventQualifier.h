#pragma once
// Finds combos among the player's own cuts of ordinary items: the first cut opens a 300 ms window of frame
// time (the game's slow motion does not stretch it, later cuts do not extend it); when it closes with two
// cuts or more, ComboSignal carries their count and the mean of the items' positions.
#include <memory>

#include "engine/async/Task.h"
#include "engine/core/Cancellation.h"
#include "engine/core/Vector3.h"
#include "engine/di/IDisposable.h"
#include "engine/di/IInitializable.h"
#include "engine/signals/SignalBus.h"
#include "minigames/slicing/SlicingSignals.h"

namespace Game::MiniGames::ZuvurOvezu {

class ComboEventQualifier final : public engine::IInitializable, public engine::IDisposable {
public:
    static constexpr float ComboInterval = 0.3f;

    explicit ComboEventQualifier(std::shared_ptr<engine::SignalBus> signalBus) : _signalBus(std::move(signalBus)) {}
    ~ComboEventQualifier() override { _lifetime.Cancel(); }

    void Initialize() override;
    void Dispose() override;
    void HandleSlice(const CommonItemSlicingSignal& signal);
    bool IsCollecting() const { return _isComboCollecting; }

private:
    engine::Task<> StartComboCollecting();

    std::shared_ptr<engine::SignalBus> _signalBus;
    bool _isComboCollecting = false;
    int _comboCounter = 1;
    engine::Vector3 _comboWorldPosAcc;
    engine::CancellationSource _lifetime;
};

}  // namespace Game::MiniGames::ZuvurOvezu
