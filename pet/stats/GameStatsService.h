#pragma once
#include "pet/stats/IGameStatsService.h"

namespace Game::Services::GameStats {

// Counts nothing and has no trackers yet: the switch count stays 0 and the context None.
class GameStatsService final : public IGameStatsService {
public:
    int CurrentSessionContextChangeCount() const override { return 0; }
    ContextType CurrentContextPropertyType() const override { return ContextType::None; }
    void IncrementContextChangeCount() override {}
    void SetActiveContext(ContextType) override {}

protected:
    std::vector<std::shared_ptr<IGameStatsTracker>> Trackers() override { return {}; }
};

}  // namespace Game::Services::GameStats
