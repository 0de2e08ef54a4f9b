/*
 * Gives other features the context count, the active context and access to the trackers by type.
 * GetTracker walks the list that the implementation supplies through Trackers().
 */
#pragma once
#include <memory>
#include <vector>

#include "contracts/home/contexts/ContextType.h"
#include "pet/stats/IGameStatsTracker.h"

namespace Game::Services::GameStats {

using Game::Contexts::ContextController::ContextType;

class IGameStatsService {
public:
    virtual ~IGameStatsService() = default;

    // Context switches since the app started; not stored.
    virtual int CurrentSessionContextChangeCount() const = 0;
    virtual ContextType CurrentContextPropertyType() const = 0;
    virtual void IncrementContextChangeCount() = 0;
    virtual void SetActiveContext(ContextType contextPropertyType) = 0;

    // The tracker of type T, or null.
    template <class T>
    std::shared_ptr<T> GetTracker() {
        // The first match wins, so ask for a concrete tracker type; a shared base returns
        // whichever was added first.
        for (const auto& tracker : Trackers())
            if (auto typed = std::dynamic_pointer_cast<T>(tracker)) return typed;
        return nullptr;
    }

protected:
    virtual std::vector<std::shared_ptr<IGameStatsTracker>> Trackers() = 0;
};

}  // namespace Game::Services::GameStats
