#pragma once
// Points for the run's score: one per ordinary item cut (by the player or a melon's sweep), a combo's count,
// and a rubbing phase's running hit count. A cut bomb scores nothing.
#include <memory>

#include "engine/di/IDisposable.h"
#include "engine/di/IInitializable.h"
#include "engine/signals/SignalBus.h"
#include "minigames/framework/progress/IMiniGameProgressManager.h"
#include "minigames/slicing/SlicingSignals.h"

namespace Game::MiniGames::ZuvurOvezu {

// Adds `points(signal)` for every T.
template <class T>
class ScoresCollector : public engine::IInitializable, public engine::IDisposable {
public:
    ScoresCollector(std::shared_ptr<engine::SignalBus> signalBus,
                    std::shared_ptr<Services::MiniGames::IMiniGameProgressManager> scoreCollector)
        : _signalBus(std::move(signalBus)), _scoreCollector(std::move(scoreCollector)) {}

    void Initialize() override { _signalBus->Subscribe<T>(this, &ScoresCollector::Handle); }
    void Dispose() override { _signalBus->TryUnsubscribe<T>(this, &ScoresCollector::Handle); }

protected:
    virtual int Points(const T& signal) const = 0;

private:
    void Handle(const T& signal) { _scoreCollector->AddScore(Points(signal)); }

    std::shared_ptr<engine::SignalBus> _signalBus;
    std::shared_ptr<Services::MiniGames::IMiniGameProgressManager> _scoreCollector;
};

class SlicingScoresCollector final : public ScoresCollector<CommonItemSlicingSignal> {
public:
    using ScoresCollector::ScoresCollector;

protected:
    int Points(const CommonItemSlicingSignal&) const override { return 1; }
};

class ComboScoresCollector final : public ScoresCollector<ComboSignal> {
public:
    using ScoresCollector::ScoresCollector;

protected:
    int Points(const ComboSignal& signal) const override { return signal.count; }
};

class SpecialItemSlicingScoresCollector final : public ScoresCollector<SpecialItemSlicingSignal> {
public:
    using ScoresCollector::ScoresCollector;

protected:
    int Points(const SpecialItemSlicingSignal& signal) const override { return signal.hitsCount; }
};

}  // namespace Game::MiniGames::ZuvurOvezu
